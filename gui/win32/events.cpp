/*
 * Routes the notifications Windows sends to a parent back to the control object of the child that
 * caused them, and runs event handlers under the application's error handling. A control object is
 * attached to its child window through the window's user data. A parent's procedure, such as
 * carrierProcedure, calls reflectToChild, which finds that object and lets it answer. Once
 * setReportingApplication has named an application, fire wraps each handler call in runGuarded.
 */
#include "gui/win32/events.h"

namespace win32 {
namespace {

// Null until set, and while it is null fire calls handlers directly.
gui::Application* reportingApp = nullptr;

ChildNotifications* targetOf(HWND child) {
  // A window that was never attached has zero user data, so it has no target.
  return child ? reinterpret_cast<ChildNotifications*>(GetWindowLongPtrW(child, GWLP_USERDATA))
               : nullptr;
}

}  // namespace

void attachNotifications(HWND child, ChildNotifications* target) {
  SetWindowLongPtrW(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(target));
}

bool reflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // For WM_COMMAND and WM_VSCROLL, lParam is the sending control. It is null for menu and
  // accelerator commands, which are left unhandled.
  HWND child = reinterpret_cast<HWND>(lParam);
  switch (message) {
    case WM_COMMAND:
      if (ChildNotifications* target = targetOf(child)) {
        target->onCommand(HIWORD(wParam));
        result = 0;
        return true;
      }
      return false;
    case WM_VSCROLL:
      if (ChildNotifications* target = targetOf(child)) {
        target->onScroll();
        result = 0;
        return true;
      }
      return false;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (ChildNotifications* target = targetOf(header->hwndFrom)) {
        target->onNotify(header->code);
        result = 0;
        return true;
      }
      return false;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      ChildNotifications* target = targetOf(item->hwndItem);
      // The message counts as handled only when the target draws the item itself; otherwise the
      // parent's default handling follows.
      if (target && target->onDrawItem(*item)) {
        result = TRUE;
        return true;
      }
      return false;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      if (ChildNotifications* target = targetOf(child)) {
        // A null brush means the target keeps the default colours.
        if (HBRUSH brush = target->onColor(reinterpret_cast<HDC>(wParam))) {
          result = reinterpret_cast<LRESULT>(brush);
          return true;
        }
      }
      return false;
    default:
      return false;
  }
}

LRESULT CALLBACK carrierProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (reflectToChild(message, wParam, lParam, result)) return result;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void setReportingApplication(gui::Application* app) { reportingApp = app; }
gui::Application* currentApplication() { return reportingApp; }

void fire(const gui::Handler& handler) {
  // An empty handler does nothing.
  if (!handler) return;
  if (reportingApp) {
    gui::runGuarded(*reportingApp, handler);
  } else {
    handler();
  }
}

}  // namespace win32
