// The contents of Windows-metafile records, checked before GDI plays them.
#pragma once

#include <cstdint>
#include <vector>

#include "metafile_record.h"

namespace pictures {

// GDI puts each object a metafile creates in the lowest free slot of a table of the header's
// object count; records name objects by slot. This follows the table through the records and
// refuses one too short for its fixed fields, an object with no free slot or a slot past the
// table, and points, polygons, text, palettes, regions or bitmaps that do not fit inside it.
// Functions GDI does not know pass as they are.
class WmfRecordCheck {
 public:
  explicit WmfRecordCheck(uint16_t objects) : slots_(objects, false) {}

  void check(const MetafileRecord& record);

 private:
  void create(const MetafileRecord& record);
  void use(const MetafileRecord& record, size_t at);

  std::vector<bool> slots_;
};

}  // namespace pictures
