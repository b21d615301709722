#pragma once
// What the options change outside the program: the desktop's icons, the programs Windows starts
// at log-on; and the screen saver a hot key starts.

#include <string>

namespace gui {

class Form;

class DesktopShell {
 public:
  virtual ~DesktopShell() = default;
  // Shows or hides the shell's icon view; nothing happens where the shell has none.
  virtual void setIconsVisible(bool visible) = 0;
  // A value under HKCU "Software\Microsoft\Windows\CurrentVersion\Run". Setting throws
  // core::AppError("Failed to set data for '<name>'") when the key cannot be opened or
  // written; deleting a value that is not there, or failing to, is no error.
  virtual void setStartupValue(const std::string& name, const std::string& command) = 0;
  virtual void deleteStartupValue(const std::string& name) = 0;
  // The system starts its configured screen saver, asked through this window.
  virtual void startScreenSaver(const Form& owner) = 0;
};

}  // namespace gui
