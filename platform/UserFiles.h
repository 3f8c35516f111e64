#pragma once
// The files the game replaces whole (ReplaceFileWhole) in the user folder, each in the folder and
// under the name it is written by. Their writers take their paths from here, and taking the
// folder's lock (FolderLock.h) clears what dead processes left half-written of exactly these: a
// file of the player's or of a mod's is never one of them, whatever its name.
#include <string>
#include <vector>

enum class UserFile {
  PlayerOptions,  // player_options.txt
  PlayerActions,  // player_actions.txt
  Hints,          // hints.txt
  SavedGame,      // savegames/<the name the player gave it>.xml (the nightly one is "autosave")
  AvatarPreset,   // avatars/user_<number>.txt, a figure the player built
};

// The folder of `userFolder` that holds such files: the user folder itself, or one in it.
std::string UserFileFolder(const std::string& userFolder, UserFile file);
// The file's name: `name` is the saved game's name or the preset's number; a file of a fixed name
// takes none.
std::string UserFileName(UserFile file, const std::string& name = "");
// The file's path in `userFolder`.
std::string UserFilePath(const std::string& userFolder, UserFile file, const std::string& name = "");

// The folders of a user folder the files are written in, relative to it ("" for the folder itself).
std::vector<std::string> UserFileFolders();
// Whether `fileName`, in the folder `folder` of a user folder (as UserFileFolders names it), is the
// name of one of the files.
bool IsUserFileName(const std::string& folder, const std::string& fileName);
