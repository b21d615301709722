// What the user is told: the file's name and what is wrong with it.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

#include "pictures/files.h"
#include "test_files.h"

namespace pictures {
namespace {

// Only the last extension counts, in any case: "dir.png\\y.gif" is a GIF even though its directory
// name ends in ".png".
TEST(PicturesFormatFromPath, KnowsTheExtensionsWhateverTheirCase) {
  const std::pair<const char*, Format> cases[] = {{"C:\\Pictures\\a.BMP", Format::Bmp},
                                                  {"x.jpg", Format::Jpeg},
                                                  {"x.JpEg", Format::Jpeg},
                                                  {"dir.png\\y.gif", Format::Gif},
                                                  {"/p/y.Png", Format::Png},
                                                  {"m.WMF", Format::Wmf},
                                                  {"m.emf", Format::Emf}};
  for (const auto& [path, format] : cases) EXPECT_EQ(formatFromPath(path), format) << path;
}

TEST(PicturesFormatFromPath, RefusesAnyOtherExtension) {
  // "dir.png/file" puts its dot in the directory and "png" has no dot at all, so neither has an
  // extension; ".jpe" and ".tif" are simply not among the known ones.
  for (const char* path : {"photo.tif", "photo.jpe", "noextension", "dir.png/file", "png"}) {
    try {
      formatFromPath(path);
      ADD_FAILURE() << path;
    } catch (const PictureError& e) {
      EXPECT_EQ(e.kind(), PictureError::Kind::Unsupported) << path;
    }
  }
}

// Gives back the PictureError that loadPicture throws; a load that succeeds throws runtime_error
// instead, failing the calling test with the path.
PictureError loadError(const std::string& path) {
  try {
    loadPicture(path);
  } catch (const PictureError& e) {
    return e;
  }
  throw std::runtime_error("no error for " + path);
}

TEST(PicturesFiles, MissingFileIsNamed) {
  const std::string path = test::fixture("no such picture.png");
  const PictureError e = loadError(path);
  EXPECT_EQ(e.kind(), PictureError::Kind::Missing);
  EXPECT_EQ(std::string(e.what()), "Picture file \"" + path + "\" not found.");
  // The header probe must refuse a missing file just as the full load does.
  EXPECT_THROW(probePictureSize(path), PictureError);
}

TEST(PicturesFiles, UnsupportedExtensionIsNamed) {
  // The bytes are never read: the ".tga" extension alone makes the load refuse.
  const std::string path = test::writeScratch("picture.tga", {1, 2, 3});
  const PictureError e = loadError(path);
  EXPECT_EQ(e.kind(), PictureError::Kind::Unsupported);
  EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  EXPECT_NE(std::string(e.what()).find(".tga"), std::string::npos) << e.what();
}

// A zero-byte file of each raster format counts as Damaged, not Unsupported, because its extension
// is known; the metafile is checked only for throwing.
TEST(PicturesFiles, EmptyFileIsDamagedForEveryFormat) {
  for (const char* name : {"empty.bmp", "empty.jpg", "empty.gif", "empty.png"}) {
    const std::string path = test::writeScratch(name, {});
    const PictureError e = loadError(path);
    EXPECT_EQ(e.kind(), PictureError::Kind::Damaged) << e.what();
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  EXPECT_THROW(loadMetafile(test::writeScratch("empty.emf", {})), PictureError);
}

// Each loader refuses the other's formats even when the file itself is sound.
TEST(PicturesFiles, MetafilesAreNotDecodedAsPixels) {
  EXPECT_THROW(loadPicture(test::fixture("emf/picture.emf")), PictureError);
  EXPECT_THROW(loadMetafile(test::fixture("png/rgb_8.png")), PictureError);
}

// Most significant byte first from `at`: 0x12345678 with count 4 gives 12 34 56 78; putLe below
// writes the same value in the reverse order.
void putBe(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int count) {
  for (int i = 0; i < count; ++i)
    bytes[at + i] = static_cast<uint8_t>(value >> (8 * (count - 1 - i)));
}

void putLe(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A fixture whose header now claims width x height; the data behind it stays tiny. A GIF's image
// claims it too when it follows the palette at once.
std::vector<uint8_t> claiming(const std::string& fixture, uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes = test::readFile(test::fixture(fixture));
  const std::string extension = fixture.substr(fixture.rfind('.'));
  if (extension == ".bmp") {
    // BMP width and height sit at 18 and 22, after the 14-byte file header and the info header's
    // 4-byte size field.
    putLe(bytes, 18, width, 4), putLe(bytes, 22, height, 4);
  } else if (extension == ".png") {
    // PNG width is at 16 (8-byte signature, 4-byte length, "IHDR"); the CRC covers the type and 13
    // data bytes, 17 bytes from 12, and is stored at 29, so it must be recomputed or the chunk
    // reads as corrupt.
    putBe(bytes, 16, width, 4), putBe(bytes, 20, height, 4);
    putBe(bytes, 29, static_cast<uint32_t>(crc32(0, bytes.data() + 12, 17)), 4);
  } else if (extension == ".gif") {
    putLe(bytes, 6, width, 2), putLe(bytes, 8, height, 2);
    // The image descriptor follows the 13-byte header and, when flag 0x80 is set, a global table
    // of 3 << (n + 1) bytes: n = 7 gives 768, so the image is at 781. It is patched only if the
    // separator 0x2C is there, not an extension block.
    const size_t image = 13 + (bytes[10] & 0x80 ? size_t{3} << ((bytes[10] & 7) + 1) : 0);
    if (bytes[image] == 0x2C) putLe(bytes, image + 5, width, 2), putLe(bytes, image + 7, height, 2);
  } else {
    // The first start-of-frame marker, FFC0 or FFC2 as the fixture's name says, is followed by a
    // 2-byte length and 1-byte precision, putting height at +5 and width at +7.
    const bool progressive = fixture.find("progressive") != std::string::npos;
    const uint8_t sof[] = {0xFF, static_cast<uint8_t>(progressive ? 0xC2 : 0xC0)};
    const size_t at =
        static_cast<size_t>(std::search(bytes.begin(), bytes.end(), sof, sof + 2) - bytes.begin());
    putBe(bytes, at + 5, height, 2), putBe(bytes, at + 7, width, 2);
  }
  return bytes;
}

// The header probe reports each claimed size as it stands, while the full load refuses it with
// TooLarge, naming the path and the 256 MB limit.
TEST(PicturesFiles, TooLargeIsRefusedWithTheLimit) {
  struct Case {
    const char* fixture;
    uint32_t width, height;
  };
  const Case cases[] = {{"bmp/24bit.bmp", 20000, 20000},       {"bmp/rle8.bmp", 9000, 9000},
                        {"png/rgb_8.png", 9000, 8000},         {"png/grey_1.png", 0x7FFFFFFF, 1},
                        {"gif/transparent.gif", 65000, 65000}, {"jpeg/baseline.jpg", 9000, 9000}};
  for (const Case& c : cases) {
    // The scratch name is "large_" plus the fixture's name after its directory: "bmp/24bit.bmp"
    // becomes "large_24bit.bmp".
    const std::string name =
        "large_" + std::string(c.fixture).substr(std::string(c.fixture).find('/') + 1);
    const std::string path = test::writeScratch(name, claiming(c.fixture, c.width, c.height));
    EXPECT_EQ(probePictureSize(path), (Size{c.width, c.height})) << path;
    const PictureError e = loadError(path);
    EXPECT_EQ(e.kind(), PictureError::Kind::TooLarge) << e.what();
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("limit of 256 MB"), std::string::npos) << e.what();
  }
}

// Into a preview's box, a picture too large to decode whole is refused only when its reader
// holds it at full size; the others get as far as their data, which these headers lack.
TEST(PicturesFiles, TooLargeForAPreviewOnlyWhenHeldAtFullSize) {
  struct Case {
    const char* fixture;
    uint32_t width, height;
    PictureError::Kind kind;
  };
  // The 24-bit BMP and the non-interlaced PNG reach their missing data and are Damaged; the RLE
  // BMP, the Adam7 PNG, the interlaced GIF and the progressive JPEG are TooLarge.
  const Case cases[] = {{"bmp/24bit.bmp", 20000, 20000, PictureError::Kind::Damaged},
                        {"png/rgb_8.png", 20000, 10000, PictureError::Kind::Damaged},
                        {"bmp/rle8.bmp", 20000, 20000, PictureError::Kind::TooLarge},
                        {"png/rgb_8_adam7.png", 20000, 10000, PictureError::Kind::TooLarge},
                        {"gif/interlaced.gif", 65000, 65000, PictureError::Kind::TooLarge},
                        {"jpeg/progressive.jpg", 16000, 8000, PictureError::Kind::TooLarge}};
  for (const Case& c : cases) {
    const std::string path = test::writeScratch(
        "preview_" + std::string(c.fixture).substr(std::string(c.fixture).find('/') + 1),
        claiming(c.fixture, c.width, c.height));
    try {
      // A 439 x 326 box, as in the preview tests; a load that returns fails the case, because
      // every header here claims more than its data holds.
      loadPicture(path, {{439, 326}, true});
      ADD_FAILURE() << path;
    } catch (const PictureError& e) {
      EXPECT_EQ(e.kind(), c.kind) << e.what();
    }
  }
}

}  // namespace
}  // namespace pictures
