// Our month calendar: the title band with the month and year, the day names, and six weeks of
// 25 x 16 cells, in the user's locale. It repaints only when its date or a colour changes.

#include <array>
#include <map>
#include <string>

#include "gui/win32/calendar_controls.h"
#include "gui/win32/look.h"

namespace win32 {
namespace {

constexpr int kCellWidth = 25;
constexpr int kCellHeight = 16;
constexpr int kTitleHeight = 22;
constexpr int kDayNamesTop = 26;
constexpr int kWeeksTop = kDayNamesTop + kCellHeight + 2;
constexpr int kFontHeight = -11;

// Reads one item of the user's locale into an 80-character buffer. The buffer starts zeroed, so a
// failed read gives an empty string.
std::wstring localeText(LCTYPE item) {
  wchar_t text[80] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text, 80);
  return text;
}

core::Weekday firstDayOfWeek() {
  std::wstring day = localeText(LOCALE_IFIRSTDAYOFWEEK);  // "0" Monday to "6" Sunday
  // An empty or out-of-range answer falls back to 0, Monday; an answer of "6" gives index 6,
  // Sunday.
  int index = day.empty() ? 0 : day[0] - L'0';
  return static_cast<core::Weekday>(index >= 0 && index < 7 ? index : 0);
}

// The setters store state and call changed() only when a value really differs, and paint draws
// everything from that state.
class MonthCalendar : public Part<gui::MonthCalendar> {
 public:
  // The locale's names and first day of the week are read once, so a repaint costs only the
  // drawing.
  explicit MonthCalendar(const gui::ControlArgs& args) : Part(args), first_(firstDayOfWeek()) {
    for (std::size_t month = 0; month < monthNames_.size(); ++month) {
      monthNames_[month] = localeText(LOCALE_SMONTHNAME1 + static_cast<LCTYPE>(month));
    }
    for (std::size_t day = 0; day < dayNames_.size(); ++day) {
      // LOCALE_SABBREVDAYNAME1 is Monday's short name, so dayNames_ is indexed the same way as
      // core::Weekday, Monday first.
      dayNames_[day] = localeText(LOCALE_SABBREVDAYNAME1 + static_cast<LCTYPE>(day));
    }
  }

  void setDate(const core::Date& date) override {
    // An equal date skips changed(), so setting the same date again causes no repaint.
    if (date == date_) return;
    date_ = date;
    changed();
  }
  core::Date date() const override { return date_; }
  void setColor(gui::MonthColor which, gui::Color color) override {
    auto known = colors_.find(which);
    if (known != colors_.end() && known->second == color) return;
    colors_[which] = color;
    changed();
  }
  gui::Color color(gui::MonthColor which) const override {
    auto known = colors_.find(which);
    // A colour that was never set reads as 0.
    return known == colors_.end() ? 0 : known->second;
  }

  COLORREF ref(gui::MonthColor which) const { return colorRef(color(which)); }

  void fill(HDC dc, const RECT& area, gui::MonthColor which) const {
    fillSolid(dc, area, ref(which));
  }

  void text(HDC dc, const std::wstring& line, RECT area, gui::MonthColor which) const {
    SetTextColor(dc, ref(which));
    DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }

  void mouseDown(gui::MouseButton button, int x, int y) override {
    if (onMouseDown) onMouseDown(button, x, y);
  }

  void paint(HDC dc, const RECT& area) const override {
    using gui::MonthColor;
    fill(dc, area, MonthColor::Background);
    SetBkMode(dc, TRANSPARENT);
    // Centres the grid horizontally; left goes negative when the area is narrower than the grid.
    const int left = (area.right - core::kGridColumns * kCellWidth) / 2;
    auto cell = [left](int column, int top) {
      return RECT{left + column * kCellWidth, top, left + (column + 1) * kCellWidth,
                  top + kCellHeight};
    };

    RECT title{0, 0, area.right, kTitleHeight};
    fill(dc, title, MonthColor::Title);
    HGDIOBJ oldFont = SelectObject(dc, crispFont(kFontHeight, true));
    // date_.month must be 1 to 12 to index monthNames_; for the default date the title is
    // January's local name followed by 2000.
    text(
        dc,
        monthNames_[static_cast<std::size_t>(date_.month - 1)] + L" " + std::to_wstring(date_.year),
        title, MonthColor::TitleText);

    SelectObject(dc, crispFont(kFontHeight, false));
    for (int column = 0; column < core::kGridColumns; ++column) {
      auto weekday = static_cast<std::size_t>(core::columnWeekday(first_, column));
      text(dc, dayNames_[weekday], cell(column, kDayNamesTop), MonthColor::DayNames);
    }

    const auto grid = core::monthGrid(date_.year, date_.month, first_);
    for (int i = 0; i < static_cast<int>(grid.size()); ++i) {
      const core::GridDay& day = grid[static_cast<std::size_t>(i)];
      // Cell i sits in column i % kGridColumns and row i / kGridColumns. kWeeksTop is 26 + 16 + 2
      // = 44, so row 2 starts at 44 + 2*16 = 76.
      RECT box = cell(i % core::kGridColumns, kWeeksTop + i / core::kGridColumns * kCellHeight);
      // Days of the neighbouring months get the trailing ink and no fill. In the shown month, the
      // chosen day's Selected fill takes the place of the weekend Mark fill.
      MonthColor ink = MonthColor::TrailingDays;
      if (day.month == core::DayOf::ShownMonth) {
        ink = MonthColor::Text;
        if (day.day == date_.day) {
          fill(dc, box, MonthColor::Selected);
        } else if (core::isWeekend(day.weekday)) {
          fill(dc, box, MonthColor::Mark);
        }
      }
      text(dc, std::to_wstring(day.day), box, ink);
    }
    // Restores the font that was selected before the bold title font.
    SelectObject(dc, oldFont);
  }

 private:
  core::Weekday first_;
  std::array<std::wstring, 12> monthNames_;
  std::array<std::wstring, 7> dayNames_;
  core::Date date_{2000, 1, 1};
  std::map<gui::MonthColor, gui::Color> colors_;
};

}  // namespace

std::unique_ptr<gui::MonthCalendar> makeMonthCalendar(const gui::ControlArgs& args) {
  return std::make_unique<MonthCalendar>(args);
}

}  // namespace win32
