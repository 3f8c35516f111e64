#pragma once
// Replacing a file of the user folder whole or not at all. A kill, a full disk or a read-only
// folder during the write must never leave the player with an empty or half-written file: the text
// goes to a temporary file beside it, every write is checked, the data is synced, and only then is
// the temporary renamed over the old file (and the folder synced, so the rename itself lasts). The
// temporary's name is the process's own ("<path>.<process id>.tmp"): two programs writing one file
// (the preferences of two copies of the game, say) never write into each other's temporary.
#include <string>

// The folder must exist. On failure the old file is untouched, the temporary removed, and `why`
// (when given) holds the system's reason; the caller reports it.
bool ReplaceFileWhole(const std::string& path, const std::string& text, std::string* why = nullptr);

namespace wholefile {
// This process's temporary file for `path`.
std::string TempPathOf(const std::string& path);
// The name of the file that `name` (a file's name, without its folder) is the temporary of, and the
// process that wrote it; false when `name` is no such temporary.
bool TemporaryOf(const std::string& name, std::string* file, long* writer);

// Test seams for the faults of a player's disk; both hold for every file until turned off.
// Every replacement fails, as on a full disk, once this many bytes of it are written; -1 turns it off.
void FailWritesAfter(long bytes);
// Every replacement fails to open its temporary file, as in a read-only folder.
void RefuseWrites(bool refuse);
}  // namespace wholefile
