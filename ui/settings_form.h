#pragma once
// The options dialog. Some of its controls are the live store of their option: the main window
// reads them whenever it needs the option, applied or not.

#include <memory>

#include "core/settings_file.h"
#include "ui/simple_form.h"

class TCalendarForm;

class TSettingsForm : public SimpleForm {
 public:
  // Loading the options switches the main window's full-screen watch and shows or hides the
  // calendar, which exist before this dialog.
  TSettingsForm(gui::Factory& factory, TCalendarForm& calendar, gui::Timer& fullScreenWatch);
  // The creation handler: the options from the settings file into the controls, once a run.
  void FormCreate(const core::SettingsFile& settings);

  // The style of every wallpaper change: the item index is the style, -1 for none.
  std::unique_ptr<gui::RadioGroup> RdGrp_Where;
  // Whether the exit sets the built-in start picture.
  std::unique_ptr<gui::CheckBox> ChckBx_OnExit;
  // Whether the desktop calendar is switched on: the box as edited, and as last applied.
  std::unique_ptr<gui::CheckBox> ChckBx_Calendar;
  bool CalendarOn = false;

 private:
  TCalendarForm& calendar_;
  gui::Timer& fullScreenWatch_;
};
