#include "gui/win32/file_dialog.h"

#include <commdlg.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "gui/win32/events.h"

namespace win32 {
namespace {

constexpr DWORD kPathBuffer = 32768;

using RunFileDialog = BOOL(WINAPI*)(LPOPENFILENAMEA);

// The dialog library is loaded at the first dialog, not at start: it brings in the printing
// system and its libraries, megabytes that a program idling in the notification area never uses.
RunFileDialog fileDialogFunction(bool save) {
  static const HMODULE library = LoadLibraryW(L"comdlg32.dll");
  // Through the generic function type that GCC accepts for casts between function types.
  auto function = library
                      ? reinterpret_cast<RunFileDialog>(reinterpret_cast<void (*)()>(GetProcAddress(
                            library, save ? "GetSaveFileNameA" : "GetOpenFileNameA")))
                      : nullptr;
  if (!function) throw core::AppError("Cannot load comdlg32.dll");
  return function;
}

// "Description|*.ext" becomes the system's "Description\0*.ext\0\0".
std::string systemFilter(const std::string& filter) {
  std::string result = filter;
  for (char& c : result) {
    if (c == '|') c = '\0';
  }
  result.append(2, '\0');
  return result;
}

// One full path, or with several files chosen the folder and then each name, every one ended
// by a NUL and the list by an empty one.
std::vector<std::string> chosenFiles(const std::string& buffer) {
  const char* first = buffer.c_str();
  const char* name = first + std::strlen(first) + 1;
  if (*name == '\0') return {first};
  std::string folder = first;
  if (folder.back() != '\\') folder += '\\';
  std::vector<std::string> files;
  for (; *name != '\0'; name += std::strlen(name) + 1) files.push_back(folder + name);
  return files;
}

class FileDialog : public gui::FileDialog {
 public:
  FileDialog(HWND owner, bool save) : owner_(owner), save_(save) {}

  bool execute() override {
    std::string buffer(kPathBuffer, '\0');
    std::string filterText = systemFilter(filter);
    // The folder-change handler may set initialDir while the dialog runs.
    const std::string startFolder = initialDir;
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner_;
    dialog.lpstrFilter = filterText.c_str();
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = kPathBuffer;
    dialog.lpstrInitialDir = startFolder.empty() ? nullptr : startFolder.c_str();
    dialog.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    if (save_) dialog.Flags |= OFN_OVERWRITEPROMPT;
    if (multiSelect) dialog.Flags |= OFN_ALLOWMULTISELECT;
    dialog.lpfnHook = hook;
    dialog.lCustData = reinterpret_cast<LPARAM>(this);
    BOOL chosen = fileDialogFunction(save_)(&dialog);
    if (!chosen) return false;
    files = chosenFiles(buffer);
    fileName = files.front();
    return true;
  }

 private:
  static UINT_PTR CALLBACK hook(HWND dialogChild, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
      auto* dialog = reinterpret_cast<OPENFILENAMEA*>(lParam);
      SetWindowLongPtrW(dialogChild, GWLP_USERDATA, dialog->lCustData);
      return 0;
    }
    if (message != WM_NOTIFY) return 0;
    auto* notice = reinterpret_cast<OFNOTIFYA*>(lParam);
    if (notice->hdr.code != CDN_FOLDERCHANGE) return 0;
    auto* self = reinterpret_cast<FileDialog*>(GetWindowLongPtrW(dialogChild, GWLP_USERDATA));
    if (!self || !self->onFolderChange) return 0;
    char path[MAX_PATH * 4] = {};
    SendMessageA(GetParent(dialogChild), CDM_GETFILEPATH, sizeof path,
                 reinterpret_cast<LPARAM>(path));
    std::string current = path;
    fire([&] { self->onFolderChange(current); });
    return 0;
  }

  HWND owner_;
  bool save_;
};

}  // namespace

std::unique_ptr<gui::FileDialog> makeFileDialog(HWND owner, bool save) {
  return std::make_unique<FileDialog>(owner, save);
}

}  // namespace win32
