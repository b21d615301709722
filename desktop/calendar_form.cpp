/*
 * Builds the calendar window with its month calendar, time panel and one-second timer, and wires
 * their events to the handler methods. The constructor gives the design look; FormCreate must run
 * afterwards to move the window to its stored place and lay the stored colours over that look.
 * From then on each tick rewrites the clock text and moves the calendar on when the date changes,
 * while showing the window or pressing on it also puts the calendar back to today.
 */
#include "desktop/calendar_form.h"

#include <string>

#include "core/settings_values.h"

namespace {

constexpr int kWidth = 185;
constexpr int kHeight = 167;
// The settings file section that holds the place and the colours.
const std::string kSection = "CALENDAR";

constexpr gui::Color kBlue = 0x00FF0000;
constexpr gui::Color kSilver = 0x00C0C0C0;
constexpr gui::Color kRed = 0x000000FF;
constexpr gui::Color kWindowText = static_cast<gui::Color>(0x80000008u);
constexpr gui::Color kGradientActiveCaption = static_cast<gui::Color>(0x8000001Bu);

}  // namespace

TCalendarForm::TCalendarForm(gui::Factory& factory, gui::System& system)
    : window(
          factory.desktopForm({"TCalendarForm", "Calendar", kWidth, kHeight, gui::Border::None})),
      system_(system) {
  gui::Form* w = window.get();
  // The design-time place, which FormCreate replaces from the settings.
  window->setBounds({710, 390, kWidth, kHeight});
  Calendar =
      factory.monthCalendar({"Calendar", w, {0, 0, kWidth, 150}, "", gui::TextKind::Interface});
  // The design look, which the colour settings then replace in part.
  using gui::MonthColor;
  Calendar->setColor(MonthColor::Background, gui::kFuchsia);
  Calendar->setColor(MonthColor::Title, kGradientActiveCaption);
  Calendar->setColor(MonthColor::TitleText, gui::kWhite);
  Calendar->setColor(MonthColor::Text, kWindowText);
  Calendar->setColor(MonthColor::TrailingDays, kSilver);
  Calendar->setColor(MonthColor::Mark, kRed);
  Calendar->setColor(MonthColor::DayNames, kBlue);
  Calendar->setColor(MonthColor::Selected, kBlue);
  // The locale's markers of a 12-hour clock are ANSI text.
  Pnl_Time = factory.captionPanel(
      {"Pnl_Time", w, {0, 147, kWidth, 20}, "Time", gui::TextKind::SystemAnsi});
  Tmr_GetTime = factory.timer(*w, "Tmr_GetTime");
  // One tick a second keeps the seconds in the clock text current.
  Tmr_GetTime->setInterval(1000);
  Tmr_GetTime->setEnabled(true);

  window->onShow = [this] { FormShow(); };
  window->onMouseDown = [this](gui::MouseButton b, int x, int y) { FormMouseDown(b, x, y); };
  Calendar->onMouseDown = [this](gui::MouseButton b, int x, int y) { CalendarMouseDown(b, x, y); };
  Tmr_GetTime->onTimer = [this] { Tmr_GetTimeTimer(); };
}

void TCalendarForm::FormCreate(const core::SettingsFile& settings) {
  Calendar->setDate(today());
  gui::Rect place = window->bounds();
  // Top is applied before Left is read, each with its own default when the key is missing.
  place.top = settings.readInteger(kSection, "Top", 100);
  window->setBounds(place);
  place.left = settings.readInteger(kSection, "Left", 700);
  window->setBounds(place);
  // Keys Color1 up to the count, each falling back to the default at index n - 1; a text that is
  // neither a colour name nor an integer makes stringToColor throw, which ends the loop there and
  // leaves the later colours as the design set them.
  for (int n = 1; n <= core::kCalendarColorCount; ++n) {
    std::string text = settings.readString(
        kSection, "Color" + std::to_string(n),
        std::string(core::kCalendarColorDefaults[static_cast<std::size_t>(n - 1)]));
    SetColor(static_cast<core::CalendarColor>(n), core::stringToColor(text));
  }
}

void TCalendarForm::SetColor(core::CalendarColor which, gui::Color color) {
  using core::CalendarColor;
  using gui::MonthColor;
  switch (which) {
    case CalendarColor::TitleBackground:
      // Each setting paints one property; the day names and the selected day keep their design
      // colours, since no setting reaches them.
      return Calendar->setColor(MonthColor::Title, color);
    case CalendarColor::TitleText:
      return Calendar->setColor(MonthColor::TitleText, color);
    case CalendarColor::MonthBackground:
      return Calendar->setColor(MonthColor::Background, color);
    case CalendarColor::ShownDays:
      return Calendar->setColor(MonthColor::Text, color);
    case CalendarColor::NeighbourDays:
      return Calendar->setColor(MonthColor::TrailingDays, color);
    case CalendarColor::WeekendBackground:
      return Calendar->setColor(MonthColor::Mark, color);
    case CalendarColor::TimeBackground:
      // The two time settings go to the panel, not the calendar.
      return Pnl_Time->setColor(color);
    case CalendarColor::TimeText:
      return Pnl_Time->setFontColor(color);
  }
}

// A window hidden overnight comes back on the right day.
void TCalendarForm::FormShow() { Calendar->setDate(today()); }

void TCalendarForm::FormMouseDown(gui::MouseButton, int, int) { Calendar->setDate(today()); }

void TCalendarForm::CalendarMouseDown(gui::MouseButton button, int, int) {
  // Only a left press on the calendar drags the window.
  if (button == gui::MouseButton::Left) window->beginMove();
}

void TCalendarForm::Tmr_GetTimeTimer() {
  // A single reading feeds both the clock text and the date check, so the two cannot disagree
  // across midnight.
  core::LocalTime now = system_.localTime();
  Pnl_Time->setText(core::longTimeText(system_.timeFormat(), now.time));
  // A calendar left on screen over midnight moves on to the new day.
  if (Calendar->date() != now.date) Calendar->setDate(now.date);
}
