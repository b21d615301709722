/*
 * Sizes a decoded picture and gathers the rows a reader produces. plan fits the picture into the
 * Fit and refuses it when builder memory plus readerBytes passes kMaxDecodeBytes. begin then
 * allocates the output, clamped to the row size, and adds a BoxShrinker that writes into it when
 * the two sizes differ. Each row goes through rowTarget and addRow, and finish hands the picture
 * over once every row has come.
 */
#include "builder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "bytes.h"

namespace pictures {
namespace {

uint32_t scaledSide(uint32_t side, uint32_t num, uint32_t den) {
  const uint64_t scaled = (uint64_t{side} * num + den / 2) / den;
  return static_cast<uint32_t>(std::max<uint64_t>(1, scaled));
}

// The output, a row at the picture's width for the reader to decode into and, when shrinking,
// the shrinker's column tables and its three rows of float sums.
uint64_t builderBytes(Size picture, Size output) {
  uint64_t bytes = uint64_t{output.width} * output.height * 4 + uint64_t{picture.width} * 4;
  if (output != picture) bytes += uint64_t{picture.width} * 8 + uint64_t{output.width} * 48;
  return bytes;
}

// Rounds up to whole megabytes, so a single byte reads as 1.
std::string megabytes(uint64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20); }

}  // namespace

Size fittedSize(Size picture, const Fit& fit) {
  const Size box = fit.box;
  if (box.width == 0 || box.height == 0) return picture;
  if (!fit.keepAspect) {
    return {std::min(picture.width, box.width), std::min(picture.height, box.height)};
  }
  if (picture.width <= box.width && picture.height <= box.height) return picture;
  // Whichever side reaches the box first sets the scale.
  if (uint64_t{box.width} * picture.height <= uint64_t{box.height} * picture.width) {
    return {box.width, scaledSide(picture.height, box.width, picture.width)};
  }
  return {scaledSide(picture.width, box.height, picture.height), box.height};
}

Size PictureBuilder::plan(Size picture, uint64_t readerBytes) {
  if (picture.width == 0 || picture.height == 0) throwDamaged("the picture has no pixels");
  output_ = fittedSize(picture, fit_);
  const uint64_t needed = builderBytes(picture, output_) + readerBytes;
  if (needed > kMaxDecodeBytes) {
    throw PictureError(PictureError::Kind::TooLarge, std::to_string(picture.width) + " x " +
                                                         std::to_string(picture.height) +
                                                         " pixels need " + megabytes(needed) +
                                                         " MB to decode, more than the limit of " +
                                                         megabytes(kMaxDecodeBytes) + " MB");
  }
  return output_;
}

void PictureBuilder::begin(Size rows) {
  rows_ = rows;
  // Clamped so the output is never larger than the rows that will arrive.
  output_ = {std::min(output_.width, rows.width), std::min(output_.height, rows.height)};
  picture_.size = output_;
  picture_.bgra.assign(size_t{output_.width} * output_.height * 4, 0);
  if (output_ != rows) {
    shrinker_ = std::make_unique<BoxShrinker>(rows, output_, picture_.bgra.data());
  }
}

// Without a shrinker this returns the next row's place in the picture, so addRow finds bgra equal
// to it and skips the copy; rows past the height go to scratch.
uint8_t* PictureBuilder::rowTarget(uint8_t* scratch) {
  if (shrinker_ || rowsAdded_ >= rows_.height) return scratch;
  return picture_.bgra.data() + size_t{rowsAdded_} * rows_.width * 4;
}

void PictureBuilder::addRow(const uint8_t* bgra, uint32_t first, uint32_t end) {
  // Rows beyond the height are dropped.
  if (rowsAdded_ >= rows_.height) return;
  if (shrinker_) {
    shrinker_->addRow(bgra, first, end);
  } else {
    uint8_t* target = picture_.bgra.data() + size_t{rowsAdded_} * rows_.width * 4;
    if (bgra != target) std::memcpy(target, bgra, size_t{rows_.width} * 4);
  }
  ++rowsAdded_;
}

Picture PictureBuilder::finish() {
  if (rowsAdded_ != rows_.height) throw std::logic_error("a picture reader left rows out");
  return std::move(picture_);
}

}  // namespace pictures
