/*
 * Checks the profile functions against a settings file written fresh for each test under the
 * resources' data folder. Reads come from that file, with sections told apart by case. Writes go
 * to the preferences store, keyed by the file name exactly as passed, and a stored section
 * replaces the file's section of that name. Also covered: buffer limits, missing or unwritable
 * files, and files rewritten on disk between reads.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "GDebug.h"
#include "Paths.h"
#include "PreferencesStore.h"
#include "PrivateProfile.h"
#include "TestSupport.h"

namespace {
const char* kFileText =
    "[config]\n"
    "Volume = 7\n"
    "Name = Vede\n"
    "Colour = 1,2,3,4\n"
    "[Config]\n"
    "Volume = 9\n";

// Each test has a settings file of its own, so that stored values never leak between tests.
struct PrivateProfile : ::testing::Test {
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The game-style backslash name that the functions are given; path below is where that file
    // actually lands on disk.
    fileName = "data\\" + name + ".ini";
    // kFile points into fileName's buffer, so fileName must not change while a test runs.
    kFile = fileName.c_str();
    path = testsupport::ResourcesRoot() + "/data/" + name + ".ini";
    testsupport::WriteFile(path, kFileText);
  }
  // Returns the section's pairs without the list's final zero, e.g. 34 bytes for the whole config
  // section.
  std::string Pairs(const std::string& section) {
    std::string text;
    int n = GetPrivateProfileSection(section.c_str(), text, kFile);
    // The returned count covers each pair and its zero, while the string holds one more zero that
    // ends the list.
    EXPECT_EQ(text.size(), (size_t)n + 1);
    return text.substr(0, (size_t)n);
  }
  std::string fileName;
  const char* kFile = nullptr;
  std::string path;
};
}  // namespace

TEST_F(PrivateProfile, ReadsTheFileWithCaseDistinctSections) {
  char out[64];
  EXPECT_EQ(GetPrivateProfileString("config", "Name", "x", out, sizeof out, kFile), 4);
  EXPECT_STREQ(out, "Vede");
  EXPECT_EQ(GetPrivateProfileInt("config", "Volume", 1, kFile), 7);
  EXPECT_EQ(GetPrivateProfileInt("Config", "Volume", 1, kFile), 9);
  EXPECT_EQ(GetPrivateProfileInt("config", "volume", 1, kFile), 1);
  EXPECT_EQ(GetPrivateProfileString("config", "Missing", "fallback", kFile), "fallback");
  // Components "1,2,3,4" pack with the first in the lowest byte, giving 0x04030201.
  EXPECT_EQ(GetPrivateProfileRGBA("config", "Colour", kFile), 0x04030201u);
  EXPECT_FLOAT_EQ(GetPrivateProfileFloat("config", "Missing", 2.5f, kFile), 0.0f);
  EXPECT_EQ(Pairs("config"), std::string("Volume=7\0Name=Vede\0Colour=1,2,3,4\0", 34));
  // A 3-byte buffer takes two characters and the terminating zero, and the count returned is the
  // characters copied.
  EXPECT_EQ(GetPrivateProfileString("config", "Name", "x", out, 3, kFile), 2);
  EXPECT_STREQ(out, "Ve");
}

TEST_F(PrivateProfile, WritesGoToTheStoreAndWinOverTheFile) {
  ASSERT_TRUE(WritePrivateProfileString("config", "Volume", "3", kFile));
  EXPECT_EQ(GetPrivateProfileInt("config", "Volume", 1, kFile), 3);
  // The file on disk stays exactly as written in SetUp, since the write went only to the store.
  EXPECT_EQ(testsupport::ReadFile(path), kFileText);
  EXPECT_TRUE(testsupport::Exists(GetPreferencesPath()));

  // A stored section hides the file's other keys of that section.
  EXPECT_EQ(Pairs("config"), std::string("Volume=3\0", 9));
  EXPECT_EQ(Pairs("Config"), std::string("Volume=9\0", 9));
  // The store is keyed by the file name as written.
  std::string slashed = "data/" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".ini";
  // The slashed spelling names a different store entry, so the file's own value 7 shows through.
  EXPECT_EQ(GetPrivateProfileInt("config", "Volume", 1, slashed.c_str()), 7);

  // A stored empty string falls through to the file.
  WritePrivateProfileString("config", "Name", "", kFile);
  EXPECT_EQ(GetPrivateProfileString("config", "Name", "x", kFile), "Vede");

  // The store survives a fresh read from disk.
  PreferencesStore::Get().Reload();
  EXPECT_EQ(GetPrivateProfileInt("config", "Volume", 1, kFile), 3);
  WritePrivateProfileFloat("config", "Speed", 0.5f, kFile);
  EXPECT_FLOAT_EQ(GetPrivateProfileFloat("config", "Speed", 9.0f, kFile), 0.5f);
  WritePrivateProfileInt("config", "Volume", -4, kFile);
  EXPECT_EQ(GetPrivateProfileInt("config", "Volume", 1, kFile), -4);
}

TEST_F(PrivateProfile, StoreKeepsAwkwardNamesAndValues) {
  WritePrivateProfileString("odd]section", "key=with\\equals", "line\nbreak = and \\ back", "data\\x.ini");
  PreferencesStore::Get().Reload();
  std::string value;
  ASSERT_TRUE(PreferencesStore::Get().Lookup("data\\x.ini", "odd]section", "key=with\\equals", value));
  EXPECT_EQ(value, "line\nbreak = and \\ back");
  // The value is 35 characters; the read below returns only its first 31.
  EXPECT_TRUE(RegistryLib::WriteKey("unused", "Serial", "12345678901234567890123456789012345"));
  char out[64];
  ASSERT_TRUE(RegistryLib::ReadKey("unused", "Serial", out));
  EXPECT_STREQ(out, "1234567890123456789012345678901");
  EXPECT_FALSE(RegistryLib::ReadKey("unused", "Absent", out));
}

TEST_F(PrivateProfile, BoundedSectionIsCutAtAWholePairWithOneWarning) {
  GetDebug()->Initialise();
  char out[15];
  // Fifteen bytes: two pairs need 19 plus the list's final zero, while one pair needs 9 plus that
  // zero.
  int n = GetPrivateProfileSection("config", out, sizeof out, kFile);
  EXPECT_EQ(n, 9);  // "Volume=7\0Name=Vede\0" does not fit with its final zero; one pair does
  EXPECT_EQ(std::string(out, 10), std::string("Volume=7\0\0", 10));
  // A second identical overflow, so the log check below can see that it adds no warning.
  GetPrivateProfileSection("config", out, sizeof out, kFile);
  GetDebug()->Shutdown();
  std::string log = testsupport::ReadFile(GetDebug()->GetPath());
  size_t first = log.find("Section [config] of " + fileName + " does not fit");
  EXPECT_NE(first, std::string::npos);
  // No "does not fit" appears after the end of the first warning's line.
  EXPECT_EQ(log.find("does not fit", log.find('\n', first)), std::string::npos);
}

TEST_F(PrivateProfile, MissingFileIsCreatedEmptyWhereTheFolderAllows) {
  EXPECT_EQ(GetPrivateProfileInt("config", "IsWindowed", 5, "data\\created_test.ini"), 5);
  EXPECT_EQ(testsupport::ReadFile(testsupport::ResourcesRoot() + "/data/created_test.ini"), "");

  std::string locked = testsupport::ResourcesRoot() + "/locked";
  testsupport::WriteFile(locked + "/placeholder", "");
  // A read-only folder, so the empty file cannot be made there.
  chmod(locked.c_str(), 0555);
  EXPECT_EQ(GetPrivateProfileInt("config", "IsWindowed", 6, "locked/none.ini"), 6);
  std::string text;
  EXPECT_EQ(GetPrivateProfileSection("config", text, "locked/none.ini"), 0);
  // Root ignores the folder's mode and could create the file, so the check runs only for other
  // users.
  if (geteuid() != 0) {
    EXPECT_FALSE(testsupport::Exists(locked + "/none.ini"));
  }
  // Write permission is restored so the folder can be cleaned up afterwards.
  chmod(locked.c_str(), 0755);
}

// Parsed files are kept, but a file changed on disk is read anew at once, whatever its size and
// however soon after the last read; a file that goes away gives the defaults again.
TEST_F(PrivateProfile, AChangedFileIsReadAnewAtOnce) {
  const struct {
    const char* text;
    int volume;
  } cases[] = {
      {"[config]\nVolume = 7\n", 7},
      {"[config]\nVolume = 8\n", 8},  // the same size, within the same tick
      {"[config]\nVolume = 8\n", 8},
      {"[other]\nVolume = 8\n", 1},
      {"[config]\r\nVolume=12\r\n", 12},
  };
  for (const auto& c : cases) {
    testsupport::WriteFile(path, c.text);
    EXPECT_EQ(GetPrivateProfileInt("config", "Volume", 1, kFile), c.volume) << c.text;
    std::string text;
    GetPrivateProfileSection("config", text, kFile);
    // The section listing must agree with the integer read: it lists Volume exactly when the read
    // found a value other than the default.
    EXPECT_EQ(text.find("Volume=") != std::string::npos, c.volume != 1) << c.text;
  }
  ASSERT_EQ(unlink(path.c_str()), 0);
  // Once the file has been removed, the value it held is no longer returned.
  EXPECT_EQ(GetPrivateProfileInt("config", "Volume", 1, kFile), 1);
}
