/*
 * Runs the timed crossword dialog and keeps the pool of clues it draws from. Create picks a clue
 * through ChooseClue, which reloads UnseenClues from the lists in play and skips every id in
 * SeenIDs. It then opens a modal dialog that takes the GUI's key input and starts a looping
 * stopwatch sound. Each frame, Draw calls CheckTime, which may end play by timeout; HandleKey
 * edits the typed word and calls CheckWord, which may end it with a solve. Either ending stops the
 * stopwatch and drops modality, and the destructor gives back input and calls EndDayGUI.
 */
#include "GUI_Crossword.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "ActivityHooks.h"
#include "CInput.h"
#include "CSpreadsheet.h"
#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_Colours.h"
#include "GUI_GUI.h"
#include "GUI_Sounds.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"
#include "SIM_JobBase.h"
#include "SIM_JobInstance.h"
#include "SIM_Script.h"
#include "SIM_SoloActivityType.h"
#include "SIM_TurnMarks.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"

// Rebuilt by every LoadClues(difficulty) call; ChooseClue removes each clue it hands out.
std::vector<SIM_CrosswordClue> GUI_Crossword::UnseenClues;

namespace {
// Mac virtual key codes.
constexpr unsigned KEY_DELETE = 51;
constexpr unsigned KEY_ESCAPE = 53;

// Letter box side, and the row's top edge below the client area's top.
constexpr float kBoxSize = 25.0f;
constexpr float kBoxTop = 160.0f;
constexpr uint32_t kHintFill = 0xFFDCDCDCu;
constexpr uint32_t kBoxFill = 0xFFF5F5F5u;
constexpr uint32_t kBoxFrame = 0xFF080808u;
constexpr uint32_t kCursorMark = 0xFF0C0C0Cu;
constexpr uint32_t kBarFill = 0xFFCFCFD2u;

// Any difficulty other than cryptic reads the easy list.
const char* ListOf(GUI_Crossword::DIFFICULTY difficulty) {
  return difficulty == GUI_Crossword::DIFFICULTY_CRYPTIC ? "data/simulation/hard_crossword.txt"
                                                         : "data/simulation/easy_crossword.txt";
}

// The industries that have a list of their own.
const char* IndustryList(const std::string& industry) {
  if (industry == "science") return "data/simulation/science_crossword.txt";
  if (industry == "entertainment") return "data/simulation/entertainment_crossword.txt";
  if (industry == "medical") return "data/simulation/medical_crossword.txt";
  if (industry == "legal") return "data/simulation/legal_crossword.txt";
  // Any other industry, an empty name included, adds no list.
  return nullptr;
}

// Truncates float edges to whole pixels for the engine's integer RECT.
void FillRect(float l, float t, float r, float b, uint32_t colour) {
  RECT rect;
  SetRect(&rect, (int)l, (int)t, (int)r, (int)b);
  GetD3DEngine()->FillRect(&rect, colour);
}
}  // namespace

void GUI_Crossword::Create(DIFFICULTY difficulty) {
  // Any open crossword is closed even when no clue can be found.
  Close();
  SIM_CrosswordClue clue;
  if (!ChooseClue(difficulty, clue)) {
    std::string lists;
    for (const std::string& file : ListsInPlay(difficulty)) lists += (lists.empty() ? "" : ", ") + file;
    // Keyed by the joined list names, so each distinct set of lists warns just once.
    GWarnOnce("crossword:empty:" + lists, ("The crossword has no clue to give: no usable row in " + lists).c_str(),
              __FILE__, __LINE__);
    return;
  }
  new GUI_Crossword(difficulty, clue);
}

void SIM_HookEasyCrossword() { GUI_Crossword::Create(GUI_Crossword::DIFFICULTY_EASY); }
void SIM_HookCrypticCrossword() { GUI_Crossword::Create(GUI_Crossword::DIFFICULTY_CRYPTIC); }

void GUI_Crossword::ClearSeenIDs() {
  TURN_MARK();
  SeenIDs.clear();
}

// Linear search over every id given this game.
bool GUI_Crossword::Unseen(int id) { return std::find(SeenIDs.begin(), SeenIDs.end(), id) == SeenIDs.end(); }

std::vector<std::string> GUI_Crossword::ListsInPlay(DIFFICULTY difficulty) {
  // Always holds at least the difficulty's list; with no job instance or no current job there is
  // no industry list.
  std::vector<std::string> lists{ListOf(difficulty)};
  SIM_JobInstance* instance = SIM_GetVede()->GetJobInstance();
  SIM_JobBase* job = instance ? instance->GetCurrentJob() : nullptr;
  if (job) {
    if (const char* industry = IndustryList(job->GetIndustryName())) lists.push_back(industry);
  }
  return lists;
}

std::vector<int> GUI_Crossword::LoadClues(DIFFICULTY difficulty) {
  // Cleared first, so clues from an earlier difficulty or job never linger.
  UnseenClues.clear();
  std::vector<int> ids;
  for (const std::string& file : ListsInPlay(difficulty)) LoadClues(file, ids);
  return ids;
}

void GUI_Crossword::LoadClues(const std::string& file, std::vector<int>& ids) {
  CSpreadsheet sheet(file.c_str());
  for (SIM_CrosswordRow& row : SIM_CrosswordClue::ReadRows(sheet)) {
    SIM_CrosswordClue& clue = row.clue;
    // ids spans every list of this call, so a clash between the difficulty list and the industry
    // list also keeps only the first row.
    if (std::find(ids.begin(), ids.end(), clue.id) != ids.end()) {
      GWarnRow(row.origin, GFormat("crossword clue id %d is used twice; the clue is left out", clue.id));
      continue;
    }
    // Seen ids are still recorded, so ChooseClue can tell an exhausted pool from an empty one.
    ids.push_back(clue.id);
    if (!Unseen(clue.id)) continue;
    // The translated prefix is added to the clue text read from the sheet, once per load.
    clue.clue = std::string(GTranslation::GetString("CROSSWORD_CLUE")) + " \"" + clue.clue + "\"";
    UnseenClues.push_back(std::move(clue));
  }
}

bool GUI_Crossword::ChooseClue(DIFFICULTY difficulty, SIM_CrosswordClue& out) {
  std::vector<int> ids = LoadClues(difficulty);
  if (UnseenClues.empty() && !ids.empty()) {
    // Every clue in play has been given: the player meets them again rather than never.
    GetDebug()->DebugOut("Crossword: every clue of the lists in play has been seen; they start over");
    // Only ids from the lists in play are forgotten; ids from the other difficulty or another
    // industry stay seen.
    SeenIDs.erase(std::remove_if(SeenIDs.begin(), SeenIDs.end(),
                                 [&ids](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }),
                  SeenIDs.end());
    LoadClues(difficulty);
  }
  if (UnseenClues.empty()) return false;
  // The chosen clue leaves the pool and its id is recorded, so it is not offered again until its
  // lists run out.
  const size_t i = (size_t)std::rand() % UnseenClues.size();
  out = UnseenClues[i];
  UnseenClues.erase(UnseenClues.begin() + (std::ptrdiff_t)i);
  SeenIDs.push_back(out.id);
  return true;
}

namespace {
std::vector<double> TestTimeLimitsMs;
size_t TestCrosswordsOpened = 0;
}  // namespace

void GUI_Crossword::SetTestTimeLimits(std::vector<double> limitsMs) {
  TestTimeLimitsMs = std::move(limitsMs);
  TestCrosswordsOpened = 0;
}

GUI_Crossword::GUI_Crossword(DIFFICULTY difficulty, const SIM_CrosswordClue& clue)
    : GUI_Dialog(true), GUI_TheWindow(this), m_clue(clue), m_difficulty(difficulty) {
  // Limits {60000, 2000} give the first crossword opened 60 s and every later one 2 s; an empty
  // list keeps kTimeLimitMs.
  if (!TestTimeLimitsMs.empty())
    m_limitMs = TestTimeLimitsMs[std::min(TestCrosswordsOpened++, TestTimeLimitsMs.size() - 1)];
  SetCentralSize(420.0f, 355.0f);
  SetModal(true);
  // Keys go to this dialog until the destructor hands input back.
  GUI_GetGUI()->SetInputHandler(this);
  SetTitle(GTranslation::GetString("CROSSWORD_TITLE"));
  m_timerText = GTranslation::GetString("CROSSWORD_TIMER");
  m_timeoutText = GTranslation::GetString("CROSSWORD_TIMEOUT");
  m_correctText = GTranslation::GetString("CROSSWORD_CORRECT");
  m_helpText = GTranslation::GetString("CROSSWORD_HELP");
  m_timeoutBody = GTranslation::GetString("CROSSWORD_TIMEOUT_TEXT");
  m_correctBody = GTranslation::GetString("CROSSWORD_CORRECT_TEXT");
  // Two letters given; both draws may land on the same one.
  const int length = (int)m_clue.answer.size();
  // An empty answer gets no hints; a 6-letter answer gets one or two hinted boxes.
  for (int draw = 0; draw < 2 && length > 0; ++draw) m_hints[std::rand() % length] = true;
  GetDebug()->DebugOut(GFormat("Crossword: clue %d (%s)", m_clue.id, difficulty == DIFFICULTY_EASY ? "easy" : "cryptic").c_str());
  StartTicking();
}

GUI_Crossword::~GUI_Crossword() {
  StopTicking();
  GUI_GUI* gui = GUI_GetGUI();
  // Input is cleared only if no other window has taken it since.
  if (gui->GetInputHandler() == this) gui->SetInputHandler(nullptr);
  ClearTheWindow();
  gui->EndDayGUI();
}

void GUI_Crossword::StartTicking() {
  GUI_Sounds* sounds = GUI_GetSounds();
  // The looping sound's channel is kept so StopTicking can stop it.
  m_stopwatchChannel = sounds->PlaySound("data/sounds/stopwatch.ogg", true);
  m_timer.StartTimer();
  sounds->MuteMusic();
  m_ticking = true;
}

void GUI_Crossword::StopTicking() {
  // A second call only repeats SetModal(false); the sound and timer are stopped once.
  if (m_ticking) {
    GUI_Sounds* sounds = GUI_GetSounds();
    if (m_stopwatchChannel != -1) sounds->StopSound(m_stopwatchChannel);
    m_stopwatchChannel = -1;
    sounds->RefreshMusicVolume();
    m_ticking = false;
    m_timer.PauseTimer();
  }
  SetModal(false);
}

int GUI_Crossword::GetSecondsLeft() const {
  // With the 25000 ms limit and 12300 ms elapsed this is 12.7, shown as 12; past the limit it
  // shows 0.
  const double left = (m_limitMs - m_timer.GetElapsed()) / 1000.0;
  return left > 0.0 ? (int)left : 0;
}

float GUI_Crossword::GetFractionLeft() const {
  // The same example gives 0.508, clamped to 0..1 so the bar never overfills or goes negative.
  return (float)std::clamp((m_limitMs - m_timer.GetElapsed()) / m_limitMs, 0.0, 1.0);
}

void GUI_Crossword::CheckTime() {
  m_timer.Update();
  // The timer updates every frame, but only a game still in play can time out.
  if (m_state != STATE_PLAYING || m_timer.GetElapsed() < m_limitMs) return;
  StopTicking();
  // Leaving STATE_PLAYING means the failure script runs once, however many frames follow.
  m_state = STATE_TIMEDOUT;
  GetDebug()->DebugOut(GFormat("Crossword: clue %d timed out", m_clue.id).c_str());
  SIM_GetScript()->RunScript("crossword_failed.txt", 1.0f);
}

void GUI_Crossword::HandleKey(unsigned key) {
  // While the clock runs a P is a letter of the answer; the phone is a click away all the same.
  if (m_state != STATE_PLAYING && GUI_GetGUI()->PhoneKey(key)) return;
  if (key == KEY_DELETE) {
    // Delete works in any state: typed "CAT" with the cursor at 3 becomes "CA" with the cursor at
    // 2, and at 0 it stays empty.
    m_cursor = std::max(0, m_cursor - 1);
    m_typed.resize((size_t)m_cursor);
    return;
  }
  if (key == KEY_ESCAPE) return;  // only the close button leaves a crossword
  const char c = DikToChar(key);
  // The boxes end at the answer's length: a letter past them has nowhere to go.
  if (std::isalnum((unsigned char)c) && m_state == STATE_PLAYING && m_cursor < (int)m_clue.answer.size()) {
    // typed is kept exactly m_cursor long, so the new letter lands in box m_cursor.
    m_typed.resize((size_t)m_cursor);
    m_typed += c;
    ++m_cursor;
    GUI_GetSounds()->PlaySound("data/sounds/typewriter_key.ogg", false);
  }
  // Runs after every key, even ignored ones; it returns at once unless the game is in play.
  CheckWord();
}

void GUI_Crossword::CheckWord() {
  if (m_state != STATE_PLAYING) return;
  // Hinted boxes are skipped whatever was typed there, and case is ignored: the answer "river"
  // with hints at 0 and 2 is solved by "xixer".
  for (size_t i = 0; i < m_clue.answer.size(); ++i) {
    if (m_hints[i]) continue;
    if (i >= m_typed.size() || std::tolower((unsigned char)m_typed[i]) != std::tolower((unsigned char)m_clue.answer[i])) return;
  }
  m_state = STATE_SOLVED;
  SIM_GetStatistics()->ChangeCounter(1, "CROSSWORDS_FINISHED");
  const char* activity = m_difficulty == DIFFICULTY_EASY ? "crossword" : "crypticcrossword";
  // The matching solo activity's modifiers are applied with 1.0f if that type exists.
  if (SIM_SoloActivityType* type = SIM_SoloActivityType::GetByName(activity)) type->ApplyModifiers(1.0f);
  GetDebug()->DebugOut(GFormat("Crossword: clue %d solved", m_clue.id).c_str());
  StopTicking();
}

float GUI_Crossword::BoxLeft(int i) const {
  // Centres the row: a 6-letter answer with centre x 300 starts at 225, and its last box ends at
  // 375.
  return GetCenterX() - kBoxSize * (float)m_clue.answer.size() / 2.0f + kBoxSize * (float)i;
}

void GUI_Crossword::DrawWordBoxes() {
  const float T = (float)GetClientArea().top;
  const float top = T + kBoxTop;
  const float bottom = top + kBoxSize;
  for (int i = 0; i < (int)m_clue.answer.size(); ++i) {
    const float left = BoxLeft(i);
    const float right = left + kBoxSize;
    // Hint shading shows only while playing; afterwards every box looks alike.
    FillRect(left, top, right, bottom, m_hints[i] && m_state == STATE_PLAYING ? kHintFill : kBoxFill);
    FillRect(left, top, right, top + 1.0f, kBoxFrame);
    FillRect(left, bottom - 1.0f, right, bottom, kBoxFrame);
    FillRect(left, top, left + 1.0f, bottom, kBoxFrame);
    FillRect(right - 1.0f, top, right, bottom, kBoxFrame);
    // Bars above and below mark the box the next letter fills; a cursor past the last box marks
    // none.
    if (m_state == STATE_PLAYING && i == m_cursor) {
      FillRect(left, top - 5.0f, right, top - 2.0f, kCursorMark);
      FillRect(left, bottom + 2.0f, right, bottom + 5.0f, kCursorMark);
    }
  }
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold24.dds", 24.0f);
  for (int i = 0; i < (int)m_clue.answer.size(); ++i) {
    char c = 0;
    // Once play ends every box shows the answer's letter; a 0 leaves the box empty.
    if (m_hints[i] || m_state != STATE_PLAYING) {
      c = m_clue.answer[(size_t)i];
    } else if (i < (int)m_typed.size()) {
      c = m_typed[(size_t)i];
    }
    if (!c) continue;
    const char letter[2] = {(char)std::toupper((unsigned char)c), 0};
    text->AddQueueString(letter, BoxLeft(i), top + 2.0f, kBlack, kBoxSize, LibTextEngine::ALIGN_CENTER);
  }
  text->ProcessTextQueue(-1);
}

void GUI_Crossword::DrawTimerBar() {
  const RECT& c = GetClientArea();
  RECT bar;
  // The bar is inset 33 px from the sides, and its tiled frame reaches 5 px further all round.
  SetRect(&bar, c.left + 33, c.top + 53, c.right - 33, c.top + 69);
  RECT frame;
  SetRect(&frame, bar.left - 5, bar.top - 5, bar.right + 5, bar.bottom + 5);
  GUI_WindowBackground::DrawTiled(frame, "crossword_progress.dds", 4.0f, 1.0f);
  const float filled = (float)(bar.right - bar.left) * GetFractionLeft();
  // Less than a pixel left draws no fill.
  if (filled >= 1.0f) FillRect((float)bar.left, (float)bar.top, (float)bar.left + filled, (float)bar.bottom, kBarFill);
}

void GUI_Crossword::Draw() {
  // The timeout is taken before drawing, so the same frame already shows the result.
  CheckTime();
  GUI_Dialog::Draw();
  const RECT& c = GetClientArea();
  const float L = (float)c.left, T = (float)c.top, R = (float)c.right;
  const float clientWidth = R - L;
  DrawWordBoxes();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  // Once solved, the countdown and bar vanish and the solved title takes their place near the top.
  if (m_state != STATE_SOLVED) {
    text->AddQueueString(GFormat("%d %s", GetSecondsLeft(), m_timerText.c_str()), L, T + 25.0f, kBlack, clientWidth,
                         LibTextEngine::ALIGN_CENTER);
    text->ProcessTextQueue(-1);
    DrawTimerBar();
  }
  text->AddWrappedString(m_clue.clue, L + 20.0f, T + 80.0f, clientWidth - 40.0f, kBlack);
  if (m_state == STATE_TIMEDOUT) {
    text->AddQueueString(m_timeoutText, L, T + 194.0f, kBlack, clientWidth, LibTextEngine::ALIGN_CENTER);
    text->AddQueueString(m_timeoutBody, L, T + 220.0f, kBlack, clientWidth, LibTextEngine::ALIGN_CENTER);
  } else if (m_state == STATE_SOLVED) {
    text->AddQueueString(m_correctText, L, T + 45.0f, kBlack, clientWidth, LibTextEngine::ALIGN_CENTER);
    text->AddQueueString(m_correctBody, L, T + 220.0f, kBlack, clientWidth, LibTextEngine::ALIGN_CENTER);
  } else {
    text->AddWrappedString(m_helpText, L + 20.0f, T + 220.0f, clientWidth - 40.0f, kBlack);
  }
  text->ProcessTextQueue(-1);
}
