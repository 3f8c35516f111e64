// The silent device (headless) measures each sound from its file: the length a track "plays" for.
#include <gtest/gtest.h>

#include <string>

#include "SoundDevice.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

// The last page of an Ogg stream at that granule position, as long as a page can be: 255 segments
// of 255 bytes each.
std::string LongestLastPage(uint64_t granule) {
  std::string page = "OggS";
  page += '\0';
  page += '\x04';  // the stream's end
  for (int i = 0; i < 8; ++i) page += char((granule >> (8 * i)) & 0xFF);
  page += std::string(12, '\x01');  // serial, sequence, checksum
  page += '\xFF';
  page += std::string(255, '\xFF');
  return page + std::string(255 * 255, '\0');
}

}  // namespace

TEST(SilentDevice, ASoundLastsWhatItsFileSaysWhateverItsSize) {
  const std::string click = ReadFile(RepoPath("data/sounds/zelk_click.ogg"));
  // The click's first page, a megabyte of stream, then the longest last page there can be.
  WriteFile(TestRoot() + "/long.ogg", click.substr(0, 1000) + std::string(1 << 20, '\0') + LongestLastPage(441000));
  const struct {
    std::string path;
    uint32_t ms;
  } cases[] = {
      {RepoPath("data/sounds/zelk_click.ogg"), 70},                // smaller than its own header's reach
      {RepoPath("data/sounds/videogame_planes.ogg"), 40000},       // half a megabyte
      {RepoPath("data/sounds/music/average_day.ogg"), 87369},      // a music track
      {TestRoot() + "/long.ogg", 10000},                           // the last page as far back as it goes
  };
  SoundDevice* device = GetSoundDevice();
  ASSERT_FALSE(device->Open());
  for (const auto& c : cases) {
    SoundDevice::Sound* sound = device->Load(c.path);
    ASSERT_NE(sound, nullptr) << c.path << ": " << device->GetError();
    EXPECT_EQ(device->GetLength(sound), c.ms) << c.path;
    device->Free(sound);
  }
}
