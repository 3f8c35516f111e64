#include "TestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "WholeFile.h"

namespace fs = std::filesystem;

namespace testsupport {

std::string RepoPath(const std::string& relative) { return std::string(VORLA2_SOURCE_DIR) + "/" + relative; }
std::string FixturePath(const std::string& relative) { return std::string(VORLA2_FIXTURES_DIR) + "/" + relative; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  fs::path p(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

bool Exists(const std::string& path) { return fs::exists(path); }

const std::vector<WriteFault>& WriteFaults() {
  static const std::vector<WriteFault> faults = {
      {"read-only folder", [](bool on) { wholefile::RefuseWrites(on); }},
      {"full disk", [](bool on) { wholefile::FailWritesAfter(on ? 3 : -1); }},
  };
  return faults;
}

}  // namespace testsupport
