#include "gif_lzw.h"

#include <algorithm>
#include <cstring>

namespace pictures {
namespace {

constexpr unsigned kMaxCodeBits = 12;
constexpr unsigned kTableSize = 1u << kMaxCodeBits;

}  // namespace

// Strings of the code table as (prefix code, last byte), with their first byte and length, so
// a string is written back to front; and the last string decoded, which may not fit at once.
struct GifLzw::CodeTable {
  uint16_t prefix[kTableSize];
  uint8_t last[kTableSize];
  uint8_t first[kTableSize];
  uint16_t length[kTableSize];
  uint8_t string[kTableSize];
};

GifLzw::GifLzw(ByteView codes, unsigned minCodeSize)
    : table_(std::make_unique<CodeTable>()),
      codes_(codes),
      minCodeSize_(minCodeSize),
      codeBits_(minCodeSize + 1),
      next_((1u << minCodeSize) + 2),
      previous_(kTableSize) {
  for (unsigned c = 0; c < (1u << minCodeSize); ++c) {
    table_->prefix[c] = 0;
    table_->last[c] = table_->first[c] = static_cast<uint8_t>(c);
    table_->length[c] = 1;
  }
}

GifLzw::~GifLzw() = default;

size_t GifLzw::decode(uint8_t* out, size_t count) {
  size_t written = 0;
  unsigned code = 0;
  while (written < count) {
    if (pendingAt_ == pendingEnd_) {
      if (!nextCode(&code)) break;
      const size_t length = table_->length[code];
      if (length <= count - written) {
        spell(code, out + written);
        written += length;
        continue;
      }
      spell(code, table_->string);
      pendingAt_ = 0;
      pendingEnd_ = length;
    }
    const size_t part = std::min(pendingEnd_ - pendingAt_, count - written);
    std::memcpy(out + written, table_->string + pendingAt_, part);
    pendingAt_ += part;
    written += part;
  }
  return written;
}

void GifLzw::spell(unsigned code, uint8_t* to) const {
  for (size_t i = table_->length[code]; i > 0; --i) {
    to[i - 1] = table_->last[code];
    code = table_->prefix[code];
  }
}

// Reads codes up to the next one that stands for a string, growing the table on the way;
// false once the picture has ended.
bool GifLzw::nextCode(unsigned* result) {
  const unsigned clear = 1u << minCodeSize_;
  const unsigned end = clear + 1;
  CodeTable& table = *table_;
  while (!ended_) {
    while (bitCount_ < codeBits_ && bitCount_ <= 56 && codesRead_ < codes_.size) {
      bits_ |= uint64_t{codes_.data[codesRead_++]} << bitCount_;
      bitCount_ += 8;
    }
    if (bitCount_ < codeBits_) break;
    const auto code = static_cast<unsigned>(bits_ & ((1u << codeBits_) - 1));
    bits_ >>= codeBits_;
    bitCount_ -= codeBits_;
    if (code == clear) {
      codeBits_ = minCodeSize_ + 1;
      next_ = clear + 2;
      previous_ = kTableSize;
      continue;
    }
    if (code == end) break;
    if (previous_ == kTableSize) {
      if (code >= clear) break;
    } else {
      if (code > next_ || (code == next_ && next_ == kTableSize)) break;
      if (next_ < kTableSize) {
        // For code == next the new string is previous + its own first byte.
        table.prefix[next_] = static_cast<uint16_t>(previous_);
        table.first[next_] = table.first[previous_];
        table.last[next_] = code == next_ ? table.first[previous_] : table.first[code];
        table.length[next_] = static_cast<uint16_t>(table.length[previous_] + 1);
        ++next_;
        if (next_ == (1u << codeBits_) && codeBits_ < kMaxCodeBits) ++codeBits_;
      }
    }
    previous_ = code;
    *result = code;
    return true;
  }
  ended_ = true;
  return false;
}

}  // namespace pictures
