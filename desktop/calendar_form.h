#pragma once
// The calendar-and-clock window on the desktop: the month with today marked, a clock under it,
// see-through where it is fuchsia, dragged with the left button; it keeps its place between runs.

#include <memory>

#include "core/calendar_colors.h"
#include "core/settings_file.h"
#include "gui/factory.h"
#include "gui/system.h"

class TCalendarForm {
 public:
  TCalendarForm(gui::Factory& factory, gui::System& system);
  gui::DesktopForm& form() { return *window; }

  // The creation handler: today, the place and the colours from the settings file. The window
  // exists whether or not this gets to the end.
  void FormCreate(const core::SettingsFile& settings);
  void FormShow();
  void FormMouseDown(gui::MouseButton button, int x, int y);
  void CalendarMouseDown(gui::MouseButton button, int x, int y);
  void Tmr_GetTimeTimer();

  // A colour setting onto the one property it paints.
  void SetColor(core::CalendarColor which, gui::Color color);

  std::unique_ptr<gui::DesktopForm> window;
  std::unique_ptr<gui::MonthCalendar> Calendar;
  std::unique_ptr<gui::CaptionPanel> Pnl_Time;
  std::unique_ptr<gui::Timer> Tmr_GetTime;

 private:
  core::Date today() { return system_.localTime().date; }

  gui::System& system_;
};
