/*
 * Describes each UserFile by one row of kShapes (a folder under the user folder, a fixed
 * beginning, the kind of variable part, a fixed end) and builds folders, names and paths from that
 * row. The same rows answer the reverse question: IsUserFileName checks whether a file name in a
 * folder matches any row.
 */
#include "UserFiles.h"

#include <algorithm>

namespace {

// A file's name is `before`, then a name of its `kind`, then `after`.
enum class NameKind { None, Any, Number };

struct Shape {
  const char* folder;  // in the user folder; "" for the folder itself
  const char* before;
  NameKind kind;
  const char* after;
};

// One row a UserFile, in its order.
constexpr Shape kShapes[] = {
    {"", "player_options.txt", NameKind::None, ""},
    {"", "player_actions.txt", NameKind::None, ""},
    {"", "hints.txt", NameKind::None, ""},
    {"savegames", "", NameKind::Any, ".xml"},
    {"avatars", "user_", NameKind::Number, ".txt"},
};
// Rows are indexed by the enum's value, so their order must follow UserFile; this catches a wrong
// count, not swapped rows.
static_assert(sizeof kShapes / sizeof kShapes[0] == (size_t)UserFile::AvatarPreset + 1,
              "every UserFile has its shape");

const Shape& ShapeOf(UserFile file) { return kShapes[(size_t)file]; }

bool Fits(const Shape& shape, const std::string& fileName) {
  const std::string before = shape.before;
  const std::string after = shape.after;
  // The length check comes first so the suffix position cannot underflow.
  if (fileName.size() < before.size() + after.size() || fileName.compare(0, before.size(), before) != 0 ||
      fileName.compare(fileName.size() - after.size(), after.size(), after) != 0)
    return false;
  const std::string name = fileName.substr(before.size(), fileName.size() - before.size() - after.size());
  // For the avatar row, "user_12.txt" leaves "12", all digits, so it fits; "user_.txt" leaves ""
  // and does not.
  switch (shape.kind) {
    case NameKind::None: return name.empty();
    case NameKind::Any: return !name.empty();
    case NameKind::Number:
      return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
  }
  return false;
}

}  // namespace

std::string UserFileFolder(const std::string& userFolder, UserFile file) {
  const std::string folder = ShapeOf(file).folder;
  return folder.empty() ? userFolder : userFolder + "/" + folder;
}

std::string UserFileName(UserFile file, const std::string& name) {
  const Shape& shape = ShapeOf(file);
  // A fixed-name file ignores `name`; a number kind is not checked for digits here.
  return shape.before + (shape.kind == NameKind::None ? std::string() : name) + shape.after;
}

std::string UserFilePath(const std::string& userFolder, UserFile file, const std::string& name) {
  return UserFileFolder(userFolder, file) + "/" + UserFileName(file, name);
}

std::vector<std::string> UserFileFolders() {
  std::vector<std::string> folders;
  for (const Shape& shape : kShapes)
    if (std::find(folders.begin(), folders.end(), shape.folder) == folders.end()) folders.push_back(shape.folder);
  return folders;
}

bool IsUserFileName(const std::string& folder, const std::string& fileName) {
  return std::any_of(std::begin(kShapes), std::end(kShapes),
                     [&](const Shape& shape) { return folder == shape.folder && Fits(shape, fileName); });
}
