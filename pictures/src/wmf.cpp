// Windows metafiles, placeable (with the Aldus header) and plain: the frame size, and what GDI
// gets: the records up to the end record, each one checked, under a header whose sizes are true.
#include <algorithm>
#include <cstdlib>

#include "readers.h"
#include "wmf_records.h"

namespace pictures {
namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableSize = 22;
constexpr size_t kSizeField = 6;      // the metafile's size in words
constexpr size_t kLargestField = 12;  // its largest record in words
constexpr uint16_t kEofFunction = 0x0000;
constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint8_t kEofRecord[] = {3, 0, 0, 0, 0, 0};
constexpr uint32_t kScreenDpi = 96;
constexpr uint32_t kHundredthsMmPerInch = 2540;

// A 16-bit extent at any units per inch stays far below 2^31 in pixels and in 0.01 mm.
uint32_t convert(uint32_t units, uint32_t unitsPerInch, uint32_t perInch) {
  return static_cast<uint32_t>((uint64_t{units} * perInch + unitsPerInch / 2) / unitsPerInch);
}

// The frame in pixels and in 0.01 mm of an extent in units of unitsPerInch.
void setFrame(Metafile& metafile, Size extent, uint32_t unitsPerInch) {
  metafile.frame = {convert(extent.width, unitsPerInch, kScreenDpi),
                    convert(extent.height, unitsPerInch, kScreenDpi)};
  metafile.frameHundredthsMm = {convert(extent.width, unitsPerInch, kHundredthsMmPerInch),
                                convert(extent.height, unitsPerInch, kHundredthsMmPerInch)};
}

struct Records {
  Size extent;  // of the first SetWindowExt record, which sizes a plain metafile; or 0 x 0
  size_t end = 0;
  bool ended = false;  // by an end record
  uint32_t largest = 0;
};

Records walkRecords(ByteReader& in) {
  const uint16_t type = in.u16le();
  const uint16_t headerWords = in.u16le();
  if ((type != 1 && type != 2) || headerWords != 9) throwDamaged("not a Windows metafile");
  in.skip(6);
  WmfRecordCheck check(in.u16le());
  in.skip(6);
  Records records;
  records.end = in.position();
  bool extentSeen = false;
  while (!in.atEnd()) {
    const size_t start = in.position();
    const uint32_t words = in.u32le();
    const uint16_t function = in.u16le();
    if (words < 3) throwDamaged("metafile record of size " + std::to_string(words));
    if (uint64_t{words} * 2 > in.remaining() + 6) throwDamaged("metafile record runs past the end");
    in.seek(start);
    const MetafileRecord record(in.take(size_t{words} * 2), function);
    records.largest = std::max(records.largest, words);
    records.end = in.position();
    if (function == kEofFunction) {
      records.ended = true;
      break;
    }
    check.check(record);
    if (function == kSetWindowExt && !extentSeen) {
      const auto height = static_cast<int16_t>(record.u16(6));
      const auto width = static_cast<int16_t>(record.u16(8));
      records.extent = {static_cast<uint32_t>(std::abs(width)),
                        static_cast<uint32_t>(std::abs(height))};
      extentSeen = true;
    }
  }
  return records;
}

// The header and records up to the end record, one added when the file has none.
std::vector<uint8_t> forGdi(const std::vector<uint8_t>& bytes, size_t start, Records records) {
  std::vector<uint8_t> gdi(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                           bytes.begin() + static_cast<std::ptrdiff_t>(records.end));
  if (!records.ended) {
    gdi.insert(gdi.end(), std::begin(kEofRecord), std::end(kEofRecord));
    records.largest = std::max<uint32_t>(records.largest, 3);
  }
  storeU32le(&gdi[kSizeField], static_cast<uint32_t>(gdi.size() / 2));
  storeU32le(&gdi[kLargestField], records.largest);
  return gdi;
}

}  // namespace

Metafile parseWmf(std::vector<uint8_t> bytes) {
  ByteReader in({bytes.data(), bytes.size()}, "WMF");
  Metafile metafile;
  metafile.format = Format::Wmf;
  size_t start = 0;
  if (bytes.size() >= 4 && in.u32le() == kPlaceableKey) {
    in.skip(2);
    const int16_t left = in.i16le(), top = in.i16le(), right = in.i16le(), bottom = in.i16le();
    const uint16_t unitsPerInch = in.u16le();
    if (unitsPerInch == 0) throwDamaged("placeable metafile without units per inch");
    setFrame(metafile,
             {static_cast<uint32_t>(std::abs(right - left)),
              static_cast<uint32_t>(std::abs(bottom - top))},
             unitsPerInch);
    start = kPlaceableSize;
  }
  in.seek(start);
  const Records records = walkRecords(in);
  if (start == 0) setFrame(metafile, records.extent, kScreenDpi);
  metafile.bytes = forGdi(bytes, start, records);
  return metafile;
}

}  // namespace pictures
