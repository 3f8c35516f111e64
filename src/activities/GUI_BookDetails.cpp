/*
 * Shows one book's details dialog and handles its read and sell buttons. Create dismisses any open
 * instance before building a new one. The static button handlers reach the open dialog through
 * PTheWindow. Draw re-evaluates the read button every frame with the same test Read applies, so a
 * finished book or a finished day disables it.
 */
#include "GUI_BookDetails.h"

#include <string>

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Colours.h"
#include "LibTextEngine.h"
#include "SIM_Book.h"
#include "SIM_SIM.h"
#include "SIM_TurnMarks.h"

namespace {
constexpr float kBookPictureSize = 85.0f;
}  // namespace

void GUI_BookDetails::Create(SIM_Book* book) {
  GAssert(book != nullptr, __FILE__, __LINE__);
  if (!book) return;
  // Only one details dialog stays open: the old one goes before the new one is made.
  Dismiss();
  new GUI_BookDetails(book);
}

void GUI_BookDetails::Close() {
  // The day turn's moment (DayTurnTest follows it).
  TURN_MARK();
  Dismiss();
}

void GUI_BookDetails::Dismiss() { CloseTheWindow(PTheWindow); }

void GUI_BookDetails::Read(int) {
  if (!PTheWindow) return;
  SIM_Book* book = PTheWindow->m_book;
  // Same test as the read button's enabled state in Draw, so a click that slips through does
  // nothing.
  if (!book || book->IsFinished() || SIM_GetSim()->IsDayFinished()) return;
  // Reading opens its own dialog; this one goes first so nothing touches it afterwards.
  Dismiss();
  book->Read();
}

void GUI_BookDetails::Sell(int) {
  if (!PTheWindow) return;
  // The book pointer is taken before Dismiss closes the window that holds it.
  SIM_Book* book = PTheWindow->m_book;
  Dismiss();
  if (book) book->Sell();
}

GUI_BookDetails::GUI_BookDetails(SIM_Book* book) : GUI_Dialog(true), GUI_TheWindow(this), m_book(book) {
  if (book) SetTitle(book->GetGUIName());
  SetCentralSize(460.0f, 240.0f);
  const auto [L, T, R, B] = ClientEdges();
  // Read spans L+160 to R-20, to the right of Sell at L+20 to L+140.
  m_readButton = new GUI_ButtonText("BOOKDETAILS_READ", Read, 0, "BOOKDETAILS_READ_TOOLTIP", 60);
  AddFootButton(m_readButton, L + 160.0f, R - 20.0f);
  m_sellButton = new GUI_ButtonText("SELL_ASSET", Sell, 0, "TOOLTIP_SELL_ASSET", 60);
  AddFootButton(m_sellButton, L + 20.0f, L + 140.0f);
  m_picture.SetSize(kBookPictureSize, kBookPictureSize);
  m_picture.PlaceLocal(L + 50.0f, T + 70.0f);
  m_pagesLabel = GTranslation::GetString("BOOKDETAILS_PAGES");
  m_pagesReadLabel = GTranslation::GetString("BOOKDETAILS_PAGESREAD");
}

void GUI_BookDetails::Draw() {
  m_readButton->SetEnabled(m_book && !m_book->IsFinished() && !SIM_GetSim()->IsDayFinished());
  GUI_Dialog::Draw();
  if (!m_book) return;
  const RECT& c = GetClientArea();
  const float L = (float)c.left, T = (float)c.top, R = (float)c.right;
  GetD3DEngine()->SetTexture(m_book->GetTextureName());
  m_picture.SetVertexColor(255, 255, 255, 255);
  m_picture.DrawNoChecks();

  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  // The pages rows start where the wrapped description ends, so a long description pushes them
  // down; the pages-read row sits 20 below.
  const float y = text->AddWrappedString(m_book->GetDescription(), L + 100.0f, T + 25.0f, R - L - 120.0f, kBlack);
  text->AddQueueString(m_pagesLabel, L + 100.0f, y, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->AddQueueString(std::to_string(m_book->GetPages()), L + 250.0f, y, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->AddQueueString(m_pagesReadLabel, L + 100.0f, y + 20.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->AddQueueString(std::to_string(m_book->GetPagesRead()), L + 250.0f, y + 20.0f, kBlack, 0.0f,
                       LibTextEngine::ALIGN_LEFT);
  text->ProcessTextQueue(-1);
}
