#pragma once
// The main window: the wallpaper list, its list files, the side buttons and their menus, automatic
// rotation, the notification-area icon, and the start-up set-up and exit save of the running state.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/entry_index.h"
#include "core/random_index.h"
#include "core/rotation_state.h"
#include "core/settings_file.h"
#include "core/wallpaper_style.h"
#include "gui/factory.h"
#include "gui/system.h"

class SimpleForm;
class TCalendarForm;
class TPreViewForm;
class TSettingsForm;
namespace pictures {
struct Picture;
}

class TMainForm {
 public:
  TMainForm(gui::Factory& factory, gui::System& system, gui::Application& app,
            core::RandomIndex& random);
  ~TMainForm();

  // The windows made after this one, which the interface texts and the exit save reach.
  void setLaterWindows(SimpleForm* about, TCalendarForm* calendar, TPreViewForm* preview,
                       TSettingsForm* options) {
    about_ = about;
    calendar_ = calendar;
    preview_ = preview;
    options_ = options;
  }

  gui::Form& form() { return *window; }

  void FormCreate();
  void ApplyInterfaceTexts();

  // Commands of the list menu.
  void pm_clearClick();
  void mm_LoadClick();
  void pm_saveClick();
  void pm_saveasClick();
  void OpnDlg_LoadListFolderChange(const std::string& currentPath);
  void SvDlg_SaveListFolderChange(const std::string& currentPath);
  void OpnPctrDlg_Add_WallpapersFolderChange(const std::string& currentPath);

  // The preview: the selected picture and its size, and the preview window.
  void LstBx_WallpapersClick();
  void img_PreviewClick();
  // The full path of the selected entry, if one is selected.
  std::optional<std::string> selectedPath() const;
  // "Файл <name> <rest>": a file's name, in the system's code page, within interface texts.
  gui::MixedText fileText(const std::string& name, const std::string& rest) const;
  // The full path of the entry under the pointer, over its row, when the name is cut short.
  void ApplicationShowHint(std::string& hintText, bool& canShow, gui::HintInfo& info);

  // Editing the list: adding pictures and folders (also dropped from the shell), removing
  // entries, deleting their files, checking for missing files, reordering by dragging.
  void mm_Add_FilesClick();
  void mm_Add_FoldersClick();
  void WMDropFiles(const std::vector<std::string>& paths);
  void ScanFolder(const std::string& folder);
  void mm_DeleteClick();
  void LstBx_WallpapersKeyUp(std::uint16_t key);
  void pm_delete_fileClick();
  void mm_infoClick();
  void mm_FileExistsClick();
  void pm_delete2Click();
  void pm_delete2_fileClick();
  bool LstBx_WallpapersDragOver(int x, int y);
  void LstBx_WallpapersDragDrop(int x, int y);
  void tmp_wallcountTimer();

  // The ends of the program's life.
  void mm_ExitClick();
  bool FormClose();
  void WMQueryEndSession();
  void SaveStateOnExit();
  void WMHotKey(int id);

  // Help, the home page and the about window.
  void mm_Help2Click();
  void mm_UpdateClick();
  void mm_AboutClick();

  // The update check through the library beside the program.
  void LoadUpdateLibrary();
  void pm_updateClick();
  void Tmr_UpdateTimer();

  // Hiding to the notification area and coming back.
  void ApplicationEventsMinimize();
  void pm_RestoreClick();

  // The options dialog, shown modally.
  void mm_SettingsClick();
  // The full-screen watch, once a second while its option is on.
  void tmr_FullscreenTimer();
  void ShowCalendarWithoutActivation();

  // Applying a wallpaper: the selected entry in the options' style, then the selection moves on
  // to the entry the next change applies. The start picture is written as start.bmp and set.
  void ApplyFixedWallpaper();

  // ---- Rotation: what applying a wallpaper and the full-screen watch share with it ----
  int SecondsLeft = 0;      // to the next change, as lbl_time shows it; goes below zero
  bool RotationOn = false;  // the user's choice; stays on while the full-screen watch pauses
  // The one set-wallpaper command: applies the selection and moves it on.
  void mm_SetWallClick();
  // A fresh full interval after a change, when rotation runs.
  void RestartRotationPeriod();
  // ---- end of rotation ----

  // Automatic rotation: on and off, order, next and previous, interval and countdown.
  void btn_ED_TimerClick();
  void SpnEdt_MinChange();
  void btn_pathClick();
  void btn_rightClick();
  void btn_leftClick();
  void pm_backwallClick();
  void Tmr_ChangeWallpaperTimer();
  void Tmr_ChangeWallpaperTimeTimer();

  // Running state shared with the rest of the program.
  std::string AppDir;
  std::string ListFileName;
  std::string ListDir;
  std::string FilesDir;
  bool PausedByFullScreen = false;
  core::EntryIndex CurrentIndex = 0;
  core::EntryIndex PreviousIndex = 0;
  std::vector<std::string> WallpaperPaths;
  std::unique_ptr<gui::Library> UpdateLibHandle;
  gui::UpdateEntry UpdateProc;

  std::string MsgFile;
  std::string MsgNotFoundUseCheck;
  std::string MsgConfirmExit;
  std::string MsgAskRemoveMissing;
  std::string MsgNotFoundAskRemove;
  std::string MsgCheckDone;

  // The window and its controls, named as the program's texts and tests know them.
  std::unique_ptr<gui::Form> window;
  std::unique_ptr<gui::Panel> pnl_left, Panel4, pnl_right, pnl_bottom, pnl_center;
  std::unique_ptr<gui::Picture> Image3, Image2, Image4, img_bottom, img_center, img_Preview;
  std::unique_ptr<gui::Button> btn_list, btn_files, btn_wallpapers, btn_help;
  std::unique_ptr<gui::Button> btn_path, btn_ED_Timer, btn_set, btn_left, btn_right;
  std::unique_ptr<gui::Label> lbl_time, lbl_pictsize, lbl_wallcount;
  std::unique_ptr<gui::SpinEdit> SpnEdt_Min;
  std::unique_ptr<gui::ListBox> LstBx_Wallpapers;
  std::unique_ptr<gui::Timer> Tmr_ChangeWallpaper, Tmr_ChangeWallpaperTime, tmr_Fullscreen,
      tmp_wallcount, Tmr_Update;
  std::unique_ptr<gui::FileDialog> OpnDlg_LoadList, SvDlg_SaveList, OpnPctrDlg_Add_Wallpapers;
  std::unique_ptr<gui::PopupMenu> pm_list, pm_files, pm_wallpapers, pm_help, pm_tray;
  std::unique_ptr<gui::MenuItem> pm_clear, pm_open, pm_save, pm_saveas;
  std::unique_ptr<gui::MenuItem> pm_addfile, pm_addfolder, pm_delete, pm_delete_file, pm_info,
      pm_check;
  std::unique_ptr<gui::MenuItem> pm_setwall, pm_backwall;
  std::unique_ptr<gui::MenuItem> pm_settings, pm_sep, pm_contents, pm_homepage, pm_update, pm_about;
  std::unique_ptr<gui::MenuItem> pm_Restore, N1, pm_delete2, pm_delete2_file, N2, pm_Exit;
  std::unique_ptr<gui::NotifyIcon> CoolTrayIcon;

 private:
  void createControls();
  void createMenus();
  void bindEvents();
  core::SettingsFile settings() const;

  // Replaces the whole list, keeping WallpaperPaths and the list box items index-parallel.
  void showList(std::vector<std::string> paths);
  void loadListFile(const std::string& path);
  void appendEntry(const std::string& path);
  void appendEntries(const std::vector<std::string>& paths);
  void addFolder(const std::string& folder);
  // The entry's path; an index outside the list is the list's index error.
  const std::string& entryPath(core::EntryIndex index) const;
  std::string takeOut(core::EntryIndex index);
  void removeEntry(core::EntryIndex index);
  bool hasCurrentEntry() const;
  void sayNoCurrentWallpaper();
  void writeList(const std::string& path);
  void setListControlsEnabled(bool enabled);
  void bindRotationEvents();
  core::RotationState rotationState() const;
  void carryOut(const core::RotationOutcome& outcome);
  void showCountdown();
  void selectRandomEntry();
  void popupBeside(gui::PopupMenu& menu, int buttonTop);
  void checkForUpdate(bool quiet);
  void releaseUpdateLibrary();

  // Applying a wallpaper.
  void SetDesktopWallpaper(const std::string& path, core::WallpaperStyle style);
  // False when the picture did not decode: the error is shown and the program asked to end.
  bool LoadJpegResource(const std::string& name, pictures::Picture& picture);

  static constexpr int kListButtonTop = 84;
  static constexpr int kFilesButtonTop = 116;
  static constexpr int kWallpapersButtonTop = 148;
  static constexpr int kHelpButtonTop = 180;

  gui::Factory& factory_;
  gui::System& system_;
  gui::Application& app_;
  core::RandomIndex& random_;
  SimpleForm* about_ = nullptr;
  TCalendarForm* calendar_ = nullptr;
  TPreViewForm* preview_ = nullptr;
  TSettingsForm* options_ = nullptr;
};
