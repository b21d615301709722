#pragma once
// The desktop calendar's eight colour settings, CALENDAR/Color1 to Color8, in their numbering.

#include <array>
#include <string_view>

namespace core {

// What each numbered colour paints.
enum class CalendarColor {
  TitleBackground = 1,
  TitleText,
  MonthBackground,
  ShownDays,
  NeighbourDays,
  WeekendBackground,
  TimeBackground,
  TimeText,
};

constexpr int kCalendarColorCount = 8;

// The stored text's default for Color1 to Color8, index 0 for Color1.
constexpr std::array<std::string_view, kCalendarColorCount> kCalendarColorDefaults = {
    "clGradientActiveCaption",
    "clWhite",
    "clFuchsia",
    "clWhite",
    "clFuchsia",
    "clGray",
    "clFuchsia",
    "clWhite"};

}  // namespace core
