// Types shared by every picture reader: sizes, decoded pixels, fitting and errors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace pictures {

enum class Format { Bmp, Jpeg, Gif, Png, Wmf, Emf };

struct Size {
  uint32_t width = 0;
  uint32_t height = 0;
};

inline bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
inline bool operator!=(Size a, Size b) { return !(a == b); }

// A decoded picture: width * height * 4 bytes, rows top-down, each pixel B, G, R, A with straight
// alpha (255 where opaque). That is the memory of a top-down 32-bit DIB section.
struct Picture {
  Size size;
  std::vector<uint8_t> bgra;
};

// How a decoded picture is fitted into a target box; pictures are only ever shrunk.
struct Fit {
  Size box;                // 0 x 0: full size
  bool keepAspect = true;  // false: each side shrinks to the box on its own (a stretched preview)
};

// Pictures whose decoding would take more memory than this are refused before anything is
// allocated for them; 256 MB is already a lot for a 32-bit process. What counts is the output
// (the whole picture, or only the box when it is shrunk as the rows stream in), rows at the
// picture's width, and what a reader must hold at full size: the passes of an interlaced PNG,
// a progressive JPEG's coefficients, the palette indices of an interlaced GIF or an RLE bitmap.
constexpr uint64_t kMaxDecodeBytes = uint64_t{256} << 20;

class PictureError : public std::runtime_error {
 public:
  enum class Kind { Missing, Unreadable, Unsupported, Damaged, TooLarge, Unwritable };

  PictureError(Kind kind, std::string detail, std::string path = {});

  Kind kind() const { return kind_; }
  const std::string& detail() const { return detail_; }
  const std::string& path() const { return path_; }
  // The same error with a message that names the file.
  PictureError inFile(const std::string& path) const { return {kind_, detail_, path}; }

 private:
  Kind kind_;
  std::string detail_;
  std::string path_;
};

}  // namespace pictures
