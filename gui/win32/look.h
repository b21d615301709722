#pragma once
// The program's dark look: fonts and brushes made once and kept for the whole run.

#include <windows.h>

#include <string>

#include "core/scroll_bar.h"

namespace win32 {

constexpr COLORREF kListColor = RGB(228, 233, 240);  // list box, spin edit and hints
constexpr COLORREF kPanelColor = RGB(38, 38, 40);

HFONT interfaceFont();  // "MS Sans Serif", 8 pt
HFONT largeFont();      // the spin edit's 13-pixel font
HFONT whiteBoldFont();  // the white counters on the panels
HFONT aboutFont();      // the about window's 16-pixel bold Arial
HBRUSH listBrush();
HBRUSH panelBrush();
// The area in one colour, with a brush made for it and dropped after.
void fillSolid(HDC dc, const RECT& area, COLORREF colour);

// A push button of the main window: the glossy band, a light frame and its caption in white,
// centred on one line; pressed, the band turns upside down.
void paintSkinnedButton(const DRAWITEMSTRUCT& item, const std::wstring& caption);

// A skinned list's scroll bar over the area: a dark track, arrows and thumb glossy and framed
// like the buttons; the pressed part turns upside down.
void paintScrollBar(HDC dc, const RECT& area, const core::ScrollBarLayout& layout,
                    core::ScrollPart pressed);

// The program's pictures, stretched over the area: the glossy header band (light grey at the
// top to near black at the bottom), the logo (a landscape at dusk), the about window's artwork
// (the same landscape wide), and the splash's title picture (the artwork under the program's
// name).
void paintBand(HDC dc, const RECT& area);
void paintLogo(HDC dc, const RECT& area);
void paintArtwork(HDC dc, const RECT& area);
void paintTitle(HDC dc, const RECT& area);

}  // namespace win32
