#pragma once
// Text that comes into the game from the data's files and the player's mods: the game's text is
// single-byte Windows-1252 (Cp1252.h), and a byte that is none of its characters (a control byte,
// DEL, a byte the code page leaves undefined) would reach the screen as nothing and a saved game as
// a byte the loader does not take. Such bytes are made blanks where the text is read, with a
// warning that says where.
#include <string>

// Whether the byte is a character of the game's text.
bool IsGameTextByte(unsigned char byte);

// Makes a blank of every byte of `text` that is not a character, line ends apart (a line feed,
// and a carriage return before one). Each line that held such a byte gets one warning naming
// `file`, the line (the text's first being `firstLine`) and the column of the first. Returns how
// many bytes became blanks.
int BlankNonTextBytes(std::string& text, const std::string& file, int firstLine = 1);
