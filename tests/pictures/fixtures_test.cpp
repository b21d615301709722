// Every fixture of make_fixtures.py against what expected.txt says it must give.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "pictures/files.h"
#include "test_files.h"

namespace pictures {
namespace {

// file is the first word of an expected.txt line; line is the whole line, parsed again in the
// test.
struct Case {
  std::string file;
  std::string line;
};

// Shown by file name in test listings, not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.file; }

// Blank lines are skipped; a line with no space is taken whole as the file name, since find gives
// npos.
std::vector<Case> cases() {
  std::vector<Case> all;
  std::ifstream in(test::fixture("expected.txt"));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) all.push_back({line.substr(0, line.find(' ')), line});
  }
  return all;
}

// Maps the words of expected.txt to kinds; an unknown word throws, so a misspelt line fails
// instead of matching some kind.
PictureError::Kind kindNamed(const std::string& name) {
  if (name == "damaged") return PictureError::Kind::Damaged;
  if (name == "unsupported") return PictureError::Kind::Unsupported;
  if (name == "too_large") return PictureError::Kind::TooLarge;
  throw std::invalid_argument("unknown error kind " + name);
}

uint32_t pixelAt(const Picture& picture, uint32_t x, uint32_t y) {
  // Rows run top to bottom at 4 bytes a pixel; size_t{y} widens before the multiply, so large
  // pictures cannot overflow 32 bits.
  const uint8_t* p = &picture.bgra[(size_t{y} * picture.size.width + x) * 4];
  // Repacks B, G, R, A as 0xRRGGBBAA to match the hex in expected.txt: bytes 10 20 30 FF give
  // 0x302010FF.
  return uint32_t{p[2]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[0]} << 8 | p[3];
}

// The largest difference of any of the four bytes: 0x302010FF against 0x322010FF gives 2.
int channelDistance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  }
  return worst;
}

// What GDI gets ends with the end record, and the header's sizes say so: the size (in words
// for WMF) and the largest record of a WMF, the bytes and the record count of an EMF.
void expectTrueSizes(const Metafile& metafile) {
  const std::vector<uint8_t>& bytes = metafile.bytes;
  auto u32 = [&](size_t at) {
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
           uint32_t{bytes[at + 3]} << 24;
  };
  const bool wmf = metafile.format == Format::Wmf;
  // WMF records start after the 18-byte header; an EMF header is itself the first record, so its
  // walk starts at 0.
  size_t at = wmf ? 18 : 0;
  size_t last = at;
  uint32_t records = 0, largest = 0;
  const size_t recordHeader = wmf ? 6 : 8;
  while (at + recordHeader <= bytes.size()) {
    // A WMF record gives its size in 16-bit words at its start; an EMF record gives bytes after
    // its 4-byte type. The minimum of 6 stops a zero size from looping forever.
    const uint32_t size = wmf ? u32(at) * 2 : u32(at + 4);
    ASSERT_GE(size, 6u);
    largest = std::max(largest, size / 2);
    last = at;
    at += size;
    ++records;
  }
  // The records must tile the bytes exactly, with nothing left after the last.
  ASSERT_EQ(at, bytes.size());
  if (wmf) {
    // The WMF header holds the file size in words at 6 and the largest record at 12; the end
    // record's function number, at bytes 4 and 5, is 0.
    EXPECT_EQ(u32(6), bytes.size() / 2);
    EXPECT_EQ(u32(12), largest);
    EXPECT_EQ(bytes[last + 4] | bytes[last + 5] << 8, 0) << "the end record comes last";
  } else {
    // The EMF header holds the byte count at 48 and the record count at 52; the last record's type
    // must be 14.
    EXPECT_EQ(u32(48), bytes.size());
    EXPECT_EQ(u32(52), records);
    EXPECT_EQ(u32(last), 14u) << "the end record comes last";
  }
}

class PicturesFixture : public testing::TestWithParam<Case> {};

TEST_P(PicturesFixture, GivesWhatItShould) {
  const std::string path = test::fixture(GetParam().file);
  std::istringstream line(GetParam().line);
  std::string file, first;
  line >> file >> first;
  // A line reads "file error kind", "file w h metafile wmm hmm", or "file w h tolerance" followed
  // by "x,y=rrggbbaa" checks.
  if (first == "error") {
    std::string kind;
    line >> kind;
    try {
      // Metafiles go through loadMetafile, since loadPicture refuses them.
      if (formatFromPath(path) == Format::Wmf || formatFromPath(path) == Format::Emf) {
        loadMetafile(path);
      } else {
        loadPicture(path);
      }
      FAIL() << "no error";
    } catch (const PictureError& e) {
      EXPECT_EQ(e.kind(), kindNamed(kind)) << e.what();
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    return;
  }
  Size size;
  size.width = static_cast<uint32_t>(std::stoul(first));
  line >> size.height;
  std::string third;
  line >> third;
  EXPECT_EQ(probePictureSize(path), size);
  if (third == "metafile") {
    const Metafile metafile = loadMetafile(path);
    EXPECT_EQ(metafile.frame, size);
    Size hundredthsMm;
    line >> hundredthsMm.width >> hundredthsMm.height;
    EXPECT_EQ(metafile.frameHundredthsMm, hundredthsMm);
    expectTrueSizes(metafile);
    return;
  }
  const int tolerance = std::stoi(third);
  const Picture picture = loadPicture(path);
  ASSERT_EQ(picture.size, size);
  // The buffer must hold exactly 4 bytes per pixel before pixelAt indexes into it.
  ASSERT_EQ(picture.bgra.size(), size_t{size.width} * size.height * 4);
  for (std::string check; line >> check;) {
    uint32_t x = 0, y = 0, rgba = 0;
    // Each check is one word such as "3,4=ff0000ff"; any other shape fails the test at once.
    ASSERT_EQ(std::sscanf(check.c_str(), "%u,%u=%x", &x, &y, &rgba), 3) << check;
    EXPECT_LE(channelDistance(pixelAt(picture, x, y), rgba), tolerance)
        << check << " got " << std::hex << pixelAt(picture, x, y);
  }
}

INSTANTIATE_TEST_SUITE_P(All, PicturesFixture, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& test) {
                           // Parameter names may hold only letters, digits and underscores, so
                           // "png/rgb_8.png" becomes "png_rgb_8_png".
                           std::string name = test.param.file;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace pictures
