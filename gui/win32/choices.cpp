// The option controls of the dialogs: a check box, and a framed group of radio buttons.

#include <vector>

#include "gui/win32/child_window.h"
#include "gui/win32/window_class.h"

namespace win32 {
namespace {

// Builds the check box and the radio group over Windows BUTTON controls. The check box is one auto
// check box that Windows toggles on click; its state is read back when asked. The radio group
// creates a container window that holds a group-box frame and one auto radio button per item,
// stacked downward. The buttons hold the selection themselves, so itemIndex scans them and
// setItemIndex rewrites each one.
constexpr wchar_t kRadioGroupClass[] = L"WallpaperRadioGroup";
constexpr int kFrameTextHeight = 16;
constexpr int kRadioHeight = 17;
constexpr int kRadioIndent = 8;

// Only BST_CHECKED counts; an indeterminate state reads as unchecked.
bool isChecked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void setCheck(HWND button, bool checked) {
  SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

class CheckBox : public TextChildWindow<gui::CheckBox> {
 public:
  explicit CheckBox(const gui::ControlArgs& args) {
    adoptText(createChild(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, args), args);
  }
  bool checked() const override { return isChecked(hwnd_); }
  void setChecked(bool checked) override { setCheck(hwnd_, checked); }
};

// The radio buttons sit on a window of their own beside their frame, so the group moves, shows
// and hides as one; the buttons keep their state themselves and are read when asked.
class RadioGroup : public ChildWindow<gui::RadioGroup> {
 public:
  RadioGroup(const gui::ControlArgs& args, const std::vector<std::string>& items)
      : kind_(args.textKind), text_(args.text) {
    registerWindowClass(kRadioGroupClass, DefWindowProcW, GetSysColorBrush(COLOR_BTNFACE));
    adopt(createChild(kRadioGroupClass, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, args));
    // The frame fills the whole group window from its top-left corner, and the buttons are laid
    // over it.
    frame_ = place(L"BUTTON", BS_GROUPBOX, {0, 0, args.rect.width, args.rect.height}, args.text);
    int top = kFrameTextHeight;
    for (const std::string& item : items) {
      // Only the first button starts a group and is a tab stop. The auto radio buttons after it
      // join that group, so clicking one unchecks the rest and Tab enters the group once.
      DWORD style = BS_AUTORADIOBUTTON | (buttons_.empty() ? WS_GROUP | WS_TABSTOP : 0);
      gui::Rect rect{kRadioIndent, top, args.rect.width - 2 * kRadioIndent, kRadioHeight};
      buttons_.push_back(place(L"BUTTON", style, rect, item));
      // Rows are 19 pixels apart below the frame text: items 0, 1 and 2 sit at tops 16, 35 and 54.
      top += kRadioHeight + 2;
    }
  }
  void setText(const std::string& text) override {
    text_ = text;
    SetWindowTextW(frame_, widen(text, kind_).c_str());
  }
  std::string text() const override { return text_; }
  int itemIndex() const override {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      if (isChecked(buttons_[i])) return static_cast<int>(i);
    }
    // -1 when no button is checked, which includes a group with no items.
    return -1;
  }
  void setItemIndex(int index) override {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      // An index outside 0..size-1, such as -1, leaves every button unchecked.
      setCheck(buttons_[i], static_cast<int>(i) == index);
    }
  }

 private:
  HWND place(const wchar_t* windowClass, DWORD style, const gui::Rect& rect,
             const std::string& text) {
    // WS_CLIPSIBLINGS keeps the frame and the buttons, which overlap as siblings, from painting
    // over each other.
    return createChild(windowClass, style | WS_CLIPSIBLINGS, 0, {"", this, rect, text, kind_});
  }
  gui::TextKind kind_;
  std::string text_;
  HWND frame_ = nullptr;
  std::vector<HWND> buttons_;
};

}  // namespace

std::unique_ptr<gui::CheckBox> makeCheckBox(const gui::ControlArgs& args) {
  return std::make_unique<CheckBox>(args);
}

std::unique_ptr<gui::RadioGroup> makeRadioGroup(const gui::ControlArgs& args,
                                                const std::vector<std::string>& items) {
  return std::make_unique<RadioGroup>(args, items);
}

}  // namespace win32
