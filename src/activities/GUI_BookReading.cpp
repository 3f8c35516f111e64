/*
 * Builds the dialog shown after an evening's reading. Its message depends on whether the book
 * could be read, whether it is redundant, or how many pages were read today. It holds a
 * concentration child window and the book's picture, cut into a full-colour read part and a faded
 * unread part by the fraction of pages read. Everything is laid out in the constructor, and Draw
 * only paints it. Destroying the dialog calls EndDayGUI.
 */
#include "GUI_BookReading.h"

#include <algorithm>
#include <cstdio>

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_Colours.h"
#include "GUI_Concentration.h"
#include "GUI_GUI.h"
#include "LibTextEngine.h"
#include "SIM_Book.h"
#include "SIM_Vede.h"

namespace {
constexpr uint32_t kPictureAreaShade = 0x20000000u;
constexpr int kUnreadAlpha = 96;

// What the player still lacks for the book, each lacking value as "READBOOK_NEED" writes it (its
// name, the level the book takes and the player's own), joined by commas.
std::string MissingLearning(const SIM_Book* book) {
  // Lists only the prerequisites the player falls short of; meeting the minimum exactly counts as
  // met. With a minimum of 0.5 and a value of 0.3, the line gets 50 for <LEAST> and 30 for
  // <YOURS>.
  std::string needs;
  SIM_Vede* vede = SIM_GetVede();
  for (const SIM_Asset::AssetPreRequisite& need : book->GetUsePreReqs()) {
    const float yours = vede->GetValue(need.valueName);
    if (yours >= need.minimum) continue;
    std::string line = GTranslation::GetString("READBOOK_NEED");
    GTranslation::ReplaceToken(line, "<VALUE>", GTranslation::GetString(("nv_" + need.valueName).c_str()));
    GTranslation::ReplaceToken(line, "<LEAST>", GFormat("%.0f", (double)(100.0f * need.minimum)));
    GTranslation::ReplaceToken(line, "<YOURS>", GFormat("%.0f", (double)(100.0f * yours)));
    // A comma goes only between entries, so a single need has no separator.
    needs += (needs.empty() ? "" : ", ") + line;
  }
  return needs;
}
}  // namespace

void GUI_BookReading::Create(SIM_Book* book, int pagesToday, float concentration, bool readable) {
  GAssert(book != nullptr, __FILE__, __LINE__);
  if (!book) return;
  Reopen(book, pagesToday, concentration, readable);
}

GUI_BookReading::GUI_BookReading(SIM_Book* book, int pagesToday, float, bool readable)
    : GUI_Dialog(true), GUI_TheWindow(this), m_book(book) {
  SetTitle(GTranslation::GetString("READBOOK_TITLE"));
  SetCentralSize(480.0f, 330.0f);
  const RECT& c = GetClientArea();
  const float cx = GetCenterX();

  // An unreadable book takes precedence over a redundant one.
  if (!readable) {
    m_message = GTranslation::GetString("READBOOK_DONTUNDERSTAND");
    GTranslation::ReplaceToken(m_message, "<NEEDS>", MissingLearning(book));
  } else if (book->IsRedundant()) {
    m_message = GTranslation::GetString("READBOOK_REDUNDANT");
  } else {
    m_message = GTranslation::GetString("READBOOK_TEXT");
    GTranslation::ReplaceToken(m_message, "<PAGES>", std::to_string(pagesToday));
  }

  m_concentration = new GUI_Concentration;
  AddChild(m_concentration);
  m_concentration->SetPosition((float)c.left + 20.0f, (float)c.top + 115.0f, cx - 5.0f, (float)c.bottom - 20.0f);

  m_pictureArea.left = (long)(cx + 10.0f);
  m_pictureArea.top = c.top + 110;
  m_pictureArea.right = c.right - 20;
  m_pictureArea.bottom = c.bottom - 20;
  // A book of zero pages shows as unread instead of dividing by zero; 120 of 300 pages gives 0.4,
  // and the label reads 40%.
  m_fraction = book->GetPages() > 0 ? std::clamp((float)book->GetPagesRead() / (float)book->GetPages(), 0.0f, 1.0f) : 0.0f;
  char line[256];
  std::snprintf(line, sizeof line, "%s : %.0f%%", GTranslation::GetString("AMOUNT_READ"), (double)(100.0f * m_fraction));
  m_amountRead = line;

  // The picture rests on the area's bottom; the read part (the texture's lower part) is at full
  // colour, the unread part above it faded, so the book fills up from the bottom.
  const float side = (float)(m_pictureArea.bottom - m_pictureArea.top) - 30.0f;
  // With a 200-high area, side is 170, leaving the top strip for the amount-read label; a fraction
  // of 0.4 gives a 68-high read part centred 34 above the bottom.
  const float left = ((float)(m_pictureArea.left + m_pictureArea.right) - side) / 2.0f;
  const float bottom = (float)m_pictureArea.bottom;
  const float readHeight = m_fraction * side;
  m_readPart.SetTexture(book->GetTextureName());
  m_readPart.SetSize(side, readHeight);
  m_readPart.PlaceLocal(left + side / 2.0f, bottom - readHeight / 2.0f);
  // For that fraction its texture rows run from 0.6 to 1, the lower part of the image.
  m_readPart.SetUV(0.0f, 1.0f - m_fraction, 1.0f, 1.0f);
  m_readPart.SetVertexColor(255, 255, 255, 255);
  const float unreadHeight = side - readHeight;
  m_unreadPart.SetTexture(book->GetTextureName());
  m_unreadPart.SetSize(side, unreadHeight);
  // The remaining 102 sits 2 pixels above the read part, showing texture rows 0 to 0.6 at alpha
  // 96.
  m_unreadPart.PlaceLocal(left + side / 2.0f, bottom - readHeight - 2.0f - unreadHeight / 2.0f);
  m_unreadPart.SetUV(0.0f, 0.0f, 1.0f, 1.0f - m_fraction);
  m_unreadPart.SetVertexColor(255, 255, 255, kUnreadAlpha);
}

GUI_BookReading::~GUI_BookReading() {
  ClearTheWindow();
  GUI_GetGUI()->EndDayGUI();
}

void GUI_BookReading::Draw() {
  GUI_Dialog::Draw();
  const RECT& c = GetClientArea();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddWrappedString(m_message, (float)c.left + 20.0f, (float)c.top + 25.0f, (float)(c.right - c.left) - 40.0f, kBlack);
  D3DEngine* engine = GetD3DEngine();
  engine->FillRect(&m_pictureArea, kPictureAreaShade);
  text->AddQueueString(m_amountRead, (float)m_pictureArea.left, (float)m_pictureArea.top + 4.0f, kBlack,
                       (float)(m_pictureArea.right - m_pictureArea.left), LibTextEngine::ALIGN_CENTER);
  // An empty piece is skipped: with nothing read only the faded part draws, and for a finished
  // book only the full-colour one.
  if (m_fraction > 0.0f) m_readPart.Draw();
  if (m_fraction < 1.0f) m_unreadPart.Draw();
  DrawChildren();
  text->ProcessTextQueue(-1);
}
