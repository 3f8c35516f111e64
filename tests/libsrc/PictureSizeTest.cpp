// A picture's size from its header alone, for each kind the game ships and for headers that say
// nothing (which send the caller to the decoder). The fixtures card.jpg, card_progressive.jpg and
// card.bmp are the test card button.png scaled by ImageMagick.
#include <gtest/gtest.h>

#include <string>

#include "PictureSize.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

std::string LittleEndian(uint32_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
  return out;
}

// A 24-bit BMP of width x height grey pixels: a DIB header of 40 bytes (height negative for rows
// stored top down) or the 12-byte core one.
std::string Bmp(int width, int height, bool core) {
  const int row = (width * 3 + 3) / 4 * 4;
  const int dib = core ? 12 : 40;
  const int absHeight = height < 0 ? -height : height;
  std::string out = "BM" + LittleEndian(uint32_t(14 + dib + row * absHeight), 4) + LittleEndian(0, 4) +
                    LittleEndian(uint32_t(14 + dib), 4) + LittleEndian(uint32_t(dib), 4);
  if (core) {
    out += LittleEndian(uint32_t(width), 2) + LittleEndian(uint32_t(height), 2) + LittleEndian(1, 2) +
           LittleEndian(24, 2);
  } else {
    out += LittleEndian(uint32_t(width), 4) + LittleEndian(uint32_t(height), 4) + LittleEndian(1, 2) +
           LittleEndian(24, 2) + std::string(24, '\0');
  }
  return out + std::string(size_t(row * absHeight), char(0x80));
}

const std::string kPngSignature = "\x89PNG\r\n\x1a\n";
const std::string kJpegStart = "\xFF\xD8";

// A JPEG frame header (start of frame 0) of that size, after an application segment and a fill
// byte, as encoders write them.
std::string JpegHeader(int width, int height) {
  return kJpegStart + "\xFF\xE0" + std::string("\x00\x06", 2) + "JFIF" + "\xFF\xFF\xC0" +
         std::string("\x00\x11\x08", 3) + char(height >> 8) + char(height & 0xFF) + char(width >> 8) +
         char(width & 0xFF) + std::string(12, '\x01');
}

}  // namespace

TEST(PictureSize, TheHeaderGivesTheSizeOrSaysNothing) {
  const std::string png = ReadFile(FixturePath("bitmaps/button.png"));
  const struct Case {
    const char* what;
    std::string bytes;
    bool known;
    int width, height;
  } cases[] = {
      {"a PNG", png, true, 64, 32},
      {"a baseline JPEG", ReadFile(FixturePath("bitmaps/card.jpg")), true, 48, 20},
      {"a progressive JPEG", ReadFile(FixturePath("bitmaps/card_progressive.jpg")), true, 40, 24},
      {"a paletted BMP", ReadFile(FixturePath("bitmaps/card.bmp")), true, 10, 6},
      {"a BMP stored top down", Bmp(3, -2, false), true, 3, 2},
      {"a BMP with the core header", Bmp(5, 4, true), true, 5, 4},
      {"a JPEG frame after a segment and a fill byte", JpegHeader(700, 300), true, 700, 300},
      {"a PNG cut after its first chunk's name", png.substr(0, 16), false, 0, 0},
      {"a PNG whose first chunk is not the header", kPngSignature + std::string("\0\0\0\x0D", 4) + "IDAT" +
                                                      std::string(8, '\x01'), false, 0, 0},
      {"a JPEG whose scan comes before any frame", kJpegStart + "\xFF\xDA" + std::string("\x00\x08", 2), false, 0, 0},
      {"a JPEG cut inside a segment", JpegHeader(700, 300).substr(0, 10), false, 0, 0},
      {"a JPEG frame of no height", JpegHeader(700, 0), false, 0, 0},
      {"a BMP of no width", Bmp(0, 4, false), false, 0, 0},
      {"text", "this is not a picture", false, 0, 0},
      {"nothing", "", false, 0, 0},
  };
  for (const Case& c : cases) {
    int w = -1, h = -1;
    const bool known = ReadPictureSize(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), &w, &h);
    EXPECT_EQ(known, c.known) << c.what;
    if (!c.known) continue;
    EXPECT_EQ(w, c.width) << c.what;
    EXPECT_EQ(h, c.height) << c.what;
    // The same from a file.
    const std::string path = TestRoot() + "/picture";
    WriteFile(path, c.bytes);
    w = h = -1;
    EXPECT_TRUE(ReadPictureFileSize(path.c_str(), &w, &h)) << c.what;
    EXPECT_EQ(w, c.width) << c.what;
    EXPECT_EQ(h, c.height) << c.what;
  }
  EXPECT_FALSE(ReadPictureFileSize((TestRoot() + "/no such picture").c_str(), nullptr, nullptr));
}
