// Metafiles built from the input's records, so the search spends itself on what records hold
// rather than on their framing: the input is a format byte, the object count, then records of
// a type picked from those whose contents are checked (or any type), a length and contents.
// The reader must refuse one cleanly or give GDI bytes that it takes again unchanged, ending
// with the end record under a header whose sizes are true.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pictures/decode.h"

namespace {

// A pick byte below the table's count selects an entry; any other value reads two more bytes as an
// arbitrary type.
constexpr uint16_t kWmfTypes[] = {0x012D, 0x01F0, 0x0234, 0x012C, 0x012A, 0x0228, 0x0429, 0x02FA,
                                  0x02FB, 0x02FC, 0x00F7, 0x0037, 0x01F9, 0x0142, 0x06FF, 0x0324,
                                  0x0325, 0x0538, 0x0521, 0x0A32, 0x0626, 0x0922, 0x0B23, 0x0940,
                                  0x0B41, 0x0F43, 0x0D33, 0x041B, 0x020C};
constexpr uint16_t kEmfTypes[] = {2,  3,  4,  7,  8,  14, 37, 38, 39, 40, 48, 49,  50,  51,  56,
                                  70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81,  82,  83,  84,
                                  85, 87, 90, 91, 92, 93, 94, 95, 96, 97, 99, 108, 114, 116, 118};

// Reads input bytes in order, with byte() returning 0 past the end, so copy pads with zeros and
// each record's contents always match its declared length.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ == size_; }
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  void copy(std::vector<uint8_t>& out, size_t count) {
    for (size_t i = 0; i < count; ++i) out.push_back(byte());
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Writes the low `bytes` bytes of value at `at`, least significant first: 0x1234 in two bytes
// becomes 0x34, 0x12. out must already hold that range.
void put(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Uses one input byte when it picks from the table, three otherwise.
template <size_t N>
uint16_t pickType(Input& in, const uint16_t (&known)[N]) {
  const uint8_t pick = in.byte();
  if (pick < N) return known[pick];
  return static_cast<uint16_t>(in.byte() | in.byte() << 8);
}

// Builds the fixed 18-byte header, then takes the object count from one input byte.
std::vector<uint8_t> wmf(Input& in) {
  std::vector<uint8_t> out(18, 0);
  put(out, 0, 1, 2), put(out, 2, 9, 2), put(out, 4, 0x0300, 2), put(out, 10, in.byte(), 2);
  while (!in.empty()) {
    const size_t start = out.size();
    const uint16_t function = pickType(in, kWmfTypes);
    const size_t words = in.byte();
    out.resize(start + 6);
    // The size is counted in 16-bit words, the 6-byte header being 3 of them: 2 words of contents
    // give 5 words, 10 bytes.
    put(out, start, static_cast<uint32_t>(3 + words), 4), put(out, start + 4, function, 2);
    in.copy(out, words * 2);
  }
  out.insert(out.end(), {3, 0, 0, 0, 0, 0});
  // The file size in words is written last, once the closing record has been appended.
  put(out, 6, static_cast<uint32_t>(out.size() / 2), 4);
  return out;
}

// Builds the fixed 88-byte header, then takes the object count from one input byte at offset 56.
std::vector<uint8_t> emf(Input& in) {
  std::vector<uint8_t> out(88, 0);
  put(out, 0, 1, 4), put(out, 4, 88, 4), put(out, 40, 0x464D4520, 4), put(out, 56, in.byte(), 2);
  put(out, 32, 100, 4), put(out, 36, 100, 4), put(out, 72, 100, 4), put(out, 76, 100, 4);
  put(out, 80, 26, 4), put(out, 84, 26, 4);
  while (!in.empty()) {
    const size_t start = out.size();
    const uint16_t type = pickType(in, kEmfTypes);
    const size_t quads = in.byte();
    out.resize(start + 8);
    // The size here is counted in bytes: 3 quads of contents give 8 + 12 = 20.
    put(out, start, type, 4), put(out, start + 4, static_cast<uint32_t>(8 + quads * 4), 4);
    in.copy(out, quads * 4);
  }
  out.insert(out.end(), {14, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 20, 0, 0, 0});
  // The file size in bytes is written last, once the fixed closing record has been appended.
  put(out, 48, static_cast<uint32_t>(out.size()), 4);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  // The low bit of the first byte chooses the format.
  const pictures::Format format = in.byte() & 1 ? pictures::Format::Emf : pictures::Format::Wmf;
  const std::vector<uint8_t> file = format == pictures::Format::Wmf ? wmf(in) : emf(in);
  try {
    const pictures::Metafile once = pictures::parseMetafile(format, file);
    const pictures::Metafile again = pictures::parseMetafile(format, once.bytes);
    // Traps unless a second parse of the reader's output gives the same bytes and frame.
    if (again.bytes != once.bytes || again.frame != once.frame) __builtin_trap();
    const std::vector<uint8_t>& bytes = once.bytes;
    const size_t sizeField = format == pictures::Format::Wmf ? 6 : 48;
    const uint32_t claimed = uint32_t{bytes[sizeField]} | uint32_t{bytes[sizeField + 1]} << 8 |
                             uint32_t{bytes[sizeField + 2]} << 16 |
                             uint32_t{bytes[sizeField + 3]} << 24;
    // The header's size field counts 16-bit words in a WMF and bytes in an EMF, so it must equal
    // the output length.
    if (size_t{claimed} * (format == pictures::Format::Wmf ? 2 : 1) != bytes.size()) {
      __builtin_trap();
    }
  } catch (const pictures::PictureError&) {
  }
  return 0;
}
