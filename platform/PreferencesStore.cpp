/*
 * Keeps the settings the game changed, grouped by ini file name and section, in one text file at
 * GetPreferencesPath(), and serves them through the single instance from Get(). Lookup, Section
 * and Set each call Synchronize first, which parses the file again only when its path or its stamp
 * (modification time in nanoseconds, size, inode) differs from the one last read or written, so an
 * edit made on disk by another process is picked up. Set changes the copy in memory and then
 * rewrites the whole file, and WriteToDisk records the new stamp so the file it just wrote is not
 * parsed again.
 */
#include "PreferencesStore.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "GDebug.h"
#include "Paths.h"
#include "WholeFile.h"

// The store file, one line each:
//   file <ini file name>
//     section <section name>
//       <key>=<value>          (indented by exactly four spaces)
// "\" escapes "\", line breaks and (in keys) "=".
namespace {

const char* kFilePrefix = "file ";
const char* kSectionPrefix = "  section ";
const char* kKeyPrefix = "    ";

// escapeEquals is true only for keys: Unescape stops a key at its first unescaped "=", while a
// value runs to the end of the line, so key "a=b" is written "a\=b" and value "a=b" stays as it
// is.
std::string Escape(const std::string& text, bool escapeEquals) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '=':
        if (escapeEquals) out += "\\=";
        else out += c;
        break;
      default: out += c;
    }
  }
  return out;
}

// Unescapes up to the first unescaped `stop` (0: to the end); `at` is left on the stop character.
std::string Unescape(const std::string& text, size_t& at, char stop) {
  std::string out;
  while (at < text.size()) {
    char c = text[at];
    // The stop test comes before the escape test, so an escaped stop character ("\=") is consumed
    // as an escape and does not end the key.
    if (stop && c == stop) break;
    ++at;
    // A lone "\" at the very end of the text is kept as itself.
    if (c != '\\' || at >= text.size()) {
      out += c;
      continue;
    }
    char e = text[at++];
    // Any escaped character other than n and r stands for itself: "\\" gives "\", "\=" gives "=".
    out += e == 'n' ? '\n' : e == 'r' ? '\r' : e;
  }
  return out;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

PreferencesStore& PreferencesStore::Get() {
  static PreferencesStore store;
  return store;
}

PreferencesStore::Stamp PreferencesStore::StampOf(const std::string& path) {
  Stamp s;
  struct stat st;
  // A path that cannot be stat'ed returns the default Stamp, without exists set.
  if (stat(path.c_str(), &st) != 0) return s;
  s.exists = true;
  // Nanoseconds let two writes within the same second still give different stamps.
  s.mtimeNs = (int64_t)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
  s.size = (int64_t)st.st_size;
  s.inode = (uint64_t)st.st_ino;
  return s;
}

void PreferencesStore::Reload() {
  // m_loaded false makes the next Synchronize read the disk even when the path and stamp are
  // unchanged.
  m_loaded = false;
  m_files.clear();
}

void PreferencesStore::Synchronize() {
  std::string path = GetPreferencesPath();
  if (m_loaded && path == m_path && StampOf(path) == m_stamp) return;
  m_path = path;
  LoadFromDisk();
}

void PreferencesStore::LoadFromDisk() {
  m_files.clear();
  // The stamp is taken and m_loaded set before the open, so a missing file counts as loaded and
  // empty until its stamp changes.
  m_loaded = true;
  m_stamp = StampOf(m_path);
  FILE* f = std::fopen(m_path.c_str(), "r");
  if (!f) return;
  std::string text;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
  std::fclose(f);

  FileData* file = nullptr;
  SectionData* section = nullptr;
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Blank lines and ";" lines are skipped, which covers the header WriteToDisk puts first.
    if (line.empty() || line[0] == ';') continue;
    size_t at = 0;
    if (StartsWith(line, kFilePrefix)) {
      at = std::char_traits<char>::length(kFilePrefix);
      m_files.push_back({Unescape(line, at, 0), {}});
      file = &m_files.back();
      // A new file line clears the section, so its keys need their own section line before them.
      section = nullptr;
    } else if (StartsWith(line, kSectionPrefix) && file) {
      at = std::char_traits<char>::length(kSectionPrefix);
      file->sections.push_back({Unescape(line, at, 0), {}});
      section = &file->sections.back();
    } else if (StartsWith(line, kKeyPrefix) && section) {
      at = std::char_traits<char>::length(kKeyPrefix);
      std::string key = Unescape(line, at, '=');
      // Reaching the end of the line means the key had no unescaped "="; the warning is keyed by
      // path and line number, so it is given once per line.
      if (at >= line.size()) {
        GWarnOnce("prefs:" + m_path + ":" + std::to_string(lineNumber),
                  GFormat("%s line %d: a setting without \"=\" is ignored", m_path.c_str(), lineNumber).c_str(),
                  __FILE__, __LINE__);
        continue;
      }
      ++at;
      std::string value = Unescape(line, at, 0);
      section->pairs.emplace_back(key, value);
    } else {
      GWarnOnce("prefs:" + m_path + ":" + std::to_string(lineNumber),
                GFormat("%s line %d is not understood and is ignored", m_path.c_str(), lineNumber).c_str(),
                __FILE__, __LINE__);
    }
  }
}

bool PreferencesStore::WriteToDisk() {
  std::string text = "; Vorla 2 preferences: the settings the game changed, by ini file and section.\n";
  for (const FileData& file : m_files) {
    text += kFilePrefix + Escape(file.name, false) + "\n";
    for (const SectionData& section : file.sections) {
      text += kSectionPrefix + Escape(section.name, false) + "\n";
      for (const auto& [key, value] : section.pairs) text += kKeyPrefix + Escape(key, true) + "=" + Escape(value, false) + "\n";
    }
  }
  std::error_code ec;
  // Errors making the folder are ignored here; ReplaceFileWhole's failure reports the problem.
  std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
  std::string why;
  if (!ReplaceFileWhole(m_path, text, &why)) {
    GWarnOnce("prefs-write:" + m_path,
              GFormat("Cannot write the preferences file %s: %s", m_path.c_str(), why.c_str()).c_str(), __FILE__,
              __LINE__);
    return false;
  }
  // Refreshing the stamp keeps the next Synchronize from reloading what was just written; on
  // failure the old stamp stays.
  m_stamp = StampOf(m_path);
  return true;
}

PreferencesStore::SectionData* PreferencesStore::FindSection(const std::string& file, const std::string& section) {
  // Only the first section of that name is returned, so a duplicate later in the file is never
  // read.
  for (FileData& f : m_files) {
    if (f.name != file) continue;
    for (SectionData& s : f.sections)
      if (s.name == section) return &s;
  }
  return nullptr;
}

bool PreferencesStore::Lookup(const std::string& file, const std::string& section, const std::string& key,
                              std::string& value) {
  Synchronize();
  SectionData* s = FindSection(file, section);
  if (!s) return false;
  for (const auto& [k, v] : s->pairs) {
    if (k == key) {
      value = v;
      return true;
    }
  }
  return false;
}

std::vector<std::pair<std::string, std::string>> PreferencesStore::Section(const std::string& file,
                                                                         const std::string& section) {
  Synchronize();
  SectionData* s = FindSection(file, section);
  // The pairs are returned as a copy.
  return s ? s->pairs : Pairs{};
}

void PreferencesStore::Set(const std::string& file, const std::string& section, const std::string& key,
                           const std::string& value) {
  Synchronize();
  SectionData* s = FindSection(file, section);
  if (!s) {
    FileData* f = nullptr;
    // Without a break, the last file entry of that name is taken.
    for (FileData& candidate : m_files)
      if (candidate.name == file) f = &candidate;
    if (!f) {
      m_files.push_back({file, {}});
      f = &m_files.back();
    }
    f->sections.push_back({section, {}});
    s = &f->sections.back();
  }
  bool replaced = false;
  for (auto& [k, v] : s->pairs) {
    if (k == key) {
      v = value;
      replaced = true;
      break;
    }
  }
  if (!replaced) s->pairs.emplace_back(key, value);
  // The whole file is written on every Set, even when the value was already the same, and the
  // change stays in memory when the write fails.
  WriteToDisk();
}
