/*
 * Moves the options between the settings file, the dialog's controls and the running program.
 * FormCreate fills the controls from the file, then makes the full-screen timer, the calendar and
 * the hot keys follow them. Apply and OK push the controls into the desktop shell, the calendar,
 * the hot keys and the startup entry, and then write every control back to the file. Default
 * resets the controls and applies only the calendar and the hot keys, leaving the file until the
 * next Apply. FormCreate and writeSettings must use the same section and key names.
 */
#include "ui/settings_form.h"

#include <string>

#include "core/calendar_colors.h"
#include "core/paths.h"
#include "core/settings_values.h"
#include "core/startup_entry.h"
#include "core/wallpaper_style.h"
#include "desktop/calendar_form.h"
#include "ui/main_form.h"

namespace {

const std::string kGeneral = "GENERAL";
const std::string kWallpaper = "WALLPAPER";
const std::string kCalendar = "CALENDAR";
const std::string kHotKeys = "HOTKEYS";

// Stretch is both the default stored setting and the default radio item index, which relies on the
// item index being the style.
constexpr int kStretch = static_cast<int>(core::WallpaperStyle::Stretch);
std::string defaultColor(std::size_t row) {
  return std::string(core::kCalendarColorDefaults.at(row));
}

// Colour keys count from 1 (row 0 is Color1), while hot key keys use the id itself (id 0 is
// Hotkey0).
std::string colorKey(std::size_t row) { return "Color" + std::to_string(row + 1); }
std::string hotKeyKey(std::size_t id) { return "Hotkey" + std::to_string(id); }

}  // namespace

void TSettingsForm::bindEvents() {
  btn_apply->onClick = [this] { btn_ApplyClick(); };
  btn_OK->onClick = [this] { btn_OKClick(); };
  btn_Close->onClick = [this] { btn_CloseClick(); };
  btn_Default->onClick = [this] { btn_DefaultClick(); };
}

void TSettingsForm::FormCreate(const core::SettingsFile& settings) {
  ChckBx_Autorun->setChecked(settings.readBool(kGeneral, "StartWithWin", false));
  ChckBx_Minimize->setChecked(settings.readBool(kGeneral, "Minimize", false));
  ChckBx_FullScreen->setChecked(settings.readBool(kGeneral, "FullScreen", false));
  ChckBx_splash->setChecked(settings.readBool(kGeneral, "Splash", true));
  // The full-screen timer follows the stored option at load; writeSettings does the same after
  // each Apply.
  main_.tmr_Fullscreen->setEnabled(ChckBx_FullScreen->checked());
  ChckBx_HideIcons->setChecked(settings.readBool(kGeneral, "HideIcons", false));
  RdGrp_Where->setItemIndex(
      core::styleItemOfSetting(settings.readInteger(kWallpaper, "WallpaperType", kStretch)));
  ChckBx_ad->setChecked(settings.readBool(kWallpaper, "AD", true));
  ChckBx_OnStart->setChecked(settings.readBool(kWallpaper, "OnStart", true));
  ChckBx_OnExit->setChecked(settings.readBool(kWallpaper, "OnExit", true));
  ChckBx_Calendar->setChecked(settings.readBool(kCalendar, "Calendar", false));
  CalendarOn = ChckBx_Calendar->checked();
  // A stored colour that is neither a name nor a number stops the load here, with its text.
  for (std::size_t row = 0; row < ClrBx_Color.size(); ++row) {
    ClrBx_Color[row]->setSelected(
        core::stringToColor(settings.readString(kCalendar, colorKey(row), defaultColor(row))));
  }
  showCalendar(ChckBx_Calendar->checked());
  for (std::size_t id = 0; id < HotKey.size(); ++id) {
    HotKey[id]->setHotKey(
        core::textToShortCut(settings.readString(kHotKeys, hotKeyKey(id), ""), system_.keyNames()));
  }
  RegisterHK();
  PgCtrl_Settings->setActivePage(0);
}

void TSettingsForm::btn_ApplyClick() {
  system_.desktopShell().setIconsVisible(!ChckBx_HideIcons->checked());
  applyCalendarColors();
  showCalendar(ChckBx_Calendar->checked());
  // Registering the rows that hold a combination and then releasing the rows that hold none leaves
  // every row in the state its editor shows, including rows cleared since the last Apply.
  RegisterHK();
  UnregisterHK();
  writeStartupValue();
  // The file is written last, after every effect has been applied.
  writeSettings();
}

// The dialog closes even when the apply fails part-way.
void TSettingsForm::btn_OKClick() {
  // Its destructor hides the window on a normal return and also during unwinding if btn_ApplyClick
  // throws.
  struct HideAtEnd {
    gui::Form& form;
    ~HideAtEnd() { form.hide(); }
  } hideAtEnd{*window};
  btn_ApplyClick();
}

// Hides without applying or reverting, so edited controls keep their values.
void TSettingsForm::btn_CloseClick() { window->hide(); }

void TSettingsForm::btn_DefaultClick() {
  ChckBx_Autorun->setChecked(false);
  ChckBx_Minimize->setChecked(false);
  ChckBx_FullScreen->setChecked(false);
  ChckBx_splash->setChecked(true);
  ChckBx_HideIcons->setChecked(false);
  RdGrp_Where->setItemIndex(kStretch);
  ChckBx_ad->setChecked(true);
  ChckBx_OnStart->setChecked(true);
  ChckBx_OnExit->setChecked(true);
  ChckBx_Calendar->setChecked(false);
  for (std::size_t row = 0; row < ClrBx_Color.size(); ++row) {
    ClrBx_Color[row]->setSelected(core::stringToColor(defaultColor(row)));
  }
  showCalendar(false);
  applyCalendarColors();
  // Zero means no combination, so the UnregisterHK that follows releases every id. Nothing is
  // written to the file here.
  for (auto& editor : HotKey) editor->setHotKey(0);
  UnregisterHK();
}

// Also while the calendar is off, so its colours are right once it is shown.
void TSettingsForm::applyCalendarColors() {
  for (std::size_t row = 0; row < ClrBx_Color.size(); ++row) {
    // Row 0 becomes calendar colour 1, and row 7 becomes colour 8.
    calendar_.SetColor(static_cast<core::CalendarColor>(row + 1), ClrBx_Color[row]->selected());
  }
}

void TSettingsForm::showCalendar(bool shown) {
  if (shown) {
    calendar_.form().show();
  } else {
    calendar_.form().hide();
  }
  // Kept in step with the calendar's visibility each time the calendar is shown or hidden here.
  CalendarOn = shown;
}

void TSettingsForm::writeStartupValue() {
  gui::DesktopShell& shell = system_.desktopShell();
  const std::string name(core::kStartupValueName);
  // Replaces, or removes, an unquoted value an older build wrote under the same name too.
  if (ChckBx_Autorun->checked()) {
    shell.setStartupValue(name, core::startupCommand(system_.programPath()));
  } else {
    shell.deleteStartupValue(name);
  }
}

void TSettingsForm::writeSettings() {
  // Opened fresh on each save, at the program's path with its extension replaced by .ini.
  core::SettingsFile ini(system_.profile(), core::replaceExtension(system_.programPath(), ".ini"));
  ini.writeBool(kGeneral, "StartWithWin", ChckBx_Autorun->checked());
  ini.writeBool(kGeneral, "Minimize", ChckBx_Minimize->checked());
  ini.writeBool(kGeneral, "FullScreen", ChckBx_FullScreen->checked());
  main_.tmr_Fullscreen->setEnabled(ChckBx_FullScreen->checked());
  ini.writeBool(kGeneral, "Splash", ChckBx_splash->checked());
  ini.writeBool(kGeneral, "HideIcons", ChckBx_HideIcons->checked());
  ini.writeInteger(kWallpaper, "WallpaperType", RdGrp_Where->itemIndex());
  ini.writeBool(kWallpaper, "AD", ChckBx_ad->checked());
  ini.writeBool(kWallpaper, "OnStart", ChckBx_OnStart->checked());
  ini.writeBool(kWallpaper, "OnExit", ChckBx_OnExit->checked());
  ini.writeBool(kCalendar, "Calendar", ChckBx_Calendar->checked());
  CalendarOn = ChckBx_Calendar->checked();
  for (std::size_t row = 0; row < ClrBx_Color.size(); ++row) {
    ini.writeString(kCalendar, colorKey(row), core::colorToString(ClrBx_Color[row]->selected()));
  }
  for (std::size_t id = 0; id < HotKey.size(); ++id) {
    // Stored as the shortcut's key-name text, which textToShortCut reads back at the next start.
    ini.writeString(kHotKeys, hotKeyKey(id),
                    core::shortCutToText(HotKey[id]->hotKey(), system_.keyNames()));
  }
}
