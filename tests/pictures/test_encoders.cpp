/*
 * Builds test pictures in memory. writeJpeg drives libjpeg's compressor into a memory buffer, one
 * scanline at a time, using rows that the caller's function supplies. putPngChunk frames raw chunk
 * data with a big-endian length before it and a CRC after it.
 */
#include "test_encoders.h"

#include <zlib.h>

#include <cstdlib>

namespace pictures::test {

std::vector<uint8_t> writeJpeg(const JpegSettings& settings,
                               const std::function<const uint8_t*(uint32_t y)>& rowAt) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  // jpeg_mem_dest sets buffer and length when compression finishes; the bytes are copied into a
  // vector so the library's buffer can be released with std::free before returning.
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&cinfo, &buffer, &length);
  cinfo.image_width = settings.size.width;
  cinfo.image_height = settings.size.height;
  cinfo.input_components = settings.components;
  cinfo.in_color_space = settings.input;
  jpeg_set_defaults(&cinfo);
  // JCS_UNKNOWN keeps the colour space that jpeg_set_defaults chose for the input.
  if (settings.stored != JCS_UNKNOWN) jpeg_set_colorspace(&cinfo, settings.stored);
  jpeg_set_quality(&cinfo, settings.quality, TRUE);
  cinfo.write_Adobe_marker = settings.adobeMarker;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rowAt(cinfo.next_scanline));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<uint8_t> jpeg(buffer, buffer + length);
  std::free(buffer);
  return jpeg;
}

void putPngChunk(std::vector<uint8_t>& png, const char* type, std::vector<uint8_t> data) {
  const auto length = static_cast<uint32_t>(data.size());
  // The length goes out big-endian with shifts of 24, 16, 8 and 0, so a length of 13 becomes 00 00
  // 00 0D.
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(length >> shift));
  // The CRC covers the type and the data but not the length, so the type is put in front of the
  // data copy before crc32 runs; IEND, which has no data, gets a CRC over its four type letters
  // only.
  data.insert(data.begin(), type, type + 4);
  const auto crc = static_cast<uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
  png.insert(png.end(), data.begin(), data.end());
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(crc >> shift));
}

}  // namespace pictures::test
