#pragma once
// Which files the list takes by their names: single files by a picture extension, files found
// in a folder walk by the looser mask test.

#include <string>

namespace core {

// The lower-cased extension with its dot, or empty when the file name has none.
std::string lowerExtension(const std::string& path);

// One of the seven picture extensions, as a dropped file needs.
bool hasPictureExtension(const std::string& path);

bool isListFile(const std::string& path);

// A folder walk takes a file whose extension occurs anywhere in the picture mask, so fragments
// such as ".jpe" or ".e" pass too; a file without extension never does.
bool takenByFolderWalk(const std::string& fileName);

}  // namespace core
