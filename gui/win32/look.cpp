/*
 * Builds the program's dark look in GDI. Each font and brush getter creates its object on the
 * first call and returns that same handle afterwards. The picture painters decode a named JPEG
 * resource once, cache it by name and stretch it over the given area; when no picture decodes,
 * they paint the panel colour instead. Buttons and scroll-bar parts share one glossy band, drawn a
 * row at a time and then framed, and a pressed part gets the band upside down.
 */
#include "gui/win32/look.h"

#include <map>
#include <string>

#include "pictures/decode.h"

namespace win32 {
namespace {

constexpr COLORREF kTrackColor = RGB(22, 22, 24);
constexpr COLORREF kFrameColor = RGB(150, 150, 158);

// A negative height asks GDI for that character height in pixels rather than cell height; width 0
// lets GDI pick the width from the aspect ratio.
HFONT makeFont(int height, int weight, const wchar_t* face = L"MS Sans Serif") {
  return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, face);
}

// One of the program's pictures, decoded once from its JPEG resource; empty in a program that
// has none (the test helpers).
const pictures::Picture& programPicture(const wchar_t* name) {
  // Keyed by resource name. The entry is made before decoding, so a name whose resource is missing
  // or fails to load stays an empty picture and is not looked up again.
  static std::map<std::wstring, pictures::Picture> decoded;
  auto found = decoded.find(name);
  if (found != decoded.end()) return found->second;
  pictures::Picture& picture = decoded[name];
  // Looks in the executable's own module under the custom type JPEG. Each step yields null on
  // failure, and the later steps are skipped.
  HRSRC resource = FindResourceW(nullptr, name, L"JPEG");
  HGLOBAL loaded = resource ? LoadResource(nullptr, resource) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (bytes) {
    picture =
        pictures::decodePicture(pictures::Format::Jpeg, static_cast<const std::uint8_t*>(bytes),
                                SizeofResource(nullptr, resource));
  }
  return picture;
}

void paintProgramPicture(HDC dc, const RECT& area, const wchar_t* name) {
  const pictures::Picture& picture = programPicture(name);
  // An empty picture paints the panel colour instead, so the window still looks dark without the
  // resources.
  if (picture.bgra.empty()) {
    FillRect(dc, &area, panelBrush());
    return;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = static_cast<LONG>(picture.size.width);
  // A negative height marks the rows as top-down, matching the order of the decoded bgra rows.
  info.bmiHeader.biHeight = -static_cast<LONG>(picture.size.height);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetStretchBltMode(dc, HALFTONE);
  StretchDIBits(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, 0, 0,
                static_cast<int>(picture.size.width), static_cast<int>(picture.size.height),
                picture.bgra.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

// The buttons' glossy band, light at the top to near black at the bottom, in a light frame.
void paintGlossyFrame(HDC dc, const RECT& area, bool upsideDown) {
  const int height = area.bottom - area.top;
  for (int y = 0; y < height; ++y) {
    const int step = upsideDown ? height - 1 - y : y;
    // Shade runs from 110 at the first row to 20 at the last; with 21 rows, step 20 gives 110 -
    // 90*20/20 = 20. The divisor stays at least 1 for a one-row area, and blue is 6 above red and
    // green.
    const int shade = 110 - (90 * step) / (height > 1 ? height - 1 : 1);
    fillSolid(dc, {area.left, area.top + y, area.right, area.top + y + 1},
              RGB(shade, shade, shade + 6));
  }
  // The frame brush is made and deleted on each call, as fillSolid does.
  HBRUSH frame = CreateSolidBrush(kFrameColor);
  FrameRect(dc, &area, frame);
  DeleteObject(frame);
}

// A small white triangle in the middle of an arrow button, pointing up or down.
void paintArrowHead(HDC dc, const RECT& area, bool pointsUp) {
  constexpr int kRows = 4;
  const int middle = (area.left + area.right) / 2;
  // Centres the four rows vertically: in a 0..16 area they are rows 6 to 9. Row widths are 1, 3, 5
  // and 7 pixels, widest at the bottom when the arrow points up.
  const int top = (area.top + area.bottom - kRows) / 2;
  for (int row = 0; row < kRows; ++row) {
    const int half = pointsUp ? row : kRows - 1 - row;
    fillSolid(dc, {middle - half, top + row, middle + half + 1, top + row + 1}, RGB(255, 255, 255));
  }
}

}  // namespace

void fillSolid(HDC dc, const RECT& area, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

HFONT interfaceFont() {
  // Created on the first call and kept for the run; every caller shares this handle, so none may
  // delete it.
  static HFONT font = makeFont(-11, FW_NORMAL);
  return font;
}

HFONT largeFont() {
  static HFONT font = makeFont(-13, FW_NORMAL);
  return font;
}

HFONT whiteBoldFont() {
  static HFONT font = makeFont(-16, FW_BOLD);
  return font;
}

HFONT aboutFont() {
  static HFONT font = makeFont(-16, FW_BOLD, L"Arial");
  return font;
}

HBRUSH listBrush() {
  static HBRUSH brush = CreateSolidBrush(kListColor);
  return brush;
}

HBRUSH panelBrush() {
  static HBRUSH brush = CreateSolidBrush(kPanelColor);
  return brush;
}

void paintBand(HDC dc, const RECT& area) { paintProgramPicture(dc, area, L"BANDJPEG"); }

void paintLogo(HDC dc, const RECT& area) { paintProgramPicture(dc, area, L"LOGOJPEG"); }

void paintArtwork(HDC dc, const RECT& area) { paintProgramPicture(dc, area, L"ABOUTJPEG"); }

void paintTitle(HDC dc, const RECT& area) {
  paintArtwork(dc, area);
  // Made once, antialiased, and kept for the run; the dc's previous font is selected back after
  // drawing.
  static HFONT font =
      CreateFontW(-40, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  // The name is centred both ways in a band 60 to 120 pixels below the area's top.
  RECT text{area.left, area.top + 60, area.right, area.top + 120};
  DrawTextW(dc, L"Varnok Wallpaper 2008", -1, &text, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  SelectObject(dc, old);
}

void paintSkinnedButton(const DRAWITEMSTRUCT& item, const std::wstring& caption) {
  HDC dc = item.hDC;
  RECT area = item.rcItem;
  bool pressed = (item.itemState & ODS_SELECTED) != 0;
  bool disabled = (item.itemState & ODS_DISABLED) != 0;
  paintGlossyFrame(dc, area, pressed);
  HGDIOBJ old = SelectObject(dc, interfaceFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, disabled ? RGB(120, 120, 126) : RGB(255, 255, 255));
  RECT text = area;
  // A pressed button shifts its caption one pixel right and down so it looks pushed in.
  if (pressed) OffsetRect(&text, 1, 1);
  DrawTextW(dc, caption.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = area;
    // The focus rectangle sits 3 pixels inside the frame so it does not cover the border.
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

void paintScrollBar(HDC dc, const RECT& area, const core::ScrollBarLayout& layout,
                    core::ScrollPart pressed) {
  fillSolid(dc, area, kTrackColor);
  // Both arrow boxes are layout.arrow pixels tall, at the two ends of the track; thumbTop is
  // measured from the area's top.
  const RECT up{area.left, area.top, area.right, area.top + layout.arrow};
  const RECT down{area.left, area.bottom - layout.arrow, area.right, area.bottom};
  paintGlossyFrame(dc, up, pressed == core::ScrollPart::LineUp);
  paintGlossyFrame(dc, down, pressed == core::ScrollPart::LineDown);
  paintArrowHead(dc, up, true);
  paintArrowHead(dc, down, false);
  // A thumb height of zero or less paints no thumb, leaving the bare track between the arrows.
  if (layout.thumbHeight > 0) {
    const RECT thumb{area.left, area.top + layout.thumbTop, area.right,
                     area.top + layout.thumbTop + layout.thumbHeight};
    paintGlossyFrame(dc, thumb, pressed == core::ScrollPart::Thumb);
  }
}

}  // namespace win32
