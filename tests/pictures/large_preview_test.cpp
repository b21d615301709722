// Previews of pictures far too large to decode whole: their rows stream into the box.
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <chrono>

#include "pictures/decode.h"
#include "pictures/files.h"
#include "test_encoders.h"
#include "test_files.h"

namespace pictures {
namespace {

using Rgb = std::array<uint8_t, 3>;
// The picture's quadrants, top left, top right, bottom left, bottom right.
using Quadrants = std::array<Rgb, 4>;

constexpr Size kBox{439, 326};

std::vector<uint8_t> quadrantRow(Size size, const Quadrants& colours, uint32_t y, int channels) {
  std::vector<uint8_t> row;
  const size_t half = y < size.height / 2 ? 0 : 2;
  for (uint32_t x = 0; x < size.width; ++x) {
    const Rgb& rgb = colours[half + (x < size.width / 2 ? 0 : 1)];
    row.insert(row.end(), rgb.begin(), rgb.begin() + channels);
  }
  return row;
}

// A grey PNG whose rows repeat the one above (filter "up", all zeros) but at the top of each
// half, so that 200 megapixels deflate to a few hundred kilobytes.
std::vector<uint8_t> greyPng(Size size, const Quadrants& colours) {
  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  for (uint32_t side : {size.width, size.height}) {
    for (int shift = 24; shift >= 0; shift -= 8)
      header.push_back(static_cast<uint8_t>(side >> shift));
  }
  header.insert(header.end(), {8, 0, 0, 0, 0});
  test::putPngChunk(png, "IHDR", header);

  z_stream z{};
  deflateInit(&z, Z_BEST_SPEED);
  std::vector<uint8_t> compressed(1 << 20);
  size_t used = 0;
  std::vector<uint8_t> sameAsAbove(size.width + 1, 0);
  sameAsAbove[0] = 2;
  for (uint32_t y = 0; y < size.height; ++y) {
    std::vector<uint8_t> row = sameAsAbove;
    if (y == 0 || y == size.height / 2) {
      row = quadrantRow(size, colours, y, 1);
      row.insert(row.begin(), 0);
    }
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    const bool last = y + 1 == size.height;
    do {
      if (compressed.size() - used < (64 << 10)) compressed.resize(compressed.size() * 2);
      z.next_out = compressed.data() + used;
      z.avail_out = static_cast<uInt>(compressed.size() - used);
      deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      used = compressed.size() - z.avail_out;
    } while (z.avail_in > 0 || (last && z.avail_out == 0));
  }
  deflateEnd(&z);
  compressed.resize(used);
  test::putPngChunk(png, "IDAT", compressed);
  test::putPngChunk(png, "IEND", {});
  return png;
}

std::vector<uint8_t> baselineJpeg(Size size, const Quadrants& colours) {
  const std::vector<uint8_t> top = quadrantRow(size, colours, 0, 3);
  const std::vector<uint8_t> bottom = quadrantRow(size, colours, size.height - 1, 3);
  return test::writeJpeg(
      {size}, [&](uint32_t y) { return y < size.height / 2 ? top.data() : bottom.data(); });
}

// The preview is the box's width and keeps the aspect; each quadrant shows its colour.
void expectQuadrants(const Picture& preview, const Quadrants& colours) {
  ASSERT_EQ(preview.size, (Size{439, 220}));
  const uint32_t xs[2] = {110, 329}, ys[2] = {55, 165};
  for (size_t q = 0; q < 4; ++q) {
    const uint8_t* p = &preview.bgra[(size_t{ys[q / 2]} * preview.size.width + xs[q % 2]) * 4];
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[2 - c], colours[q][c], 12) << "quadrant " << q;
    EXPECT_EQ(p[3], 255);
  }
}

TEST(PicturesLargePreview, PngOf200MegapixelsStreamsIntoTheBox) {
  const Quadrants greys{
      {{0x20, 0x20, 0x20}, {0x60, 0x60, 0x60}, {0xA0, 0xA0, 0xA0}, {0xE0, 0xE0, 0xE0}}};
  const std::string path = test::writeScratch("panorama.png", greyPng({20000, 10000}, greys));
  EXPECT_EQ(probePictureSize(path), (Size{20000, 10000}));
  expectQuadrants(loadPicture(path, {kBox, true}), greys);
}

TEST(PicturesLargePreview, BaselineJpegOf128MegapixelsStreamsIntoTheBox) {
  const Quadrants colours{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}};
  const std::string path = test::writeScratch("panorama.jpg", baselineJpeg({16000, 8000}, colours));
  EXPECT_EQ(probePictureSize(path), (Size{16000, 8000}));
  expectQuadrants(loadPicture(path, {kBox, true}), colours);
}

// A 65,535 x 65,535 GIF whose image at left, top of width x height holds one red pixel and
// then ends: the rest is transparent.
std::vector<uint8_t> gifWithOnePixel(uint16_t left, uint16_t top, uint16_t width, uint16_t height) {
  std::vector<uint8_t> gif{
      'G',  'I', 'F', '8',  '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF,
      0x80, 0,   0,   0xFF, 0,   0,   0,    0xFF, 0,    0x2C};  // red and green, then the image
  for (uint16_t field : {left, top, width, height}) {
    gif.push_back(static_cast<uint8_t>(field)), gif.push_back(static_cast<uint8_t>(field >> 8));
  }
  gif.insert(gif.end(), {0, 2, 2, 0x84, 0x01, 0, 0x3B});  // clear, red, end
  return gif;
}

// Around a GIF's image its screen is transparent, and so is what its data never reached:
// neither costs a preview time, nor, unless interlaced, memory.
TEST(PicturesLargePreview, GifOfFourGigapixelsIsPreviewedAtOnce) {
  const std::vector<uint8_t> cases[] = {gifWithOnePixel(30000, 30000, 1, 1),
                                        gifWithOnePixel(0, 0, 65535, 65535)};
  for (const std::vector<uint8_t>& gif : cases) {
    const auto start = std::chrono::steady_clock::now();
    const Picture preview = decodePicture(Format::Gif, gif.data(), gif.size(), {kBox, true});
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(preview.size, (Size{326, 326}));
    EXPECT_LT(took.count(), 3.0) << "4 gigapixels of screen were stepped through";
  }
}

}  // namespace
}  // namespace pictures
