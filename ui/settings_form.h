#pragma once
// The options dialog. Some of its controls are the live store of their option: the main window
// reads them whenever it needs the option, applied or not.

#include <memory>

#include "core/settings_file.h"
#include "ui/simple_form.h"

class TSettingsForm : public SimpleForm {
 public:
  explicit TSettingsForm(gui::Factory& factory);
  // The creation handler: the options from the settings file into the controls, once a run.
  void FormCreate(const core::SettingsFile& settings);

  // The style of every wallpaper change: the item index is the style, -1 for none.
  std::unique_ptr<gui::RadioGroup> RdGrp_Where;
  // Whether the exit sets the built-in start picture.
  std::unique_ptr<gui::CheckBox> ChckBx_OnExit;
};
