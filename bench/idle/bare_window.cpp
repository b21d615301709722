// The idle benchmark's baseline: a plain shown window with one one-second timer, and nothing else.

#include <windows.h>

namespace {

// Does nothing on a timer tick beyond receiving it; destroying the window posts the quit that ends
// the loop.
LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"BareWindow";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"BareWindow", L"Bare window", WS_OVERLAPPEDWINDOW, 100, 100,
                                689, 394, nullptr, nullptr, instance, nullptr);
  ShowWindow(window, show);
  // Timer id 1 fires every 1000 ms with no callback, so each tick reaches procedure as WM_TIMER.
  SetTimer(window, 1, 1000, nullptr);
  MSG message;
  // GetMessageW returns 0 on WM_QUIT and -1 on error; the loop ends on either.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
