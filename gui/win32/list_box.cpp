// The picture list: a system list box that drags its items, and in the main window's look
// a scroll bar of its own.

#include "gui/win32/controls.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "gui/win32/child_window.h"
#include "gui/win32/hint.h"
#include "gui/win32/skinned_scroll_bar.h"

namespace win32 {
namespace {

// Wraps a system list box whose window procedure is replaced, so the hint, the skinned scroll bar
// and item dragging see every message first.
class ListBox : public ChildWindow<gui::ListBox> {
 public:
  explicit ListBox(const gui::ControlArgs& args) : kind_(args.textKind) {
    // In the skinned look the system scroll bar is left out, and a SkinnedScrollBar stands in for
    // it.
    const DWORD systemBar = args.skinned ? 0 : WS_VSCROLL;
    adopt(createChild(L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | systemBar | WS_TABSTOP, 0,
                      args));
    // itemAtPos relies on this fixed height instead of asking the control.
    SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, kItemHeight);
    // Replaced by hand: the common controls' subclassing looks up a window property on every
    // message, which makes each of a long list's adds several times dearer under Wine.
    systemProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    if (args.skinned) scrollBar_ = std::make_unique<SkinnedScrollBar>(hwnd_, systemProc_);
  }
  // The system procedure is put back, so messages the window gets later do not reach the procedure
  // of a deleted object.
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
    // Drawing is turned off while items are added, and the whole list is repainted once at the
    // end.
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    std::size_t bytes = 0;
    // The storage hint counts each item's bytes plus a NUL as wide characters: "ab" and "cde" give
    // (3 + 4) * 2 = 14 bytes.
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
  // count() stands for no item: it is returned for points outside the client area and for points
  // below the last item.
  std::int64_t itemAtPos(int x, int y) const override {
    RECT client;
    GetClientRect(hwnd_, &client);
    const std::int64_t count = this->count();
    if (x < client.left || x >= client.right || y < client.top || y >= client.bottom) {
      return count;
    }
    // With the top item at 5 and y at 30, the row is 30 / 13 = 2, so the item is 7, capped at
    // count().
    const std::int64_t index = SendMessageW(hwnd_, LB_GETTOPINDEX, 0, 0) + y / kItemHeight;
    return std::min(index, count);
  }
  std::int64_t count() const override { return SendMessageW(hwnd_, LB_GETCOUNT, 0, 0); }
  std::string item(std::int64_t index) const override {
    LRESULT length = SendMessageW(hwnd_, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // An invalid index gives LB_ERR, and then an empty string.
    if (length == LB_ERR) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(hwnd_, LB_GETTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return narrow(text, kind_);
  }
  std::int64_t itemIndex() const override { return SendMessageW(hwnd_, LB_GETCURSEL, 0, 0); }
  void setItemIndex(std::int64_t index) override {
    // An out-of-range index becomes -1, which clears the selection.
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
    // A change of selection is reported as a click.
    if (code == LBN_SELCHANGE) fire(onClick);
    if (code == LBN_DBLCLK) fire(onDoubleClick);
  }
  HBRUSH onColor(HDC dc) override {
    SetBkColor(dc, kListColor);
    return listBrush();
  }

 private:
  static constexpr int kItemHeight = 13;

  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<ListBox*>(
        reinterpret_cast<ChildNotifications*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
    // Until an object is stored in the window's user data, messages go straight to the system
    // procedure.
    if (!self) return CallWindowProcW(systemProc_, hwnd, message, wParam, lParam);
    SkinnedScrollBar* bar = self->scrollBar_.get();
    LRESULT result = 0;
    // The skinned bar may take a message whole; otherwise it follows each message after the list
    // box has handled it.
    if (bar && bar->intercept(message, wParam, lParam, result)) return result;
    result = self->keysAndDragging(hwnd, message, wParam, lParam);
    if (bar) bar->follow(message, wParam);
    return result;
  }

  // A press on an item and a move past the system's drag distance drag that item; while the
  // button is down the selection stays on it, and the release drops it where the mouse is.
  LRESULT keysAndDragging(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (message == WM_MOUSEMOVE || message == WM_MOUSELEAVE || message == WM_LBUTTONDOWN) {
      hintMouseMessage(hwnd, this, message, lParam);
    }
    switch (message) {
      case WM_KEYUP:
        if (onKeyUp) fire([&] { onKeyUp(static_cast<std::uint16_t>(wParam)); });
        break;
      case WM_LBUTTONDOWN:
        pressedAt_ = point;
        // A drag can only start with a drag-drop handler set and a press on an actual item.
        pressed_ = onDragDrop && itemAtPos(point.x, point.y) < count();
        dragging_ = false;
        break;
      case WM_MOUSEMOVE:
        // Moves without a pending press, or with the button up, go on to the system procedure.
        if (!pressed_ || !(wParam & MK_LBUTTON)) break;
        if (std::abs(point.x - pressedAt_.x) > GetSystemMetrics(SM_CXDRAG) ||
            std::abs(point.y - pressedAt_.y) > GetSystemMetrics(SM_CYDRAG)) {
          dragging_ = true;
        }
        if (dragging_) {
          LPCSTR cursor = accepts(point) ? IDC_ARROW : IDC_NO;
          SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(cursor)));
        }
        // While pressed, moves do not reach the system procedure, so the selection stays on the
        // pressed item.
        return 0;
      case WM_LBUTTONUP: {
        // Read first: the release of the capture below resets it.
        const bool dropped = dragging_;
        pressed_ = dragging_ = false;
        // The system procedure handles the release before the drop handler runs.
        LRESULT result = CallWindowProcW(systemProc_, hwnd, message, wParam, lParam);
        if (dropped && accepts(point)) fire([&] { onDragDrop(point.x, point.y); });
        return result;
      }
      case WM_CAPTURECHANGED:
        // Losing the capture in any other way ends the press and the drag without a drop.
        pressed_ = dragging_ = false;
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
    // Without an onDragOver handler no point accepts a drop.
    if (!PtInRect(&client, point) || !onDragOver) return false;
    bool accept = false;
    fire([&] { accept = onDragOver(point.x, point.y); });
    return accept;
  }

  // Each constructor stores the class procedure here, and the static procedure falls back to it
  // for windows that have no object attached.
  static inline WNDPROC systemProc_ = nullptr;  // the same for every list box
  gui::TextKind kind_;
  std::unique_ptr<SkinnedScrollBar> scrollBar_;  // in the main window's look only
  POINT pressedAt_{};
  bool pressed_ = false;
  bool dragging_ = false;
};

}  // namespace

std::unique_ptr<gui::ListBox> makeListBox(const gui::ControlArgs& args) {
  return std::make_unique<ListBox>(args);
}

}  // namespace win32
