#pragma once
// Where things live on Linux: the resources directory (the folder that holds data/), the user
// folder ("Vorla 2" under XDG_DATA_HOME) and the preferences store file (under XDG_CONFIG_HOME).
#include <string>

// $VORLA2_DATA_DIR (made absolute against the working folder), else the nearest folder holding
// data/strings.ini walking up from the executable's folder, else ../share/vorla2 beside the
// executable. Empty when none exists.
const std::string& GetResourcesDir();
// $XDG_DATA_HOME/Vorla 2 (default ~/.local/share/Vorla 2), without a trailing "/"; or the folder a
// program named in its place (SetUserFolder).
std::string GetUserFolder();
// The user folder named by a program of its own accord (vorla2-sim's --user-folder), never by the
// environment; "" gives the choice back to XDG_DATA_HOME.
void SetUserFolder(const std::string& folder);
// `folder` made when missing (with the folders it lies in): true when it is a folder this process
// may enter and write in, and a file written there is kept (a byte written, synced and removed
// again: a full disk refuses it), otherwise false with the system's reason in `why`.
bool MakeWritableFolder(const std::string& folder, std::string* why);
// `folder` made when missing (with the folders it lies in), for a folder the game only reads: true
// when it is a folder this process may list and enter, written in or not, otherwise false with the
// system's reason in `why`.
bool MakeReadableFolder(const std::string& folder, std::string* why);
// The beginning of the name of MakeWritableFolder's probe file, where it needs a name (the file
// system takes no unnamed file): the process's number follows. Nothing else is named so.
extern const char* const kFolderProbePrefix;
namespace paths {
// A test seam: the probe always takes a name, as where the file system takes no unnamed file.
void ProbeWithNamedFile(bool named);
}  // namespace paths
// $XDG_CONFIG_HOME/Vorla 2/preferences.ini (default ~/.config/...).
std::string GetPreferencesPath();
// Forget cached answers (tests change the environment between cases).
void ResetPathCache();
