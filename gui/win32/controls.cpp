#include "gui/win32/controls.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gui/win32/child_window.h"
#include "gui/win32/hint.h"
#include "gui/win32/window_class.h"

namespace win32 {
namespace {

constexpr wchar_t kPanelClass[] = L"WallpaperPanel";

// The size of a text in a control's own font.
SIZE textExtent(HWND control, const std::wstring& text) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size;
}

class Panel : public ChildWindow<gui::Panel> {
 public:
  explicit Panel(const gui::ControlArgs& args) {
    registerWindowClass(kPanelClass, carrierProcedure, panelBrush());
    adopt(createChild(kPanelClass, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, args));
  }
};

class Button : public TextChildWindow<gui::Button> {
 public:
  explicit Button(const gui::ControlArgs& args) : skinned_(args.skinned) {
    DWORD look = skinned_ ? BS_OWNERDRAW : BS_PUSHBUTTON;
    adoptText(createChild(L"BUTTON", look | WS_TABSTOP, 0, args), args);
  }
  void onCommand(WORD code) override {
    if (code == BN_CLICKED) fire(onClick);
  }
  bool onDrawItem(const DRAWITEMSTRUCT& item) override {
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
    adoptText(createChild(L"STATIC", SS_LEFT | SS_NOPREFIX | SS_NOTIFY,
                          overPicture() ? WS_EX_TRANSPARENT : 0, args, fontOf(look)),
              args);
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
    if (text == text_) return;
    TextChildWindow::setText(text);
    fitToText();
  }
  HBRUSH onColor(HDC dc) override {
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
      return TRUE;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  // Labels size themselves to their text.
  void fitToText() {
    SIZE size = textExtent(hwnd_, widen(text_, kind_));
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx + 2, size.cy, SWP_NOMOVE | SWP_NOZORDER);
  }
  gui::LabelLook look_;
};

class ListBox : public ChildWindow<gui::ListBox> {
 public:
  explicit ListBox(const gui::ControlArgs& args) : kind_(args.textKind) {
    adopt(createChild(L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, 0,
                      args));
    SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, kItemHeight);
    // Replaced by hand: the common controls' subclassing looks up a window property on every
    // message, which makes each of a long list's adds several times dearer under Wine.
    systemProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(keysAndDragging)));
  }
  ~ListBox() override {
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProc_));
  }
  void add(const std::string& item) override {
    SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item, kind_).c_str()));
  }
  void assign(const std::vector<std::string>& items) override {
    SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
    append(items);
  }
  void append(const std::vector<std::string>& items) override {
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    std::size_t bytes = 0;
    for (const auto& item : items) bytes += (item.size() + 1) * sizeof(wchar_t);
    SendMessageW(hwnd_, LB_INITSTORAGE, items.size(), static_cast<LPARAM>(bytes));
    for (const auto& item : items) add(item);
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
  void insert(std::int64_t index, const std::string& item) override {
    SendMessageW(hwnd_, LB_INSERTSTRING, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(widen(item, kind_).c_str()));
  }
  void remove(std::int64_t index) override {
    SendMessageW(hwnd_, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  }
  std::int64_t itemAtPos(int x, int y) const override {
    RECT client;
    GetClientRect(hwnd_, &client);
    const std::int64_t count = this->count();
    if (x < client.left || x >= client.right || y < client.top || y >= client.bottom) {
      return count;
    }
    const std::int64_t index = SendMessageW(hwnd_, LB_GETTOPINDEX, 0, 0) + y / kItemHeight;
    return std::min(index, count);
  }
  std::int64_t count() const override { return SendMessageW(hwnd_, LB_GETCOUNT, 0, 0); }
  std::string item(std::int64_t index) const override {
    LRESULT length = SendMessageW(hwnd_, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(hwnd_, LB_GETTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return narrow(text, kind_);
  }
  std::int64_t itemIndex() const override { return SendMessageW(hwnd_, LB_GETCURSEL, 0, 0); }
  void setItemIndex(std::int64_t index) override {
    if (index < 0 || index >= count()) index = -1;
    SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  int itemHeight() const override {
    return static_cast<int>(SendMessageW(hwnd_, LB_GETITEMHEIGHT, 0, 0));
  }
  int clientWidth() const override {
    RECT area;
    GetClientRect(hwnd_, &area);
    return area.right;
  }
  int textWidth(const std::string& text) const override {
    return textExtent(hwnd_, widen(text, kind_)).cx;
  }
  gui::Point clientToScreen(gui::Point point) const override {
    POINT screen{point.x, point.y};
    ClientToScreen(hwnd_, &screen);
    return {screen.x, screen.y};
  }
  void onCommand(WORD code) override {
    if (code == LBN_SELCHANGE) fire(onClick);
    if (code == LBN_DBLCLK) fire(onDoubleClick);
  }
  HBRUSH onColor(HDC dc) override {
    SetBkColor(dc, kListColor);
    return listBrush();
  }

 private:
  static constexpr int kItemHeight = 13;

  // A press on an item and a move past the system's drag distance drag that item; while the
  // button is down the selection stays on it, and the release drops it where the mouse is.
  static LRESULT CALLBACK keysAndDragging(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<ListBox*>(
        reinterpret_cast<ChildNotifications*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
    if (!self) return CallWindowProcW(systemProc_, hwnd, message, wParam, lParam);
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (message == WM_MOUSEMOVE || message == WM_MOUSELEAVE || message == WM_LBUTTONDOWN) {
      hintMouseMessage(hwnd, self, message, lParam);
    }
    switch (message) {
      case WM_KEYUP:
        if (self->onKeyUp) fire([&] { self->onKeyUp(static_cast<std::uint16_t>(wParam)); });
        break;
      case WM_LBUTTONDOWN:
        self->pressedAt_ = point;
        self->pressed_ = self->onDragDrop && self->itemAtPos(point.x, point.y) < self->count();
        self->dragging_ = false;
        break;
      case WM_MOUSEMOVE:
        if (!self->pressed_ || !(wParam & MK_LBUTTON)) break;
        if (std::abs(point.x - self->pressedAt_.x) > GetSystemMetrics(SM_CXDRAG) ||
            std::abs(point.y - self->pressedAt_.y) > GetSystemMetrics(SM_CYDRAG)) {
          self->dragging_ = true;
        }
        if (self->dragging_) {
          LPCSTR cursor = self->accepts(point) ? IDC_ARROW : IDC_NO;
          SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(cursor)));
        }
        return 0;
      case WM_LBUTTONUP: {
        // Read first: the release of the capture below resets it.
        const bool dropped = self->dragging_;
        self->pressed_ = self->dragging_ = false;
        LRESULT result = CallWindowProcW(systemProc_, hwnd, message, wParam, lParam);
        if (dropped && self->accepts(point)) fire([&] { self->onDragDrop(point.x, point.y); });
        return result;
      }
      case WM_CAPTURECHANGED:
        self->pressed_ = self->dragging_ = false;
        break;
      default:
        break;
    }
    return CallWindowProcW(systemProc_, hwnd, message, wParam, lParam);
  }

  // Within the client area, and the list takes it.
  bool accepts(POINT point) {
    RECT client;
    GetClientRect(hwnd_, &client);
    if (!PtInRect(&client, point) || !onDragOver) return false;
    bool accept = false;
    fire([&] { accept = onDragOver(point.x, point.y); });
    return accept;
  }

  static inline WNDPROC systemProc_ = nullptr;  // the same for every list box
  gui::TextKind kind_;
  POINT pressedAt_{};
  bool pressed_ = false;
  bool dragging_ = false;
};

class SpinEdit : public ChildWindow<gui::SpinEdit> {
 public:
  SpinEdit(const gui::ControlArgs& args, int minimum, int maximum)
      : minimum_(minimum), maximum_(maximum) {
    adopt(createChild(L"EDIT", ES_READONLY | ES_NUMBER | WS_TABSTOP, WS_EX_CLIENTEDGE, args,
                      largeFont()));
    upDown_ = CreateWindowExW(
        0, UPDOWN_CLASSW, L"",
        WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
        0, 0, 0, 0, GetParent(hwnd_), nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hwnd_), 0);
    SendMessageW(upDown_, UDM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
  }
  int value() const override { return static_cast<int>(SendMessageW(upDown_, UDM_GETPOS32, 0, 0)); }
  void setValue(int value) override {
    quiet_ = true;
    SendMessageW(upDown_, UDM_SETPOS32, 0, std::clamp(value, minimum_, maximum_));
    quiet_ = false;
  }
  void setEnabled(bool enabled) override {
    ChildWindow::setEnabled(enabled);
    EnableWindow(upDown_, enabled);
  }
  void onCommand(WORD code) override {
    if (code == EN_CHANGE && !quiet_) fire(onChange);
  }
  HBRUSH onColor(HDC dc) override {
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
    SendMessageW(hwnd_, PBM_SETRANGE32, 0, maximum);
    SendMessageW(hwnd_, PBM_SETSTEP, 1, 0);
  }
  int position() const override { return static_cast<int>(SendMessageW(hwnd_, PBM_GETPOS, 0, 0)); }
  void setPosition(int position) override { SendMessageW(hwnd_, PBM_SETPOS, position, 0); }
};

}  // namespace

HWND windowOf(const gui::Control* control) {
  auto* owner = dynamic_cast<const HasWindow*>(control);
  return owner ? owner->hwnd() : nullptr;
}

HWND createChild(const wchar_t* windowClass, DWORD style, DWORD exStyle,
                 const gui::ControlArgs& args, HFONT font) {
  HWND hwnd = CreateWindowExW(exStyle, windowClass, widen(args.text, args.textKind).c_str(),
                              WS_CHILD | WS_VISIBLE | style, args.rect.left, args.rect.top,
                              args.rect.width, args.rect.height, windowOf(args.parent), nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return hwnd;
}

namespace {
// The program's child windows have no ids of their own, so the id marks a follower.
constexpr LONG_PTR kFollowerId = 0x7F01;
}  // namespace

void followParent(HWND child) {
  SetWindowLongPtrW(child, GWLP_ID, kFollowerId);
  RECT area;
  GetClientRect(GetParent(child), &area);
  MoveWindow(child, 0, 0, area.right, area.bottom, TRUE);
}

void fitFollowers(HWND parent, int width, int height) {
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
std::unique_ptr<gui::ListBox> makeListBox(const gui::ControlArgs& args) {
  return std::make_unique<ListBox>(args);
}
std::unique_ptr<gui::SpinEdit> makeSpinEdit(const gui::ControlArgs& args, int minimum,
                                            int maximum) {
  return std::make_unique<SpinEdit>(args, minimum, maximum);
}
std::unique_ptr<gui::ProgressBar> makeProgressBar(const gui::ControlArgs& args, int maximum) {
  return std::make_unique<ProgressBar>(args, maximum);
}

}  // namespace win32
