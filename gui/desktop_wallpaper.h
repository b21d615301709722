#pragma once
// The desktop's wallpaper as the system keeps it: the three ways the program can hand it a
// picture file. Which one to take is the caller's choice.

#include <string>

#include "core/wallpaper_style.h"

namespace gui {

class DesktopWallpaper {
 public:
  virtual ~DesktopWallpaper() = default;
  // Through the shell's Active Desktop: file and style set, saved to the user profile and shown.
  // False when the shell has no Active Desktop or it refuses any step; nothing is then called
  // through an interface the shell did not give.
  virtual bool setThroughActiveDesktop(const std::string& path, core::WallpaperStyle style) = 0;
  // Writes the style to the user profile the way the Active Desktop apply saves it; the desktop
  // takes it at the next saved change of the file.
  virtual void saveStyle(core::WallpaperStyle style) = 0;
  // The system call: the file is shown at once and the change announced; it is written to the
  // user profile only when `saved`.
  virtual void setFile(const std::string& path, bool saved) = 0;
};

}  // namespace gui
