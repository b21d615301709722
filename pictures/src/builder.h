// Collects the rows a reader decodes into the picture the caller asked for: full size, or shrunk
// into a box as the rows arrive. Readers check the size here before they allocate anything.
#pragma once

#include <cstdint>
#include <memory>

#include "pictures/picture.h"
#include "shrink.h"

namespace pictures {

// The size a picture ends up at for a fit: never larger than the picture.
Size fittedSize(Size picture, const Fit& fit);

class PictureBuilder {
 public:
  explicit PictureBuilder(const Fit& fit) : fit_(fit) {}

  // Refuses empty pictures and pictures whose decoding needs more than kMaxDecodeBytes: the
  // builder's own memory and readerBytes, what the reader holds besides. Returns the size the
  // picture will end up at.
  Size plan(Size picture, uint64_t readerBytes = 0);
  // Rows will come at this size: the picture's, or a JPEG's scaled size (at least plan's).
  void begin(Size rows);
  void start(Size picture, uint64_t readerBytes = 0) {
    plan(picture, readerBytes);
    begin(picture);
  }

  // Where to decode the next row: straight into the picture when it keeps its size, else into
  // scratch (rows.width * 4 bytes), saving a copy of every row at full size.
  uint8_t* rowTarget(uint8_t* scratch);
  // Rows arrive top-down, rows.width * 4 bytes of BGRA each; all rows.height of them.
  void addRow(const uint8_t* bgra) { addRow(bgra, 0, rows_.width); }
  // A row that is transparent black outside columns [first, end): a shrunk picture spends
  // no time there.
  void addRow(const uint8_t* bgra, uint32_t first, uint32_t end);
  Picture finish();

 private:
  Fit fit_;
  Size output_;
  Size rows_;
  uint32_t rowsAdded_ = 0;
  Picture picture_;
  std::unique_ptr<BoxShrinker> shrinker_;
};

}  // namespace pictures
