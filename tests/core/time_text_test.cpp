/*
 * Checks longTimeText against a table of cases. Each case pairs a locale tag with a TimeFormat, a
 * time of day and the exact text expected, and one parameterized assertion runs over all of them.
 */
#include "core/time_text.h"

#include <gtest/gtest.h>

namespace {

struct ClockCase {
  const char* locale;
  core::TimeFormat format;
  core::TimeOfDay time;
  const char* text;
};

// Going by the expected texts below, the first flag pads the hour to two digits, the second
// switches to a 12-hour clock and the third puts the marker before the time. Then come the
// separator and the AM and PM markers.
core::TimeFormat russian() { return {false, false, false, ":", "", ""}; }
core::TimeFormat british() { return {true, false, false, ":", "", ""}; }
core::TimeFormat american() { return {false, true, false, ":", "AM", "PM"}; }
core::TimeFormat korean() { return {false, true, true, ":", "AM", "PM"}; }
core::TimeFormat finnish() { return {false, false, false, ".", "", ""}; }
core::TimeFormat twelveHourWithoutMarkers() { return {true, true, false, ":", "", ""}; }

class ClockText : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockText, FollowsTheLocale) {
  const ClockCase& c = GetParam();
  EXPECT_EQ(core::longTimeText(c.format, c.time), c.text) << c.locale;
}

// Hour 0 reads 12 AM and hour 12 reads 12 PM, while 21 becomes 9 PM. With padding and no markers,
// 15:04:03 reads 03:04:03.
INSTANTIATE_TEST_SUITE_P(
    Locales, ClockText,
    testing::Values(ClockCase{"ru", russian(), {9, 5, 7}, "9:05:07"},
                    ClockCase{"ru", russian(), {0, 0, 0}, "0:00:00"},
                    ClockCase{"ru", russian(), {23, 59, 59}, "23:59:59"},
                    ClockCase{"en-GB", british(), {9, 5, 7}, "09:05:07"},
                    ClockCase{"en-US", american(), {9, 5, 7}, "9:05:07 AM"},
                    ClockCase{"en-US", american(), {0, 30, 0}, "12:30:00 AM"},
                    ClockCase{"en-US", american(), {12, 0, 1}, "12:00:01 PM"},
                    ClockCase{"en-US", american(), {21, 5, 7}, "9:05:07 PM"},
                    ClockCase{"ko", korean(), {13, 14, 15}, "PM 1:14:15"},
                    ClockCase{"fi", finnish(), {7, 8, 9}, "7.08.09"},
                    ClockCase{"no markers", twelveHourWithoutMarkers(), {15, 4, 3}, "03:04:03"}));

}  // namespace
