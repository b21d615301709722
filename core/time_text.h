#pragma once
// The clock's text in the user's long time format.

#include <string>

#include "core/month_grid.h"

namespace core {

// What the user's locale says about writing a time of day. Texts are ANSI bytes.
struct TimeFormat {
  bool leadingZero = false;  // "09" rather than "9" for the hour
  bool twelveHour = false;
  bool markerFirst = false;  // in a 12-hour clock, "PM 9:05:07" rather than "9:05:07 PM"
  std::string separator = ":";
  std::string morning = "AM";
  std::string afternoon = "PM";
};

struct TimeOfDay {
  int hour = 0;  // 0 to 23
  int minute = 0;
  int second = 0;
};

struct LocalTime {
  Date date;
  TimeOfDay time;
};

// The hour, then minutes and seconds with two digits each, joined by the separator; a 12-hour
// clock shows 12 for noon and midnight and puts the marker, when the locale has one, on its side
// with a blank between.
std::string longTimeText(const TimeFormat& format, const TimeOfDay& time);

}  // namespace core
