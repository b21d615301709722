// The PNG reader when memory runs out half way: what it had taken is given back. A test program
// of its own, as it replaces the global operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "pictures/decode.h"
#include "test_encoders.h"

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

// An interlaced 4000 x 4000 grey PNG: its preview assembles the passes in a 64 MB buffer.
std::vector<uint8_t> largeInterlacedPng() {
  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  test::putPngChunk(png, "IHDR", {0, 0, 0x0F, 0xA0, 0, 0, 0x0F, 0xA0, 8, 0, 0, 0, 1});
  test::putPngChunk(png, "IDAT", {0x78, 0x9C, 0x63, 0, 0, 0, 1, 0, 1});
  test::putPngChunk(png, "IEND", {});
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
