// The colour box: a drop-down list that draws each colour as a swatch beside its name.

#include <cstdint>

#include "core/settings_values.h"
#include "gui/win32/child_window.h"
#include "gui/win32/look.h"

namespace win32 {
namespace {

// Builds a colour picker over an owner-drawn drop-down combo box with no sorting. The constructor
// fills it with the standard and system colours and keeps each colour value as its item's data.
// selected and setSelected read and search that data, and a colour not in the list is appended
// under its string form. onDrawItem, reached through the parent's draw-item message, paints each
// row as a swatch and a name, and shownColor turns system-colour values into real colours.
constexpr int kDropDownHeight = 300;
constexpr int kItemHeight = 16;
constexpr int kSwatchWidth = 22;
constexpr std::uint32_t kSystemColorFlag = 0x80000000u;

COLORREF shownColor(std::int32_t color) {
  auto bits = static_cast<std::uint32_t>(color);
  // A value whose top byte is exactly 0x80 names a system colour by its low byte, so 0x80000005 is
  // drawn as GetSysColor(5). Any other value keeps only its low 24 bits as the COLORREF:
  // 0x01123456 draws as 0x123456.
  if ((bits & 0xFF000000u) == kSystemColorFlag) return GetSysColor(static_cast<int>(bits & 0xFF));
  return bits & 0x00FFFFFFu;
}

class ColorBox : public ChildWindow<gui::ColorBox> {
 public:
  explicit ColorBox(const gui::ControlArgs& args) {
    gui::ControlArgs withList = args;
    // A combo box's window height includes its dropped list, so this makes the list 300 pixels
    // tall. The closed box's height comes from the item height set below.
    withList.rect.height = kDropDownHeight;
    adopt(createChild(
        L"COMBOBOX",
        CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 0,
        withList));
    // Index -1 sets the height of the selection field; index 0 sets the height of every row, since
    // the list is fixed owner-drawn.
    SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), kItemHeight);
    SendMessageW(hwnd_, CB_SETITEMHEIGHT, 0, kItemHeight);
    for (const core::ColorChoice& choice : core::standardAndSystemColors()) {
      add(std::string(choice.name), choice.value);
    }
  }
  std::int32_t selected() const override {
    LRESULT index = SendMessageW(hwnd_, CB_GETCURSEL, 0, 0);
    // No selection reads as colour 0.
    if (index == CB_ERR) return 0;
    return static_cast<std::int32_t>(
        SendMessageW(hwnd_, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
  }
  void setSelected(std::int32_t color) override {
    LRESULT count = SendMessageW(hwnd_, CB_GETCOUNT, 0, 0);
    LRESULT index = CB_ERR;
    for (LRESULT i = 0; i < count && index == CB_ERR; ++i) {
      auto data = SendMessageW(hwnd_, CB_GETITEMDATA, static_cast<WPARAM>(i), 0);
      // The comparison is on the int32 value, so system colours match the way add stored them.
      if (static_cast<std::int32_t>(data) == color) index = i;
    }
    // An unknown colour is appended as a new item and selected, so the list grows with each new
    // value.
    if (index == CB_ERR) index = add(core::colorToString(color), color);
    SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  bool onDrawItem(const DRAWITEMSTRUCT& item) override {
    // With no item (an empty list or no selection) nothing is drawn, but the message still counts
    // as handled.
    if (item.itemID == static_cast<UINT>(-1)) return true;
    bool chosen = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(chosen ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // The swatch sits 2 pixels inside the row and is 22 pixels wide; the name starts 4 pixels past
    // its right edge.
    RECT swatch{item.rcItem.left + 2, item.rcItem.top + 2, item.rcItem.left + 2 + kSwatchWidth,
                item.rcItem.bottom - 2};
    fillSolid(item.hDC, swatch, shownColor(static_cast<std::int32_t>(item.itemData)));
    FrameRect(item.hDC, &swatch, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));

    LRESULT length = SendMessageW(hwnd_, CB_GETLBTEXTLEN, item.itemID, 0);
    // One extra character holds the terminating null; a failed length query gives a buffer holding
    // just that null.
    std::wstring name(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    SendMessageW(hwnd_, CB_GETLBTEXT, item.itemID, reinterpret_cast<LPARAM>(name.data()));
    RECT text = item.rcItem;
    text.left = swatch.right + 4;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, name.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    return true;
  }

 private:
  LRESULT add(const std::string& name, std::int32_t color) {
    LRESULT index =
        SendMessageW(hwnd_, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(widen(name, gui::TextKind::SystemAnsi).c_str()));
    SendMessageW(hwnd_, CB_SETITEMDATA, static_cast<WPARAM>(index),
                 static_cast<LPARAM>(static_cast<std::uint32_t>(color)));
    return index;
  }
};

}  // namespace

std::unique_ptr<gui::ColorBox> makeColorBox(const gui::ControlArgs& args) {
  return std::make_unique<ColorBox>(args);
}

}  // namespace win32
