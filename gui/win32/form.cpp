/*
 * Implements the program's top-level window on a registered class named after the form. The
 * constructor sizes the frame so the client area has the requested size. The first showing centres
 * the window on the screen unless bounds were set. showModal runs its own message loop while the
 * thread's other windows are disabled, and the list of those windows is shared with
 * setVisible(false), which enables them again. The window procedure passes child notifications to
 * their controls first; it then hands menu commands, timers, keys, drops and session messages to
 * the handlers the program set, mostly through fire.
 */
#include "gui/win32/form.h"

#include <shellapi.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/win32/events.h"
#include "gui/win32/look.h"
#include "gui/win32/text.h"
#include "gui/win32/window_class.h"

namespace win32 {
namespace {

// Any border other than Dialog or Sizable gives a popup with no caption or frame.
DWORD styleOf(gui::Border border) {
  switch (border) {
    case gui::Border::Dialog:
      return WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    case gui::Border::Sizable:
      return WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
    default:
      return WS_POPUP | WS_CLIPCHILDREN;
  }
}

struct OtherWindows {
  HWND except;
  std::vector<HWND> found;
};

// Returns TRUE every time so that the enumeration visits all of the thread's top-level windows.
BOOL CALLBACK collectOtherWindow(HWND hwnd, LPARAM lParam) {
  auto* search = reinterpret_cast<OtherWindows*>(lParam);
  if (hwnd != search->except && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
    search->found.push_back(hwnd);
  }
  return TRUE;
}

// The thread's visible, enabled top-level windows other than `except`, disabled.
std::vector<HWND> disableOtherWindows(HWND except) {
  OtherWindows search{except, {}};
  EnumThreadWindows(GetCurrentThreadId(), collectOtherWindow, reinterpret_cast<LPARAM>(&search));
  // Only windows that were enabled are collected, so giving them back later does not enable a
  // window that was already disabled.
  for (HWND hwnd : search.found) EnableWindow(hwnd, FALSE);
  return search.found;
}

}  // namespace

Form::Form(const gui::FormArgs& args, HWND owner, bool taskbarButton)
    : text_(args.caption),
      captionKind_(args.captionKind),
      dialogKeys_(args.border == gui::Border::Dialog) {
  std::wstring className = widen(args.name, gui::TextKind::SystemAnsi);
  registerWindowClass(className.c_str(), procedure, GetSysColorBrush(COLOR_BTNFACE), CS_DBLCLKS);
  DWORD style = styleOf(args.border);
  DWORD exStyle = taskbarButton ? WS_EX_APPWINDOW : 0;
  // For a 300 by 200 client area the adjusted rectangle grows by the caption and border sizes, and
  // its width and height then become the window size.
  RECT frame{0, 0, args.clientWidth, args.clientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  // hwnd_ is only set once CreateWindowExW returns, so messages sent during creation take the
  // default path in procedure.
  hwnd_ =
      CreateWindowExW(exStyle, className.c_str(), widen(args.caption, captionKind_).c_str(), style,
                      CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                      frame.bottom - frame.top, owner, nullptr, GetModuleHandleW(nullptr), this);
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(interfaceFont()), FALSE);
  // The program icon where the program has one (the helper programs of the tests have none).
  if (HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1))) {
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  }
}

// The timers are killed while the window they run on still exists.
Form::~Form() {
  killTimers();
  DestroyWindow(hwnd_);
}

void Form::setText(const std::string& text) {
  text_ = text;
  SetWindowTextW(hwnd_, widen(text, captionKind_).c_str());
}

void Form::setVisible(bool visible) {
  // For a 1920 by 1080 screen and a 400 by 300 window the corner lands at 760, 390; setBounds also
  // sets placed_, so an explicit position is kept.
  if (visible && !placed_) {
    RECT frame;
    GetWindowRect(hwnd_, &frame);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    SetWindowPos(hwnd_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    placed_ = true;
  }
  // The other windows come back before this one goes, so one of them takes the activation.
  if (!visible) {
    for (HWND hwnd : disabledByModal_) EnableWindow(hwnd, TRUE);
    disabledByModal_.clear();
  }
  ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
  if (visible) SetForegroundWindow(hwnd_);
}

// The loop runs until the window is hidden, normally through WM_CLOSE or hide().
void Form::showModal() {
  // A second loop over an open window would lose the windows the first one disabled.
  if (IsWindowVisible(hwnd_)) return;
  HWND previous = GetActiveWindow();
  disabledByModal_ = disableOtherWindows(hwnd_);
  show();
  MSG message;
  while (IsWindowVisible(hwnd_)) {
    BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW returns 0 for WM_QUIT and -1 on error; only a quit is posted again, but both end
    // the modal loop.
    if (got <= 0) {
      // The program is ending: the outer message loop must see the quit too.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      hide();
      break;
    }
    if (dialogKeys_ && IsDialogMessageW(hwnd_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The activation goes back to the window that had it before, unless that one is gone or hidden.
  if (previous && IsWindowVisible(previous)) SetForegroundWindow(previous);
}

void Form::setBorder(gui::Border border) {
  // Only WS_VISIBLE survives; all other style bits come from the new border, and SWP_FRAMECHANGED
  // makes the frame be computed again.
  LONG_PTR kept = GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE;
  SetWindowLongPtrW(hwnd_, GWL_STYLE, kept | styleOf(border));
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Screen coordinates of the whole frame, not the client area.
gui::Rect Form::bounds() const {
  RECT frame;
  GetWindowRect(hwnd_, &frame);
  return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

void Form::setBounds(const gui::Rect& bounds) {
  MoveWindow(hwnd_, bounds.left, bounds.top, bounds.width, bounds.height, TRUE);
  placed_ = true;
}

void Form::acceptDroppedFiles() { DragAcceptFiles(hwnd_, TRUE); }

void Form::dropFiles(HDROP drop) {
  std::vector<std::string> paths;
  // An index of 0xFFFFFFFF asks for the number of files dropped.
  UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // Asked for its length first: a fixed buffer would cut a long path to another one.
    UINT length = DragQueryFileA(drop, i, nullptr, 0);
    std::string path(length + 1, '\0');
    // The length leaves out the NUL, so a 20-character path gets a 21-character buffer and is cut
    // back to the 20 characters copied.
    path.resize(DragQueryFileA(drop, i, path.data(), length + 1));
    paths.push_back(std::move(path));
  }
  // The drop handle is released before the handler runs; the paths were copied out first.
  DragFinish(drop);
  if (onDropFiles) fire([&] { onDropFiles(paths); });
}

LRESULT CALLBACK Form::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Form* self = windowObject<Form>(hwnd, message, lParam);
  if (!self || !self->hwnd_) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->handle(message, wParam, lParam);
}

LRESULT Form::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Child notifications go to their controls before this window looks at the message.
  if (reflectToChild(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_COMMAND:
      // A zero lParam means a menu or accelerator command; IDCANCEL, the Esc of a dialog, is
      // handled like a close request.
      if (lParam == 0 && LOWORD(wParam) == IDCANCEL) return handle(WM_CLOSE, 0, 0);
      if (lParam == 0) {
        auto command = commands_.find(LOWORD(wParam));
        if (command != commands_.end()) fire(command->second);
        return 0;
      }
      break;
    case WM_TIMER:
      tick(wParam);
      return 0;
    // Closing only hides the window; an onCloseQuery that returns false keeps it shown.
    case WM_CLOSE: {
      bool mayClose = true;
      if (onCloseQuery) fire([&] { mayClose = onCloseQuery(); });
      if (mayClose) hide();
      return 0;
    }
    case WM_ACTIVATE: {
      // The default sets the focus first, so the keys reach the window from the start.
      LRESULT answer = DefWindowProcW(hwnd_, message, wParam, lParam);
      if (LOWORD(wParam) != WA_INACTIVE && onActivate) fire(onActivate);
      return answer;
    }
    case WM_KEYDOWN:
      if (onKeyDown) {
        fire([&] { onKeyDown(static_cast<int>(wParam)); });
        return 0;
      }
      break;
    case WM_SIZE:
      // fitFollowers gets the new client width and height, and the message still goes on to the
      // default procedure.
      fitFollowers(hwnd_, LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_HOTKEY:
      if (onHotKey) fire([&] { onHotKey(static_cast<int>(wParam)); });
      return 0;
    case WM_QUERYENDSESSION:
      // The system gets its answer (the program never objects) before the save runs, so a
      // message box from the save does not hold up the log-off.
      ReplyMessage(TRUE);
      if (onQueryEndSession) fire(onQueryEndSession);
      return TRUE;
    case WM_DROPFILES:
      dropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case kNotifyIconMessage:
      if (onNotifyIcon) onNotifyIcon(lParam);
      return 0;
    default:
      break;
  }
  // The message number is only known at run time, so it cannot be a case label; it is registered
  // once and then compared.
  static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  if (message == taskbarCreated && onTaskbarCreated) onTaskbarCreated();
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace win32
