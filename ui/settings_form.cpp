#include "ui/settings_form.h"

#include "core/cp1251.h"
#include "core/wallpaper_style.h"
#include "desktop/calendar_form.h"

TSettingsForm::TSettingsForm(gui::Factory& factory, TCalendarForm& calendar,
                             gui::Timer& fullScreenWatch)
    : SimpleForm(factory, {"TSettingsForm", "", 426, 352, true, false}),
      calendar_(calendar),
      fullScreenWatch_(fullScreenWatch) {
  gui::Form* w = window.get();
  // The captions come with the interface texts; the style choices keep the ones given here.
  RdGrp_Where = factory.radioGroup(
      {"RdGrp_Where", w, {16, 16, 185, 81}, "", gui::TextKind::Interface},
      {core::cp1251("По центру"), core::cp1251("Рядом"), core::cp1251("Растянуть")});
  ChckBx_OnExit =
      factory.checkBox({"ChckBx_OnExit", w, {16, 112, 185, 17}, "", gui::TextKind::Interface});
  ChckBx_Calendar =
      factory.checkBox({"ChckBx_Calendar", w, {16, 136, 185, 17}, "", gui::TextKind::Interface});
}

void TSettingsForm::FormCreate(const core::SettingsFile& settings) {
  constexpr int kStretch = static_cast<int>(core::WallpaperStyle::Stretch);
  RdGrp_Where->setItemIndex(
      core::styleItemOfSetting(settings.readInteger("WALLPAPER", "WallpaperType", kStretch)));
  ChckBx_OnExit->setChecked(settings.readBool("WALLPAPER", "OnExit", true));
  fullScreenWatch_.setEnabled(settings.readBool("GENERAL", "FullScreen", false));
  ChckBx_Calendar->setChecked(settings.readBool("CALENDAR", "Calendar", false));
  CalendarOn = ChckBx_Calendar->checked();
  if (CalendarOn) {
    calendar_.form().show();
  } else {
    calendar_.form().hide();
  }
}
