// One metafile record as GDI's player reads it: fixed fields at byte offsets, and parts (points,
// text, bitmaps, regions) that must lie inside the record. Every check failure is a damaged
// picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "bytes.h"

namespace pictures {

class MetafileRecord {
 public:
  MetafileRecord(ByteView bytes, uint32_t type) : bytes_(bytes), type_(type) {}

  uint32_t type() const { return type_; }
  size_t size() const { return bytes_.size; }

  // Fields the record must hold; a record too short for them is refused.
  uint16_t u16(size_t at) const;
  uint32_t u32(size_t at) const;
  void needs(size_t bytes) const;

  // count items of itemSize bytes from 'at' on must lie inside the record; returns their end.
  uint64_t span(uint64_t at, uint64_t count, uint64_t itemSize, const char* what) const;
  ByteView part(uint64_t at, uint64_t bytes, const char* what) const;

  [[noreturn]] void refuse(const std::string& what) const;

 private:
  ByteView bytes_;
  uint32_t type_;
};

// A device-independent bitmap inside a record: its BITMAPINFO in 'info', its rows in 'bits'
// (the rest of 'info' after the colour table when bits is left empty, as in a packed DIB).
// Refused unless the colour table and 'lines' rows (all when 0) fit. usage is DIB_RGB_COLORS
// (0) or DIB_PAL_COLORS (1, 16-bit indices for a colour table).
void checkDib(const MetafileRecord& record, ByteView info, const ByteView* bits, uint32_t usage,
              uint32_t lines = 0);

}  // namespace pictures
