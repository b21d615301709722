#pragma once
// Keeping a window where the user can reach it.

#include "core/full_screen.h"

namespace core {

// A window that lies wholly outside every monitor comes back inside the nearest monitor's work
// area, as close to where it was as fits; `onSomeMonitor` says whether it touches any. The
// size stays.
ScreenRect keptOnScreen(const ScreenRect& window, bool onSomeMonitor,
                        const ScreenRect& nearestArea);

}  // namespace core
