/*
 * Writes a time of day as text, following the locale's hour style, separator and 12-hour markers.
 */
#include "core/time_text.h"

namespace core {
namespace {

std::string twoDigits(int value) {
  // Tens then units: 7 gives "07", 45 gives "45".
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

std::string longTimeText(const TimeFormat& format, const TimeOfDay& time) {
  int hour = time.hour;
  // Hours 0 and 12 both show as 12, and 13 as 1.
  if (format.twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
  std::string text = format.leadingZero ? twoDigits(hour) : std::to_string(hour);
  text += format.separator + twoDigits(time.minute) + format.separator + twoDigits(time.second);
  if (!format.twelveHour) return text;
  // The marker follows the 24-hour value, so 12:30 takes the afternoon marker.
  const std::string& marker = time.hour < 12 ? format.morning : format.afternoon;
  if (marker.empty()) return text;
  return format.markerFirst ? marker + " " + text : text + " " + marker;
}

}  // namespace core
