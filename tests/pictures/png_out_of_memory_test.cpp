// The PNG reader when memory runs out half way: what it had taken is given back. A test program
// of its own, as it replaces the global operator new.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <new>

#include "pictures/decode.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// While not 0, allocations of at least this many bytes fail.
size_t failFrom = 0;

}  // namespace

void* operator new(size_t size) {
  if (failFrom != 0 && size >= failFrom) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace pictures {
namespace {

void putChunk(std::vector<uint8_t>& png, const char* type, std::vector<uint8_t> data) {
  const auto length = static_cast<uint32_t>(data.size());
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(length >> shift));
  data.insert(data.begin(), type, type + 4);
  const auto crc = static_cast<uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
  png.insert(png.end(), data.begin(), data.end());
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(crc >> shift));
}

// An interlaced 4000 x 4000 grey PNG: its preview assembles the passes in a 64 MB buffer.
std::vector<uint8_t> largeInterlacedPng() {
  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  putChunk(png, "IHDR", {0, 0, 0x0F, 0xA0, 0, 0, 0x0F, 0xA0, 8, 0, 0, 0, 1});
  putChunk(png, "IDAT", {0x78, 0x9C, 0x63, 0, 0, 0, 1, 0, 1});
  putChunk(png, "IEND", {});
  return png;
}

size_t bytesInUse() {
#ifdef __GLIBC__
  return mallinfo2().uordblks;
#else
  return 0;
#endif
}

TEST(PicturesPngOutOfMemory, TheInflateStateIsFreedWhenTheImageBufferCannotBe) {
#ifndef __GLIBC__
  GTEST_SKIP() << "needs glibc's mallinfo2";
#endif
  const std::vector<uint8_t> png = largeInterlacedPng();
  auto decodeWithoutMemory = [&] {
    failFrom = 32 << 20;
    try {
      decodePicture(Format::Png, png.data(), png.size(), {{64, 64}, true});
      ADD_FAILURE() << "the 64 MB buffer was had";
    } catch (const std::bad_alloc&) {
    }
    failFrom = 0;
  };
  decodeWithoutMemory();
  const size_t before = bytesInUse();
  for (int i = 0; i < 100; ++i) decodeWithoutMemory();
  // zlib's inflate state alone is some 7 KB a time.
  EXPECT_LT(bytesInUse() - before, size_t{64} << 10);
}

}  // namespace
}  // namespace pictures
