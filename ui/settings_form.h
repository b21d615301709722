#pragma once
// The options dialog. Some of its controls are the live store of their option: the main window
// reads them whenever it needs the option, applied or not. It also holds the global hot keys'
// combinations and registers them for the main window.

#include <array>

#include <cstdint>
#include <memory>
#include "core/calendar_colors.h"

#include "core/hot_keys.h"
#include "core/settings_file.h"
#include "gui/system.h"
#include "ui/simple_form.h"

class TMainForm;
class TCalendarForm;

// Whether the system took a hot key for the window: the combination's registration arguments
// under the id, the id released first, so a changed combination replaces the old one.
bool RegisterOneHK(gui::Form& window, int id, std::uint16_t shortcut);

class TSettingsForm : public SimpleForm {
 public:
  static constexpr int kColorCount = core::kCalendarColorCount;

  // The calendar must exist: loading the options shows or hides it.
  TSettingsForm(gui::Factory& factory, gui::System& system, TMainForm& main,
                TCalendarForm& calendar);
  // The creation handler: the options from the settings file into the controls, once a run;
  // the full-screen watch, the calendar and the hot keys follow them.
  void FormCreate(const core::SettingsFile& settings);
  void ApplyInterfaceTexts();

  // OK and Apply: the options take effect and are written to the settings file.
  void btn_ApplyClick();
  // The defaults into the controls; the calendar and the hot keys follow at once.
  void btn_DefaultClick();
  void btn_OKClick();
  void btn_CloseClick();

  // Registers every row that holds a combination. A combination the system refuses is left
  // unregistered and said once; the other rows are still tried.
  void RegisterHK();
  // Releases every row that holds none.
  void UnregisterHK();

  // True while the options have the calendar switched on; the full-screen watch reads it.
  bool CalendarOn = false;

  std::unique_ptr<gui::PageControl> PgCtrl_Settings;
  std::unique_ptr<gui::TabSheet> TbSht_GENERAL, TbSht_wallpaper, TbSht_Calendar, TbSht_HotKeys;
  std::unique_ptr<gui::Button> btn_Default, btn_OK, btn_Close, btn_apply;

  std::unique_ptr<gui::CheckBox> ChckBx_Autorun, ChckBx_Minimize, ChckBx_FullScreen, ChckBx_splash,
      ChckBx_HideIcons;

  // The style of every wallpaper change: the item index is the style, -1 for none.
  std::unique_ptr<gui::RadioGroup> RdGrp_Where;
  std::unique_ptr<gui::CheckBox> ChckBx_ad;
  std::unique_ptr<gui::GroupBox> GrpBx_SFW;
  std::unique_ptr<gui::CheckBox> ChckBx_OnStart;
  // Whether the exit sets the built-in start picture.
  std::unique_ptr<gui::CheckBox> ChckBx_OnExit;

  // Whether the calendar is shown again at minimise and restore.
  std::unique_ptr<gui::CheckBox> ChckBx_Calendar;
  // Rows 1 to 8 at indices 0 to 7.
  std::array<std::unique_ptr<gui::Label>, kColorCount> lbl_Color;
  std::array<std::unique_ptr<gui::ColorBox>, kColorCount> ClrBx_Color;
  std::unique_ptr<gui::Label> lbl_Hint, lbl_Transparent;

  // By hot key id.
  std::array<std::unique_ptr<gui::HotKeyEdit>, core::kHotKeyCount> HotKey;
  std::array<std::unique_ptr<gui::Label>, core::kHotKeyCount> Lbl_hk;

 private:
  void createGeneralPage();
  void createWallpaperPage();
  void createCalendarPage();
  void createHotKeysPage();
  void bindEvents();
  void applyCalendarColors();
  void showCalendar(bool shown);
  void writeStartupValue();
  void writeSettings();

  gui::Factory& factory_;
  gui::System& system_;
  TMainForm& main_;
  TCalendarForm& calendar_;
};
