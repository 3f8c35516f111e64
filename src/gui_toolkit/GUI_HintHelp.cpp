#include "GUI_HintHelp.h"

#include <algorithm>
#include <cstdio>

#include "CInput.h"
#include "CSV.h"
#include "CSpreadsheet.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_CloseButton.h"
#include "GUI_Tutorial.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowManager.h"
#include "Game.h"
#include "IniLoader.h"
#include "LibTextEngine.h"
#include "Paths.h"
#include "SIM_NPC.h"
#include "SIM_TurnMarks.h"
#include "UserFiles.h"
#include "WholeFile.h"

std::list<GUI_HintHelp::HintData*> GUI_HintHelp::All;
std::list<GUI_HintHelp*> GUI_HintHelp::AllWindows;
std::list<GUI_HintHelp::HintData*> GUI_HintHelp::Pending;
std::list<GUI_HintHelp::HintData*> GUI_HintHelp::PendingOverEvening;
int GUI_HintHelp::HoldCount = 0;
int GUI_HintHelp::OutOfSightCount = 0;

namespace {
// The records live until the in-game mode goes, which is never before exit: free them then,
// before the lists themselves (objects of one file are destroyed in reverse order of definition).
struct FreeHintsAtExit {
  ~FreeHintsAtExit() { GUI_HintHelp::CloseData(); }
} freeHintsAtExit;
}  // namespace

std::string GUI_HintHelp::HintsFilePath() {
  // Before start-up has made the user folder the game's own path is empty; the platform's answer
  // is the same folder, so nothing is ever written at the root of the file system.
  std::string dir = GetGame()->GetUserDir();
  if (dir.empty()) dir = GetUserFolder();
  return UserFilePath(dir, UserFile::Hints);
}

GUI_HintHelp::HintData* GUI_HintHelp::Unseen(const std::string& key) {
  if (GUI_Tutorial::IsRunning()) return nullptr;
  if (All.empty()) OpenData();
  for (HintData* hint : All) {
    if (hint->key == key) return hint->seen ? nullptr : hint;
  }
  if (GErrorOnce("hint:" + key, "Hint Help key not found", __FILE__, __LINE__))
    GetDebug()->DebugOut(GFormat("Hint Help key not found: %s", key.c_str()).c_str());
  return nullptr;
}

namespace {
void Queue(std::list<GUI_HintHelp::HintData*>& queue, GUI_HintHelp::HintData* hint) {
  if (std::find(queue.begin(), queue.end(), hint) == queue.end()) queue.push_back(hint);
}

// Nothing of an activity is up: no full-screen screen, no dialog.
bool EveningShows() {
  const GUI_WindowManager* manager = GUI_GetWindowManager();
  return !manager->HasFullscreen() && !manager->DialogActive();
}
}  // namespace

void GUI_HintHelp::Launch(const std::string& key, const GUI_BaseElement* opener) {
  HintData* hint = Unseen(key);
  if (!hint) return;
  hint->opener = opener;
  if (OutOfSightCount > 0 && !opener) {
    Queue(PendingOverEvening, hint);
    return;
  }
  // Two hints at once would lie one over the other, the lower one's text showing through.
  if (IsActive() || IsHeld() || OutOfSightCount > 0) {
    Queue(Pending, hint);
    return;
  }
  new GUI_HintHelp(hint);  // the window manager owns it
}

bool GUI_HintHelp::MayLaunch(const std::string& key) {
  const HintData* hint = Unseen(key);
  if (!hint) return false;
  auto waits = [hint](const std::list<HintData*>& queue) {
    return std::find(queue.begin(), queue.end(), hint) != queue.end();
  };
  return !waits(Pending) && !waits(PendingOverEvening);
}

void GUI_HintHelp::LaunchOverEvening(const std::string& key) {
  if (HintData* hint = Unseen(key)) Queue(PendingOverEvening, hint);
}

void GUI_HintHelp::OpenData() {
  CloseData();
  IniLoader seen;
  std::string path = HintsFilePath();
  seen.LoadSection("hints", path.c_str());

  CSpreadsheet sheet("data/simulation/hints.csv");
  for (size_t row = 0; row < sheet.size(); ++row) {
    CSV csv;
    csv.Initialise(sheet[row], ',', sheet.Origin(row));
    csv.GetNextToken();  // the "#"
    HintData* hint = new HintData;
    hint->key = csv.GetNextString();
    hint->text = csv.GetNextString();
    hint->x = (float)csv.GetNextInt();
    hint->y = (float)csv.GetNextInt();
    // Any later field is a note for whoever writes the hints.
    // The stored value is plain text: a number, never a format.
    hint->seen = CSV::ParseInt(seen.GetValue(hint->key.c_str())) != 0;
    All.push_back(hint);
  }
}

// Written whole or not at all: a kill mid-write must not bring back every hint already seen.
void GUI_HintHelp::WriteHint(const char*) {
  const std::string path = HintsFilePath();
  std::string text = "[hints]\n";
  for (const HintData* hint : All) text += GFormat("%s = %d\n", hint->key.c_str(), hint->seen ? 1 : 0);
  std::string why;
  if (!ReplaceFileWhole(path, text, &why))
    GetDebug()->DebugOut(GFormat("failed to write hint: %s: %s", path.c_str(), why.c_str()).c_str());
}

void GUI_HintHelp::CloseData() {
  // An open window would point at a deleted record: its record is forgotten first.
  for (GUI_HintHelp* window : AllWindows) window->m_hint = nullptr;
  ForgetWaiting();
  for (HintData* hint : All) delete hint;
  All.clear();
}

void GUI_HintHelp::CheckSnubIconHint() {
  TURN_MARK();
  // One snubbed friend is enough to explain the marker on the icons.
  for (SIM_NPC* npc : SIM_NPC::All) {
    if (npc->DirectFriendOfVede() && npc->IsSnubbed()) {
      Launch("snubbed");
      return;
    }
  }
}

bool GUI_HintHelp::IsActive() { return !AllWindows.empty(); }

void GUI_HintHelp::ForgetWaiting() {
  for (HintData* hint : Pending) hint->opener = nullptr;
  Pending.clear();
  PendingOverEvening.clear();
}

void GUI_HintHelp::ShowPending() {
  if (IsActive() || IsHeld() || OutOfSightCount > 0 || (Pending.empty() && PendingOverEvening.empty())) return;
  if (GUI_Tutorial::IsRunning()) {
    ForgetWaiting();
    return;
  }
  std::list<HintData*>& queue = !Pending.empty() ? Pending : PendingOverEvening;
  if (&queue == &PendingOverEvening && !EveningShows()) return;
  HintData* hint = queue.front();
  queue.pop_front();
  if (!hint->seen) new GUI_HintHelp(hint);  // the window manager owns it
}

void GUI_HintHelp::ForgetOpener(const GUI_BaseElement* opener) {
  if (!opener) return;
  for (auto it = Pending.begin(); it != Pending.end();) {
    if ((*it)->opener == opener) {
      (*it)->opener = nullptr;
      it = Pending.erase(it);
    } else {
      ++it;
    }
  }
}

void GUI_HintHelp::DrawAll() {
  ShowPending();
  for (GUI_HintHelp* window : AllWindows) window->Draw();
}

bool GUI_HintHelp::CheckClickAll() {
  CInput* input = GetInput();
  // A close button deletes its window, which leaves the list: the walk ends at the first taker.
  for (GUI_HintHelp* window : AllWindows) {
    if (window->CheckClick(input->mouseX, input->mouseY)) return true;
  }
  return false;
}

GUI_HintHelp::GUI_HintHelp(HintData* hint) : m_hint(hint) {
  GAssert(hint != nullptr, __FILE__, __LINE__);
  if (m_hint) {
    m_hint->seen = true;
    WriteHint(m_hint->key.c_str());
    // It goes with the window it was launched for.
    GUI_GetWindowManager()->TieBubble(this, m_hint->opener);
    m_hint->opener = nullptr;
  }
  SetSize(kWidth, kHeight);
  float x = m_hint ? m_hint->x : 0.0f;
  float y = m_hint ? m_hint->y : 0.0f;
  SetPosition(x, y, x + kWidth, y + kHeight);
  // Where it opens, too: a hint holds every click until it is closed, and a run followed from the
  // log (the window tests' monkey) must find its close button.
  if (m_hint) {
    m_key = m_hint->key;
    GetDebug()->DebugOut(GFormat("Hint: %s at %d,%d", m_key.c_str(), (int)x, (int)y).c_str());
  }
  m_closeButton = new GUI_CloseButton;
  AddButton(m_closeButton);
  // Placed now, not at the first frame: the hint holds every click from the moment it opens.
  PlaceCloseButton();
  AddToGUI();
  SetModal(true);
  AllWindows.push_back(this);
  m_title = GTranslation::GetString("HINT_TITLE");
  m_disclaimer = GTranslation::GetString("HINT_DISCLAIMER");
}

GUI_HintHelp::~GUI_HintHelp() {
  AllWindows.remove(this);
  // Its opener may close it as well as its own button: a run followed from the log knows from
  // here that the clicks are free again.
  if (!m_key.empty()) GetDebug()->DebugOut(GFormat("Hint closed: %s", m_key.c_str()).c_str());
}

void GUI_HintHelp::PlaceCloseButton() {
  m_closeButton->SetPosition((float)rect.right - 34.0f, (float)rect.top + 10.0f, (float)rect.right - 10.0f,
                             (float)rect.top + 34.0f);
}

void GUI_HintHelp::Draw() {
  LibTextEngine* text = GetTextEngine();
  const std::string& body = m_hint ? m_hint->text : std::string();
  if (!m_laidOut) {
    text->SetCurrentFont("anime14.dds", 16.0f);
    float h = text->GetWrappedHeight(body.c_str(), (float)width - 40.0f);
    SetPosition((float)rect.left, (float)rect.top, (float)rect.right, (float)(int32_t)((float)rect.top + 70.0f + h));
    m_laidOut = true;
  }
  PlaceCloseButton();
  GUI_WindowBackground::DrawTiled(rect, GUI_WindowBackground::PRESET_GREY, 16.0f, 0.95f);
  DrawButtons();
  text->SetCurrentFont("anime16.dds", 16.0f);
  text->AddQueueString(m_title, (float)rect.left, (float)rect.top + 15.0f, VBColor(0, 0, 0), (float)width,
                       LibTextEngine::ALIGN_CENTER);
  text->ProcessTextQueue(-1);
  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddWrappedString(body, (float)rect.left + 20.0f, (float)rect.top + 40.0f, (float)width - 40.0f,
                         VBColor(0, 0, 0));
  text->AddQueueString(m_disclaimer, (float)rect.left, (float)rect.bottom - 29.0f, VBColor(0, 0, 0), (float)width,
                       LibTextEngine::ALIGN_CENTER);
  text->ProcessTextQueue(-1);
}
