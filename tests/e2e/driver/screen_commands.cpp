// A stand-in for a full-screen application: a borderless window in the screen's lower right
// corner that takes the foreground, says where it is clicked, and stays until the driver is
// killed.
#include <windows.h>

#include <cstdio>
#include <string>

#include "commands.h"
#include "text.h"

namespace {

// Reports each left click in screen coordinates and paints the client area black; every other
// message goes to the default procedure.
LRESULT CALLBACK corner_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONDOWN) {
    // Client coordinates are signed 16-bit values in lparam, so the short casts make a position of
    // -1 read as -1 rather than 65,535.
    POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
    ClientToScreen(hwnd, &point);
    print_line("click " + std::to_string(point.x) + " " + std::to_string(point.y));
    // Flushed at once so whoever reads the driver's output sees each click as it happens.
    std::fflush(stdout);
    return 0;
  }
  if (message == WM_ERASEBKGND) {
    RECT area;
    GetClientRect(hwnd, &area);
    FillRect(reinterpret_cast<HDC>(wparam), &area,
             static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // A nonzero return tells Windows the background is already erased.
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
  window_class.lpfnWndProc = corner_procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"DriverCornerWindow";
  RegisterClassW(&window_class);
  // The window's top left is the screen size minus its own size: 200 x 100 on a 1920 x 1080 screen
  // starts at 1720, 980, ending at the corner.
  int right = GetSystemMetrics(SM_CXSCREEN), bottom = GetSystemMetrics(SM_CYSCREEN);
  HWND hwnd = CreateWindowExW(0, L"DriverCornerWindow", L"corner-window", WS_POPUP | WS_VISIBLE,
                              right - width, bottom - height, width, height, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(hwnd);
  // The handle is printed before the loop, so the caller can address the window while it runs.
  print_line(format_handle(hwnd));
  std::fflush(stdout);
  // The loop ends only when GetMessageW gives 0 or -1; until then this thread serves the window's
  // clicks and painting.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return kDone;
}

}  // namespace commands
