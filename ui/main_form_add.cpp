// Adding to the list: pictures from the open dialog, a folder tree, and pictures, folders and
// list files dropped from the shell; and the entry count label.

#include "core/app_texts.h"
#include "core/paths.h"
#include "core/picture_names.h"
#include "ui/main_form.h"

namespace {

// Depth first, in the order the file system gives. Links are not followed: one that leads back
// to an ancestor would make the walk endless.
void collectPictures(gui::System& system, const std::string& folder,
                     std::vector<std::string>& found) {
  for (const auto& entry : system.listFolder(folder)) {
    if (entry.isFolder) {
      if (!entry.isLink) collectPictures(system, folder + entry.name + "\\", found);
    } else if (core::takenByFolderWalk(entry.name)) {
      found.push_back(folder + entry.name);
    }
  }
}

}  // namespace

void TMainForm::appendEntry(const std::string& path) {
  WallpaperPaths.push_back(path);
  LstBx_Wallpapers->add(core::fileNamePart(path));
}

void TMainForm::appendEntries(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  names.reserve(paths.size());
  for (const auto& path : paths) names.push_back(core::fileNamePart(path));
  WallpaperPaths.insert(WallpaperPaths.end(), paths.begin(), paths.end());
  LstBx_Wallpapers->append(names);
}

void TMainForm::mm_Add_FilesClick() {
  gui::FileDialog& dialog = *OpnPctrDlg_Add_Wallpapers;
  if (!dialog.execute()) return;
  if (!system_.fileExists(dialog.fileName)) return;
  for (const auto& path : dialog.files) {
    app_.processMessages();
    appendEntry(path);
    LstBx_Wallpapers->setItemIndex(LstBx_Wallpapers->count() - 1);
  }
  LstBx_WallpapersClick();
  setListControlsEnabled(true);
}

void TMainForm::mm_Add_FoldersClick() {
  const std::string folder = system_.browseForFolder(window.get());
  if (folder.empty()) return;
  addFolder(folder);
}

void TMainForm::addFolder(const std::string& folder) {
  ScanFolder(folder + "\\");
  setListControlsEnabled(true);
  LstBx_Wallpapers->setItemIndex(0);
  LstBx_WallpapersClick();
}

// The walk gathers first and shows its finds at once: one redraw for a whole tree.
void TMainForm::ScanFolder(const std::string& folder) {
  std::vector<std::string> found;
  collectPictures(system_, folder, found);
  appendEntries(found);
}

void TMainForm::WMDropFiles(const std::vector<std::string>& paths) {
  for (const auto& path : paths) {
    if (core::hasPictureExtension(path)) {
      appendEntry(path);
      selectRandomEntry();
      setListControlsEnabled(true);
      LstBx_WallpapersClick();
    }
    if (core::isListFile(path)) {
      ListFileName = path;
      loadListFile(path);
      selectRandomEntry();
      setListControlsEnabled(true);
      window->setText(core::mainCaption(ListFileName, true));
      LstBx_WallpapersClick();
      return;
    }
    if (system_.folderExists(path)) addFolder(path);
  }
}

void TMainForm::tmp_wallcountTimer() {
  lbl_wallcount->setText(std::to_string(WallpaperPaths.size()));
}
