// RLE bitmaps whose runs go on past the end of the row.
#include <gtest/gtest.h>

#include "pictures/decode.h"

namespace pictures {
namespace {

void putLe(std::vector<uint8_t>& bytes, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// An RLE8 bitmap of width x 1 whose palette entry i is the grey i * 16.
std::vector<uint8_t> rle8Bitmap(uint32_t width, const std::vector<uint8_t>& runs) {
  constexpr uint32_t kPixelOffset = 14 + 40 + 16 * 4;
  std::vector<uint8_t> bytes{'B', 'M'};
  putLe(bytes, kPixelOffset + static_cast<uint32_t>(runs.size()), 4);
  putLe(bytes, 0, 4);
  putLe(bytes, kPixelOffset, 4);
  for (uint32_t field : {40u, width, 1u}) putLe(bytes, field, 4);
  putLe(bytes, 1, 2), putLe(bytes, 8, 2);
  for (uint32_t field : {1u, 0u, 0u, 0u, 16u, 0u}) putLe(bytes, field, 4);
  for (uint32_t i = 0; i < 16; ++i) putLe(bytes, i * 0x101010u, 4);
  bytes.insert(bytes.end(), runs.begin(), runs.end());
  return bytes;
}

// 16,843,009 runs of 255 pixels cover 2^32 - 1 pixels: a run that counted on past the row's
// end would wrap its position round to the row's first pixel and paint it again.
TEST(PicturesBmpRle, RunsPastTheRowEndDoNotWrapIntoIt) {
  constexpr size_t kRuns = 16843009;
  std::vector<uint8_t> runs{2, 5};
  runs.reserve(2 + kRuns * 2 + 2);
  for (size_t i = 0; i < kRuns; ++i) runs.push_back(255), runs.push_back(7);
  runs.push_back(0), runs.push_back(1);
  const std::vector<uint8_t> bmp = rle8Bitmap(2, runs);

  const Picture picture = decodePicture(Format::Bmp, bmp.data(), bmp.size());
  ASSERT_EQ(picture.size, (Size{2, 1}));
  EXPECT_EQ(picture.bgra[0], 0x50) << "the first pixel keeps the colour of the first run";
  EXPECT_EQ(picture.bgra[4], 0x50);
}

}  // namespace
}  // namespace pictures
