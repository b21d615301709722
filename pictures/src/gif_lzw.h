// The variable-length LZW code of GIF image data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "bytes.h"

namespace pictures {

// Decodes codes of minCodeSize (1..11) bits and up into palette indices, as many at a time as
// asked. Data that ends early, a missing end code or a code the table does not have yet end the
// picture there, as viewers do.
class GifLzw {
 public:
  GifLzw(ByteView codes, unsigned minCodeSize);
  ~GifLzw();

  // Writes up to count indices to out; fewer only once the picture has ended.
  size_t decode(uint8_t* out, size_t count);

 private:
  bool nextCode(unsigned* code);
  // Writes the string of code, back to front.
  void spell(unsigned code, uint8_t* to) const;

  struct CodeTable;
  std::unique_ptr<CodeTable> table_;
  ByteView codes_;
  size_t codesRead_ = 0;
  uint64_t bits_ = 0;
  unsigned bitCount_ = 0;
  unsigned minCodeSize_;
  unsigned codeBits_;
  unsigned next_;
  unsigned previous_;
  size_t pendingAt_ = 0;  // what did not fit of the last string, in the table's string buffer
  size_t pendingEnd_ = 0;
  bool ended_ = false;
};

}  // namespace pictures
