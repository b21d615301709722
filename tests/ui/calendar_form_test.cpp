// The desktop calendar's window: place and colours from the settings file, today's date, the
// clock, the drag.

#include "desktop/calendar_form.h"
#include "tests/support/main_form_fixture.h"

namespace {

using core::CalendarColor;
using gui::MonthColor;

// Adds accessors for the calendar window to the main-form fixture. Each one reaches through the
// running program, so it can only be used after start().
class CalendarFormTest : public MainFormTest {
 protected:
  TCalendarForm& calendar() { return *program->calendarForm(); }
  // The static_cast assumes the fake factory built the calendar's form as a fake::Form. That form
  // records visibility and move counts for the checks below.
  fake::Form& window() { return static_cast<fake::Form&>(calendar().form()); }
  // Reads one colour slot of the month control, chosen by MonthColor.
  gui::Color month(MonthColor which) { return calendar().Calendar->color(which); }
};

// These system-colour values are compared as plain numbers. They are what the controls hold before
// any setting is applied, so a check against them shows that a key was never read.
constexpr gui::Color kGradientActiveCaption = static_cast<gui::Color>(0x8000001Bu);
constexpr gui::Color kWindowText = static_cast<gui::Color>(0x80000008u);

// With no CALENDAR section, the window is placed at 700,100 and sized 185 by 167. The colour slots
// get fixed fallbacks, and the date is the fake system's today. The time panel keeps its "Time"
// text because no timer tick has run yet.
TEST_F(CalendarFormTest, WithoutACalendarSectionItTakesTheDefaults) {
  start();
  gui::Rect place = calendar().form().bounds();
  EXPECT_EQ(std::make_tuple(place.left, place.top, place.width, place.height),
            std::make_tuple(700, 100, 185, 167));
  EXPECT_EQ(calendar().Calendar->date(), system.now.date);
  EXPECT_EQ(month(MonthColor::Title), kGradientActiveCaption);
  EXPECT_EQ(month(MonthColor::TitleText), gui::kWhite);
  EXPECT_EQ(month(MonthColor::Background), gui::kFuchsia);
  EXPECT_EQ(month(MonthColor::Text), gui::kWhite);
  EXPECT_EQ(month(MonthColor::TrailingDays), gui::kFuchsia);
  EXPECT_EQ(month(MonthColor::Mark), 0x808080);
  EXPECT_EQ(month(MonthColor::DayNames), 0xFF0000) << "design blue";
  EXPECT_EQ(calendar().Pnl_Time->color(), gui::kFuchsia);
  EXPECT_EQ(calendar().Pnl_Time->fontColor(), gui::kWhite);
  EXPECT_EQ(calendar().Pnl_Time->text(), "Time") << "until the first tick";
  EXPECT_FALSE(window().visible()) << "the calendar option is off by default";
}

// Color1 to Color8 map in order onto the six month-control slots, then the time panel's
// background, then its font. Because the values are plain integers, key n gives colour n; for
// example, Color7="7" gives a panel colour of 7. A negative Top is taken as it stands, with no
// clamping.
TEST_F(CalendarFormTest, EachColourKeyPaintsItsOwnProperty) {
  for (int n = 1; n <= 8; ++n)
    system.ini["CALENDAR"]["Color" + std::to_string(n)] = std::to_string(n);
  system.ini["CALENDAR"]["Left"] = "12";
  system.ini["CALENDAR"]["Top"] = "-34";
  start();
  EXPECT_EQ(month(MonthColor::Title), 1);
  EXPECT_EQ(month(MonthColor::TitleText), 2);
  EXPECT_EQ(month(MonthColor::Background), 3);
  EXPECT_EQ(month(MonthColor::Text), 4);
  EXPECT_EQ(month(MonthColor::TrailingDays), 5);
  EXPECT_EQ(month(MonthColor::Mark), 6);
  EXPECT_EQ(calendar().Pnl_Time->color(), 7);
  EXPECT_EQ(calendar().Pnl_Time->fontColor(), 8);
  EXPECT_EQ(month(MonthColor::Selected), 0xFF0000) << "not a setting";
  EXPECT_EQ(calendar().form().bounds().left, 12);
  EXPECT_EQ(calendar().form().bounds().top, -34);
}

// Colours are read in key order and the read stops at the first bad value. Color1 and Color2 take
// their named colours, so clRed becomes 0x0000FF and clBlue becomes 0xFF0000. Color3 "pink" fails,
// so Background keeps its design colour and Color4 is never reached. The error is reported once by
// each of the two readers, and start-up still shows the main window.
TEST_F(CalendarFormTest, ABadColourStopsTheSetUpThereAndTheWindowLivesOn) {
  system.ini["CALENDAR"] = {{"Color1", "clRed"}, {"Color2", "clBlue"}, {"Color3", "pink"},
                            {"Color4", "clRed"}, {"Left", "5"},        {"Calendar", "1"}};
  start();
  // The calendar's set-up and the options dialog's load both read the colours.
  EXPECT_EQ(app.errors, std::vector<std::string>(2, "'pink' is not a valid integer value"));
  EXPECT_EQ(month(MonthColor::Title), 0x0000FF);
  EXPECT_EQ(month(MonthColor::TitleText), 0xFF0000);
  EXPECT_EQ(month(MonthColor::Background), gui::kFuchsia) << "the design colour stays";
  EXPECT_EQ(month(MonthColor::Text), kWindowText) << "the keys after it are not read";
  EXPECT_EQ(calendar().form().bounds().left, 5) << "the place was read first";
  EXPECT_FALSE(window().visible()) << "the options' load stopped before showing it";
  EXPECT_TRUE(main().window->visible());
}

// The timer ticks every 1000 ms and formats the time with the system locale's long-time settings.
// The fake's default locale shows 9:05:07. After the locale is switched, 21:00:09 comes out as
// 09:00:09 PM.
TEST_F(CalendarFormTest, TheClockShowsTheLocalesLongTimeEverySecond) {
  start();
  EXPECT_TRUE(calendar().Tmr_GetTime->enabled());
  EXPECT_EQ(calendar().Tmr_GetTime->interval(), 1000u);
  calendar().Tmr_GetTime->onTimer();
  EXPECT_EQ(calendar().Pnl_Time->text(), "9:05:07");
  system.locale = {true, true, false, ":", "AM", "PM"};
  system.now.time = {21, 0, 9};
  calendar().Tmr_GetTime->onTimer();
  EXPECT_EQ(calendar().Pnl_Time->text(), "09:00:09 PM");
}

// Each step moves the fake date first, so only a refresh can make the shown date match.
TEST_F(CalendarFormTest, TheDateIsTodayAfterShowingAPressAndMidnight) {
  system.ini["CALENDAR"]["Calendar"] = "1";
  start();
  system.now.date = {2026, 12, 13};
  calendar().Tmr_GetTime->onTimer();
  EXPECT_EQ(calendar().Calendar->date(), (core::Date{2026, 12, 13})) << "at the first tick";

  // Hiding and showing again re-reads today's date on show.
  window().hide();
  system.now.date = {2027, 1, 2};
  window().show();
  EXPECT_EQ(calendar().Calendar->date(), (core::Date{2027, 1, 2}));

  system.now.date = {2027, 1, 3};
  // A press on the form itself, even with the right button, also re-reads the date.
  window().onMouseDown(gui::MouseButton::Right, 3, 3);
  EXPECT_EQ(calendar().Calendar->date(), (core::Date{2027, 1, 3}));
}

// Presses here go to the calendar control, not the form. moves counts the drags that were started,
// so right and middle presses leave it at 0.
TEST_F(CalendarFormTest, OnlyTheLeftButtonDragsIt) {
  start();
  calendar().Calendar->onMouseDown(gui::MouseButton::Right, 50, 50);
  calendar().Calendar->onMouseDown(gui::MouseButton::Middle, 50, 50);
  EXPECT_EQ(window().moves, 0);
  calendar().Calendar->onMouseDown(gui::MouseButton::Left, 50, 50);
  EXPECT_EQ(window().moves, 1);
}

}  // namespace
