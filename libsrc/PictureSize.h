#pragma once
// The size of a PNG, JPEG or BMP picture read from its header alone. A headless game lays out what
// it never shows: it needs every picture's size, and decoding the pixels to learn it cost more than
// playing. The kind is told by the file's first bytes, not by its name, as the decoder does.
#include <cstddef>
#include <cstdint>
#include <functional>

// Copies `count` bytes from `offset` into `out`; false when the source ends before them.
using PictureBytes = std::function<bool(size_t offset, uint8_t* out, size_t count)>;

// True with a positive width and height when the header gives them. A header that says nothing
// (not a picture, cut short, a JPEG whose size comes after its scan) gives false: decode the
// picture to know more.
bool ReadPictureSize(const PictureBytes& bytes, int* width, int* height);
bool ReadPictureSize(const uint8_t* data, size_t size, int* width, int* height);
bool ReadPictureFileSize(const char* path, int* width, int* height);
