#include "core/screen_place.h"

#include <algorithm>

namespace core {
namespace {

// The start of a span of `length` moved into [low, high), the low end first when it is too long.
int clampSpan(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}

}  // namespace

ScreenRect keptOnScreen(const ScreenRect& window, bool onSomeMonitor,
                        const ScreenRect& nearestArea) {
  if (onSomeMonitor) return window;
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  const int left = clampSpan(window.left, width, nearestArea.left, nearestArea.right);
  const int top = clampSpan(window.top, height, nearestArea.top, nearestArea.bottom);
  return {left, top, left + width, top + height};
}

}  // namespace core
