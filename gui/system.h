#pragma once
// The system services the windows use: the application object, message boxes, files, the
// settings store and the clock. One implementation over Win32, one fake for tests.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/full_screen.h"
#include "core/profile_store.h"
#include "core/settings_values.h"
#include "core/time_text.h"
#include "gui/desktop_shell.h"
#include "gui/desktop_wallpaper.h"
#include "gui/library.h"
#include "gui/widgets.h"

namespace gui {

// Message box flags and answers, as the system numbers them.
enum : unsigned {
  kMbOk = 0x00,
  kMbYesNo = 0x04,
  kMbIconError = 0x10,
  kMbIconQuestion = 0x20,
  kMbIconWarning = 0x30,
  kMbIconInformation = 0x40,
};
enum : int { kIdOk = 1, kIdYes = 6, kIdNo = 7 };

// A hint about to show, as the application's show-hint handler may change it.
struct HintInfo {
  const Control* control = nullptr;  // the control under the pointer
  Point cursor;                      // in that control's client coordinates
  Point position;                    // the hint's top-left corner on the screen
  int maxWidth = 0;
  int reshowTimeout = 0;       // milliseconds before a changed hint replaces the one shown
  bool mouseCaptured = false;  // a control holds the mouse, as while dragging
  int screenWidth = 0;
};

class Application {
 public:
  virtual ~Application() = default;
  virtual void setTitle(const std::string& title) = 0;
  virtual std::string title() const = 0;
  virtual void minimize() = 0;
  virtual void restore() = 0;
  // Ends the message loop at its next turn.
  virtual void terminate() = 0;
  virtual bool terminated() const = 0;
  // Lets the message loop handle what is pending, once.
  virtual void processMessages() = 0;
  // The top-level error report: the error's text in an error box under the title.
  virtual void showException(const std::string& text) = 0;
  Handler onMinimize;
  // Runs before each hint shows; clearing `canShow` hides it.
  std::function<void(std::string& text, bool& canShow, HintInfo& info)> onShowHint;
};

// Runs a handler the way every event runs: an error that leaves it is reported, and the
// program goes on.
void runGuarded(Application& app, const Handler& handler);

// A text made of pieces of different kinds, such as a Russian message around a file name.
struct TextPiece {
  std::string bytes;
  TextKind kind;
};
using MixedText = std::vector<TextPiece>;

class System {
 public:
  virtual ~System() = default;
  // The caption is the application title or another of the program's own texts.
  virtual int messageBox(const Form* owner, const MixedText& text, const std::string& caption,
                         unsigned flags) = 0;
  int messageBox(const Form* owner, const std::string& text, const std::string& caption,
                 unsigned flags, TextKind textKind) {
    return messageBox(owner, MixedText{{text, textKind}}, caption, flags);
  }
  // Opens a file, web address or mail link in its default program; failures are not reported.
  virtual void shellOpen(const Form* owner, const std::string& target) = 0;
  virtual std::string programPath() = 0;
  virtual bool fileExists(const std::string& path) = 0;  // false for a folder
  virtual bool folderExists(const std::string& path) = 0;
  // The entries of a folder ("F\\" given) in the order the file system gives them, without
  // "." and "..".
  struct FolderEntry {
    std::string name;
    bool isFolder;
    bool isLink = false;  // a junction or symbolic link: a way into another folder
  };
  virtual std::vector<FolderEntry> listFolder(const std::string& folder) = 0;
  // Throws core::FileError("Cannot open file <path>").
  virtual std::string readFile(const std::string& path) = 0;
  // Writes beside the file and then replaces it, so a failed write leaves the old file whole.
  // Throws core::FileError("Cannot create file <path>").
  virtual void writeFile(const std::string& path, const std::string& bytes) = 0;
  // A picture file's width and height from its header; throws an error naming the file.
  virtual std::pair<int, int> pictureSize(const std::string& path) = 0;
  virtual std::uint32_t secondsNow() = 0;
  virtual core::ProfileStore& profile() = 0;
  // The library at a full path, or null when it is missing or cannot be loaded.
  virtual std::unique_ptr<Library> loadLibrary(const std::string& path) = 0;
  // The bytes of one of the program's own resources; throws core::AppError when it has none
  // of that name and type.
  virtual std::string programResource(const std::string& name, const std::string& type) = 0;
  virtual DesktopWallpaper& desktopWallpaper() = 0;
  // The screen's width and height in pixels.
  virtual Rect screen() = 0;
  virtual DesktopShell& desktopShell() = 0;
  // The keyboard layout's names of keys, for the hot keys' shortcut texts.
  virtual const core::KeyNames& keyNames() = 0;
  // The shell's folder browser; empty when nothing was chosen.
  virtual std::string browseForFolder(const Form* owner) = 0;
  // Into the Recycle Bin, quietly; deleted for good where the drive has none. The outcome is
  // not reported.
  virtual void recycleFile(const std::string& path) = 0;
  // The shell's property sheet of a file, not waited for.
  virtual void showProperties(const std::string& path) = 0;

  // The local date and time, how the user's locale writes a time, and the windows the
  // full-screen test compares.
  virtual core::LocalTime localTime() = 0;
  virtual core::TimeFormat timeFormat() = 0;
  virtual core::WindowsInFront windowsInFront() = 0;
};

}  // namespace gui
