// Enhanced metafiles: the frame size from the header, and what GDI gets: the records up to the
// end record, each one checked (Wine's GDI hangs on a record of size 0, and trusts the counts,
// indices and offsets inside records), under a header whose sizes are true.
#include <cstdlib>

#include "emf_records.h"
#include "readers.h"

namespace pictures {
namespace {

constexpr uint32_t kHeaderType = 1;
constexpr uint32_t kEofType = 14;
constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr size_t kMinHeaderSize = 88;
constexpr size_t kPixelFormatHeaderSize = 100;
constexpr size_t kBytesField = 48;
constexpr size_t kRecordsField = 52;
constexpr size_t kPaletteField = 68;
constexpr uint8_t kEofRecord[] = {14, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 20, 0, 0, 0};

// Frame sides go to GDI as ints and LONGs.
constexpr uint64_t kMaxFrameSide = 0x7FFFFFFF;

uint32_t checkedSide(uint64_t side, const char* unit) {
  if (side > kMaxFrameSide) {
    throw PictureError(PictureError::Kind::TooLarge,
                       "a metafile frame of " + std::to_string(side) + " " + unit + " a side");
  }
  return static_cast<uint32_t>(side);
}

uint64_t frameHundredthsMm(int32_t low, int32_t high) {
  return static_cast<uint64_t>(std::llabs(int64_t{high} - low));
}

// rclFrame is in 0.01 mm; the reference device gives pixels per millimetre. Under 2^32
// hundredths times under 2^31 pixels: the product fits 64 bits.
uint32_t frameToPixels(int32_t low, int32_t high, int32_t devicePixels, int32_t deviceMm) {
  const uint64_t hundredths = frameHundredthsMm(low, high);
  if (devicePixels <= 0 || deviceMm <= 0) {
    return checkedSide((hundredths * 96 + 1270) / 2540, "pixels");
  }
  const uint64_t mm100 = uint64_t(deviceMm) * 100;
  return checkedSide((hundredths * uint64_t(devicePixels) + mm100 / 2) / mm100, "pixels");
}

// The description and the pixel format the header points at lie inside it.
void checkHeader(const MetafileRecord& header) {
  const uint32_t descriptionChars = header.u32(60);
  if (descriptionChars != 0) header.span(header.u32(64), descriptionChars, 2, "a description");
  if (header.size() >= kPixelFormatHeaderSize && header.u32(88) != 0) {
    header.span(header.u32(92), header.u32(88), 1, "a pixel format");
  }
}

// The records up to the end record, one added when the file has none, with the header's byte,
// record and palette counts made true.
std::vector<uint8_t> walkRecords(ByteReader& in, const std::vector<uint8_t>& bytes,
                                 uint32_t handles) {
  uint32_t records = 0;
  uint32_t paletteEntries = 0;
  bool ended = false;
  while (!in.atEnd() && !ended) {
    const size_t start = in.position();
    const uint32_t type = in.u32le();
    const uint32_t size = in.u32le();
    if (size < 8 || size % 4 != 0) throwDamaged("metafile record of size " + std::to_string(size));
    if (size > in.remaining() + 8) throwDamaged("metafile record runs past the end");
    in.seek(start);
    const MetafileRecord record(in.take(size), type);
    if (start == 0) {
      checkHeader(record);
    } else {
      checkEmfRecord(record, handles);
    }
    ++records;
    ended = type == kEofType;
    if (ended) paletteEntries = record.u32(8);
  }
  std::vector<uint8_t> gdi(bytes.begin(),
                           bytes.begin() + static_cast<std::ptrdiff_t>(in.position()));
  if (!ended) {
    gdi.insert(gdi.end(), std::begin(kEofRecord), std::end(kEofRecord));
    ++records;
  }
  storeU32le(&gdi[kBytesField], static_cast<uint32_t>(gdi.size()));
  storeU32le(&gdi[kRecordsField], records);
  storeU32le(&gdi[kPaletteField], paletteEntries);
  return gdi;
}

}  // namespace

Metafile parseEmf(std::vector<uint8_t> bytes) {
  ByteReader in({bytes.data(), bytes.size()}, "EMF");
  if (in.u32le() != kHeaderType) throwDamaged("not an enhanced metafile");
  const uint32_t headerSize = in.u32le();
  in.skip(16);
  const int32_t left = in.i32le(), top = in.i32le(), right = in.i32le(), bottom = in.i32le();
  if (in.u32le() != kSignature || headerSize < kMinHeaderSize)
    throwDamaged("not an enhanced metafile");
  in.seek(56);
  const uint16_t handles = in.u16le();
  in.seek(72);
  const int32_t deviceWidth = in.i32le(), deviceHeight = in.i32le();
  const int32_t mmWidth = in.i32le(), mmHeight = in.i32le();

  Metafile metafile;
  metafile.format = Format::Emf;
  metafile.frame = {frameToPixels(left, right, deviceWidth, mmWidth),
                    frameToPixels(top, bottom, deviceHeight, mmHeight)};
  metafile.frameHundredthsMm = {checkedSide(frameHundredthsMm(left, right), "hundredths of a mm"),
                                checkedSide(frameHundredthsMm(top, bottom), "hundredths of a mm")};
  in.seek(0);
  metafile.bytes = walkRecords(in, bytes, handles);
  return metafile;
}

}  // namespace pictures
