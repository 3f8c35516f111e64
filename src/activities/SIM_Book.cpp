/*
 * Books sit in their own family list beside the asset list, and each row adds a page count and a
 * click action after the common asset columns. Read spends one evening: it adds the pages that
 * concentration allows, counts a finished book once, runs the book's use script and the
 * solo-evening script, ends the day and opens the reading dialog. IsRedundant scans the use
 * script's ApplyEffect commands to tell whether the book still teaches a skill the player holds.
 */
#include "SIM_Book.h"

#include <algorithm>

#include "FamilyList.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_BookDetails.h"
#include "GUI_BookReading.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_Sounds.h"
#include "GUI_SoloActivityChooser.h"
#include "SIM_Description.h"
#include "SIM_GlobalVariable.h"
#include "SIM_SIM.h"
#include "SIM_Script.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"

bool SIM_Book::BJustBoughtBook = false;

namespace {
// Strips spaces and tabs in front, and also line ends at the back; " 250\r\n" gives "250", and an
// all-blank word gives "".
std::string TrimmedBookWord(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}
}  // namespace

SIM_Book::SIM_Book() : FamilyMember<SIM_Book>(this) {}

SIM_Book::~SIM_Book() {
  // Either window pointing at this book is closed before the book goes.
  if (GUI_BookDetails::PTheWindow && GUI_BookDetails::PTheWindow->GetBook() == this) delete GUI_BookDetails::PTheWindow;
  if (GUI_BookReading::PTheWindow && GUI_BookReading::PTheWindow->GetBook() == this) GUI_BookReading::Close();
}

SIM_Book* SIM_Book::GetByName(const std::string& name) { return FindByName(All, name); }

void SIM_Book::Purchase() {
  BJustBoughtBook = true;
  SIM_Asset::Purchase();
}

void SIM_Book::Clicked() {
  if (m_clickAction == "showdetails") {
    GUI_BookDetails::Create(this);
  } else if (m_clickAction == "sudoku") {
    GUI_SoloActivityChooser::Create();
    GUI_SoloActivityChooser::ScrollToActivity("sudoku");
  }
}

void SIM_Book::LoadAssetSpecificData() {
  // The pages column comes first, then the click action; the table's columns must follow that
  // order.
  const std::string pages = TrimmedBookWord(GetCSV().GetNextString());
  m_pages = CSV::ParseInt(pages.c_str());
  m_clickAction = TrimmedBookWord(GetCSV().GetNextString());
  // A zero or negative count is warned about once per book name and replaced.
  if (m_pages <= 0) {
    // A book of no pages could never be finished nor read; one evening's worth keeps it sane.
    const std::string text = "Book " + GetName() + " has no pages (\"" + pages + "\"); taken as 100";
    GWarnOnce("book pages:" + GetName(), text.c_str(), __FILE__, __LINE__);
    m_pages = 100;
  }
}

bool SIM_Book::AvailableToBuy() const { return SIM_Asset::AvailableToBuy() && m_pagesRead < m_pages; }

int SIM_Book::PagesFor(float concentration) const {
  const int pages = (int)(SIM_GetGlobalVariables()->Get("GV_BOOKPAGESPERDAY") * concentration);
  // The cast truncates: 40 pages a day at concentration 0.8 gives 32, clamped to 10 when 10 are
  // left; the inner max keeps the upper bound from falling below 0.
  return std::clamp(pages, 0, std::max(0, m_pages - m_pagesRead));
}

void SIM_Book::Read() {
  GAssert(m_pagesRead < m_pages, __FILE__, __LINE__);
  float k = SIM_GetVede()->GetConcentration();
  bool readable = true;
  // Unmet prerequisites give zero pages and run the use script at strength 0, and the dialog is
  // told the book was unreadable.
  if (!MeetsUsePreReqs()) {
    readable = false;
    k = 0.0f;
  }
  const int today = PagesFor(k);
  m_pagesRead += today;
  // Reading starts unfinished, so this counts the book only on the evening that finishes it.
  if (today > 0 && m_pagesRead >= m_pages) SIM_GetStatistics()->ChangeCounter(1, "BOOKS_READ");
  SIM_GetDescription()->AddNounCandidate(GTranslation::GetString("DESC_BOOKWORM"),
                                         SIM_GetGlobalVariables()->Get("READBOOK_DESC_NOUN_VALUE"));
  GUI_ChangeNotifier::CloseAll();
  SIM_GetScript()->RunScript(m_useScript, k);
  // The solo-evening script always runs at full strength, whatever the concentration.
  SIM_GetScript()->RunScript("solo_event.txt", 1.0f);
  SIM_GetSim()->EndDay();
  GUI_GetSounds()->PlaySound("data/sounds/readbook.ogg", false);
  GUI_BookReading::Create(this, today, k, readable);
}

bool SIM_Book::IsRedundant() const {
  bool held = false;
  const std::string& script = m_useScript;
  size_t start = 0;
  // Using <= also visits the text after the last ';' (or a script with no ';'); an empty piece has
  // no '(' and is skipped.
  while (start <= script.size()) {
    size_t end = script.find(';', start);
    if (end == std::string::npos) end = script.size();
    const std::string command = script.substr(start, end - start);
    start = end + 1;
    const size_t open = command.find('(');
    if (open == std::string::npos || TrimmedBookWord(command.substr(0, open)) != "ApplyEffect") continue;
    // The skill is the text between '(' and the first ',' or ')': "ApplyEffect( cooking ,0.1)"
    // gives "cooking".
    const size_t comma = command.find_first_of(",)", open + 1);
    const std::string skill = TrimmedBookWord(command.substr(open + 1, comma == std::string::npos ? std::string::npos : comma - open - 1));
    SIM_NamedValue* value = SIM_GetVede()->GetSkills().GetNamedValue(skill);
    if (!value) continue;
    held = true;
    // One held skill below 1.0 is enough to make the book useful; skills the player doesn't hold
    // are ignored.
    if (value->GetValue() < 1.0f) return false;
  }
  return held;
}
