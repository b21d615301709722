// The calendar's window: borderless, layered with fuchsia as its colour key, so those pixels
// are neither drawn nor hit by the mouse; owned by the hidden application window, so it has no
// taskbar button and is an ordinary top-level window otherwise. It paints its controls itself.

#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "core/screen_place.h"
#include "gui/win32/calendar_controls.h"
#include "gui/win32/controls.h"
#include "gui/win32/look.h"
#include "gui/win32/text.h"
#include "gui/win32/timer.h"
#include "gui/win32/window_class.h"

namespace win32 {
namespace {

// Implements the calendar's top-level window as a form that draws its parts itself instead of
// using child windows. Parts join and leave through addPart and removePart. paint draws them in
// list order into an off-screen bitmap filled with the see-through colour, and mouseDown sends a
// press to the last-added shown part under the mouse. Messages reach handle through the static
// procedure once the constructor has stored the handle, and WM_TIMER goes on to tick.
core::ScreenRect screenRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

class DesktopForm : public gui::DesktopForm, public HasWindow, public TimerHost, public PartHost {
 public:
  DesktopForm(const gui::FormArgs& args, HWND owner) : text_(args.caption) {
    std::wstring className = widen(args.name, gui::TextKind::SystemAnsi);
    // Each form registers a class under its own name; CS_DBLCLKS makes Windows send double-click
    // messages.
    registerWindowClass(className.c_str(), procedure, nullptr, CS_DBLCLKS);
    // The object is passed as creation data for windowObject. Messages sent during creation,
    // before hwnd_ is set, go to DefWindowProcW.
    hwnd_ = CreateWindowExW(WS_EX_LAYERED, className.c_str(),
                            widen(args.caption, gui::TextKind::SystemAnsi).c_str(),
                            WS_POPUP | WS_CLIPCHILDREN, 0, 0, args.clientWidth, args.clientHeight,
                            owner, nullptr, GetModuleHandleW(nullptr), this);
    // Pixels of exactly kSeeThrough become invisible and let clicks through.
    SetLayeredWindowAttributes(hwnd_, kSeeThrough, 0, LWA_COLORKEY);
  }
  ~DesktopForm() override {
    // Timers are killed while the window they were set on still exists.
    killTimers();
    DestroyWindow(hwnd_);
  }

  HWND timerWindow() const override { return hwnd_; }
  void setText(const std::string& text) override {
    text_ = text;
    SetWindowTextW(hwnd_, widen(text, gui::TextKind::SystemAnsi).c_str());
  }
  std::string text() const override { return text_; }
  void setEnabled(bool enabled) override { EnableWindow(hwnd_, enabled); }
  bool enabled() const override { return IsWindowEnabled(hwnd_) != FALSE; }
  void setVisible(bool visible) override {
    if (visible) keepOnScreen();
    ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
  }
  bool visible() const override { return IsWindowVisible(hwnd_) != FALSE; }
  gui::Rect bounds() const override {
    RECT r;
    GetWindowRect(hwnd_, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
  }
  void setBounds(const gui::Rect& b) override {
    MoveWindow(hwnd_, b.left, b.top, b.width, b.height, TRUE);
  }
  void show() override {
    setVisible(true);
    // Raises the window to the top of the Z order without moving or sizing it.
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  void hide() override { setVisible(false); }
  void showWithoutActivation() override {
    keepOnScreen();
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
  }
  void beginMove() override {
    // Starting a system move as if the caption were dragged lets a window with no caption be
    // moved. The capture is released first so the move loop gets the mouse.
    ReleaseCapture();
    SendMessageW(hwnd_, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
  }
  core::WindowId windowId() const override { return reinterpret_cast<core::WindowId>(hwnd_); }
  void acceptDroppedFiles() override { DragAcceptFiles(hwnd_, TRUE); }
  void unregisterHotKey(int id) override { UnregisterHotKey(hwnd_, id); }
  bool registerHotKey(int id, unsigned modifiers, unsigned virtualKey) override {
    return RegisterHotKey(hwnd_, id, modifiers, virtualKey) != FALSE;
  }
  // The calendar stays borderless and is never a dialog.
  void setBorder(gui::Border) override {}
  // Only shows the window; it does not wait.
  void showModal() override { show(); }

  void addPart(PaintedPart* part) override {
    // A new part goes last, so it paints over earlier parts and is hit first.
    parts_.push_back(part);
    repaint(part->place());
  }
  void removePart(PaintedPart* part) override {
    // Drops every entry of that pointer; the form never deletes parts.
    parts_.erase(std::remove(parts_.begin(), parts_.end(), part), parts_.end());
  }
  // No erase is requested, since paint covers the whole area.
  void repaint(const RECT& area) override { InvalidateRect(hwnd_, &area, FALSE); }

 private:
  // Everything goes into one bitmap first and onto the screen in one copy.
  void paint() {
    PAINTSTRUCT paintInfo;
    HDC dc = BeginPaint(hwnd_, &paintInfo);
    RECT area;
    GetClientRect(hwnd_, &area);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, area.right, area.bottom);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    // Pixels that no part covers stay see-through.
    fillSolid(memory, area, kSeeThrough);
    for (const PaintedPart* part : parts_) {
      RECT place = part->place(), overlap;
      // Hidden parts and parts outside the area being updated are skipped.
      if (!part->shown() || !IntersectRect(&overlap, &place, &paintInfo.rcPaint)) continue;
      int saved = SaveDC(memory);
      // Each part draws in its own coordinates, clipped to its size: a part at (10,20)-(110,60)
      // paints into {0,0,100,40}. SaveDC and RestoreDC undo the origin and the clip before the
      // next part.
      SetViewportOrgEx(memory, place.left, place.top, nullptr);
      IntersectClipRect(memory, 0, 0, place.right - place.left, place.bottom - place.top);
      part->paint(memory, {0, 0, place.right - place.left, place.bottom - place.top});
      RestoreDC(memory, saved);
    }
    // Only the update area is copied to the screen.
    BitBlt(dc, paintInfo.rcPaint.left, paintInfo.rcPaint.top,
           paintInfo.rcPaint.right - paintInfo.rcPaint.left,
           paintInfo.rcPaint.bottom - paintInfo.rcPaint.top, memory, paintInfo.rcPaint.left,
           paintInfo.rcPaint.top, SRCCOPY);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(hwnd_, &paintInfo);
  }

  // A press goes to the topmost part under the mouse, else to the window.
  void mouseDown(gui::MouseButton button, int x, int y) {
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
      RECT place = (*part)->place();
      POINT point{x, y};
      if ((*part)->shown() && PtInRect(&place, point)) {
        // Coordinates become relative to the part: a press at (15,25) on a part starting at
        // (10,20) arrives as (5,5).
        fire([&] { (*part)->mouseDown(button, x - place.left, y - place.top); });
        return;
      }
    }
    if (onMouseDown) fire([&] { onMouseDown(button, x, y); });
  }

  // A place on a monitor that has since gone would leave the calendar out of reach.
  void keepOnScreen() {
    RECT place;
    GetWindowRect(hwnd_, &place);
    // A window that touches any monitor is left where it is.
    if (MonitorFromRect(&place, MONITOR_DEFAULTTONULL)) return;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor);
    core::ScreenRect kept =
        core::keptOnScreen(screenRect(place), false, screenRect(monitor.rcWork));
    // Only the position changes, moved onto the nearest monitor's work area as keptOnScreen
    // computes it.
    SetWindowPos(hwnd_, nullptr, kept.left, kept.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DesktopForm* self = windowObject<DesktopForm>(hwnd, message, lParam);
    if (!self || !self->hwnd_) return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
  }

  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) {
    gui::MouseButton button;
    // Mouse presses are taken before the switch and never reach DefWindowProcW.
    if (mouseDownButton(message, button)) {
      mouseDown(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    }
    switch (message) {
      case WM_ERASEBKGND:
        // Background erasing is skipped because paint fills everything; erasing first would
        // flicker.
        return 1;
      case WM_PAINT:
        paint();
        return 0;
      case WM_SHOWWINDOW:
        // wParam is nonzero only when the window is being shown; the message still goes on to
        // DefWindowProcW.
        if (wParam && onShow) fire(onShow);
        break;
      case WM_TIMER:
        // wParam is the timer's id.
        tick(wParam);
        return 0;
      case WM_CLOSE:  // Alt+F4 hides it; the window lives until the program ends
        ShowWindow(hwnd_, SW_HIDE);
        return 0;
      default:
        break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
  }

  std::string text_;
  // The pointers are not owned; their order is paint order, with the last on top.
  std::vector<PaintedPart*> parts_;
};

}  // namespace

std::unique_ptr<gui::DesktopForm> makeDesktopForm(const gui::FormArgs& args, HWND owner) {
  return std::make_unique<DesktopForm>(args, owner);
}

}  // namespace win32
