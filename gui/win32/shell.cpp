// What the program asks of the shell for single files and folders: the folder browser, the
// Recycle Bin and a file's property sheet.

#include <windows.h>
// After windows.h: they need its types.
#include <shellapi.h>
#include <shlobj.h>

#include "gui/win32/com_scope.h"
#include "gui/win32/controls.h"
#include "gui/win32/win32_gui.h"

namespace win32 {

std::string System::browseForFolder(const gui::Form* owner) {
  ComScope com;
  char displayName[MAX_PATH] = {};
  BROWSEINFOA browse{};
  browse.hwndOwner = owner ? windowOf(owner) : nullptr;
  browse.pszDisplayName = displayName;
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderA(&browse);
  if (!chosen) return {};
  char path[MAX_PATH] = {};
  BOOL isFolder = SHGetPathFromIDListA(chosen, path);
  CoTaskMemFree(chosen);
  return isFolder ? path : "";
}

// No question, no progress window and no error box: the entry goes from the list whatever
// happens to the file. Where the drive has no Recycle Bin the shell deletes it for good.
void System::recycleFile(const std::string& path) {
  std::string from = path;
  from.push_back('\0');  // the list of names ends with an empty one
  SHFILEOPSTRUCTA operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  SHFileOperationA(&operation);
}

void System::showProperties(const std::string& path) {
  SHELLEXECUTEINFOA execute{};
  execute.cbSize = sizeof execute;
  execute.fMask = SEE_MASK_INVOKEIDLIST;
  execute.lpVerb = "properties";
  execute.lpFile = path.c_str();
  execute.nShow = SW_HIDE;
  ShellExecuteExA(&execute);
}

}  // namespace win32
