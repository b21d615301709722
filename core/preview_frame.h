#pragma once
// Where the preview window goes: its windowed size and place, and when a double click makes it
// full screen.

namespace core {

constexpr int kPreviewWidth = 800;
constexpr int kPreviewHeight = 600;

// The start, on one axis, of a window centred on the screen. A window larger than the screen
// starts at 0, so its title bar stays where the mouse can reach it.
int centredStart(int windowSize, int screenSize);

// Full screen only from a window narrower and lower than the screen; from any other size a
// double click brings the windowed form back.
bool previewGoesFullScreen(int width, int height, int screenWidth, int screenHeight);

}  // namespace core
