#pragma once
// The days a month calendar shows: six weeks of seven days, the month's own days framed by the
// end of the month before and the start of the month after.

#include <array>

namespace core {

struct Date {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  bool operator==(const Date& other) const {
    return year == other.year && month == other.month && day == other.day;
  }
  bool operator!=(const Date& other) const { return !(*this == other); }
};

enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

int daysInMonth(int year, int month);  // Gregorian
Weekday weekdayOf(const Date& date);
bool isWeekend(Weekday day);
// The weekday shown in a column when the week starts on `first`.
Weekday columnWeekday(Weekday first, int column);

enum class DayOf { PreviousMonth, ShownMonth, NextMonth };

struct GridDay {
  int day = 0;
  DayOf month = DayOf::ShownMonth;
  Weekday weekday = Weekday::Monday;
};

constexpr int kGridColumns = 7;
constexpr int kGridRows = 6;

// Row by row. The month's first day sits in the first row; when it falls on the week's first
// day, that row starts with it.
std::array<GridDay, kGridColumns * kGridRows> monthGrid(int year, int month, Weekday first);

}  // namespace core
