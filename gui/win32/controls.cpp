/*
 * Implements the panel, push button, label, spin edit and progress bar over Windows child windows,
 * plus the helpers each control uses to create its window and find its parent's handle.
 * createChild builds every window under the handle that windowOf returns for the parent. Panel's
 * window class uses carrierProcedure, so notifications from its children come back to their
 * objects' onCommand, onDrawItem and onColor. followParent marks a child with a reserved id, and
 * fitFollowers later resizes each marked child with its parent.
 */
#include "gui/win32/controls.h"

#include <commctrl.h>

#include <algorithm>

#include "gui/win32/child_window.h"
#include "gui/win32/window_class.h"

namespace win32 {
namespace {

constexpr wchar_t kPanelClass[] = L"WallpaperPanel";

class Panel : public ChildWindow<gui::Panel> {
 public:
  explicit Panel(const gui::ControlArgs& args) {
    // carrierProcedure routes the children's notifications and colour requests back to their
    // control objects. WS_EX_CONTROLPARENT lets dialog Tab navigation enter the panel.
    registerWindowClass(kPanelClass, carrierProcedure, panelBrush());
    adopt(createChild(kPanelClass, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, args));
  }
};

class Button : public TextChildWindow<gui::Button> {
 public:
  explicit Button(const gui::ControlArgs& args) : skinned_(args.skinned) {
    // A skinned button is owner-drawn, so its whole look comes from onDrawItem.
    DWORD look = skinned_ ? BS_OWNERDRAW : BS_PUSHBUTTON;
    adoptText(createChild(L"BUTTON", look | WS_TABSTOP, 0, args), args);
  }
  void onCommand(WORD code) override {
    if (code == BN_CLICKED) fire(onClick);
  }
  bool onDrawItem(const DRAWITEMSTRUCT& item) override {
    // Returning false lets the draw-item message fall through to default handling.
    if (!skinned_) return false;
    paintSkinnedButton(item, widen(text_, kind_));
    return true;
  }

 private:
  bool skinned_;
};

class Label : public TextChildWindow<gui::Label> {
 public:
  Label(const gui::ControlArgs& args, gui::LabelLook look) : look_(look) {
    // SS_NOTIFY is what makes the static control report clicks as STN_CLICKED.
    adoptText(createChild(L"STATIC", SS_LEFT | SS_NOPREFIX | SS_NOTIFY,
                          overPicture() ? WS_EX_TRANSPARENT : 0, args, fontOf(look)),
              args);
    // The subclass only swaps the cursor; the destructor removes it with the same procedure and
    // id.
    if (look == gui::LabelLook::AboutLink) SetWindowSubclass(hwnd_, handPointer, 0, 0);
    fitToText();
  }
  ~Label() override {
    if (look_ == gui::LabelLook::AboutLink) RemoveWindowSubclass(hwnd_, handPointer, 0);
  }
  void onCommand(WORD code) override {
    if (code == STN_CLICKED) fire(onClick);
  }
  // Timers rewrite some labels many times a second, mostly with the text they have.
  void setText(const std::string& text) override {
    // When the text is unchanged this returns early and skips both the window update and the
    // resize.
    if (text == text_) return;
    TextChildWindow::setText(text);
    fitToText();
  }
  HBRUSH onColor(HDC dc) override {
    // Returning null leaves a plain label with the system's default colours.
    if (look_ == gui::LabelLook::Plain) return nullptr;
    SetBkMode(dc, TRANSPARENT);
    if (look_ == gui::LabelLook::Fuchsia) {
      SetTextColor(dc, RGB(255, 0, 255));
      return GetSysColorBrush(COLOR_BTNFACE);
    }
    SetTextColor(dc, RGB(255, 255, 255));
    // Over the about window's artwork the picture below shows through.
    return overPicture() ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)) : panelBrush();
  }

 private:
  bool overPicture() const {
    return look_ == gui::LabelLook::AboutText || look_ == gui::LabelLook::AboutLink;
  }
  static HFONT fontOf(gui::LabelLook look) {
    switch (look) {
      case gui::LabelLook::WhiteBold:
        return whiteBoldFont();
      case gui::LabelLook::AboutText:
      case gui::LabelLook::AboutLink:
        return aboutFont();
      default:
        return interfaceFont();
    }
  }
  static LRESULT CALLBACK handPointer(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR) {
    if (message == WM_SETCURSOR) {
      SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
      // Returning TRUE stops default handling from resetting the cursor.
      return TRUE;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  // Labels size themselves to their text.
  void fitToText() {
    SIZE size = textExtent(hwnd_, widen(text_, kind_));
    // Only the size changes, and the width gets 2 pixels beyond the measured text.
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx + 2, size.cy, SWP_NOMOVE | SWP_NOZORDER);
  }
  gui::LabelLook look_;
};

class SpinEdit : public ChildWindow<gui::SpinEdit> {
 public:
  SpinEdit(const gui::ControlArgs& args, int minimum, int maximum)
      : minimum_(minimum), maximum_(maximum) {
    // Because the edit is read-only, its value changes only through the up-down control.
    adopt(createChild(L"EDIT", ES_READONLY | ES_NUMBER | WS_TABSTOP, WS_EX_CLIENTEDGE, args,
                      largeFont()));
    // The up-down is created with zero size on the edit's parent. Setting the buddy with
    // UDS_ALIGNRIGHT then places it against the edit's right side, and UDS_SETBUDDYINT writes each
    // position into the edit as text.
    upDown_ = CreateWindowExW(
        0, UPDOWN_CLASSW, L"",
        WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
        0, 0, 0, 0, GetParent(hwnd_), nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hwnd_), 0);
    SendMessageW(upDown_, UDM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
  }
  // The value is read from the up-down, not parsed from the edit's text.
  int value() const override { return static_cast<int>(SendMessageW(upDown_, UDM_GETPOS32, 0, 0)); }
  void setValue(int value) override {
    quiet_ = true;
    // The value is clamped to the range: with a range of 1..60, setValue(99) shows 60. quiet_
    // stops the resulting EN_CHANGE from firing onChange, so only user changes reach the handler.
    SendMessageW(upDown_, UDM_SETPOS32, 0, std::clamp(value, minimum_, maximum_));
    quiet_ = false;
  }
  void setEnabled(bool enabled) override {
    ChildWindow::setEnabled(enabled);
    // The up-down is a separate window, so it is enabled and disabled together with the edit.
    EnableWindow(upDown_, enabled);
  }
  void onCommand(WORD code) override {
    if (code == EN_CHANGE && !quiet_) fire(onChange);
  }
  HBRUSH onColor(HDC dc) override {
    // A read-only edit asks for its colours as a static control would; this gives it the list
    // background instead of the dialog's.
    SetBkColor(dc, kListColor);
    return listBrush();
  }

 private:
  int minimum_, maximum_;
  HWND upDown_ = nullptr;
  bool quiet_ = false;
};

class ProgressBar : public ChildWindow<gui::ProgressBar> {
 public:
  ProgressBar(const gui::ControlArgs& args, int maximum) {
    adopt(createChild(PROGRESS_CLASSW, 0, 0, args));
    // The range is 0..maximum, with a step of 1.
    SendMessageW(hwnd_, PBM_SETRANGE32, 0, maximum);
    SendMessageW(hwnd_, PBM_SETSTEP, 1, 0);
  }
  int position() const override { return static_cast<int>(SendMessageW(hwnd_, PBM_GETPOS, 0, 0)); }
  void setPosition(int position) override { SendMessageW(hwnd_, PBM_SETPOS, position, 0); }
};

}  // namespace

HWND windowOf(const gui::Control* control) {
  auto* owner = dynamic_cast<const HasWindow*>(control);
  // Returns null both for a null control and for a control that has no window.
  return owner ? owner->hwnd() : nullptr;
}

HWND createChild(const wchar_t* windowClass, DWORD style, DWORD exStyle,
                 const gui::ControlArgs& args, HFONT font) {
  HWND hwnd = CreateWindowExW(exStyle, windowClass, widen(args.text, args.textKind).c_str(),
                              WS_CHILD | WS_VISIBLE | style, args.rect.left, args.rect.top,
                              args.rect.width, args.rect.height, windowOf(args.parent), nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  // FALSE means no redraw, since the window was just created.
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return hwnd;
}

namespace {
// The program's child windows have no ids of their own, so the id marks a follower.
constexpr LONG_PTR kFollowerId = 0x7F01;
}  // namespace

void followParent(HWND child) {
  // The reserved id is what fitFollowers looks for.
  SetWindowLongPtrW(child, GWLP_ID, kFollowerId);
  RECT area;
  GetClientRect(GetParent(child), &area);
  MoveWindow(child, 0, 0, area.right, area.bottom, TRUE);
}

void fitFollowers(HWND parent, int width, int height) {
  // Only direct children are visited.
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetWindowLongPtrW(child, GWLP_ID) == kFollowerId)
      MoveWindow(child, 0, 0, width, height, TRUE);
  }
}

std::unique_ptr<gui::Panel> makePanel(const gui::ControlArgs& args) {
  return std::make_unique<Panel>(args);
}
std::unique_ptr<gui::Button> makeButton(const gui::ControlArgs& args) {
  return std::make_unique<Button>(args);
}
std::unique_ptr<gui::Label> makeLabel(const gui::ControlArgs& args, gui::LabelLook look) {
  return std::make_unique<Label>(args, look);
}
std::unique_ptr<gui::SpinEdit> makeSpinEdit(const gui::ControlArgs& args, int minimum,
                                            int maximum) {
  return std::make_unique<SpinEdit>(args, minimum, maximum);
}
std::unique_ptr<gui::ProgressBar> makeProgressBar(const gui::ControlArgs& args, int maximum) {
  return std::make_unique<ProgressBar>(args, maximum);
}

}  // namespace win32
