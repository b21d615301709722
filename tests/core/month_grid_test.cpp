#include "core/month_grid.h"

#include <gtest/gtest.h>

namespace {

using core::DayOf;
using core::Weekday;

struct MonthCase {
  int year, month;
  Weekday weekStart;
  int daysBefore;  // neighbouring days in the first row
  int firstShown;  // the first cell's day number
  int days;
  int lastShown;  // the last cell's day number
  DayOf lastOf;
  int rowsOfMonth;  // rows that hold a day of the month
};

class MonthGrid : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthGrid, LaysOutTheMonthBetweenItsNeighbours) {
  const MonthCase& c = GetParam();
  EXPECT_EQ(core::daysInMonth(c.year, c.month), c.days);
  auto grid = core::monthGrid(c.year, c.month, c.weekStart);
  EXPECT_EQ(grid.front().day, c.firstShown);
  EXPECT_EQ(grid.front().month, c.daysBefore ? DayOf::PreviousMonth : DayOf::ShownMonth);
  EXPECT_EQ(grid.back().day, c.lastShown);
  EXPECT_EQ(grid.back().month, c.lastOf);
  int shownRows = 0;
  for (int i = 0; i < static_cast<int>(grid.size()); ++i) {
    const core::GridDay& cell = grid[static_cast<std::size_t>(i)];
    EXPECT_EQ(cell.weekday, core::columnWeekday(c.weekStart, i % 7)) << i;
    DayOf expected = i < c.daysBefore            ? DayOf::PreviousMonth
                     : i < c.daysBefore + c.days ? DayOf::ShownMonth
                                                 : DayOf::NextMonth;
    EXPECT_EQ(cell.month, expected) << i;
    if (expected == DayOf::ShownMonth) {
      EXPECT_EQ(cell.day, i - c.daysBefore + 1) << i;
      EXPECT_EQ(cell.weekday, core::weekdayOf({c.year, c.month, cell.day})) << i;
    }
    if (i > 0 && cell.month == grid[static_cast<std::size_t>(i - 1)].month) {
      EXPECT_EQ(cell.day, grid[static_cast<std::size_t>(i - 1)].day + 1) << i;
    }
    if (i % 7 == 0 && (cell.month == DayOf::ShownMonth ||
                       grid[static_cast<std::size_t>(i + 6)].month == DayOf::ShownMonth)) {
      ++shownRows;
    }
  }
  EXPECT_EQ(shownRows, c.rowsOfMonth);
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthGrid,
    testing::Values(
        // 28 days from a Sunday: six days of January before it when weeks start on Monday.
        MonthCase{2026, 2, Weekday::Monday, 6, 26, 28, 8, DayOf::NextMonth, 5},
        // The same month fills exactly four rows when weeks start on Sunday.
        MonthCase{2015, 2, Weekday::Sunday, 0, 1, 28, 14, DayOf::NextMonth, 4},
        MonthCase{2024, 2, Weekday::Monday, 3, 29, 29, 10, DayOf::NextMonth, 5},  // leap
        MonthCase{2000, 2, Weekday::Monday, 1, 31, 29, 12, DayOf::NextMonth, 5},  // leap by 400
        MonthCase{1900, 2, Weekday::Monday, 3, 29, 28, 11, DayOf::NextMonth, 5},  // not leap
        // 31 days from a Saturday or a Sunday need six rows.
        MonthCase{2026, 8, Weekday::Monday, 5, 27, 31, 6, DayOf::NextMonth, 6},
        MonthCase{2026, 3, Weekday::Monday, 6, 23, 31, 5, DayOf::NextMonth, 6},
        MonthCase{2026, 4, Weekday::Monday, 2, 30, 30, 10, DayOf::NextMonth, 5},
        MonthCase{2026, 11, Weekday::Sunday, 0, 1, 30, 12, DayOf::NextMonth, 5},
        // Across the turn of the year, both ways.
        MonthCase{2026, 12, Weekday::Sunday, 2, 29, 31, 9, DayOf::NextMonth, 5},
        MonthCase{2027, 1, Weekday::Monday, 4, 28, 31, 7, DayOf::NextMonth, 5},
        MonthCase{2027, 1, Weekday::Saturday, 6, 26, 31, 5, DayOf::NextMonth, 6}));

TEST(MonthGrid, WeekendsAreSaturdayAndSundayWhateverTheFirstColumn) {
  EXPECT_EQ(core::columnWeekday(Weekday::Sunday, 0), Weekday::Sunday);
  EXPECT_EQ(core::columnWeekday(Weekday::Sunday, 6), Weekday::Saturday);
  EXPECT_EQ(core::columnWeekday(Weekday::Saturday, 2), Weekday::Monday);
  EXPECT_TRUE(core::isWeekend(Weekday::Saturday));
  EXPECT_TRUE(core::isWeekend(Weekday::Sunday));
  EXPECT_FALSE(core::isWeekend(Weekday::Friday));
  EXPECT_FALSE(core::isWeekend(Weekday::Monday));
}

TEST(MonthGrid, WeekdaysOfKnownDates) {
  EXPECT_EQ(core::weekdayOf({1970, 1, 1}), Weekday::Thursday);
  EXPECT_EQ(core::weekdayOf({1969, 12, 31}), Weekday::Wednesday);
  EXPECT_EQ(core::weekdayOf({2000, 2, 29}), Weekday::Tuesday);
  EXPECT_EQ(core::weekdayOf({2026, 12, 12}), Weekday::Saturday);
  EXPECT_EQ(core::weekdayOf({1601, 1, 1}), Weekday::Monday);
}

}  // namespace
