#pragma once
// The calendar-and-clock window on the desktop; it keeps its place between runs.

#include "core/settings_file.h"
#include "ui/simple_form.h"

class TCalendarForm : public SimpleForm {
 public:
  explicit TCalendarForm(gui::Factory& factory);
  // The creation handler: the place from the settings file. The window exists whether or not
  // this gets to the end.
  void FormCreate(const core::SettingsFile& settings);
};
