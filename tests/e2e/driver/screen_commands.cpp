// A stand-in for a full-screen application: a borderless window in the screen's lower right
// corner that holds the foreground until the driver is killed.
#include <windows.h>

#include <cstdio>

#include "commands.h"
#include "text.h"

namespace {

LRESULT CALLBACK paint_black(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_ERASEBKGND) {
    RECT area;
    GetClientRect(hwnd, &area);
    FillRect(reinterpret_cast<HDC>(wparam), &area,
             static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return 1;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

namespace commands {

int corner_window(const Arguments& args) {
  args.expect_positional(2);
  int width = static_cast<int>(args.number(0));
  int height = static_cast<int>(args.number(1));
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = paint_black;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"DriverCornerWindow";
  RegisterClassW(&window_class);
  int right = GetSystemMetrics(SM_CXSCREEN), bottom = GetSystemMetrics(SM_CYSCREEN);
  HWND hwnd = CreateWindowExW(WS_EX_TOPMOST, L"DriverCornerWindow", L"corner-window",
                              WS_POPUP | WS_VISIBLE, right - width, bottom - height, width, height,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(hwnd);
  print_line(format_handle(hwnd));
  std::fflush(stdout);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return kDone;
}

}  // namespace commands
