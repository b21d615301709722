#pragma once
// Who made the program and how to reach them: the about window's texts and the home page.

#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view kMakerSite = "www.example.com";
inline constexpr std::string_view kProgrammerEmail = "programmer@example.com";
inline constexpr std::string_view kDesignerEmail = "designer@example.com";
inline constexpr std::string_view kProgrammerIcq = "100000001";
inline constexpr std::string_view kDesignerIcq = "100000002";

// A link that starts a new message to the address with the subject "Wallpaper".
inline std::string mailLink(std::string_view address) {
  return "mailto:" + std::string(address) + "?subject=Wallpaper";
}

}  // namespace core
