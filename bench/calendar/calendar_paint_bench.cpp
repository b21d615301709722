// Times full repaints of the desktop calendar as the program makes it (default colours, today's
// month). Prints "calendar-paint-us=N", the mean of one repaint in microseconds.

#include <windows.h>

#include <chrono>
#include <cstdio>

#include "core/settings_file.h"
#include "desktop/calendar_form.h"
#include "gui/win32/controls.h"
#include "gui/win32/win32_gui.h"

int main() {
  constexpr int kRepaints = 500;
  win32::Application app;
  win32::Factory factory(app);
  win32::System system;
  TCalendarForm calendar(factory, system);
  calendar.FormCreate(core::SettingsFile(system, "Z:\\nonexistent\\calendar-bench.ini"));
  calendar.Tmr_GetTimeTimer();
  calendar.form().show();
  app.processMessages();
  HWND hwnd = win32::windowOf(&calendar.form());
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRepaints; ++i) {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("calendar-paint-us=%.0f\n", seconds * 1e6 / kRepaints);
  return 0;
}
