/*
 * Keeps one hint window for the whole program, made on first use and shown without taking the
 * activation. Controls forward their mouse messages to hintMouseMessage. It asks the application's
 * show-hint handler for the text, position and width, then either hides the window or calls
 * request. request stores the hint and arms a timer on the control's window. When the timer fires,
 * show sizes the window to the wrapped text and shows it. The paint code draws the same text that
 * request stored.
 */
#include "gui/win32/hint.h"

#include <string>

#include "gui/win32/events.h"
#include "gui/win32/look.h"
#include "gui/win32/text.h"
#include "gui/win32/window_class.h"

namespace win32 {
namespace {

constexpr wchar_t kHintClass[] = L"THintWindow";
// Because the timer is set on the control's window under this same id, a new request replaces a
// timer that has not fired yet.
constexpr UINT_PTR kHintTimer = 0x4854;
constexpr UINT kHintPauseMs = 500;
constexpr int kPadding = 2;

class HintWindow {
 public:
  static HintWindow& instance() {
    static HintWindow hint;
    return hint;
  }

  // Shows the pending hint after the pause, or after the reshow time-out when one shows.
  void request(HWND control, const std::wstring& text, POINT at, int maxWidth, UINT reshowMs) {
    // Mouse moves that keep the same text at the same place change nothing, so the timer is not
    // restarted.
    if (IsWindowVisible(hwnd_) && text == text_ && at.x == at_.x && at.y == at_.y) return;
    text_ = text;
    at_ = at;
    maxWidth_ = maxWidth;
    // A hidden hint waits 500 ms; one already showing waits reshowMs if it is nonzero, for example
    // 100 ms, and otherwise also 500 ms.
    SetTimer(control, kHintTimer, IsWindowVisible(hwnd_) && reshowMs ? reshowMs : kHintPauseMs,
             timerFired);
  }

  void hide(HWND control) {
    KillTimer(control, kHintTimer);
    ShowWindow(hwnd_, SW_HIDE);
  }

 private:
  HintWindow() {
    registerWindowClass(kHintClass, procedure, listBrush(), CS_SAVEBITS);
    hwnd_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kHintClass, L"",
                            WS_POPUP | WS_BORDER, 0, 0, 0, 0, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  }

  // The timer is killed at once, so each request shows the hint at most once.
  static void CALLBACK timerFired(HWND control, UINT, UINT_PTR id, DWORD) {
    KillTimer(control, id);
    instance().show();
  }

  void show() {
    SetWindowTextW(hwnd_, text_.c_str());
    HDC dc = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(dc, interfaceFont());
    // The text may use maxWidth less 6 pixels, 2 of padding on each side and 1 of border on each
    // side; the window is then 6 pixels larger than the text.
    RECT area{0, 0, maxWidth_ - 2 * kPadding - 2, 0};
    DrawTextW(dc, text_.c_str(), -1, &area, DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    SetWindowPos(hwnd_, HWND_TOPMOST, at_.x, at_.y, area.right + 2 * kPadding + 2,
                 area.bottom + 2 * kPadding + 2, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(hwnd_, nullptr, TRUE);
  }

  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_NCHITTEST:
        // The pointer stays with the control below, which keeps asking for its hint.
        return HTTRANSPARENT;
      case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        RECT area;
        GetClientRect(hwnd, &area);
        InflateRect(&area, -kPadding, -kPadding);
        HGDIOBJ old = SelectObject(dc, interfaceFont());
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, instance().text_.c_str(), -1, &area, DT_NOPREFIX | DT_WORDBREAK);
        SelectObject(dc, old);
        EndPaint(hwnd, &paint);
        return 0;
      }
      default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
  }

  HWND hwnd_ = nullptr;
  std::wstring text_;
  POINT at_{};
  int maxWidth_ = 0;
};

}  // namespace

void hintMouseMessage(HWND control, const gui::Control* owner, UINT message, LPARAM lParam) {
  HintWindow& hint = HintWindow::instance();
  // Any message other than a move, such as a press or the mouse leaving, hides the hint and
  // cancels a pending one.
  if (message != WM_MOUSEMOVE) {
    hint.hide(control);
    return;
  }
  // WM_MOUSELEAVE is asked for so that the hint also goes away when the pointer leaves the
  // control.
  TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, control, 0};
  TrackMouseEvent(&leave);
  // Coordinates are read as signed shorts, so positions left of or above the origin stay negative.
  POINT cursor{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  POINT below = cursor;
  ClientToScreen(control, &below);
  gui::HintInfo info;
  info.control = owner;
  info.cursor = {cursor.x, cursor.y};
  info.screenWidth = GetSystemMetrics(SM_CXSCREEN);
  info.position = {below.x, below.y + GetSystemMetrics(SM_CYCURSOR) / 2};
  // The hint may reach the right edge of the primary screen: with the pointer at x 1500 on a
  // 1920-wide screen, maxWidth is 420.
  info.maxWidth = info.screenWidth - info.position.x;
  info.mouseCaptured = GetCapture() != nullptr;
  std::string text;
  bool canShow = true;
  gui::Application* app = currentApplication();
  if (app && app->onShowHint) fire([&] { app->onShowHint(text, canShow, info); });
  // The handler can veto the hint or leave the text empty, and either one hides it.
  if (!canShow || text.empty()) {
    hint.hide(control);
    return;
  }
  hint.request(control, widen(text, gui::TextKind::SystemAnsi), {info.position.x, info.position.y},
               info.maxWidth, static_cast<UINT>(info.reshowTimeout));
}

}  // namespace win32
