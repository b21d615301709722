// Commands that play the shell's part: losing a window's notification-area icon, as a restarted
// shell does, and the message that the taskbar is back.

#include <windows.h>

#include <shellapi.h>

#include "commands.h"
#include "windows_query.h"

namespace commands {

int remove_tray_icon(const Arguments& args) {
  args.expect_positional(2);
  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof icon;
  icon.hWnd = args.handle(0);
  icon.uID = static_cast<UINT>(args.number(1));
  if (!Shell_NotifyIconW(NIM_DELETE, &icon)) return not_found("no such notification-area icon");
  return kDone;
}

int taskbar_created(const Arguments& args) {
  args.expect_positional(1);
  HWND hwnd = args.handle(0);
  require_window(hwnd);
  if (!PostMessageW(hwnd, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0))
    throw WindowError("cannot post to " + format_handle(hwnd));
  return kDone;
}

}  // namespace commands
