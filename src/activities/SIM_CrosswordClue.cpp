/*
 * ReadRows turns each row of a word list into a clue, keeping only rows with a numeric id, a valid
 * answer and clue text; SeenIDs is the shared list of clue ids given.
 */
#include "SIM_CrosswordClue.h"

#include <cctype>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "GDebug.h"

std::vector<int> SIM_CrosswordClue::SeenIDs;

bool SIM_CrosswordClue::IsValidAnswer(const std::string& answer) {
  if (answer.empty() || answer.size() > kMaxAnswer) return false;
  for (char c : answer) {
    // The cast keeps bytes above 127 from reaching isalnum as negative values.
    if (!std::isalnum((unsigned char)c)) return false;
  }
  return true;
}

std::vector<SIM_CrosswordRow> SIM_CrosswordClue::ReadRows(const CSpreadsheet& sheet) {
  std::vector<SIM_CrosswordRow> rows;
  for (size_t i = 0; i < sheet.size(); ++i) {
    const std::string origin = sheet.Origin(i);
    CSV csv;
    csv.Initialise(sheet[i], ',', origin);
    // The leading marker column is skipped.
    csv.GetNextToken();
    const std::string id = csv.GetNextString();
    SIM_CrosswordClue row;
    row.answer = csv.GetNextString();
    row.clue = csv.GetNextString();
    // Checks run in order id, answer, clue, so a bad row gives at most one warning.
    if (!CSV::IsNumber(id, true)) {
      GWarnRow(origin, "crossword clue id \"" + id + "\" is not a whole number; the clue is left out");
      continue;
    }
    if (!IsValidAnswer(row.answer)) {
      GWarnRow(origin, "crossword answer \"" + row.answer + "\" is not 1 to 10 letters or digits; the clue is left out");
      continue;
    }
    if (row.clue.empty()) {
      GWarnRow(origin, "crossword clue has no text; the clue is left out");
      continue;
    }
    row.id = CSV::ParseInt(id.c_str());
    rows.push_back(SIM_CrosswordRow{origin, std::move(row)});
  }
  return rows;
}
