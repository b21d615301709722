// Taking entries out of the list, deleting their files, checking for missing files, the
// property sheet and reordering by dragging. The current and previous wallpaper indices follow
// their entries through every change here.

#include "core/app_texts.h"
#include "core/cp1251.h"
#include "core/entry_follow.h"
#include "core/errors.h"
#include "core/paths.h"
#include "ui/main_form.h"

namespace {
constexpr std::uint16_t kDeleteKey = 46;
}  // namespace

// Checks the index against WallpaperPaths and throws AppError naming it. For example, an empty
// selection (-1) ends in "List index out of bounds (-1)". Callers that pass itemIndex() without
// checking it rely on this throw.
const std::string& TMainForm::entryPath(core::EntryIndex index) const {
  if (index < 0 || index >= static_cast<core::EntryIndex>(WallpaperPaths.size())) {
    throw core::AppError("List index out of bounds (" + std::to_string(index) + ")");
  }
  return WallpaperPaths[static_cast<std::size_t>(index)];
}

// Erases the same index from WallpaperPaths and from the list box, so the two stay parallel. The
// path is copied before the erase, because the reference entryPath returns would dangle
// afterwards.
std::string TMainForm::takeOut(core::EntryIndex index) {
  std::string path = entryPath(index);
  WallpaperPaths.erase(WallpaperPaths.begin() + static_cast<std::ptrdiff_t>(index));
  LstBx_Wallpapers->remove(index);
  return path;
}

// Both indices are adjusted against the removed position only after the entry is gone.
void TMainForm::removeEntry(core::EntryIndex index) {
  takeOut(index);
  CurrentIndex = core::followRemoval(CurrentIndex, index);
  PreviousIndex = core::followRemoval(PreviousIndex, index);
  // Nothing to go back to once the previous picture has left the list.
  if (PreviousIndex == core::kNoEntry) pm_backwall->setEnabled(false);
}

// With no selection, removeEntry throws through entryPath before anything changes.
void TMainForm::mm_DeleteClick() {
  const core::EntryIndex selected = LstBx_Wallpapers->itemIndex();
  removeEntry(selected);
  // The selection moves to the entry before the deleted one. Deleting 3 selects 2; deleting 0
  // selects 0, which is now the entry that followed.
  LstBx_Wallpapers->setItemIndex(selected > 0 ? selected - 1 : 0);
  LstBx_WallpapersClick();
  if (WallpaperPaths.empty()) pm_clearClick();
}

void TMainForm::LstBx_WallpapersKeyUp(std::uint16_t key) {
  // Only with a selection, since mm_DeleteClick cannot handle -1.
  if (key == kDeleteKey && LstBx_Wallpapers->itemIndex() >= 0) mm_DeleteClick();
}

// A file that no longer exists leaves its entry in the list as well. Only a file that is found is
// recycled, and then its entry is removed.
void TMainForm::pm_delete_fileClick() {
  const std::string path = entryPath(LstBx_Wallpapers->itemIndex());
  if (!system_.fileExists(path)) return;
  system_.recycleFile(path);
  mm_DeleteClick();
}

void TMainForm::mm_infoClick() {
  if (WallpaperPaths.empty()) return;
  system_.showProperties(entryPath(LstBx_Wallpapers->itemIndex()));
}

// True only when CurrentIndex names an entry still in the list box.
bool TMainForm::hasCurrentEntry() const {
  return CurrentIndex >= 0 && CurrentIndex < LstBx_Wallpapers->count();
}

void TMainForm::sayNoCurrentWallpaper() {
  system_.messageBox(nullptr,
                     {{core::cp1251("Ни одна обоина еще не была установлена или список пуст!"),
                       gui::TextKind::Interface}},
                     core::cp1251("О-па!"), gui::kMbOk | gui::kMbIconInformation);
}

// After the delete, mm_SetWallClick applies whatever mm_DeleteClick selected, the entry before the
// deleted one. It returns early if the list has emptied.
void TMainForm::pm_delete2Click() {
  if (!hasCurrentEntry()) {
    sayNoCurrentWallpaper();
    return;
  }
  LstBx_Wallpapers->setItemIndex(CurrentIndex);
  mm_DeleteClick();
  mm_SetWallClick();
}

// Recycles the file first, then removes the entry through pm_delete2Click, which selects
// CurrentIndex again itself.
void TMainForm::pm_delete2_fileClick() {
  if (!hasCurrentEntry()) {
    sayNoCurrentWallpaper();
    return;
  }
  const std::string path = entryPath(CurrentIndex);
  if (!system_.fileExists(path)) return;
  system_.recycleFile(path);
  LstBx_Wallpapers->setItemIndex(CurrentIndex);
  pm_delete2Click();
}

void TMainForm::mm_FileExistsClick() {
  const std::string title(core::kAppTitle);
  const unsigned question = gui::kMbYesNo | gui::kMbIconQuestion;
  // A single question up front. Yes removes every missing entry without further asking; No asks
  // about each one.
  const bool removeAll = system_.messageBox(window.get(), MsgAskRemoveMissing, title, question,
                                            gui::TextKind::Interface) == gui::kIdYes;
  // i advances only past kept entries, because a removal shifts later ones down. The size is read
  // again on every pass.
  for (core::EntryIndex i = 0; i < static_cast<core::EntryIndex>(WallpaperPaths.size());) {
    // The reference is used only before removeEntry erases its element.
    const std::string& path = WallpaperPaths[static_cast<std::size_t>(i)];
    if (system_.fileExists(path)) {
      ++i;
      continue;
    }
    const bool remove =
        removeAll ||
        system_.messageBox(window.get(), fileText(core::fileNamePart(path), MsgNotFoundAskRemove),
                           title, question) == gui::kIdYes;
    if (remove) {
      removeEntry(i);
    } else {
      ++i;
    }
  }
  system_.messageBox(window.get(), MsgCheckDone, title, gui::kMbOk | gui::kMbIconInformation,
                     gui::TextKind::Interface);
}

// A drag is accepted only while the list has entries.
bool TMainForm::LstBx_WallpapersDragOver(int, int) { return !WallpaperPaths.empty(); }

// The target is found in the list without the dragged entry, so an entry dropped on a later
// one lands after it, on an earlier one before it, and on itself where it was.
void TMainForm::LstBx_WallpapersDragDrop(int x, int y) {
  if (LstBx_Wallpapers->count() == 0) return;
  const core::EntryIndex from = LstBx_Wallpapers->itemIndex();
  const std::string path = takeOut(from);
  // The drop position is looked up after takeOut has shortened the list.
  const core::EntryIndex to = LstBx_Wallpapers->itemAtPos(x, y);
  WallpaperPaths.insert(WallpaperPaths.begin() + static_cast<std::ptrdiff_t>(to), path);
  LstBx_Wallpapers->insert(to, core::fileNamePart(path));
  LstBx_Wallpapers->setItemIndex(to);
  // Both indices follow the moved entry.
  CurrentIndex = core::followMove(CurrentIndex, from, to);
  PreviousIndex = core::followMove(PreviousIndex, from, to);
}
