// Pictures the tests write themselves: too large to keep as fixtures, or of kinds the fixture
// tools cannot make.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "pictures/picture.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace pictures::test {

struct JpegSettings {
  Size size;
  int components = 3;
  J_COLOR_SPACE input = JCS_RGB;
  J_COLOR_SPACE stored = JCS_UNKNOWN;  // libjpeg's choice for the input
  int quality = 75;
  bool adobeMarker = false;
};

// A baseline JPEG whose row y holds the samples rowAt(y) gives.
std::vector<uint8_t> writeJpeg(const JpegSettings& settings,
                               const std::function<const uint8_t*(uint32_t y)>& rowAt);

// Appends a PNG chunk with its length and CRC.
void putPngChunk(std::vector<uint8_t>& png, const char* type, std::vector<uint8_t> data);

}  // namespace pictures::test
