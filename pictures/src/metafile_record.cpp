/*
 * Implements the bounds checks of MetafileRecord and the bitmap check built on them. The u16 and
 * u32 reads are little-endian and refuse a field past the record's end. span and part check that a
 * run of items lies inside the record. checkDib reads a bitmap header through a second
 * MetafileRecord laid over the info bytes, sizes its masks and colour table, then compares the row
 * bytes the header implies with the bytes that hold them. Every refusal ends in throwDamaged with
 * the record type in the message.
 */
#include "metafile_record.h"

namespace pictures {

void MetafileRecord::refuse(const std::string& what) const {
  throwDamaged("metafile record " + std::to_string(type_) + " with " + what);
}

void MetafileRecord::needs(size_t bytes) const {
  // bytes is an end offset, not a length: u32(8) asks for 12 bytes and is refused on an 11-byte
  // record.
  if (bytes > bytes_.size) refuse("fields past its end");
}

uint16_t MetafileRecord::u16(size_t at) const {
  needs(at + 2);
  // Little-endian: the bytes 0x34 0x12 give 0x1234.
  return static_cast<uint16_t>(bytes_.data[at] | bytes_.data[at + 1] << 8);
}

uint32_t MetafileRecord::u32(size_t at) const {
  needs(at + 4);
  const uint8_t* p = bytes_.data + at;
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint64_t MetafileRecord::span(uint64_t at, uint64_t count, uint64_t itemSize,
                              const char* what) const {
  // Counts come from fields of at most 32 bits and item sizes are small: no overflow.
  const uint64_t bytes = count * itemSize;
  // at is tested first so that the subtraction cannot wrap. With a 100-byte record, at 96, count 2
  // and item size 4, the 8 bytes exceed the 4 that are left, so the record is refused.
  if (at > bytes_.size || bytes > bytes_.size - at) refuse(std::string(what) + " past its end");
  return at + bytes;
}

ByteView MetafileRecord::part(uint64_t at, uint64_t bytes, const char* what) const {
  // With item size 1, span proves at + bytes lies within the record, so the size_t cast keeps
  // every bit.
  span(at, bytes, 1, what);
  return {bytes_.data + at, static_cast<size_t>(bytes)};
}

namespace {

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
enum : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

struct DibHeader {
  uint32_t headerSize = 0;
  uint64_t width = 0;
  uint64_t height = 0;
  uint32_t bitCount = 0;
  uint32_t compression = kRgb;
  uint32_t imageSize = 0;
  uint32_t colorsUsed = 0;
};

DibHeader readDibHeader(const MetafileRecord& record, ByteView info) {
  if (info.size < 4) record.refuse("a bitmap header past its end");
  // Field reads through header are bounded by the info bytes rather than by the whole record,
  // while refusals still name the record's type.
  const MetafileRecord header(info, record.type());
  DibHeader h;
  h.headerSize = header.u32(0);
  // A 12-byte core header has 16-bit sizes and no compression or colour count, so those keep their
  // defaults of kRgb and 0.
  if (h.headerSize == kCoreHeaderSize) {
    h.width = header.u16(4);
    h.height = header.u16(6);
    h.bitCount = header.u16(10);
    if (header.u16(8) != 1) record.refuse("a bitmap of several planes");
    return h;
  }
  if (h.headerSize < kInfoHeaderSize) record.refuse("a bitmap header of unknown size");
  // Headers longer than 40 bytes are read only through their first 40-byte fields, but all of
  // their declared size must be present.
  header.needs(h.headerSize);
  const auto width = static_cast<int32_t>(header.u32(4));
  const auto height = static_cast<int32_t>(header.u32(8));
  if (width < 0 || height == INT32_MIN) record.refuse("a bitmap of negative width");
  h.width = static_cast<uint64_t>(width);
  // A negative height marks rows stored top-down, so only its magnitude counts rows; widening to
  // int64_t keeps the negation from overflowing.
  h.height = static_cast<uint64_t>(height < 0 ? -int64_t{height} : height);
  if (header.u16(12) != 1) record.refuse("a bitmap of several planes");
  h.bitCount = header.u16(14);
  h.compression = header.u32(16);
  h.imageSize = header.u32(20);
  h.colorsUsed = header.u32(32);
  return h;
}

// Bytes of the header, its masks and its colour table.
uint64_t colourTableEnd(const MetafileRecord& record, const DibHeader& h, uint32_t usage) {
  // DIB_PAL_COLORS entries are 16-bit indices; core headers use 3-byte RGB triples, and the others
  // use 4-byte quads.
  const uint64_t entrySize = usage == 1 ? 2 : h.headerSize == kCoreHeaderSize ? 3 : 4;
  uint64_t entries = h.colorsUsed;
  if (h.bitCount <= 8) {
    // A count of 0 means the full table for the depth: 8 bits gives 256 entries.
    if (entries == 0) entries = uint64_t{1} << h.bitCount;
    if (entries > (uint64_t{1} << h.bitCount)) record.refuse("a colour table past its depth");
  }
  uint64_t masks = 0;
  // Masks follow only a 40-byte header; longer headers hold them among their own fields.
  if (h.headerSize == kInfoHeaderSize && h.compression == kBitFields) masks = 12;
  if (h.headerSize == kInfoHeaderSize && h.compression == kAlphaBitFields) masks = 16;
  // For example, a 40-byte header, 8 bits, colorsUsed 0 and usage 0 give 40 + 256 * 4 = 1064.
  return h.headerSize + masks + entries * entrySize;
}

uint64_t rowBytesNeeded(const MetafileRecord& record, const DibHeader& h, uint64_t lines) {
  switch (h.compression) {
    case kRgb:
    case kBitFields:
    case kAlphaBitFields:
      break;
    case kRle8:
    case kRle4:
      // GDI takes the runs' length from the header.
      if (h.imageSize == 0) record.refuse("RLE bitmap runs of no length");
      return h.imageSize;
    default:
      record.refuse("a bitmap compression GDI cannot draw on a screen");
  }
  const uint32_t bits = h.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    record.refuse("a bitmap of " + std::to_string(bits) + " bits per pixel");
  }
  // Rows are padded to whole 32-bit words: width 3 at 24 bits is 72 bits, which rounds up to 3
  // words, or 12 bytes.
  const uint64_t stride = (h.width * bits + 31) / 32 * 4;  // width < 2^31: no overflow
  if (stride != 0 && lines > UINT64_MAX / stride) record.refuse("a bitmap too large");
  return stride * lines;
}

}  // namespace

void checkDib(const MetafileRecord& record, ByteView info, const ByteView* bits, uint32_t usage,
              uint32_t lines) {
  if (usage > 1) record.refuse("an unknown colour usage");
  const DibHeader h = readDibHeader(record, info);
  if (h.width == 0 || h.height == 0) record.refuse("a bitmap of no pixels");
  const MetafileRecord infoPart(info, record.type());
  // The header and colour table must fit inside info itself, whether or not the rows lie
  // elsewhere.
  const uint64_t tableEnd = infoPart.span(0, colourTableEnd(record, h, usage), 1, "a colour table");
  const uint64_t rows = lines == 0 ? h.height : lines;
  if (lines > h.height) record.refuse("more bitmap lines than the bitmap has");
  const uint64_t needed = rowBytesNeeded(record, h, rows);
  // When bits is null, the rows follow the colour table inside info. span has already proved
  // tableEnd <= info.size, so the subtraction cannot wrap.
  const uint64_t available = bits ? bits->size : info.size - tableEnd;
  if (needed > available) record.refuse("bitmap rows past its end");
}

}  // namespace pictures
