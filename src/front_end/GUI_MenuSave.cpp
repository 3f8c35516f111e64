/*
 * Lets the player type a name for the current game, shows the existing saves in kRows rows beneath
 * it, and saves under the typed name. The constructor seeds the name from the current game's name.
 * Activate reads the folder, builds the rows and restarts the blinking caret. Typing goes through
 * HandleKey and AddCharacter, which caps both the name's length and its drawn width. Save checks
 * the name, writes the game and returns to the main menu, or leaves a notice on screen.
 */
#include "GUI_MenuSave.h"

#include <cctype>

#include "CInput.h"
#include "D3DEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_SaveGameSlot.h"
#include "GUI_ScreenFader.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_SaveGame.h"
#include "Singleton.h"

namespace {
constexpr unsigned kSaveMenuKeyDelete = 51;
constexpr unsigned kSaveMenuKeyEscape = 53;
constexpr double kCaretFlipMs = 200.0;
}  // namespace

GUI_MenuSave* GUI_GetMenuSave() { return LastingInstance<GUI_MenuSave>(); }

GUI_MenuSave::GUI_MenuSave()
    : GUI_SaveListMenu(GTranslation::GetString("SAVEGAME_TITLE"), GTranslation::GetString("SAVEGAME_HELP"), kRows,
                       ScrollUp, ScrollDown) {
  // The name is capped at kMaxName characters, the same limit AddCharacter enforces.
  SetFileName(GetGame()->GetCurrentGameName());
  m_save = new GUI_ButtonText("MENU_SAVE", Save, 0);
  m_save->SetTooltip("TOOLTIP_MENU_SAVE", 30);
  AddButton(m_save);
}

GUI_MenuSave::~GUI_MenuSave() { KillSlots(); }

void GUI_MenuSave::Activate() {
  m_notice.clear();
  LayOut();
  ReadFolder();
  AssignSlots();
  m_caretShown = true;
  m_caretTimer.StartTimer();
  GUI_GetFader()->FadeIn();
}

void GUI_MenuSave::AssignSlots() {
  size_t next = FirstShown();
  KillSlots();
  const float x = D3DEngine::W / 2 - 200;
  float y = D3DEngine::H / 2 - 150;
  // The save button and name box sit above the rows. With W 1024 and H 768, x is 312, so the
  // button spans 412..612 at y 234 and the box spans y 198..228. The first row then starts at y
  // 284.
  m_save->SetPosition(x + 100, y, x + 300, y + 24);
  SetRect(&m_nameBox, int(x), int(y - 36), int(x + GUI_SaveRow::kWidth), int(y - 6));
  y += 50;
  for (int row = 0; row < kRows; ++row, y += GUI_SaveRow::kPitch) {
    // Rows past the folder's end get an empty name, so the grid always has kRows slots.
    GUI_SaveGameSlot* slot = new GUI_SaveGameSlot(next < m_names.size() ? m_names[next++] : std::string());
    slot->SetPosition(x, y, x + GUI_SaveRow::kWidth, y + GUI_SaveRow::kHeight);
    m_slots.push_back(slot);
  }
}

void GUI_MenuSave::KillSlots() {
  for (GUI_SaveGameSlot* slot : m_slots) delete slot;
  m_slots.clear();
}

void GUI_MenuSave::SetFileName(const std::string& name) { m_name = name.substr(0, kMaxName); }

void GUI_MenuSave::AddCharacter(char c) {
  // A zero character, which covers keys with no character, and a full-length name are both
  // ignored.
  if (!c || m_name.size() >= kMaxName) return;
  LibTextEngine* text = GetTextEngine();
  // The font is set first because the widths measured below depend on the current font.
  text->SetCurrentFont("anime16.dds", 16.0f);
  // The room left is that of the name as typed, whatever token of the game's texts it spells.
  const float typed = float(text->GetStringLength(GTranslation::Literal(m_name)));
  // A character is added only if the name stays under kMaxNameWidth pixels. For example, a
  // 200-pixel name plus a 9-pixel letter is accepted only if 209 is below the limit.
  if (typed + float(int(text->GetCharacterWidth(c))) < kMaxNameWidth) m_name += c;
}

void GUI_MenuSave::HandleKey(unsigned key) {
  if (key == kSaveMenuKeyEscape) {
    GetGame()->SetGameMode(Game::GAMEMODE_MAINMENU);
  } else if (key == kSaveMenuKeyDelete) {
    // Deleting from an empty name does nothing.
    if (!m_name.empty()) m_name.pop_back();
  } else {
    // Return and the other keys without a character type nothing.
    AddCharacter(DikToChar(key));
  }
}

bool GUI_MenuSave::CheckClick() { return ClickRows(m_slots) || GUIButtonList::CheckClick(); }

bool GUI_MenuSave::IsUsableName(const std::string& name) {
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
  return false;
}

void GUI_MenuSave::Save(int) {
  GUI_MenuSave* menu = GUI_GetMenuSave();
  menu->m_notice.clear();
  if (!IsUsableName(menu->m_name)) {
    menu->SetNotice(GTranslation::GetString("SAVEGAME_NEEDS_NAME"));
    return;
  }
  // On a failed write the screen stays open with the notice, and the typed name is kept.
  if (!SIM_GetSaveGame()->SaveGame(menu->m_name.c_str())) {
    std::string text = GTranslation::GetString("SAVEGAME_FAILED");
    GTranslation::ReplaceToken(text, "<NAME>", GTranslation::Literal(menu->m_name));
    menu->SetNotice(text);
    return;
  }
  GetGame()->SetGameMode(Game::GAMEMODE_MAINMENU);
}

void GUI_MenuSave::ScrollUp(int) { GUI_GetMenuSave()->Scroll(-1); }

void GUI_MenuSave::ScrollDown(int) { GUI_GetMenuSave()->Scroll(1); }

void GUI_MenuSave::DrawCarat(float nameWidth) {
  m_caretTimer.Update();
  // The caret flips about every 200 ms. The timer restarts at each flip.
  if (m_caretTimer.GetElapsed() > kCaretFlipMs) {
    m_caretTimer.StartTimer();
    m_caretShown = !m_caretShown;
  }
  if (!m_caretShown) return;
  // The name is centred across the full width, so its right end is half its width past the
  // screen's centre. A 120-pixel name at W 1024 puts the caret at 574..577.
  const float x = D3DEngine::W / 2 + nameWidth / 2;
  RECT caret;
  SetRect(&caret, int(x + 2), int(D3DEngine::H / 2 - 180), int(x + 5), int(D3DEngine::H / 2 - 160));
  GetD3DEngine()->FillRect(&caret, 0xE0FFFFFFu);
}

void GUI_MenuSave::Draw() {
  DrawBackground();
  for (GUI_SaveGameSlot* slot : m_slots) slot->Draw();
  LibTextEngine* text = GetTextEngine();
  text->ProcessTextQueue(-1);
  DrawButtons();
  GetD3DEngine()->FillRect(&m_nameBox, 0xFF000000u);
  text->SetCurrentFont("anime16.dds", 16.0f);
  const std::string shown = GTranslation::Literal(m_name);
  text->AddQueueString(shown, 0.0f, D3DEngine::H / 2 - 180, TEXT_WHITE, D3DEngine::W, LibTextEngine::ALIGN_CENTER);
  DrawTexts();
  // The font is set again before measuring, because DrawTexts runs in between.
  text->SetCurrentFont("anime16.dds", 16.0f);
  DrawCarat(float(text->GetStringLength(shown)));
  FinishDraw();
}
