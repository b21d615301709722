/*
 * Centres the preview with a floor at zero, and allows full screen only from a window smaller than
 * the screen on both axes.
 */
#include "core/preview_frame.h"

#include <algorithm>

namespace core {

int centredStart(int windowSize, int screenSize) {
  return std::max(0, (screenSize - windowSize) / 2);
}

bool previewGoesFullScreen(int width, int height, int screenWidth, int screenHeight) {
  return width < screenWidth && height < screenHeight;
}

}  // namespace core
