/*
 * Checks one enhanced-metafile record at a time, first against a table of minimum sizes and then
 * against the counts, offsets and object indices its type carries. checkEmfRecord demands the
 * type's minimum size through needs, so checkContents can read fixed fields by offset. Each
 * counted area is measured against the record through span or part, and each object index against
 * the handle count the caller passes. Types above 122 get no checks.
 */
#include "emf_records.h"

#include <array>

namespace pictures {
namespace {

// Object indices with this bit set name stock objects, not slots in the handle table.
constexpr uint32_t kStockObject = 0x80000000;
constexpr uint32_t kLastKnownType = 122;

// The smallest size of each record type, its fixed fields included; 0 for types not in use.
constexpr std::array<uint16_t, kLastKnownType + 1> kMinSize = {
    0,  88, 28,  28, 28,  28, 28,  32,  32,  16,   //   0
    16, 16, 16,  16, 20,  20, 12,  12,  12,  12,   //  10
    12, 12, 12,  32, 12,  12, 16,  16,  8,   24,   //  20
    24, 24, 24,  8,  12,  32, 36,  12,  28,  24,   //  30
    12, 28, 24,  24, 32,  40, 40,  40,  12,  16,   //  40
    20, 16, 8,   24, 16,  40, 28,  12,  12,  8,    //  50
    8,  8,  24,  24, 24,  8,  8,   12,  8,   0,    //  60
    12, 36, 44,  32, 32,  16, 100, 108, 128, 140,  //  70
    76, 80, 104, 76, 76,  28, 28,  28,  28,  28,   //  80
    32, 32, 28,  32, 32,  52, 40,  40,  12,  340,  //  90
    12, 12, 12,  28, 48,  16, 16,  0,   36,  8,    // 100
    20, 24, 20,  20, 108, 12, 108, 0,   36,  20,   // 110
    20, 24, 608};                                  // 120

enum Type : uint32_t {
  kHeader = 1,
  kPolyBezier = 2,
  kPolyLineTo = 6,
  kPolyPolyline = 7,
  kPolyPolygon = 8,
  kEof = 14,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrushIndirect = 39,
  kDeleteObject = 40,
  kSelectPalette = 48,
  kCreatePalette = 49,
  kSetPaletteEntries = 50,
  kResizePalette = 51,
  kPolyDraw = 56,
  kGdiComment = 70,
  kFillRgn = 71,
  kFrameRgn = 72,
  kInvertRgn = 73,
  kPaintRgn = 74,
  kExtSelectClipRgn = 75,
  kBitBlt = 76,
  kStretchBlt = 77,
  kMaskBlt = 78,
  kPlgBlt = 79,
  kSetDiBitsToDevice = 80,
  kStretchDiBits = 81,
  kExtCreateFontIndirectW = 82,
  kExtTextOutA = 83,
  kExtTextOutW = 84,
  kPolyBezier16 = 85,
  kPolyLineTo16 = 89,
  kPolyPolyline16 = 90,
  kPolyPolygon16 = 91,
  kPolyDraw16 = 92,
  kCreateMonoBrush = 93,
  kCreateDibPatternBrushPt = 94,
  kExtCreatePen = 95,
  kPolyTextOutA = 96,
  kPolyTextOutW = 97,
  kCreateColorSpace = 99,
  kSetColorSpace = 100,
  kDeleteColorSpace = 101,
  kGlsRecord = 102,
  kGlsBoundedRecord = 103,
  kDrawEscape = 105,
  kExtEscape = 106,
  kSmallTextOut = 108,
  kNamedEscape = 110,
  kSetIcmProfileA = 112,
  kSetIcmProfileW = 113,
  kAlphaBlend = 114,
  kTransparentBlt = 116,
  kGradientFill = 118,
  kSetLinkedUfis = 119,
  kColorMatchToTargetW = 121,
  kCreateColorSpaceW = 122,
};

// Index 0 and any index at or past the handle count are refused; the stock bit passes only where a
// record may name a stock object.
void checkIndex(const MetafileRecord& r, size_t at, uint32_t handles, bool stockAllowed) {
  const uint32_t index = r.u32(at);
  if (stockAllowed && (index & kStockObject) != 0) return;
  if (index == 0 || index >= handles) {
    r.refuse("object " + std::to_string(index) + " of a table of " + std::to_string(handles));
  }
}

// The count sits at 24, after the bounds rectangle, and points start at 28. span returns where
// they end, which is where PolyDraw's one-byte types follow. Example: 3 points of 8 bytes span
// 28..52, and their types 52..55.
void checkPoints(const MetafileRecord& r, uint64_t pointSize, bool withTypes) {
  const uint32_t count = r.u32(24);
  const uint64_t end = r.span(28, count, pointSize, "points");
  if (withTypes) r.span(end, count, 1, "point types");
}

// The counts' span is checked before the loop reads them, so those reads stay in the record. Their
// sum must equal the point count. Example: counts 3 and 4 need 7 points, found from 40.
void checkPolyPoints(const MetafileRecord& r, uint64_t pointSize) {
  const uint32_t polygons = r.u32(24);
  const uint32_t points = r.u32(28);
  r.span(32, polygons, 4, "polygon counts");
  uint64_t total = 0;
  for (uint32_t i = 0; i < polygons; ++i) total += r.u32(32 + size_t{i} * 4);
  if (total != points) r.refuse("polygon counts that do not add up to its points");
  r.span(32 + uint64_t{polygons} * 4, points, pointSize, "points");
}

// RGNDATA: a 32-byte header whose rectangle count must fit the data.
void checkRegion(const MetafileRecord& r, size_t sizeAt, size_t dataAt) {
  const uint32_t bytes = r.u32(sizeAt);
  if (bytes == 0) return;
  const MetafileRecord region(r.part(dataAt, bytes, "region data"), r.type());
  region.span(32, region.u32(8), 16, "region rectangles");
}

enum class Bitmap { Required, Optional };

// A bitmap given by offset and size of its BITMAPINFO and of its bits. An optional one is
// absent when the header's offset is 0: a blit that only paints with the brush.
void checkBitmap(const MetafileRecord& r, size_t fieldsAt, uint32_t usage, Bitmap bitmap,
                 uint32_t lines = 0) {
  const uint32_t infoAt = r.u32(fieldsAt), infoSize = r.u32(fieldsAt + 4);
  const uint32_t bitsAt = r.u32(fieldsAt + 8), bitsSize = r.u32(fieldsAt + 12);
  if (infoAt == 0 && bitmap == Bitmap::Optional) return;
  const ByteView info = r.part(infoAt, infoSize, "a bitmap header");
  const ByteView bits = r.part(bitsAt, bitsSize, "bitmap bits");
  checkDib(r, info, &bits, usage, lines);
}

// A pen brushed with a pattern carries its bitmap, a DIB pattern with its colour usage where
// other pens keep their colour.
void checkPen(const MetafileRecord& r) {
  constexpr uint32_t kPatternStyle = 3, kDibPatternStyle = 5, kDibPatternPtStyle = 6;
  const uint32_t style = r.u32(36);
  const bool dib = style == kDibPatternStyle || style == kDibPatternPtStyle;
  checkBitmap(r, 12, dib ? r.u32(40) : 0,
              dib || style == kPatternStyle ? Bitmap::Required : Bitmap::Optional);
  r.span(52, r.u32(48), 4, "pen style entries");
}

// EMRTEXT at 'at': reference point, count, string offset, options, clip box, offset of the
// character advances (x, or x and y with ETO_PDY).
void checkText(const MetafileRecord& r, size_t at, uint64_t charSize) {
  constexpr uint32_t kEtoPdy = 0x2000;
  const uint32_t chars = r.u32(at + 8);
  r.span(r.u32(at + 12), chars, charSize, "text");
  const uint32_t advancesAt = r.u32(at + 36);
  if (advancesAt != 0) {
    r.span(advancesAt, chars, r.u32(at + 16) & kEtoPdy ? 8 : 4, "character advances");
  }
}

// The text starts at 36, or at 52 when the 16-byte clip rectangle is present; small chars take 1
// byte each, others 2.
void checkSmallText(const MetafileRecord& r) {
  constexpr uint32_t kEtoNoRect = 0x100, kEtoSmallChars = 0x200;
  const uint32_t chars = r.u32(16);
  const uint32_t options = r.u32(20);
  r.span(options & kEtoNoRect ? 36 : 52, chars, options & kEtoSmallChars ? 1 : 2, "text");
}

// Vertices, then triangles of three or rectangles of two vertex indices.
void checkGradient(const MetafileRecord& r) {
  const uint32_t vertices = r.u32(24), shapes = r.u32(28), mode = r.u32(32);
  if (mode > 2) r.refuse("an unknown gradient mode");
  const uint64_t corners = mode == 2 ? 3 : 2;
  const uint64_t shapesAt = r.span(36, vertices, 16, "gradient vertices");
  r.span(shapesAt, shapes, corners * 4, "gradient shapes");
  for (uint64_t i = 0; i < uint64_t{shapes} * corners; ++i) {
    if (r.u32(static_cast<size_t>(shapesAt + i * 4)) >= vertices) {
      r.refuse("a gradient vertex past its vertices");
    }
  }
}

void checkContents(const MetafileRecord& r, uint32_t handles) {
  const uint32_t type = r.type();
  // Types 2 to 6 share one layout with 8-byte points, and types 85 to 89 use the same layout with
  // 4-byte points.
  if (type >= kPolyBezier && type <= kPolyLineTo) return checkPoints(r, 8, false);
  if (type >= kPolyBezier16 && type <= kPolyLineTo16) return checkPoints(r, 4, false);
  switch (type) {
    case kHeader:
      r.refuse("a second header");
    case kPolyPolyline:
    case kPolyPolygon:
      return checkPolyPoints(r, 8);
    case kPolyPolyline16:
    case kPolyPolygon16:
      return checkPolyPoints(r, 4);
    case kPolyDraw:
      return checkPoints(r, 8, true);
    case kPolyDraw16:
      return checkPoints(r, 4, true);
    case kEof:
      // The end record's palette count is at 8 and its offset at 12.
      if (r.u32(8) != 0) r.span(r.u32(12), r.u32(8), 4, "palette entries");
      return;
    case kSelectObject:
    case kDeleteObject:
    case kSelectPalette:
    case kSetColorSpace:
    case kDeleteColorSpace:
      // Selecting or deleting may name a stock object; creating needs a table slot.
      return checkIndex(r, 8, handles, true);
    case kCreatePen:
    case kCreateBrushIndirect:
    case kExtCreateFontIndirectW:
    case kResizePalette:
    case kCreateColorSpace:
    case kCreateColorSpaceW:
      return checkIndex(r, 8, handles, false);
    case kCreatePalette:
      checkIndex(r, 8, handles, false);
      // The entry count is 16 bits wide at 14, with entries from 16.
      r.span(16, r.u16(14), 4, "palette entries");
      return;
    case kSetPaletteEntries:
      checkIndex(r, 8, handles, false);
      r.span(20, r.u32(16), 4, "palette entries");
      return;
    case kCreateMonoBrush:
    case kCreateDibPatternBrushPt:
      checkIndex(r, 8, handles, false);
      return checkBitmap(r, 16, r.u32(12), Bitmap::Required);
    case kExtCreatePen:
      checkIndex(r, 8, handles, false);
      return checkPen(r);
    case kFillRgn:
    case kFrameRgn:
      checkIndex(r, 28, handles, true);
      // FrameRgn carries 8 more bytes of stroke size, so its region data starts at 40, not 32.
      return checkRegion(r, 24, type == kFillRgn ? 32 : 40);
    case kInvertRgn:
    case kPaintRgn:
      return checkRegion(r, 24, 28);
    case kExtSelectClipRgn:
      return checkRegion(r, 8, 16);
    case kBitBlt:
    case kStretchBlt:
    case kAlphaBlend:
    case kTransparentBlt:
      return checkBitmap(r, 84, r.u32(80), Bitmap::Optional);
    case kMaskBlt:
      checkBitmap(r, 84, r.u32(80), Bitmap::Optional);
      return checkBitmap(r, 112, r.u32(108), Bitmap::Optional);
    case kPlgBlt:
      checkBitmap(r, 96, r.u32(92), Bitmap::Optional);
      return checkBitmap(r, 124, r.u32(120), Bitmap::Optional);
    case kSetDiBitsToDevice:
      return checkBitmap(r, 48, r.u32(64), Bitmap::Required, r.u32(72));
    case kStretchDiBits:
      return checkBitmap(r, 48, r.u32(64), Bitmap::Required);
    case kExtTextOutA:
    case kExtTextOutW:
      return checkText(r, 36, type == kExtTextOutW ? 2 : 1);
    case kPolyTextOutA:
    case kPolyTextOutW: {
      // The 40-byte EMRTEXTs from 40 are span-checked before checkText reads each one.
      const uint32_t strings = r.u32(36);
      r.span(40, strings, 40, "texts");
      for (uint32_t i = 0; i < strings; ++i) {
        checkText(r, 40 + size_t{i} * 40, type == kPolyTextOutW ? 2 : 1);
      }
      return;
    }
    case kSmallTextOut:
      return checkSmallText(r);
    case kGradientFill:
      return checkGradient(r);
    case kGdiComment:
    case kGlsRecord:
      r.span(12, r.u32(8), 1, "data");
      return;
    case kGlsBoundedRecord:
      r.span(28, r.u32(24), 1, "data");
      return;
    case kDrawEscape:
    case kExtEscape:
      r.span(16, r.u32(12), 1, "escape data");
      return;
    case kNamedEscape:
      // The two lengths are added in 64 bits, so their sum cannot wrap.
      r.span(20, uint64_t{r.u32(12)} + r.u32(16), 1, "escape data");
      return;
    case kSetIcmProfileA:
    case kSetIcmProfileW:
      r.span(20, uint64_t{r.u32(12)} + r.u32(16), 1, "profile data");
      return;
    case kColorMatchToTargetW:
      r.span(24, uint64_t{r.u32(16)} + r.u32(20), 1, "profile data");
      return;
    case kSetLinkedUfis:
      r.span(12, r.u32(8), 8, "linked fonts");
      return;
    default:
      return;
  }
}

}  // namespace

// needs runs first, so checkContents may read any fixed field the size table covers.
void checkEmfRecord(const MetafileRecord& record, uint32_t handles) {
  if (record.type() > kLastKnownType) return;
  record.needs(kMinSize[record.type()]);
  checkContents(record, handles);
}

}  // namespace pictures
