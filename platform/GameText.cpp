/*
 * Decides which bytes are game text and blanks the rest of a string in place, giving at most one
 * row warning per line that held any.
 */
#include "GameText.h"

#include "Cp1252.h"
#include "GDebug.h"

// Bytes below 0x20 never count, even where the code page maps them.
bool IsGameTextByte(unsigned char byte) { return byte >= 0x20 && Cp1252ToUnicode(byte) != 0; }

int BlankNonTextBytes(std::string& text, const std::string& file, int firstLine) {
  int blanked = 0;
  int line = firstLine;
  size_t lineStart = 0;
  int onLine = 0;          // bytes made blanks on this line
  size_t firstColumn = 0;  // the first one's column, from 1
  unsigned char firstByte = 0;
  auto report = [&]() {
    if (onLine == 0) return;
    const bool control = firstByte < 0x20 || firstByte == 0x7f;
    std::string what = GFormat(control ? "column %zu: a control byte 0x%02x" : "column %zu: the byte 0x%02x, no character of Windows-1252",
                               firstColumn, (unsigned)firstByte);
    if (onLine > 1) what += GFormat(" (and %d more on the line)", onLine - 1);
    GWarnRow(file + ":" + std::to_string(line), what + "; read as a blank");
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char byte = (unsigned char)text[i];
    if (byte == '\n') {
      report();
      ++line;
      lineStart = i + 1;
      onLine = 0;
      continue;
    }
    if (IsGameTextByte(byte)) continue;
    // A carriage return is kept only before a line feed or at the end of the text.
    if (byte == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')) continue;
    // Only the first bad byte's column and value are recorded: "ab\x01c\x02\n" reports column 3,
    // byte 0x01, "(and 1 more on the line)".
    if (onLine++ == 0) {
      firstColumn = i - lineStart + 1;
      firstByte = byte;
    }
    text[i] = ' ';
    ++blanked;
  }
  report();
  return blanked;
}
