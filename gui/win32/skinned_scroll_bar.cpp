/*
 * Draws and runs a skinned vertical scroll bar in the strip of a list box's non-client area, fed
 * by two hooks: intercept sees each message before the list's procedure, and follow runs after it.
 * intercept reserves the strip on WM_NCCALCSIZE, paints it after the list's own frame, claims hits
 * on it as HTVSCROLL, and turns button presses, captured moves, capture loss and repeat ticks into
 * press, drag, endPress and repeat. Scrolling is sent back to the list as LB_SETTOPINDEX. shown_
 * changes only in follow, which re-reads the list's rows and either shows or hides the strip with
 * a frame change or just repaints.
 */
#include "gui/win32/skinned_scroll_bar.h"

#include <windowsx.h>

#include <algorithm>

#include "gui/win32/look.h"

namespace win32 {
namespace {

// Id of the repeat timer on the list's window; a WM_TIMER with any other id is left to the list.
constexpr UINT_PTR kRepeatTimer = 0x5342;
// The first repeat tick comes after kFirstRepeatMs, and repeat() re-arms the timer at kRepeatMs
// for every tick after it.
constexpr UINT kFirstRepeatMs = 350;
constexpr UINT kRepeatMs = 50;

// Every part but None and Thumb steps: a press on it scrolls at once through core::steppedFirstRow
// and then auto-repeats, while the thumb is dragged instead.
bool steps(core::ScrollPart part) {
  return part != core::ScrollPart::None && part != core::ScrollPart::Thumb;
}

}  // namespace

SkinnedScrollBar::SkinnedScrollBar(HWND list, WNDPROC listProcedure)
    : list_(list), listProcedure_(listProcedure) {}

bool SkinnedScrollBar::intercept(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Read before the switch, because WM_CAPTURECHANGED must know whether a press was under way.
  const bool pressing = pressed_ != core::ScrollPart::None;
  switch (message) {
    case WM_NCCALCSIZE:
      // The list's procedure sizes its client area first, and the bar's width is then cut from the
      // right so the bar's strip lies outside the client area.
      result = CallWindowProcW(listProcedure_, list_, message, wParam, lParam);
      if (barShown_) {
        RECT& client = *reinterpret_cast<RECT*>(lParam);  // the first rectangle either way
        // std::max keeps the rectangle from turning inside out: a client 10 wide with a 17-wide
        // bar gets right = left, not left - 7.
        client.right = std::max(client.left, client.right - GetSystemMetrics(SM_CXVSCROLL));
      }
      return true;
    case WM_NCPAINT:
      // The bar is drawn over whatever the list's procedure has just painted in the frame.
      result = CallWindowProcW(listProcedure_, list_, message, wParam, lParam);
      paint();
      return true;
    case WM_NCHITTEST: {
      if (!barShown_) return false;
      RECT window;
      GetWindowRect(list_, &window);
      RECT bar = barInWindow();
      // Screen coordinates are made relative to the window's top-left, the frame barInWindow uses;
      // a point off the bar goes on to the list's own hit test.
      POINT at{GET_X_LPARAM(lParam) - window.left, GET_Y_LPARAM(lParam) - window.top};
      if (!PtInRect(&bar, at)) return false;
      result = HTVSCROLL;
      return true;
    }
    case WM_NCLBUTTONDOWN:
    // A double click counts as another press, so quick clicks on an arrow each take a step.
    case WM_NCLBUTTONDBLCLK:
      if (wParam != HTVSCROLL) return false;
      press(barY({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
      result = 0;
      return true;
    case WM_MOUSEMOVE:
      // Moves reach here as client messages only because press() captured the mouse.
      if (!pressing) return false;
      drag(GET_Y_LPARAM(lParam));  // the bar's top is level with the client area's
      result = 0;
      return true;
    case WM_LBUTTONUP:
      if (!pressing) return false;
      // Releasing capture raises WM_CAPTURECHANGED, and that is where the press ends, so a capture
      // taken away by another window ends it the same way.
      ReleaseCapture();
      result = 0;
      return true;
    case WM_CAPTURECHANGED:
      if (pressing) endPress();
      // Returns false so the list also sees the capture change.
      return false;
    case WM_TIMER:
      if (wParam != kRepeatTimer) return false;
      repeat();
      result = 0;
      return true;
    default:
      return false;
  }
}

void SkinnedScrollBar::follow(UINT message, WPARAM wParam) {
  // Redraw state is tracked so nothing is read or painted while the list's drawing is off; the
  // WM_SETREDRAW that turns it back on lets the bar catch up.
  if (message == WM_SETREDRAW) redraw_ = wParam != 0;
  // following_ blocks re-entry, since SetWindowPos and paint send messages to the list that come
  // back through follow.
  if (!redraw_ || following_) return;
  following_ = true;
  const core::ScrollRange range = readRange();
  if (range != shown_) {
    shown_ = range;
    if (core::needsScrolling(range) != barShown_) {
      // Flipped before SetWindowPos, because the WM_NCCALCSIZE it sends reads barShown_ to decide
      // whether to cut the strip: with 100 items and 10 visible rows the bar appears and the
      // client area narrows.
      barShown_ = !barShown_;
      // The new frame is painted with the client area's new width.
      SetWindowPos(list_, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
      paint();
    }
  } else if (message == WM_ENABLE) {
    // The rows did not change, but the list was enabled or disabled, so the bar is drawn again.
    paint();
  }
  following_ = false;
}

LRESULT SkinnedScrollBar::ask(UINT message, WPARAM wParam) const {
  // Sent straight to the list's own procedure, so these queries never pass through intercept or
  // follow.
  return CallWindowProcW(listProcedure_, list_, message, wParam, 0);
}

core::ScrollRange SkinnedScrollBar::readRange() const {
  RECT client;
  GetClientRect(list_, &client);
  const LRESULT itemHeight = ask(LB_GETITEMHEIGHT);
  // Only whole rows count as visible: a client 170 high with 16-high items gives 10 rows. An item
  // height of zero or an error gives 0.
  return {ask(LB_GETCOUNT), itemHeight > 0 ? client.bottom / itemHeight : 0, ask(LB_GETTOPINDEX)};
}

RECT SkinnedScrollBar::barInWindow() const {
  RECT window, client;
  GetWindowRect(list_, &window);
  GetClientRect(list_, &client);
  POINT origin{0, 0};
  ClientToScreen(list_, &origin);
  // The client origin's screen position minus the window's top-left is the client's offset in the
  // window: client at (102, 52), window at (100, 50) and a client 200 wide put the bar's left at 2
  // + 200 = 202.
  const int left = origin.x - window.left + client.right;
  const int top = origin.y - window.top;
  return {left, top, left + GetSystemMetrics(SM_CXVSCROLL), top + client.bottom};
}

core::ScrollBarLayout SkinnedScrollBar::layout() const {
  RECT bar = barInWindow();
  // Laid out from shown_, the range read at the last follow, not from a fresh reading.
  return core::scrollBarLayout(bar.bottom - bar.top, GetSystemMetrics(SM_CYVSCROLL), shown_);
}

int SkinnedScrollBar::barY(POINT screen) const {
  // A client y is also a y along the bar, since the bar's top is level with the client area's top.
  ScreenToClient(list_, &screen);
  return screen.y;
}

void SkinnedScrollBar::paint() const {
  // Nothing is drawn while the bar is hidden or has no area, as when the list has been squeezed to
  // nothing.
  if (!barShown_) return;
  const RECT bar = barInWindow();
  const int width = bar.right - bar.left, height = bar.bottom - bar.top;
  if (width <= 0 || height <= 0) return;
  // Drawn aside and copied in one go, so a dragged thumb does not flicker.
  HDC window = GetWindowDC(list_);
  HDC aside = CreateCompatibleDC(window);
  HBITMAP canvas = CreateCompatibleBitmap(window, width, height);
  HGDIOBJ old = SelectObject(aside, canvas);
  paintScrollBar(aside, {0, 0, width, height}, layout(), pressed_);
  BitBlt(window, bar.left, bar.top, width, height, aside, 0, 0, SRCCOPY);
  SelectObject(aside, old);
  DeleteObject(canvas);
  DeleteDC(aside);
  ReleaseDC(list_, window);
}

void SkinnedScrollBar::press(int y) {
  const core::ScrollBarLayout now = layout();
  const core::ScrollPart part = core::scrollPartAt(now, y);
  if (part == core::ScrollPart::None) return;
  pressed_ = part;
  pointerY_ = y;
  // Where the thumb was caught: y = 120 on a thumb whose top is at 100 gives grip_ = 20, so a drag
  // to 150 asks for a thumb top at 130.
  grip_ = y - now.thumbTop;
  SetCapture(list_);
  if (steps(part)) {
    // A stepping part scrolls once at once and then waits the longer first delay; a thumb press
    // only captures the mouse.
    scrollTo(core::steppedFirstRow(shown_, part));
    SetTimer(list_, kRepeatTimer, kFirstRepeatMs, nullptr);
  }
  paint();
}

void SkinnedScrollBar::drag(int y) {
  // Stored even when no thumb is held, since repeat() checks which part is under the pointer.
  pointerY_ = y;
  if (pressed_ == core::ScrollPart::Thumb)
    scrollTo(core::firstRowForThumb(layout(), shown_, y - grip_));
}

// A held arrow goes on stepping; a held track steps until the thumb reaches the pointer.
void SkinnedScrollBar::repeat() {
  // SetTimer on the same id replaces the first, longer period with the repeat period.
  SetTimer(list_, kRepeatTimer, kRepeatMs, nullptr);
  // The check uses the layout for the current shown_, so a held track stops once the thumb has
  // moved under the pointer.
  if (steps(pressed_) && core::scrollPartAt(layout(), pointerY_) == pressed_)
    scrollTo(core::steppedFirstRow(shown_, pressed_));
}

void SkinnedScrollBar::endPress() {
  KillTimer(list_, kRepeatTimer);
  // Reached only from WM_CAPTURECHANGED; the repaint drops the pressed look.
  pressed_ = core::ScrollPart::None;
  paint();
}

void SkinnedScrollBar::scrollTo(long long first) {
  // Nothing is sent when the row is already on top, so drags within one row stay quiet; shown_
  // itself is updated by follow once the list has scrolled.
  if (first != shown_.first) SendMessageW(list_, LB_SETTOPINDEX, static_cast<WPARAM>(first), 0);
}

}  // namespace win32
