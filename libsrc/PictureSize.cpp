#include "PictureSize.h"

#include <cstdio>
#include <cstring>
#include <limits>

namespace {

uint32_t BigEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

uint32_t LittleEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool Accept(int64_t w, int64_t h, int* width, int* height) {
  if (w <= 0 || h <= 0 || w > std::numeric_limits<int>::max() || h > std::numeric_limits<int>::max()) return false;
  *width = int(w);
  *height = int(h);
  return true;
}

// The signature, then the IHDR chunk, which must come first: length 13, width and height.
bool PngSize(const PictureBytes& bytes, int* width, int* height) {
  uint8_t h[24];
  if (!bytes(0, h, sizeof h) || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
  return Accept(BigEndian(h + 16, 4), BigEndian(h + 20, 4), width, height);
}

// "BM", the file header, then the DIB header: 12 bytes long (16-bit sizes) or longer (32-bit,
// a negative height for rows stored top down).
bool BmpSize(const PictureBytes& bytes, int* width, int* height) {
  uint8_t h[26];
  if (!bytes(0, h, 18)) return false;
  const uint32_t dib = LittleEndian(h + 14, 4);
  if (dib == 12) {
    if (!bytes(18, h + 18, 4)) return false;
    return Accept(LittleEndian(h + 18, 2), LittleEndian(h + 20, 2), width, height);
  }
  if (dib < 40 || !bytes(18, h + 18, 8)) return false;
  const int64_t w = int32_t(LittleEndian(h + 18, 4));
  const int64_t ht = int32_t(LittleEndian(h + 22, 4));
  return Accept(w, ht < 0 ? -ht : ht, width, height);
}

// Segments after the start-of-image marker until a start-of-frame one, which holds the size. The
// markers without a length (restarts, TEM) are stepped over; the scan comes after the frame
// header, so reaching it first means there is none to read.
bool JpegSize(const PictureBytes& bytes, int* width, int* height) {
  size_t at = 2;
  for (int segments = 0; segments < 4096; ++segments) {
    uint8_t m[2];
    if (!bytes(at, m, 2) || m[0] != 0xFF) return false;
    if (m[1] == 0xFF) {  // a fill byte before the marker
      ++at;
      continue;
    }
    const uint8_t marker = m[1];
    at += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (marker == 0xD9 || marker == 0xDA) return false;
    uint8_t len[2];
    if (!bytes(at, len, 2)) return false;
    const uint32_t length = BigEndian(len, 2);
    if (length < 2) return false;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      uint8_t f[5];  // precision, height, width
      if (length < 7 || !bytes(at + 2, f, sizeof f)) return false;
      return Accept(BigEndian(f + 3, 2), BigEndian(f + 1, 2), width, height);
    }
    at += length;
  }
  return false;
}

}  // namespace

bool ReadPictureSize(const PictureBytes& bytes, int* width, int* height) {
  int w = 0, h = 0;
  uint8_t magic[8];
  if (!bytes(0, magic, 2)) return false;
  bool ok = false;
  if (magic[0] == 0xFF && magic[1] == 0xD8) {
    ok = JpegSize(bytes, &w, &h);
  } else if (magic[0] == 'B' && magic[1] == 'M') {
    ok = BmpSize(bytes, &w, &h);
  } else if (bytes(0, magic, 8) && std::memcmp(magic, "\x89PNG\r\n\x1a\n", 8) == 0) {
    ok = PngSize(bytes, &w, &h);
  }
  if (!ok) return false;
  if (width) *width = w;
  if (height) *height = h;
  return true;
}

bool ReadPictureSize(const uint8_t* data, size_t size, int* width, int* height) {
  return ReadPictureSize(
      [data, size](size_t offset, uint8_t* out, size_t count) {
        if (!data || offset > size || count > size - offset) return false;
        std::memcpy(out, data + offset, count);
        return true;
      },
      width, height);
}

bool ReadPictureFileSize(const char* path, int* width, int* height) {
  FILE* f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return false;
  const bool ok = ReadPictureSize(
      [f](size_t offset, uint8_t* out, size_t count) {
        if (offset > size_t(std::numeric_limits<long>::max())) return false;
        return std::fseek(f, long(offset), SEEK_SET) == 0 && std::fread(out, 1, count, f) == count;
      },
      width, height);
  std::fclose(f);
  return ok;
}
