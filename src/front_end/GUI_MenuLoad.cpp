/*
 * Lists saved games in kRows clickable rows, with a bin button beside each filled row, and loads
 * or deletes the save picked from them. Activate clears any notice, lays the screen out, reads the
 * folder and builds the rows. AssignSlots rebuilds all rows from FirstShown onward each time. Load
 * and Delete report a refusal through SetNotice, with text built from translated templates into
 * which the save's name and the reason are put. The static scroll callbacks reach the one menu
 * object through GUI_GetMenuLoad.
 */
#include "GUI_MenuLoad.h"

#include "D3DEngine.h"
#include "GTranslation.h"
#include "GUI_DeleteGameButton.h"
#include "GUI_LoadGameSlot.h"
#include "GUI_ScreenFader.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "Singleton.h"

namespace {
// Why the loader turned a save down, in the player's words.
const char* RefusalReason(SIM_LoadGame::FAILURE failure) {
  switch (failure) {
    case SIM_LoadGame::LOAD_MISSING:
      return GTranslation::GetString("LOADGAME_REFUSED_MISSING");
    case SIM_LoadGame::LOAD_UNREADABLE:
      return GTranslation::GetString("LOADGAME_REFUSED_UNREADABLE");
    case SIM_LoadGame::LOAD_VERSION:
      return GTranslation::GetString("LOADGAME_REFUSED_VERSION");
    // Any failure not named above, including values added to the enum later, gets the damaged-save
    // message.
    default:
      return GTranslation::GetString("LOADGAME_REFUSED_DAMAGED");
  }
}
}  // namespace

// Static button callbacks receive only an int, so they reach the menu through this accessor.
GUI_MenuLoad* GUI_GetMenuLoad() { return LastingInstance<GUI_MenuLoad>(); }

GUI_MenuLoad::GUI_MenuLoad()
    : GUI_SaveListMenu(GTranslation::GetString("LOADGAME_TITLE"), GTranslation::GetString("LOADGAME_HELP"), kRows,
                       ScrollUp, ScrollDown) {}

GUI_MenuLoad::~GUI_MenuLoad() {
  // Slots are owned here and deleted directly.
  KillSlots();
  // The bins go with the button list.
}

void GUI_MenuLoad::Activate() {
  // A notice left from the previous visit is dropped so it does not greet the player again.
  m_notice.clear();
  LayOut();
  BuildFilenameList();
  GUI_GetFader()->FadeIn();
}

void GUI_MenuLoad::BuildFilenameList() {
  ReadFolder();
  AssignSlots();
}

void GUI_MenuLoad::AssignSlots() {
  // The first visible index is read before the old rows are destroyed, so the new rows start where
  // the scroll position stood.
  size_t next = FirstShown();
  KillSlots();
  KillDeleteButtons();
  // Rows sit 200 pixels left of centre. For example, with W 1024 and H 768, x is 312 and the first
  // row's top is 214, then each row is kPitch lower.
  const float x = D3DEngine::W / 2 - 200;
  float y = D3DEngine::H / 2 - 170;
  for (int row = 0; row < kRows; ++row, y += GUI_SaveRow::kPitch) {
    // Rows past the end of the name list get an empty name, so the grid always has kRows slots
    // even for a short or empty folder.
    const std::string name = next < m_names.size() ? m_names[next++] : std::string();
    GUI_LoadGameSlot* slot = new GUI_LoadGameSlot(name);
    slot->SetPosition(x, y, x + GUI_SaveRow::kWidth, y + GUI_SaveRow::kHeight);
    m_slots.push_back(slot);
    // Empty rows get no bin, so nothing can be deleted from a blank slot.
    if (name.empty()) continue;
    GUI_DeleteGameButton* bin = new GUI_DeleteGameButton(name);
    // The bin sits 45 to 5 pixels left of the row and 13 pixels down. With x 312 that is 267 to
    // 307.
    bin->SetPosition(x - 45, y + 13, x - 5, y + 13 + GUI_DeleteGameButton::kSize);
    AddButton(bin);
    m_deleteButtons.push_back(bin);
  }
}

void GUI_MenuLoad::KillSlots() {
  for (GUI_LoadGameSlot* slot : m_slots) delete slot;
  m_slots.clear();
}

void GUI_MenuLoad::KillDeleteButtons() {
  for (GUI_DeleteGameButton* bin : m_deleteButtons) {
    // Bins are in the button list as well, so they are taken out of it before being freed, or the
    // list would keep a dangling pointer.
    RemoveButton(bin);
    delete bin;
  }
  m_deleteButtons.clear();
}

// Rows are tried first. The || stops a click a row took from also reaching the buttons.
bool GUI_MenuLoad::CheckClick() { return ClickRows(m_slots) || GUIButtonList::CheckClick(); }

void GUI_MenuLoad::Load(const std::string& name) {
  // On success the function returns with the notice empty. Only a refusal leaves text on screen.
  m_notice.clear();
  SIM_LoadGame* loader = SIM_GetLoadGame();
  if (loader->LoadGame(name.c_str())) return;
  std::string text = GTranslation::GetString("LOADGAME_REFUSED");
  // The name passes through Literal, as on the save screen, so a name that spells a text token
  // shows as typed.
  GTranslation::ReplaceToken(text, "<NAME>", GTranslation::Literal(name));
  GTranslation::ReplaceToken(text, "<REASON>", RefusalReason(loader->GetFailure()));
  SetNotice(text);
}

void GUI_MenuLoad::Delete(const std::string& name) {
  // Sound on success, notice on failure.
  m_notice.clear();
  if (SIM_SaveGame::DeleteSave(name)) {
    GUI_GetSounds()->PlaySound("data/sounds/trash.ogg", false);
  } else {
    // The folder's own line in the debug log says what stood in the way.
    std::string text = GTranslation::GetString("LOADGAME_DELETE_FAILED");
    GTranslation::ReplaceToken(text, "<NAME>", GTranslation::Literal(name));
    SetNotice(text);
  }
  // Whatever happened, the rows show what the folder holds now.
  Refresh();
}

// Scroll steps are one row in either direction.
void GUI_MenuLoad::ScrollUp(int) { GUI_GetMenuLoad()->Scroll(-1); }

void GUI_MenuLoad::ScrollDown(int) { GUI_GetMenuLoad()->Scroll(1); }

void GUI_MenuLoad::Draw() {
  DrawBackground();
  DrawButtons();
  for (GUI_LoadGameSlot* slot : m_slots) slot->Draw();
  GetTextEngine()->ProcessTextQueue(-1);
  DrawTexts();
  FinishDraw();
  // The rebuild waits until the frame is finished, so the slots drawn this frame are not deleted
  // partway through it.
  if (m_rebuild) {
    m_rebuild = false;
    BuildFilenameList();
  }
}
