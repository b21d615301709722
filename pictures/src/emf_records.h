// The contents of enhanced-metafile records, checked before GDI plays them.
#pragma once

#include <cstdint>

#include "metafile_record.h"

namespace pictures {

// Refuses a record too short for its fixed fields, with an object index outside the header's
// handle table (index 0 is the metafile's own), or with points, polygons, text, regions,
// gradients or bitmaps that do not fit inside it. Types GDI does not know pass as they are.
void checkEmfRecord(const MetafileRecord& record, uint32_t handles);

}  // namespace pictures
