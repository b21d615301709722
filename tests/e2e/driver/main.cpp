// driver.exe: lets the end-to-end tests find, read and work other programs' windows.
// Values go to stdout in UTF-8, one a line; the exit code is 0 (done), 1 (what was waited
// for did not turn up, or the window is gone) or 2 (wrong command line).
#include <windows.h>
// After windows.h: they need its types.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "text.h"
#include "windows_query.h"

namespace {

// Exit code for a wrong command line, kept apart from kDone (0) and kNotFound (1).
constexpr int kBadUsage = 2;

// Printed to stderr after the error message on any UsageError.
const char kUsage[] = R"(usage: driver.exe COMMAND [ARGS]
Handles are hexadecimal (0x1003e); numbers decimal or 0x hexadecimal. Texts are printed with
\\, \t and \n for backslash, tab and newline. Waits last --timeout-ms N (default 10000).

  wait-window (--title T | --title-prefix P) [--class C] [--timeout-ms N]   -> handle
  no-window (--title T | --title-prefix P) [--class C] --for-ms N
  caption H | class H | visible H | enabled H       -> text, class, 1/0, 1/0
  pid H                                             -> Windows process id of its owner
  rect H                                            -> left top right bottom (screen)
  children H       -> handle, class, id, visible, enabled, text (tab-separated), a line each
  find-child H [--class C] [--text T] [--id N] [--timeout-ms N]   -> handle
                   (T matches with or without the '&' of a shortcut)
  list-items H     -> "count=N selected=I", then the items
  click H          post BM_CLICK
  command H ID     post WM_COMMAND ID
  post H MSG WPARAM LPARAM
  send H MSG WPARAM LPARAM   -> the answer; fails when none comes within 3 s
  close H          post WM_CLOSE
  select H INDEX   select a list box item and tell the parent (LBN_SELCHANGE)
  message-box [--owner-pid P] [--timeout-ms N]
                   -> hwnd=, caption=, text=, buttons=Yes,No and, when told, icon=question
                      (or warning, error, information)
  no-message-box [--owner-pid P] --for-ms N
  answer ok|cancel|yes|no|abort|retry|ignore [--expect-text T] [--owner-pid P] [--timeout-ms N]
                   prints the box, presses the button, waits for the box to close
  file-dialog PATH [--timeout-ms N]   type PATH in an open/save dialog and press OK
  file-dialog --cancel [--timeout-ms N]
  folder-browser PATH [--timeout-ms N]   select PATH in the shell's folder browser, press OK
  folder-browser --cancel [--timeout-ms N]
  hold-desktop     stay on the virtual desktop until killed, so Wine keeps it up
  wallpaper        -> path= (SPI_GETDESKWALLPAPER), style= and tile= (WallpaperStyle and
                      TileWallpaper of HKCU\Control Panel\Desktop, empty when absent)
  drop-files H PATH...   drop files on a window as the shell does
  hold-file PATH   open PATH without sharing, print "held", keep it open until killed
  hot-key MODIFIERS KEY [--hold]   register a global hot key (MOD_* flags, virtual-key code)
                   -> "free" (given back at once) or "taken"; with --hold "held", kept until
                      killed
  corner-window W H   a borderless W x H window in the screen's lower right corner, in front;
                   prints its handle, then "click X Y" (screen) for each left press on it;
                   stays until killed
  remove-tray-icon H ID   delete the notification-area icon ID of window H, as a shell restart does
  taskbar-created H       post "TaskbarCreated" to H, as the shell does when it is back
)";

// A command's name must match the first word exactly. Its option list is the `accepted` list given
// to Arguments, where "name=" takes a value and "name" is a flag.
struct Command {
  const char* name;
  int (*run)(const Arguments&);
  std::vector<std::string> options;
};

// Searched in order, and the first name that matches runs. A command with an empty option list
// rejects every "--" word, so "click 0x1003e --timeout-ms 5" fails as an unknown option.
const std::vector<Command> kCommands = {
    {"wait-window", commands::wait_window, {"title=", "title-prefix=", "class=", "timeout-ms="}},
    {"no-window", commands::no_window, {"title=", "title-prefix=", "class=", "for-ms="}},
    {"caption", commands::caption, {}},
    {"class", commands::class_of, {}},
    {"visible", commands::visible, {}},
    {"enabled", commands::enabled, {}},
    {"pid", commands::pid, {}},
    {"rect", commands::rect, {}},
    {"children", commands::children, {}},
    {"find-child", commands::find_child, {"class=", "text=", "id=", "timeout-ms="}},
    {"list-items", commands::list_items, {}},
    {"click", commands::click, {}},
    {"command", commands::command, {}},
    {"post", commands::post, {}},
    {"send", commands::send, {}},
    {"close", commands::close, {}},
    {"select", commands::select, {}},
    {"message-box", commands::message_box, {"owner-pid=", "timeout-ms="}},
    {"no-message-box", commands::no_message_box, {"owner-pid=", "for-ms="}},
    {"answer", commands::answer, {"expect-text=", "owner-pid=", "timeout-ms="}},
    {"file-dialog", commands::file_dialog, {"cancel", "timeout-ms="}},
    {"folder-browser", commands::folder_browser, {"cancel", "timeout-ms="}},
    {"hold-desktop", commands::hold_desktop, {}},
    {"wallpaper", commands::wallpaper, {}},
    {"drop-files", commands::drop_files, {}},
    {"hold-file", commands::hold_file, {}},
    {"hot-key", commands::hot_key, {"hold"}},
    {"corner-window", commands::corner_window, {}},
    {"remove-tray-icon", commands::remove_tray_icon, {}},
    {"taskbar-created", commands::taskbar_created, {}},
};

// The arguments in UTF-8: the narrow argv of a Windows program is in the ANSI code page.
std::vector<std::string> utf8_arguments() {
  // Reads the wide command line and splits it the way Windows splits argv.
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  // Word 0 is the program itself, so it is skipped and each later word is converted to UTF-8 by
  // narrow.
  for (int i = 1; i < count; ++i) arguments.push_back(narrow(words[i]));
  // CommandLineToArgvW allocates the array with LocalAlloc, so it must be released with LocalFree.
  LocalFree(words);
  return arguments;
}

// Takes the first word as the command and passes the remaining words to Arguments with that
// command's accepted options. An empty line or an unknown name throws UsageError.
int run(const std::vector<std::string>& words) {
  if (words.empty()) throw UsageError("no command");
  for (const auto& command : kCommands) {
    if (words[0] == command.name) {
      return command.run(Arguments({words.begin() + 1, words.end()}, command.options));
    }
  }
  throw UsageError("unknown command: " + words[0]);
}

}  // namespace

// Exit codes: the command's own result, 2 for a UsageError with the usage text, and 1 for a
// WindowError.
int main() {
  // Plain \n line ends; the harness reads bytes.
  _setmode(_fileno(stdout), _O_BINARY);
  try {
    return run(utf8_arguments());
  } catch (const UsageError& error) {
    // The error message comes first, then the usage text, which already ends with a newline.
    std::fprintf(stderr, "%s\n%s", error.what(), kUsage);
    return kBadUsage;
  } catch (const WindowError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    // A window that has gone or cannot be worked counts as not found, just like a wait that runs
    // out.
    return kNotFound;
  }
}
