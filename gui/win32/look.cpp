#include "gui/win32/look.h"

#include <algorithm>

namespace win32 {
namespace {

HFONT makeFont(int height, int weight, const wchar_t* face = L"MS Sans Serif") {
  return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, face);
}

}  // namespace

HFONT interfaceFont() {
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

void paintBand(HDC dc, const RECT& area) {
  int height = area.bottom - area.top;
  for (int y = 0; y < height; ++y) {
    int shade = 200 - (190 * y) / (height > 1 ? height - 1 : 1);
    RECT row{area.left, area.top + y, area.right, area.top + y + 1};
    HBRUSH brush = CreateSolidBrush(RGB(shade, shade, shade + 4 > 255 ? 255 : shade + 4));
    FillRect(dc, &row, brush);
    DeleteObject(brush);
  }
}

// A dusk sky with the sun at the given percentages of the area and hills in front.
static void paintDusk(HDC dc, const RECT& area, int sunLeftPercent, int sunTopPercent,
                      int sunRadius) {
  int width = area.right - area.left, height = area.bottom - area.top;
  for (int y = 0; y < height; ++y) {
    RECT row{area.left, area.top + y, area.right, area.top + y + 1};
    int t = 255 * y / (height > 1 ? height - 1 : 1);
    HBRUSH brush = CreateSolidBrush(RGB(40 + t * 180 / 255, 50 + t * 80 / 255, 110 - t * 40 / 255));
    FillRect(dc, &row, brush);
    DeleteObject(brush);
  }
  HBRUSH sun = CreateSolidBrush(RGB(255, 226, 150));
  HPEN none = static_cast<HPEN>(GetStockObject(NULL_PEN));
  HGDIOBJ oldPen = SelectObject(dc, none);
  HGDIOBJ oldBrush = SelectObject(dc, sun);
  int r = std::max(3, sunRadius);
  int sunX = area.left + width * sunLeftPercent / 100,
      sunY = area.top + height * sunTopPercent / 100;
  Ellipse(dc, sunX - r, sunY - r, sunX + r, sunY + r);
  HBRUSH hills = CreateSolidBrush(RGB(30, 30, 52));
  SelectObject(dc, hills);
  Ellipse(dc, area.left - width / 3, area.top + height * 2 / 3, area.left + width * 2 / 3,
          area.bottom + height / 2);
  Ellipse(dc, area.left + width / 3, area.top + height * 7 / 10, area.right + width / 2,
          area.bottom + height / 2);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(sun);
  DeleteObject(hills);
}

void paintLogo(HDC dc, const RECT& area) {
  paintDusk(dc, area, 60, 60, (area.right - area.left) / 7);
}

// The sun stands right of the about window's texts, so they stay readable.
void paintArtwork(HDC dc, const RECT& area) {
  paintDusk(dc, area, 85, 45, (area.right - area.left) / 14);
}

void paintTitle(HDC dc, const RECT& area) {
  paintLogo(dc, area);
  static HFONT font =
      CreateFontW(-40, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT text{area.left, area.top + 60, area.right, area.top + 120};
  DrawTextW(dc, L"Varnok Wallpaper 2008", -1, &text, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  SelectObject(dc, old);
}

void paintSkinnedButton(const DRAWITEMSTRUCT& item, const std::wstring& caption) {
  HDC dc = item.hDC;
  RECT area = item.rcItem;
  bool pressed = (item.itemState & ODS_SELECTED) != 0;
  bool disabled = (item.itemState & ODS_DISABLED) != 0;
  int height = area.bottom - area.top;
  for (int y = 0; y < height; ++y) {
    int step = pressed ? height - 1 - y : y;
    int shade = 110 - (90 * step) / (height > 1 ? height - 1 : 1);
    RECT row{area.left, area.top + y, area.right, area.top + y + 1};
    HBRUSH brush = CreateSolidBrush(RGB(shade, shade, shade + 6));
    FillRect(dc, &row, brush);
    DeleteObject(brush);
  }
  HBRUSH frame = CreateSolidBrush(RGB(150, 150, 158));
  FrameRect(dc, &area, frame);
  DeleteObject(frame);
  HGDIOBJ old = SelectObject(dc, interfaceFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, disabled ? RGB(120, 120, 126) : RGB(255, 255, 255));
  RECT text = area;
  if (pressed) OffsetRect(&text, 1, 1);
  DrawTextW(dc, caption.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = area;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace win32
