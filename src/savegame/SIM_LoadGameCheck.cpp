// Checking a save file whole before anything of the running game is touched: every line a bare
// tag or an element, every group closed, every value what its element holds, the sections in their
// order and the major version the game's own.
#include <cstdio>
#include <string>
#include <vector>

#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

namespace {

constexpr size_t kMaxTagLength = 127;

struct Section {
  const char* tag;
  bool optional;
};

// The top-level sections in file order. Whatever follows "misc" belongs to newer loaders and is
// read only by the loader that knows it.
const Section kSaveSections[] = {
    {"header", false},       {"game", false},         {"vede", false},          {"finances", false},
    {"npcs", false},         {"relationships", false}, {"job_instance", false}, {"jobs_applied", false},
    {"jobs_offered", false}, {"jobs_unlocked", false}, {"jobdistances", true},  {"vorla", false},
    {"commute", false},      {"assets", false},       {"magazines", true},      {"crime", false},
    {"date", false},         {"globals", false},      {"health", false},        {"romance", false},
    {"statistics", false},   {"alcohol", false},      {"books", false},         {"events", false},
    {"achievements", false}, {"bowling", false},      {"classes", false},       {"unlocks", false},
    {"pets", false},         {"petmeals", false},     {"SIM_SIM", false},       {"movies", true},
    {"eventqualities", true}, {"foodmemories", true}, {"crossword", true},      {"misc", false},
};

// A value as a line of the debug log can show it: control bytes as \xNN, and not too long.
std::string Shown(const std::string& value) {
  std::string shown;
  for (char c : value.substr(0, 40)) {
    const unsigned char byte = (unsigned char)c;
    if (byte < 0x20 || byte == 0x7f) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", byte);
      shown += code;
    } else {
      shown += c;
    }
  }
  return value.size() > 40 ? shown + "..." : shown;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsControl(char c) { return (unsigned char)c < 0x20 || c == 0x7f; }

// One line of text into a Line; false when it is neither a bare tag nor an element.
bool ParseLine(const std::string& text, size_t begin, size_t end, SIM_LoadGame::Line* line, std::string* why) {
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  if (begin == end) return true;  // a blank line
  // A NUL or another control byte is never written: the writer escapes them in values.
  for (size_t i = begin; i < end; ++i) {
    if (IsControl(text[i])) {
      char code[48];
      std::snprintf(code, sizeof code, "a control byte 0x%02x at column %zu", (unsigned)(unsigned char)text[i], i - begin + 1);
      *why = code;
      return false;
    }
  }
  if (text[begin] != '<') {
    *why = "text outside a tag";
    return false;
  }
  const size_t close = text.find('>', begin);
  if (close == std::string::npos || close >= end) {
    *why = "a tag that does not end";
    return false;
  }
  std::string tag = text.substr(begin + 1, close - begin - 1);
  if (tag.empty() || tag.size() > kMaxTagLength || tag.find('<') != std::string::npos) {
    *why = "a malformed tag";
    return false;
  }
  if (close + 1 == end) {
    if (tag[0] == '/') {
      line->kind = SIM_LoadGame::Line::CLOSE;
      tag.erase(0, 1);
      if (tag.empty()) {
        *why = "a malformed tag";
        return false;
      }
    } else {
      line->kind = SIM_LoadGame::Line::OPEN;
    }
    line->tag = tag;
    return true;
  }
  if (tag[0] == '/') {
    *why = "a closing tag followed by text";
    return false;
  }
  const size_t valueEnd = text.find('<', close + 1);
  const std::string closing = "</" + tag + ">";
  if (valueEnd == std::string::npos || valueEnd + closing.size() != end || text.compare(valueEnd, closing.size(), closing) != 0) {
    *why = "an element \"" + tag + "\" that is not closed on its line";
    return false;
  }
  // Only "<" cannot stand in a value (it ends it). An "&" that begins none of the writer's escapes
  // is text, and so is a ">": a file written without escapes holds them as they were.
  const std::string raw = text.substr(close + 1, valueEnd - close - 1);
  line->kind = SIM_LoadGame::Line::ELEMENT;
  line->tag = tag;
  line->value = SIM_SaveGame::Unescape(raw);
  return true;
}

bool HasChildElement(const std::vector<SIM_LoadGame::Line>& lines, size_t open, const char* key) {
  const size_t end = SIM_LoadGame::GroupEnd(lines, open);
  int depth = 0;
  for (size_t i = open + 1; i + 1 < end; ++i) {
    if (lines[i].kind == SIM_LoadGame::Line::OPEN) ++depth;
    if (lines[i].kind == SIM_LoadGame::Line::CLOSE) --depth;
    if (depth == 0 && lines[i].kind == SIM_LoadGame::Line::ELEMENT && lines[i].tag == key) return true;
  }
  return false;
}

}  // namespace

const char* SIM_LoadGame::FailureName(FAILURE failure) {
  switch (failure) {
    case LOAD_OK: return "loaded";
    case LOAD_BAD_NAME: return "no name was given";
    case LOAD_MISSING: return "there is no such save";
    case LOAD_UNREADABLE: return "the file cannot be read";
    case LOAD_DAMAGED: return "the file is damaged or cut short";
    case LOAD_VERSION: return "it was made by another version of the game";
  }
  return "unknown";
}

SIM_LoadGame::FAILURE SIM_LoadGame::Parse(const std::string& text, std::vector<Line>* lines, std::string* why) {
  lines->clear();
  if ((long long)text.size() > kMaxSaveBytes) {
    *why = "the file is far too large";
    return LOAD_DAMAGED;
  }
  // Every line a bare tag or an element.
  int number = 0;
  for (size_t begin = 0; begin < text.size();) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    ++number;
    Line line;
    line.number = number;
    std::string lineWhy;
    if (!ParseLine(text, begin, end, &line, &lineWhy)) {
      *why = "line " + std::to_string(number) + ": " + lineWhy;
      return LOAD_DAMAGED;
    }
    if (!line.tag.empty()) lines->push_back(std::move(line));
    begin = end + 1;
  }
  // Groups nest and close; the file opens with "xml", and a closing "xml" ends it.
  if (lines->empty() || (*lines)[0].kind != Line::OPEN || (*lines)[0].tag != "xml") {
    *why = "it does not begin with <xml>";
    return LOAD_DAMAGED;
  }
  std::vector<const Line*> open;
  std::vector<size_t> topLevel;  // the opening line of every section
  for (size_t i = 0; i < lines->size(); ++i) {
    Line& line = (*lines)[i];
    if (line.kind == Line::ELEMENT && !open.empty()) {
      // Each value as what its element holds, before any of the file reaches the game.
      std::string valueWhy;
      if (!CheckValue(open.back()->tag, &line, &valueWhy)) {
        *why = "line " + std::to_string(line.number) + ": <" + line.tag + "> \"" + Shown(line.value) + "\" " + valueWhy;
        return LOAD_DAMAGED;
      }
    }
    if (line.kind == Line::OPEN) {
      if (open.size() == 1) topLevel.push_back(i);
      if (i > 0 && open.empty()) {
        *why = "line " + std::to_string(line.number) + ": text after </xml>";
        return LOAD_DAMAGED;
      }
      open.push_back(&line);
    } else if (line.kind == Line::CLOSE) {
      if (open.empty() || open.back()->tag != line.tag) {
        *why = "line " + std::to_string(line.number) + ": </" + line.tag + "> closes nothing open";
        return LOAD_DAMAGED;
      }
      open.pop_back();
    } else if (open.empty()) {
      *why = "line " + std::to_string(line.number) + ": text after </xml>";
      return LOAD_DAMAGED;
    }
  }
  if (open.size() > 1) {
    *why = "<" + open.back()->tag + "> (line " + std::to_string(open.back()->number) + ") is never closed";
    return LOAD_DAMAGED;
  }
  // The sections in their order; the optional ones may be missing.
  size_t next = 0;
  size_t miscLine = 0;
  for (const Section& section : kSaveSections) {
    if (next < topLevel.size() && (*lines)[topLevel[next]].tag == section.tag) {
      if (std::string(section.tag) == "misc") miscLine = topLevel[next];
      ++next;
    } else if (!section.optional) {
      const std::string found = next < topLevel.size() ? "<" + (*lines)[topLevel[next]].tag + ">" : "the end of the file";
      *why = "the section <" + std::string(section.tag) + "> is missing (found " + found + ")";
      return LOAD_DAMAGED;
    }
  }
  if (!HasChildElement(*lines, miscLine, "TopSLID") || !HasChildElement(*lines, miscLine, "TurnCount")) {
    *why = "<misc> lacks TopSLID or TurnCount";
    return LOAD_DAMAGED;
  }
  // The header's version: the number after "Vorla " is the major version.
  const size_t header = topLevel[0];
  std::string version;
  bool hasVersion = false;
  for (size_t i = header + 1; i < lines->size() && (*lines)[i].kind == Line::ELEMENT; ++i) {
    if ((*lines)[i].tag == "version") {
      version = (*lines)[i].value;
      hasVersion = true;
      break;
    }
  }
  if (!hasVersion) {
    *why = "the header has no version";
    return LOAD_DAMAGED;
  }
  if (MajorVersion(version) != SIM_SaveGame::kMajorVersion) {
    *why = "version \"" + version + "\"";
    return LOAD_VERSION;
  }
  return LOAD_OK;
}
