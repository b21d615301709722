/*
 * Computes the calendar grid from plain date arithmetic: day counts with the Gregorian leap rule,
 * weekdays by counting days from 1970-01-01, and a 42-cell grid filled row by row from the shown
 * month's first day.
 */
#include "core/month_grid.h"

namespace core {

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // For example, 1900 is not a leap year because it is divisible by 100, while 2000 is one because
  // it is divisible by 400.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

namespace {

// Days since 1970-01-01 (a Thursday), for any Gregorian date.
long daysFromEpoch(const Date& date) {
  // January and February count as months of the year before, so the leap day falls at the end of
  // the shifted year.
  long y = date.month <= 2 ? date.year - 1 : date.year;
  // Rounds the era down for negative years too, since integer division truncates toward zero.
  long era = (y >= 0 ? y : y - 399) / 400;
  long yearOfEra = y - era * 400;
  long shiftedMonth = date.month > 2 ? date.month - 3 : date.month + 9;
  long dayOfYear = (153 * shiftedMonth + 2) / 5 + date.day - 1;
  long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Subtracting this count makes 1970-01-01 come out as day 0.
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

Weekday weekdayOf(const Date& date) {
  long fromThursday = daysFromEpoch(date) % 7;
  if (fromThursday < 0) fromThursday += 7;
  // Day 0 is a Thursday, index 3 in Weekday, so adding 3 maps the remainder onto the enum.
  return static_cast<Weekday>((fromThursday + 3) % 7);
}

bool isWeekend(Weekday day) { return day == Weekday::Saturday || day == Weekday::Sunday; }

Weekday columnWeekday(Weekday first, int column) {
  return static_cast<Weekday>((static_cast<int>(first) + column) % 7);
}

std::array<GridDay, kGridColumns * kGridRows> monthGrid(int year, int month, Weekday first) {
  // Cells before the first day: a month starting on Wednesday, with weeks starting Monday, gives
  // 2.
  const int before =
      (static_cast<int>(weekdayOf({year, month, 1})) - static_cast<int>(first) + 7) % 7;
  const int previousMonth = month == 1 ? 12 : month - 1;
  const int previousDays = daysInMonth(month == 1 ? year - 1 : year, previousMonth);
  const int days = daysInMonth(year, month);
  std::array<GridDay, kGridColumns * kGridRows> grid{};
  for (int i = 0; i < static_cast<int>(grid.size()); ++i) {
    GridDay& cell = grid[static_cast<std::size_t>(i)];
    cell.weekday = columnWeekday(first, i % kGridColumns);
    // Days of zero or less count back from the previous month's end: with before 2 and a 30-day
    // previous month, cells 0 and 1 hold 29 and 30.
    int day = i - before + 1;
    if (day < 1) {
      cell = {previousDays + day, DayOf::PreviousMonth, cell.weekday};
    } else if (day > days) {
      cell = {day - days, DayOf::NextMonth, cell.weekday};
    } else {
      cell = {day, DayOf::ShownMonth, cell.weekday};
    }
  }
  return grid;
}

}  // namespace core
