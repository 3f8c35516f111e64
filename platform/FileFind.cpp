/*
 * Lists a folder the way the Windows find calls do. CFileFind::FindFile reads the whole folder
 * into a list sorted by name, and each FindNextFile takes the next entry and says whether it fits
 * the wildcard. The free FindFirstFile and FindNextFile skip entries that do not fit, using a heap
 * CFileFind as the handle, which FindClose deletes.
 */
#include "FileFind.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "StringUtils.h"

namespace fs = std::filesystem;

// Compares case-insensitively; a star skips name characters until one exactly equals the character
// after it. For "save1.dat" against "*.dat", the star skips "save1", the dot matches, and then
// "dat" matches.
bool WildcardFits(const char* name, const char* pattern) {
  if (!name || !pattern) return false;
  const char* n = name;
  const char* p = pattern;
  while (*n) {
    if (std::tolower((unsigned char)*n) == std::tolower((unsigned char)*p)) {
      ++n;
      ++p;
      continue;
    }
    if (*p != '*') return false;
    // A star runs up to the first occurrence of the character after it; no backtracking.
    if (*n == p[1]) p += 2;
    ++n;
  }
  // A trailing star (or "*.*") left over matches an empty rest, so "abc" fits "abc*".
  return *p == 0 || std::strcmp(p, "*") == 0 || std::strcmp(p, "*.*") == 0;
}

bool CFileFind::FindFile(const char* path) {
  m_entries.clear();
  m_index = 0;
  m_currentName.clear();
  m_isDirectory = false;
  m_directory.clear();
  m_pattern.clear();
  if (!path) return false;

  std::string full = ToForwardSlashes(path);
  size_t sep = full.find_last_of("/:");
  // A path with no separator, or with one only at its start, finds nothing. The directory keeps
  // its separator so GetFilePath can join the name to it.
  if (sep == std::string::npos || sep == 0) return false;
  m_directory = full.substr(0, sep + 1);
  m_pattern = full.substr(sep + 1);

  std::error_code ec;
  if (!fs::is_directory(m_directory, ec)) return false;
  // A folder that cannot be entered (mods of another user's, say) lists nothing: none of the files
  // it names could be opened.
  if (::access(m_directory.c_str(), X_OK) != 0) return false;
  fs::directory_iterator it(m_directory, ec), end;
  if (ec) return false;
  for (; it != end; it.increment(ec)) {
    if (ec) {
      // A listing that fails part-way gives no entries at all.
      m_entries.clear();
      return false;
    }
    std::error_code typeEc;
    m_entries.push_back({it->path().filename().string(), it->is_directory(typeEc)});
  }
  std::sort(m_entries.begin(), m_entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return true;
}

bool CFileFind::FindNextFile() {
  if (IsDone()) return false;
  const Entry& e = m_entries[m_index++];
  m_currentName = e.name;
  m_isDirectory = e.isDirectory;
  // The index moves on even when the entry does not fit, so callers keep stepping until IsDone.
  return WildcardFits(m_currentName.c_str(), m_pattern.c_str());
}

void CFileFind::GetFileName(char* out) const {
  if (!out) return;
  // At most 63 characters plus a terminator, so `out` needs 64 bytes.
  size_t len = std::min<size_t>(m_currentName.size(), 63);
  std::memcpy(out, m_currentName.data(), len);
  out[len] = 0;
}

void CFileFind::GetFilePath(char* out, int size) const {
  if (!out || size <= 0) return;
  std::string full = m_directory + m_currentName;
  size_t len = std::min<size_t>(full.size(), (size_t)size - 1);
  std::memcpy(out, full.data(), len);
  out[len] = 0;
}

namespace {
void FillFindData(const CFileFind& search, WIN32_FIND_DATA* data) {
  if (!data) return;
  search.GetFileName(data->cFileName);
  data->dwFileAttributes = search.IsDirectory() ? FILE_ATTRIBUTE_DIRECTORY : 0;
}

bool StepToFit(CFileFind& search) {
  while (!search.IsDone())
    if (search.FindNextFile()) return true;
  return false;
}
}  // namespace

HANDLE_FIND FindFirstFile(const char* pattern, WIN32_FIND_DATA* data) {
  CFileFind* search = new CFileFind;
  if (search->FindFile(pattern) && StepToFit(*search)) {
    FillFindData(*search, data);
    return search;
  }
  delete search;
  return nullptr;
}

bool FindNextFile(HANDLE_FIND handle, WIN32_FIND_DATA* data) {
  if (!handle) return false;
  if (!StepToFit(*handle)) return false;
  FillFindData(*handle, data);
  return true;
}

void FindClose(HANDLE_FIND handle) { delete handle; }
