// What the desktop calendar and the full-screen watch ask of the system: the local time, the
// locale's time format, and the windows in front.

#include <string>

#include "gui/win32/win32_gui.h"

namespace win32 {
namespace {

std::string localeText(LCTYPE item) {
  char text[80] = {};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, item, text, sizeof text);
  return text;
}

bool localeFlag(LCTYPE item) { return localeText(item) == "1"; }

core::ScreenRect rectOf(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return {r.left, r.top, r.right, r.bottom};
}

core::WindowId idOf(HWND hwnd) { return reinterpret_cast<core::WindowId>(hwnd); }

}  // namespace

core::LocalTime System::localTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {{now.wYear, now.wMonth, now.wDay}, {now.wHour, now.wMinute, now.wSecond}};
}

core::TimeFormat System::timeFormat() {
  core::TimeFormat format;
  format.leadingZero = localeFlag(LOCALE_ITLZERO);
  format.twelveHour = !localeFlag(LOCALE_ITIME);
  format.markerFirst = localeFlag(LOCALE_ITIMEMARKPOSN);
  format.separator = localeText(LOCALE_STIME);
  format.morning = localeText(LOCALE_S1159);
  format.afternoon = localeText(LOCALE_S2359);
  return format;
}

// Without a program manager (other shells, Wine) the desktop window and the screen's rectangle
// stand for it.
core::WindowsInFront System::windowsInFront() {
  core::WindowsInFront windows;
  if (HWND front = GetForegroundWindow())
    windows.foreground = core::WindowPlace{idOf(front), rectOf(front)};
  if (HWND programManager = FindWindowA("progman", nullptr)) {
    windows.desktop = {idOf(programManager), rectOf(programManager)};
  } else {
    windows.desktop = {idOf(GetDesktopWindow()),
                       {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}};
  }
  if (HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr)) windows.taskbar = idOf(taskbar);
  return windows;
}

}  // namespace win32
