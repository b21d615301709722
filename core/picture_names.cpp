/*
 * Classifies file names by their lower-cased extension: an exact match against the picture list
 * for single files, the list-file test, and a substring test against the mask for folder walks.
 */
#include "core/picture_names.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

namespace core {
namespace {

const char* const kPictureExtensions[] = {".bmp", ".jpg", ".jpeg", ".gif", ".png", ".wmf", ".emf"};
constexpr std::string_view kPictureMask = "*.bmp;*.jpg;*.jpeg;*.wmf;*.emf;*.gif;*.png";

}  // namespace

std::string lowerExtension(const std::string& path) {
  // Also finding backslashes and colons keeps a dot in a folder name from counting as the
  // extension: for "a.b\c" the last hit is the backslash, so the result is empty.
  std::size_t dot = path.find_last_of(".\\:");
  if (dot == std::string::npos || path[dot] != '.') return {};
  std::string extension = path.substr(dot);
  // Lower-cases through unsigned char, since std::tolower on a negative char is undefined.
  std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  });
  return extension;
}

bool hasPictureExtension(const std::string& path) {
  const std::string extension = lowerExtension(path);
  return std::find(std::begin(kPictureExtensions), std::end(kPictureExtensions), extension) !=
         std::end(kPictureExtensions);
}

bool isListFile(const std::string& path) { return lowerExtension(path) == ".wlt"; }

bool takenByFolderWalk(const std::string& fileName) {
  const std::string extension = lowerExtension(fileName);
  return !extension.empty() && kPictureMask.find(extension) != std::string_view::npos;
}

}  // namespace core
