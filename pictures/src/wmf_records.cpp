/*
 * Checks each Windows-metafile record's parameters against the record's own length before GDI
 * plays it. check() first requires the fixed fields listed in kFixedSizes. A per-function check
 * then bounds counted arrays, text, regions and bitmaps through MetafileRecord's span or part.
 * Last, it follows the object table: creates take the lowest free slot, and selects, uses and
 * deletes must name a slot inside the table.
 */
#include "wmf_records.h"

#include <algorithm>

namespace pictures {
namespace {

constexpr size_t kParams = 6;  // record size (32 bits) and function (16)

enum Function : uint16_t {
  kSetPalEntries = 0x0037,
  kCreatePalette = 0x00F7,
  kInvertRegion = 0x012A,
  kPaintRegion = 0x012B,
  kSelectClipRegion = 0x012C,
  kSelectObject = 0x012D,
  kDibCreatePatternBrush = 0x0142,
  kDeleteObject = 0x01F0,
  kCreatePatternBrush = 0x01F9,
  kFillRegion = 0x0228,
  kSelectPalette = 0x0234,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kCreateBrushIndirect = 0x02FC,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kFrameRegion = 0x0429,
  kAnimatePalette = 0x0436,
  kTextOut = 0x0521,
  kPolyPolygon = 0x0538,
  kEscape = 0x0626,
  kCreateRegion = 0x06FF,
  kBitBlt = 0x0922,
  kDibBitBlt = 0x0940,
  kExtTextOut = 0x0A32,
  kStretchBlt = 0x0B23,
  kDibStretchBlt = 0x0B41,
  kSetDibToDev = 0x0D33,
  kStretchDib = 0x0F43,
};

// Parameter words of the records GDI reads fixed fields from.
struct FixedSize {
  uint16_t function;
  uint16_t words;
};
constexpr FixedSize kFixedSizes[] = {
    {0x0102, 1}, {0x0103, 1}, {0x0104, 1}, {0x0105, 1}, {0x0106, 1}, {0x0107, 1}, {0x0108, 1},
    {0x0127, 1}, {0x012A, 1}, {0x012B, 1}, {0x012C, 1}, {0x012D, 1}, {0x012E, 1}, {0x0139, 1},
    {0x0149, 2}, {0x01F0, 1}, {0x0201, 2}, {0x0209, 2}, {0x020A, 2}, {0x020B, 2}, {0x020C, 2},
    {0x020D, 2}, {0x020E, 2}, {0x020F, 2}, {0x0211, 2}, {0x0213, 2}, {0x0214, 2}, {0x0220, 2},
    {0x0228, 2}, {0x0231, 2}, {0x0234, 1}, {0x02FA, 5}, {0x02FB, 9}, {0x02FC, 4}, {0x0410, 4},
    {0x0412, 4}, {0x0415, 4}, {0x0416, 4}, {0x0418, 4}, {0x0419, 4}, {0x041B, 4}, {0x041F, 4},
    {0x0429, 4}, {0x0548, 5}, {0x061C, 6}, {0x061D, 6}, {0x0817, 8}, {0x081A, 8}, {0x0830, 8}};

size_t fixedSize(uint16_t function) {
  for (const FixedSize& f : kFixedSizes) {
    // For example, 0x02FB with 9 words needs 6 + 18 = 24 bytes, exactly where checkFaceName's face
    // starts.
    if (f.function == function) return kParams + size_t{f.words} * 2;
  }
  return kParams;
}

// The blits come without a bitmap when they are just as long as their fixed fields.
bool hasBitmap(const MetafileRecord& r) { return r.size() != kParams + size_t{r.type() >> 8} * 2; }

// A packed DIB from 'at' to the end of the record.
void checkPackedDib(const MetafileRecord& r, size_t at, uint32_t usage, uint32_t lines = 0) {
  // needs(at) comes before the subtraction, so r.size() - at is taken only on a record at least at
  // bytes long.
  r.needs(at);
  checkDib(r, r.part(at, r.size() - at, "a bitmap"), nullptr, usage, lines);
}

// A device-dependent Bitmap16 at 'at' whose bits start at bitsAt.
void checkBitmap16(const MetafileRecord& r, size_t at, size_t bitsAt) {
  r.needs(at + 10);
  // The bits are rows times the planes in the low byte lines, each rowBytes long; 64-bit operands
  // keep the product from wrapping.
  const uint64_t rows = r.u16(at + 4);
  const uint64_t rowBytes = r.u16(at + 6);
  const uint64_t planes = r.u16(at + 8) & 0xFF;
  r.span(bitsAt, rows * planes, rowBytes, "bitmap bits");
}

void checkFaceName(const MetafileRecord& r) {
  constexpr size_t kFaceAt = kParams + 18, kFaceSize = 32;
  // A full 32-byte face needs no terminator; a cut-short one must hold a 0 byte within the record.
  // check() has already required 24 bytes, so the length below cannot wrap.
  if (r.size() >= kFaceAt + kFaceSize) return;
  const ByteView face = r.part(kFaceAt, r.size() - kFaceAt, "a face name");
  if (std::find(face.data, face.data + face.size, 0) == face.data + face.size) {
    r.refuse("a face name past its end");
  }
}

// Scans of a region: each a count of x coordinates, top, bottom, the coordinates, the count.
void checkRegionScans(const MetafileRecord& r) {
  // Scans start 22 bytes into the parameters. Each span returns the offset past its scan, 8 bytes
  // of counts and bounds plus two per coordinate, and that offset becomes the next scan's start.
  const uint16_t scans = r.u16(kParams + 10);
  size_t at = kParams + 22;
  for (uint16_t i = 0; i < scans; ++i) {
    const uint16_t coordinates = r.u16(at);
    at = static_cast<size_t>(r.span(at, 1, 8 + uint64_t{coordinates} * 2, "region scans"));
  }
}

void checkPolyPolygon(const MetafileRecord& r) {
  const uint16_t polygons = r.u16(kParams);
  // The counts are span-checked before the loop reads them. Their 64-bit total, at most 65535 *
  // 65535 points of four bytes each, is then checked from pointsAt.
  const uint64_t pointsAt = r.span(kParams + 2, polygons, 2, "polygon counts");
  uint64_t points = 0;
  for (uint16_t i = 0; i < polygons; ++i) points += r.u16(kParams + 2 + size_t{i} * 2);
  r.span(pointsAt, points, 4, "points");
}

void checkExtTextOut(const MetafileRecord& r) {
  constexpr uint16_t kEtoOpaque = 0x2, kEtoClipped = 0x4;
  const uint16_t chars = r.u16(kParams + 4);
  const uint16_t options = r.u16(kParams + 6);
  // An 8-byte rectangle precedes the text when either option is set, moving the text from kParams
  // + 8 to kParams + 16.
  r.span(options & (kEtoOpaque | kEtoClipped) ? kParams + 16 : kParams + 8, chars, 1, "text");
}

void checkContents(const MetafileRecord& r) {
  switch (r.type()) {
    case kPolygon:
    case kPolyline:
      r.span(kParams + 2, r.u16(kParams), 4, "points");
      return;
    case kPolyPolygon:
      return checkPolyPolygon(r);
    // For example, length 5 pads to 6, so 10 bytes are checked from kParams + 2.
    case kTextOut:
      // The string, padded to a word, then the place to write it.
      r.span(kParams + 2, ((r.u16(kParams) + 1u) & ~1u) + 4, 1, "text");
      return;
    case kExtTextOut:
      return checkExtTextOut(r);
    case kEscape:
      // A byte count at kParams + 2 sizes the data that follows it.
      r.span(kParams + 4, r.u16(kParams + 2), 1, "escape data");
      return;
    case kSetPalEntries:
    case kAnimatePalette:
    case kCreatePalette:
      r.span(kParams + 4, r.u16(kParams + 2), 4, "palette entries");
      return;
    case kCreateFontIndirect:
      return checkFaceName(r);
    case kCreateRegion:
      return checkRegionScans(r);
    case kCreatePatternBrush:
      return checkBitmap16(r, kParams, kParams + 32);
    case kDibCreatePatternBrush:
      return checkPackedDib(r, kParams + 4, r.u16(kParams + 2));
    case kBitBlt:
      // For example, kBitBlt, 0x0922, has 9 fixed words, or 24 bytes. A longer record carries a
      // Bitmap16 whose 10-byte header at kParams + 16 is followed by bits at kParams + 26.
      if (hasBitmap(r)) checkBitmap16(r, kParams + 16, kParams + 26);
      return;
    case kStretchBlt:
      if (hasBitmap(r)) checkBitmap16(r, kParams + 20, kParams + 30);
      return;
    case kDibBitBlt:
      // The DIB-carrying blits pass usage 0; only DibCreatePatternBrush, StretchDib and
      // SetDibToDev read usage from the record.
      if (hasBitmap(r)) checkPackedDib(r, kParams + 16, 0);
      return;
    case kDibStretchBlt:
      if (hasBitmap(r)) checkPackedDib(r, kParams + 20, 0);
      return;
    case kStretchDib:
      return checkPackedDib(r, kParams + 22, r.u16(kParams + 4));
    case kSetDibToDev:
      return checkPackedDib(r, kParams + 18, r.u16(kParams), r.u16(kParams + 2));
    default:
      return;
  }
}

bool createsObject(uint16_t function) {
  switch (function) {
    case kCreatePenIndirect:
    case kCreateFontIndirect:
    case kCreateBrushIndirect:
    case kCreatePalette:
    case kCreatePatternBrush:
    case kDibCreatePatternBrush:
    case kCreateRegion:
      return true;
    default:
      return false;
  }
}

}  // namespace

void WmfRecordCheck::check(const MetafileRecord& record) {
  const auto function = static_cast<uint16_t>(record.type());
  // Fixed fields come first, so the content checks and slot reads below find them inside the
  // record.
  record.needs(fixedSize(function));
  checkContents(record);
  if (createsObject(function)) return create(record);
  switch (function) {
    case kSelectObject:
    case kSelectPalette:
    case kSelectClipRegion:
    case kInvertRegion:
    case kPaintRegion:
      return use(record, kParams);
    case kDeleteObject:
      use(record, kParams);
      // use() has range-checked the slot, so the index is inside slots_. Freeing it lets a later
      // create reuse the lowest free slot.
      slots_[record.u16(kParams)] = false;
      return;
    case kFillRegion:
    case kFrameRegion:
      use(record, kParams);
      return use(record, kParams + 2);
    default:
      return;
  }
}

void WmfRecordCheck::create(const MetafileRecord& record) {
  // The first free slot found is the lowest one, as GDI fills its table.
  const auto free = std::find(slots_.begin(), slots_.end(), false);
  if (free == slots_.end()) {
    record.refuse("more objects than the header's " + std::to_string(slots_.size()));
  }
  *free = true;
}

void WmfRecordCheck::use(const MetafileRecord& record, size_t at) {
  const uint16_t slot = record.u16(at);
  if (slot >= slots_.size()) {
    record.refuse("object " + std::to_string(slot) + " of a table of " +
                  std::to_string(slots_.size()));
  }
}

}  // namespace pictures
