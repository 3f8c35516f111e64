/*
 * Runs the cinema. Films are read from a spreadsheet into LoadList, then shuffled into the running
 * order Movies. CurrentMovieIt marks the first of the films in CurrentlyShowing, which are taken
 * in order and wrap round the list. On day 5 of each week NextDay moves the mark one film on and
 * rebuilds the programme. The rebuild replaces the movie rumours and updates the global new-film
 * flag. A film's quality is drawn when it is built and sets its review and rumours; watching a
 * film marks it seen and applies its modifiers. Restore rebuilds the order, the current film and
 * the seen marks from saved GUIDs.
 */
#include "SIM_Movie.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "ExitCleanup.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GFileList.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "SIM_Date.h"
#include "SIM_NamedValue.h"
#include "SIM_Rumour.h"
#include "SIM_TurnMarks.h"

std::list<SIM_Movie*> SIM_Movie::LoadList;
std::list<SIM_Movie*> SIM_Movie::Movies;
// The end iterator means no current film.
std::list<SIM_Movie*>::iterator SIM_Movie::CurrentMovieIt = SIM_Movie::Movies.end();
std::array<SIM_Movie*, SIM_Movie::kShowing> SIM_Movie::CurrentlyShowing = {};

namespace {

// A film's effects are kept to this many characters each, as the modifier texts of other tables.
constexpr size_t kMaxFilmModifier = 127;
// The programme moves on on the first day after the working week.
constexpr int kProgrammeDay = 5;
constexpr float kBadFilm = 0.3f;
constexpr float kGoodFilm = 0.7f;

}  // namespace

SIM_Movie::SIM_Movie() {
  // Four films in ten are bad, four good and the rest middling.
  const float kind = GRandom::RandUnitFloat();
  if (kind < 0.4f) {
    m_quality = GRandom::RandReal(0.0f, 0.3f);
  } else if (kind < 0.8f) {
    m_quality = GRandom::RandReal(0.7f, 1.0f);
  } else {
    m_quality = GRandom::RandReal(0.3f, 0.7f);
  }
  // ReadReview reports the review as read once glob_movieknowledge exceeds this random threshold,
  // so more knowledge reveals more films' reviews.
  m_reviewThreshold = GRandom::RandUnitFloat();
  GenerateReview();
}

SIM_Movie::~SIM_Movie() {
  LoadList.remove(this);
  for (auto it = Movies.begin(); it != Movies.end(); ++it) {
    if (*it != this) continue;
    // Deleting the current film moves the mark to end, and the next rebuild then starts from the
    // front.
    if (CurrentMovieIt == it) CurrentMovieIt = Movies.end();
    Movies.erase(it);
    break;
  }
  // Emptying the slots that held this film leaves no showing slot pointing at it.
  for (SIM_Movie*& showing : CurrentlyShowing)
    if (showing == this) showing = nullptr;
}

void SIM_Movie::Open() { Open(kTable); }

void SIM_Movie::Open(const char* file) {
  TURN_MARK();
  RegisterExitCleanup(Close);
  Close();
  std::unique_ptr<CSpreadsheet> sheet;
  // A missing file leaves the sheet null, which leads to the empty-cinema warning below.
  if (file && GFile::FileExists(file)) sheet.reset(CSpreadsheet::Create(file));
  if (sheet) {
    for (size_t row = 0; row < sheet->size(); ++row) {
      auto* film = new SIM_Movie;
      // The film is listed before Load, so deleting a rejected film removes it from LoadList
      // through the destructor.
      LoadList.push_back(film);
      if (!film->Load(sheet->at(row), sheet->Origin(row))) {
        GWarnOnce(sheet->Origin(row),
                  GFormat("%s: a film without a title; the row is skipped", sheet->Origin(row).c_str()).c_str(),
                  __FILE__, __LINE__);
        delete film;
      }
    }
  }
  if (LoadList.empty()) {
    // An empty cinema: the chooser opens on nothing and no film can be watched.
    GWarnOnce(GFormat("movies:%s", file ? file : ""),
              GFormat("%s: no films (file missing or empty); the cinema shows nothing", file ? file : "(no file named)").c_str(),
              __FILE__, __LINE__);
  }
  ScrambleRunningOrder();
}

void SIM_Movie::Close() {
  // The gossip names the films: it goes with them.
  SIM_Rumour::KillRumours(SIM_Rumour::RUMOUR_MOVIE);
  DeleteAll(LoadList);
  DeleteAll(Movies);
  CurrentMovieIt = Movies.end();
  CurrentlyShowing.fill(nullptr);
}

bool SIM_Movie::Load(const std::string& row, const std::string& origin) {
  SetOrigin(origin);
  CSV csv;
  csv.StartRow(row, origin);
  m_guid = csv.GetNextInt();
  m_guiName = csv.GetNextString();
  m_description = csv.GetNextString();
  csv.GetNextToken();  // a column the cinema does not use
  SetSource(m_guiName);
  while (!csv.Finished()) {
    std::string field = csv.GetNextString();
    // Each effect is cut to 127 characters; empty fields are skipped.
    if (field.size() > kMaxFilmModifier) field.resize(kMaxFilmModifier);
    if (!field.empty()) AddModifier(field.c_str());
  }
  // A film is rejected only for an empty GUI name.
  return !m_guiName.empty();
}

void SIM_Movie::ScrambleRunningOrder() {
  while (!LoadList.empty()) {
    auto it = LoadList.begin();
    // Moves a random remaining film to the end of Movies until LoadList is empty. With no films,
    // Movies stays empty and the mark is end.
    std::advance(it, std::rand() % (int)LoadList.size());
    Movies.push_back(*it);
    LoadList.erase(it);
  }
  CurrentMovieIt = Movies.begin();
  UpdateCurrentlyShowing();
}

void SIM_Movie::UpdateCurrentlyShowing() {
  SIM_Rumour::KillRumours(SIM_Rumour::RUMOUR_MOVIE);
  CurrentlyShowing.fill(nullptr);
  if (!Movies.empty()) {
    // A mark at end starts the programme from the front.
    auto it = CurrentMovieIt == Movies.end() ? Movies.begin() : CurrentMovieIt;
    for (SIM_Movie*& showing : CurrentlyShowing) {
      showing = *it;
      // With fewer films than slots, a film fills more than one slot and its rumours are created
      // once per slot.
      if (++it == Movies.end()) it = Movies.begin();
      showing->CreateRumours();
    }
  }
  KeepNewFilmValue();
}

bool SIM_Movie::NewFilmShowing() {
  for (const SIM_Movie* film : CurrentlyShowing)
    if (film && !film->Seen()) return true;
  return false;
}

// The flag is 1 while any film showing is unseen.
void SIM_Movie::KeepNewFilmValue() { SIM_NamedValueList::KeepGlobalFlag(kNewFilmValue, NewFilmShowing() ? 1.0f : 0.0f); }

void SIM_Movie::SetSeen(bool seen) {
  m_seen = seen;
  KeepNewFilmValue();
}

void SIM_Movie::NextDay() {
  TURN_MARK();
  if (!SIM_Date::PPresentDay || SIM_Date::PPresentDay->GetDayOfWeek() != kProgrammeDay) return;
  if (Movies.empty()) return;
  // Moves the mark one film on, wrapping to the front; a mark at end also restarts from the front.
  if (CurrentMovieIt == Movies.end() || ++CurrentMovieIt == Movies.end()) CurrentMovieIt = Movies.begin();
  UpdateCurrentlyShowing();
}

SIM_Movie* SIM_Movie::GetByGUID(int guid) {
  for (SIM_Movie* film : Movies)
    if (film->m_guid == guid) return film;
  return nullptr;
}

std::string SIM_Movie::GUIDList(bool seenOnly) {
  std::string list;
  for (SIM_Movie* film : Movies)
    if (!seenOnly || film->m_seen) list += std::to_string(film->m_guid) + ",";
  return list;
}

void SIM_Movie::Restore(const std::vector<int>& order, int first, const std::vector<int>& seen,
                        const std::string& origin) {
  auto unknown = [&origin](int guid) {
    GWarnOnce(GFormat("movies-load:%s:%d", origin.c_str(), guid),
              GFormat("%s: the saved film %d is not in %s; skipped", origin.c_str(), guid, kTable).c_str(), __FILE__,
              __LINE__);
  };
  std::list<SIM_Movie*> restored;
  for (int guid : order) {
    auto it = std::find_if(Movies.begin(), Movies.end(), [guid](SIM_Movie* film) { return film->m_guid == guid; });
    if (it == Movies.end()) {
      unknown(guid);
      continue;
    }
    // Moves each saved film into restored in the saved order. A repeated GUID no longer finds its
    // film, so it is warned about and skipped.
    restored.splice(restored.end(), Movies, it);
  }
  // Films absent from the save keep their own order after the saved ones.
  restored.splice(restored.end(), Movies);
  Movies.swap(restored);
  CurrentMovieIt = std::find_if(Movies.begin(), Movies.end(), [first](SIM_Movie* film) { return film->m_guid == first; });
  // An unknown first film starts the programme from the front.
  if (CurrentMovieIt == Movies.end()) CurrentMovieIt = Movies.begin();
  for (int guid : seen) {
    if (SIM_Movie* film = GetByGUID(guid)) {
      // The flag is set directly; UpdateCurrentlyShowing below refreshes the new-film value.
      film->m_seen = true;
    } else {
      unknown(guid);
    }
  }
  UpdateCurrentlyShowing();
}

void SIM_Movie::GenerateReview() { m_review = GTranslation::GetValueName(m_quality, "MOVIE_REVIEW"); }

void SIM_Movie::CreateRumours() {
  const char* key = nullptr;
  // A quality from 0.3 to 0.7 inclusive starts no rumour.
  if (m_quality < kBadFilm) {
    key = "RUMOUR_BAD_MOVIE";
  } else if (m_quality > kGoodFilm) {
    key = "RUMOUR_GOOD_MOVIE";
  } else {
    return;
  }
  SIM_Rumour::AddRumour(RumourText(GTranslation::GetRandomString(key)), SIM_Rumour::RUMOUR_MOVIE, this);
}

std::string SIM_Movie::RumourText(std::string line) const {
  // For a title ending in "!" or "?", the token with its full stop is replaced first, so "Run!"
  // does not come out as "Run!.".
  if (!m_guiName.empty() && (m_guiName.back() == '!' || m_guiName.back() == '?'))
    GTranslation::ReplaceToken(line, "<MOVIENAME>.", m_guiName);
  GTranslation::ReplaceToken(line, "<MOVIENAME>", m_guiName);
  return line;
}

bool SIM_Movie::ReadReview() {
  // Without the global value, no review counts as read.
  return SIM_NamedValueList::Globals.HasValue("glob_movieknowledge") &&
         SIM_NamedValueList::Globals.GetValue("glob_movieknowledge") > m_reviewThreshold;
}

void SIM_Movie::Watch() {
  // Marking the film seen refreshes the new-film flag before its effects apply.
  SetSeen(true);
  ApplyModifiers(1.0f);
}
