/*
 * Backs the program's system services with Win32 calls: message boxes, shell opening, file and
 * folder queries, whole-file reads and writes, resources, screen size, clock and profile values.
 * File access goes through FileHandle, which closes its handle when it leaves scope. readFile,
 * writeFile and programResource report failure by throwing, the existence checks answer false,
 * listFolder returns an empty list, and shellOpen ignores the result of ShellExecuteA.
 */
#include <windows.h>

#include <shellapi.h>

#include <ctime>
#include <vector>

#include "core/errors.h"
#include "gui/win32/controls.h"
#include "gui/win32/text.h"
#include "gui/win32/win32_gui.h"
#include "pictures/files.h"

namespace win32 {
namespace {

// Buffer size for read, terminator included; GetPrivateProfileStringA cuts longer values to fit.
constexpr DWORD kProfileBuffer = 2048;

// Owns one handle, with INVALID_HANDLE_VALUE, which CreateFileA returns on failure, meaning none.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (valid()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  void close() {
    if (valid()) CloseHandle(handle_);
    // Marked invalid so the destructor does not close the handle a second time.
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

// Writes in chunks of at most 1 MiB, since WriteFile takes a DWORD count: 2.5 MiB goes as 1, 1 and
// 0.5 MiB.
bool writeAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    // A write that moves zero bytes counts as failure, so the loop cannot spin forever.
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  // Flushed so the bytes are on disk before writeFile renames the file over the old one.
  return FlushFileBuffers(file) != FALSE;
}

}  // namespace

int System::messageBox(const gui::Form* owner, const gui::MixedText& text,
                       const std::string& caption, unsigned flags) {
  std::wstring wide;
  // Each piece is widened in its own kind, so one text can mix interface and system-encoded parts.
  for (const auto& piece : text) wide += widen(piece.bytes, piece.kind);
  return MessageBoxW(owner ? windowOf(owner) : nullptr, wide.c_str(),
                     widen(caption, gui::TextKind::Interface).c_str(), flags);
}

void System::shellOpen(const gui::Form* owner, const std::string& target) {
  ShellExecuteA(owner ? windowOf(owner) : nullptr, nullptr, target.c_str(), nullptr, nullptr,
                SW_SHOWNORMAL);
}

std::string System::programPath() {
  std::vector<char> path(MAX_PATH);
  for (;;) {
    DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // GetModuleFileNameA fills the whole buffer when the path is cut short, so only a shorter
    // length means the path is whole; otherwise the buffer doubles, 260 to 520 and on.
    if (length < path.size()) return std::string(path.data(), length);
    path.resize(path.size() * 2);
  }
}

bool System::fileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool System::folderExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<System::FolderEntry> System::listFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAA found;
  // The pattern is appended directly, so folder must end with a separator: "C:\pics\" gives
  // "C:\pics\*.*".
  HANDLE search = FindFirstFileA((folder + "*.*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    std::string name = found.cFileName;
    // continue in a do-while still runs FindNextFileA, so skipping "." and ".." does not end the
    // search.
    if (name == "." || name == "..") continue;
    entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                       (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return entries;
}

std::string System::readFile(const std::string& path) {
  // Write sharing lets a file that another program holds open for writing still be read.
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file.valid() || !GetFileSizeEx(file.get(), &size)) {
    throw core::FileError("Cannot open file " + path);
  }
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    if (!ReadFile(file.get(), bytes.data() + done, chunk, &read, nullptr)) {
      throw core::FileError("Cannot open file " + path);
    }
    // A file that shrank since its size was taken ends the loop early, and the resize below trims
    // the string to what was read.
    if (read == 0) break;
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

// The new bytes go to a file beside the old one, which is replaced only once they are all on
// disk: a failed write or a crash leaves the old list whole.
void System::writeFile(const std::string& path, const std::string& bytes) {
  // CREATE_ALWAYS overwrites any temporary file left by an earlier failed write.
  const std::string temporary = path + ".new~";
  FileHandle file(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) throw core::FileError("Cannot create file " + path);
  bool written = writeAll(file.get(), bytes);
  // Closed before the move, since a handle opened with no sharing would keep MoveFileExA from
  // renaming the file.
  file.close();
  if (!written || !MoveFileExA(temporary.c_str(), path.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // The temporary file is removed on failure, and the error names the target path.
    DeleteFileA(temporary.c_str());
    throw core::FileError("Cannot create file " + path);
  }
}

std::pair<int, int> System::pictureSize(const std::string& path) {
  pictures::Size size = pictures::probePictureSize(path);
  return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

std::string System::programResource(const std::string& name, const std::string& type) {
  HRSRC found = FindResourceA(nullptr, name.c_str(), type.c_str());
  HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) throw core::AppError("The program has no resource " + name);
  // The resource's bytes are copied into the string, sized by SizeofResource.
  return std::string(static_cast<const char*>(bytes), SizeofResource(nullptr, found));
}

gui::Rect System::screen() {
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// The seconds count is cut to 32 bits.
std::uint32_t System::secondsNow() { return static_cast<std::uint32_t>(std::time(nullptr)); }

std::string System::read(const std::string& path, const std::string& section,
                         const std::string& key, const std::string& fallback) {
  char value[kProfileBuffer] = {};
  DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), value,
                                          kProfileBuffer, path.c_str());
  // The returned length is what was copied, so a missing key yields the fallback.
  return std::string(value, length);
}

bool System::write(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value) {
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path.c_str()) !=
         FALSE;
}

}  // namespace win32
