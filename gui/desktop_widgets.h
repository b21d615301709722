#pragma once
// The desktop calendar's window and controls: a borderless window that stands on the desktop
// with see-through parts, a month calendar and a coloured caption panel.

#include <cstdint>
#include <functional>

#include "core/full_screen.h"
#include "core/month_grid.h"
#include "gui/widgets.h"

namespace gui {

// Colours as the settings keep them: 0x00BBGGRR, or 0x80000000 + a system colour's index.
using Color = std::int32_t;
constexpr Color kFuchsia = 0x00FF00FF;  // the see-through colour
constexpr Color kWhite = 0x00FFFFFF;

enum class MouseButton { Left, Right, Middle };
using MouseDownHandler = std::function<void(MouseButton button, int x, int y)>;

// Every pixel painted exactly fuchsia is not drawn and lets the mouse through to what lies
// beneath.
class DesktopForm : public Form {
 public:
  // Shown and brought to the front without taking the focus.
  virtual void showWithoutActivation() = 0;
  // The system's move loop, as if a title bar had been grabbed: the window follows the mouse
  // until the button is released.
  virtual void beginMove() = 0;
  // Tells this window apart from others in the full-screen test.
  virtual core::WindowId windowId() const = 0;
  Handler onShow;                // each time it becomes visible
  MouseDownHandler onMouseDown;  // a press on the window outside its controls
};

enum class MonthColor {
  Title,         // the title band's background
  TitleText,     // month and year on it
  Background,    // behind the days
  Text,          // the shown month's days
  TrailingDays,  // the neighbouring months' days
  Mark,          // behind the weekends
  DayNames,
  Selected,  // behind the calendar's date
};

// One month, six weeks of it, with the month and year above and the day names of the user's
// locale, the week starting where the locale starts it. The user cannot change the month.
class MonthCalendar : public Control {
 public:
  virtual void setDate(const core::Date& date) = 0;
  virtual core::Date date() const = 0;
  virtual void setColor(MonthColor which, Color color) = 0;
  virtual Color color(MonthColor which) const = 0;
  MouseDownHandler onMouseDown;
};

// A panel with a centred caption in its own colours.
class CaptionPanel : public TextControl {
 public:
  virtual void setColor(Color color) = 0;
  virtual Color color() const = 0;
  virtual void setFontColor(Color color) = 0;
  virtual Color fontColor() const = 0;
};

}  // namespace gui
