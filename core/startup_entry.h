#pragma once
// The program's entry among the programs Windows starts at log-on.

#include <string>
#include <string_view>

namespace core {

// The value's name under HKCU "Software\Microsoft\Windows\CurrentVersion\Run".
inline constexpr std::string_view kStartupValueName = "Varnok Wallpaper 2008";

// The value's data: the program's path in double quotes, so that a path with spaces cannot be
// taken for a shorter program's path followed by arguments.
std::string startupCommand(std::string_view programPath);

}  // namespace core
