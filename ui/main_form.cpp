/*
 * Drives the main window. The constructor builds the controls and then the menus, wires every
 * event, and sets the texts, in that order, because each step uses what the one before it created.
 * FormCreate reads the settings file that sits beside the program, loads the last list and starts
 * rotation. The list commands keep WallpaperPaths and the list box rows index-parallel.
 * SaveStateOnExit writes the state back; it dereferences calendar_ and options_, so
 * setLaterWindows must run before it.
 */
#include "ui/main_form.h"

#include "core/app_texts.h"
#include "core/cp1251.h"
#include "core/hot_keys.h"
#include "core/list_file.h"
#include "core/paths.h"
#include "core/rotation_steps.h"
#include "desktop/calendar_form.h"
#include "ui/preview_form.h"
#include "ui/settings_form.h"

namespace {
constexpr int kCenterPanelLeft = 125;
constexpr int kSideButtonHeight = 25;
const std::string kGeneral = "GENERAL";
}  // namespace

TMainForm::TMainForm(gui::Factory& factory, gui::System& system, gui::Application& app,
                     core::RandomIndex& random)
    : factory_(factory), system_(system), app_(app), random_(random) {
  createControls();
  createMenus();
  bindEvents();
  // The messages are right even before the interface texts run, for the start-up's own check.
  ApplyInterfaceTexts();
}

TMainForm::~TMainForm() = default;

// The settings file is the program path with its extension replaced, so C:\Program\wall.exe reads
// C:\Program\wall.ini.
core::SettingsFile TMainForm::settings() const {
  return core::SettingsFile(system_.profile(),
                            core::replaceExtension(system_.programPath(), ".ini"));
}

void TMainForm::bindEvents() {
  // Each side button opens its menu level with its own fixed top offset.
  btn_list->onClick = [this] { popupBeside(*pm_list, kListButtonTop); };
  btn_files->onClick = [this] { popupBeside(*pm_files, kFilesButtonTop); };
  btn_wallpapers->onClick = [this] { popupBeside(*pm_wallpapers, kWallpapersButtonTop); };
  btn_help->onClick = [this] { popupBeside(*pm_help, kHelpButtonTop); };
  pm_clear->onClick = [this] { pm_clearClick(); };
  pm_open->onClick = [this] { mm_LoadClick(); };
  pm_save->onClick = [this] { pm_saveClick(); };
  pm_saveas->onClick = [this] { pm_saveasClick(); };
  // The menu item, the button, a double click on the list and a click on the tray icon all run the
  // same set-wallpaper command.
  pm_setwall->onClick = [this] { mm_SetWallClick(); };
  btn_set->onClick = [this] { mm_SetWallClick(); };
  LstBx_Wallpapers->onDoubleClick = [this] { mm_SetWallClick(); };
  CoolTrayIcon->onClick = [this] { mm_SetWallClick(); };
  pm_Restore->onClick = [this] { pm_RestoreClick(); };
  pm_Exit->onClick = [this] { mm_ExitClick(); };
  LstBx_Wallpapers->onClick = [this] { LstBx_WallpapersClick(); };
  img_Preview->onClick = [this] { img_PreviewClick(); };
  CoolTrayIcon->onDoubleClick = [this] { pm_RestoreClick(); };
  OpnDlg_LoadList->onFolderChange = [this](const std::string& p) {
    OpnDlg_LoadListFolderChange(p);
  };
  SvDlg_SaveList->onFolderChange = [this](const std::string& p) { SvDlg_SaveListFolderChange(p); };
  OpnPctrDlg_Add_Wallpapers->onFolderChange = [this](const std::string& p) {
    OpnPctrDlg_Add_WallpapersFolderChange(p);
  };
  // Closing always returns false, so the window is minimised instead of closed; only mm_ExitClick
  // ends the program.
  window->onCloseQuery = [this] { return FormClose(); };
  window->onQueryEndSession = [this] { WMQueryEndSession(); };
  window->onHotKey = [this](int id) { WMHotKey(id); };
  window->onDropFiles = [this](const std::vector<std::string>& paths) { WMDropFiles(paths); };
  tmp_wallcount->onTimer = [this] { tmp_wallcountTimer(); };
  pm_addfile->onClick = [this] { mm_Add_FilesClick(); };
  pm_addfolder->onClick = [this] { mm_Add_FoldersClick(); };
  pm_delete->onClick = [this] { mm_DeleteClick(); };
  pm_delete_file->onClick = [this] { pm_delete_fileClick(); };
  pm_info->onClick = [this] { mm_infoClick(); };
  pm_check->onClick = [this] { mm_FileExistsClick(); };
  pm_delete2->onClick = [this] { pm_delete2Click(); };
  pm_delete2_file->onClick = [this] { pm_delete2_fileClick(); };
  LstBx_Wallpapers->onKeyUp = [this](std::uint16_t key) { LstBx_WallpapersKeyUp(key); };
  LstBx_Wallpapers->onDragOver = [this](int x, int y) { return LstBx_WallpapersDragOver(x, y); };
  LstBx_Wallpapers->onDragDrop = [this](int x, int y) { LstBx_WallpapersDragDrop(x, y); };
  pm_update->onClick = [this] { pm_updateClick(); };
  pm_settings->onClick = [this] { mm_SettingsClick(); };
  pm_contents->onClick = [this] { mm_Help2Click(); };
  pm_homepage->onClick = [this] { mm_UpdateClick(); };
  pm_about->onClick = [this] { mm_AboutClick(); };
  Tmr_Update->onTimer = [this] { Tmr_UpdateTimer(); };
  tmr_Fullscreen->onTimer = [this] { tmr_FullscreenTimer(); };
  app_.onMinimize = [this] { ApplicationEventsMinimize(); };
  bindRotationEvents();
  app_.onShowHint = [this](std::string& text, bool& canShow, gui::HintInfo& info) {
    ApplicationShowHint(text, canShow, info);
  };
}

void TMainForm::FormCreate() {
  AppDir = core::folderWithDelimiter(system_.programPath());
  // Seeded from the clock, so each run picks a different random entry.
  random_.seed(system_.secondsNow());
  WallpaperPaths.clear();
  PausedByFullScreen = false;
  CurrentIndex = core::kNoEntry;
  PreviousIndex = core::kNoEntry;
  window->acceptDroppedFiles();
  window->setText(std::string(core::kAppTitle));

  core::SettingsFile ini = settings();
  SpnEdt_Min->setValue(ini.readInteger(kGeneral, "TimerInterval", 10));
  // Minutes to milliseconds: the default of 10 gives 600000.
  Tmr_ChangeWallpaper->setInterval(static_cast<std::uint32_t>(SpnEdt_Min->value()) * 60000u);
  const bool storedRotation = ini.readBool(kGeneral, "Timer", false);
  btn_path->setText(ini.readString(kGeneral, "Path", core::downCaption()));
  ListDir = ini.readString(kGeneral, "szSaveLoadDir", "C:\\");
  FilesDir = ini.readString(kGeneral, "szFilesDir", "C:\\");
  OpnDlg_LoadList->initialDir = ListDir;
  SvDlg_SaveList->initialDir = ListDir;
  OpnPctrDlg_Add_Wallpapers->initialDir = FilesDir;
  ListFileName = ini.readString(kGeneral, "szSpisok", "");

  // Rotation starts only with a loaded list, so a list file that fails to load leaves no
  // timers running over an empty list.
  carryOut(core::rotationAtStart(false, storedRotation));
  // When the stored list file is missing, the list stays empty and the preview is hidden.
  if (system_.fileExists(ListFileName)) {
    loadListFile(ListFileName);
    selectRandomEntry();
    carryOut(core::rotationAtStart(true, storedRotation));
    window->setText(core::mainCaption(ListFileName, true));
  } else {
    img_Preview->setVisible(false);
  }
  // The start picture is applied unless OnStart is explicitly false.
  if (ini.readBool("WALLPAPER", "OnStart", true)) ApplyFixedWallpaper();
  // Refreshes the preview for the entry selectRandomEntry chose; with nothing selected it returns
  // at once.
  LstBx_WallpapersClick();
  SpnEdt_MinChange();
  LoadUpdateLibrary();
}

void TMainForm::showList(std::vector<std::string> paths) {
  std::vector<std::string> names;
  names.reserve(paths.size());
  // Only file names are shown, while the full paths stay in WallpaperPaths at the same index.
  for (const auto& path : paths) names.push_back(core::fileNamePart(path));
  WallpaperPaths = std::move(paths);
  LstBx_Wallpapers->assign(names);
}

void TMainForm::loadListFile(const std::string& path) {
  // The list is emptied first, so if reading or parsing throws, the old list does not remain on
  // show.
  showList({});
  showList(core::parseListFile(system_.readFile(path)));
}

void TMainForm::writeList(const std::string& path) {
  system_.writeFile(path, core::formatListFile(WallpaperPaths));
}

void TMainForm::selectRandomEntry() {
  // The index comes from random_ given the number of list rows.
  LstBx_Wallpapers->setItemIndex(random_(LstBx_Wallpapers->count()));
}

void TMainForm::setListControlsEnabled(bool enabled) {
  for (gui::Control* control :
       std::initializer_list<gui::Control*>{btn_ED_Timer.get(), btn_set.get(), SpnEdt_Min.get(),
                                            btn_path.get(), btn_left.get(), btn_right.get()}) {
    control->setEnabled(enabled);
  }
}

// Rotation is told that the list was cleared, so that it can stop; the caption returns to the
// plain title and the list file is forgotten.
void TMainForm::pm_clearClick() {
  showList({});
  carryOut(core::rotationOutcome(rotationState(), core::RotationEvent::ListCleared));
  img_Preview->setVisible(false);
  window->setText(std::string(core::kAppTitle));
  ListFileName.clear();
}

void TMainForm::mm_LoadClick() {
  // A cancelled dialog or a path that no longer exists leaves the list, caption and controls
  // unchanged.
  if (!OpnDlg_LoadList->execute()) return;
  const std::string path = OpnDlg_LoadList->fileName;
  if (!system_.fileExists(path)) return;
  loadListFile(path);
  selectRandomEntry();
  setListControlsEnabled(true);
  ListFileName = path;
  window->setText(core::mainCaption(ListFileName, true));
  LstBx_WallpapersClick();
}

void TMainForm::pm_saveClick() {
  // An empty list is never saved; a caption that names no list file sends the user to Save As
  // instead.
  if (WallpaperPaths.empty()) return;
  if (!core::captionNamesListFile(window->text())) {
    pm_saveasClick();
    return;
  }
  window->setText(core::mainCaption(ListFileName, true));
  writeList(ListFileName);
  LstBx_WallpapersClick();
}

void TMainForm::pm_saveasClick() {
  if (WallpaperPaths.empty()) return;
  if (!SvDlg_SaveList->execute()) return;
  ListFileName = SvDlg_SaveList->fileName;
  writeList(ListFileName);
  window->setText(core::mainCaption(ListFileName, true));
  LstBx_WallpapersClick();
}

// ListDir is shared with the save dialog's handler; whichever changed it last is written as
// szSaveLoadDir at exit.
void TMainForm::OpnDlg_LoadListFolderChange(const std::string& currentPath) {
  ListDir = core::folderOf(currentPath);
  OpnDlg_LoadList->initialDir = ListDir;
}

void TMainForm::SvDlg_SaveListFolderChange(const std::string& currentPath) {
  ListDir = core::folderOf(currentPath);
  SvDlg_SaveList->initialDir = ListDir;
}

void TMainForm::OpnPctrDlg_Add_WallpapersFolderChange(const std::string& currentPath) {
  FilesDir = core::folderOf(currentPath);
  OpnPctrDlg_Add_Wallpapers->initialDir = FilesDir;
}

std::optional<std::string> TMainForm::selectedPath() const {
  std::int64_t selected = LstBx_Wallpapers->itemIndex();
  // Guards against nothing being selected (a negative index) and against a row with no path; for
  // example, index 3 with three paths gives no value.
  if (selected < 0 || static_cast<std::size_t>(selected) >= WallpaperPaths.size()) return {};
  return WallpaperPaths[static_cast<std::size_t>(selected)];
}

void TMainForm::LstBx_WallpapersClick() {
  std::optional<std::string> path = selectedPath();
  if (!path) return;
  if (system_.fileExists(*path)) {
    img_Preview->setVisible(true);
    img_Preview->loadFromFile(*path);
    // The size comes from the header, so the picture is decoded only once, at preview size.
    auto [width, height] = system_.pictureSize(*path);
    // A size that is not positive leaves the label showing the previous picture's size.
    if (width > 0 && height > 0) {
      lbl_pictsize->setText(std::to_string(width) + " x " + std::to_string(height));
    }
    return;
  }
  // A listed file that is missing gives a warning; the entry stays in the list.
  system_.messageBox(
      window.get(),
      fileText(LstBx_Wallpapers->item(LstBx_Wallpapers->itemIndex()), MsgNotFoundUseCheck),
      std::string(core::kAppTitle), gui::kMbIconWarning);
}

gui::MixedText TMainForm::fileText(const std::string& name, const std::string& rest) const {
  // Three parts, so that only the file name uses the system's code page: for sea.jpg this reads
  // MsgFile, " sea.jpg ", then rest.
  return {{MsgFile + " ", gui::TextKind::Interface},
          {name, gui::TextKind::SystemAnsi},
          {" " + rest, gui::TextKind::Interface}};
}

void TMainForm::img_PreviewClick() {
  // The preview opens only when its window is known and an entry is selected.
  if (preview_ && selectedPath()) preview_->form().showModal();
}

void TMainForm::mm_ExitClick() {
  int answer = system_.messageBox(window.get(), MsgConfirmExit, std::string(core::kAppTitle),
                                  gui::kMbIconQuestion | gui::kMbYesNo, gui::TextKind::Interface);
  // Any answer other than Yes keeps the program running and saves nothing.
  if (answer != gui::kIdYes) return;
  SaveStateOnExit();
  app_.terminate();
}

bool TMainForm::FormClose() {
  app_.minimize();
  return false;
}

void TMainForm::WMQueryEndSession() { SaveStateOnExit(); }

void TMainForm::SaveStateOnExit() {
  core::SettingsFile ini = settings();
  ini.writeInteger(kGeneral, "TimerInterval", SpnEdt_Min->value());
  ini.writeBool(kGeneral, "Timer", Tmr_ChangeWallpaper->enabled());
  ini.writeString(kGeneral, "Path", btn_path->text());
  ini.writeString(kGeneral, "szFilesDir", FilesDir);
  // A list that is not tied to a file is saved as Default.wlt in the program folder and recorded
  // as szSpisok, so the next FormCreate loads it.
  if (!core::captionNamesListFile(window->text()) && !WallpaperPaths.empty()) {
    ListFileName = AppDir + "Default.wlt";
    ListDir = AppDir;
    writeList(ListFileName);
  }
  ini.writeString(kGeneral, "szSaveLoadDir", ListDir);
  ini.writeString(kGeneral, "szSpisok", ListFileName);
  gui::Rect calendarPlace = calendar_->form().bounds();
  ini.writeInteger("CALENDAR", "Top", calendarPlace.top);
  ini.writeInteger("CALENDAR", "Left", calendarPlace.left);
  // Decided by the options box at this moment, not by the stored OnExit value.
  if (options_->ChckBx_OnExit->checked()) ApplyFixedWallpaper();
  // Every hot key id from 0 up to the count is released before the update library is let go.
  for (int id = 0; id < core::kHotKeyCount; ++id) window->unregisterHotKey(id);
  releaseUpdateLibrary();
}

void TMainForm::WMHotKey(int id) {
  // Ids 0 to 6 map to their commands; any other id is ignored.
  switch (id) {
    case 0:
      mm_SetWallClick();
      break;
    case 1:
      pm_backwallClick();
      break;
    case 2:
      app_.minimize();
      break;
    case 3:
      pm_RestoreClick();
      break;
    case 4:
      mm_ExitClick();
      break;
    case 5:
      system_.desktopShell().startScreenSaver(*window);
      break;
    case 6:
      btn_ED_TimerClick();
      break;
    default:
      break;
  }
}

void TMainForm::ApplicationEventsMinimize() {
  // Hiding leaves only the tray icon, while the calendar is shown without taking focus.
  window->hide();
  ShowCalendarWithoutActivation();
}

void TMainForm::mm_SettingsClick() { options_->form().showModal(); }

void TMainForm::pm_RestoreClick() {
  app_.restore();
  window->show();
  ShowCalendarWithoutActivation();
}

// The menu opens right of the left panel, level with the button's lower edge counted from the
// window's outer top: the title bar is not added.
void TMainForm::popupBeside(gui::PopupMenu& menu, int buttonTop) {
  gui::Rect place = window->bounds();
  // With the window at left 100 and top 50, the list menu opens at 225, 159, that is 100 + 125 and
  // 50 + 84 + 25.
  menu.popup(place.left + kCenterPanelLeft, place.top + buttonTop + kSideButtonHeight);
}
