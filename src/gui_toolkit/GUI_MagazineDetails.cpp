/*
 * Shows a modal dialog about one magazine issue: its cover at the left, the issue's wrapped
 * description beside it, and a bar with the share read under a label. Create goes through
 * ReopenAbout; the constructor fixes the cover and bar from the dialog's final size, and Draw only
 * binds the cover texture and queues and flushes the text.
 */
#include "GUI_MagazineDetails.h"

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_Colours.h"
#include "GUI_ValueBar.h"
#include "LibTextEngine.h"
#include "SIM_MagazineAsset.h"

namespace {
constexpr float kCoverSize = 115.0f;
}  // namespace

void GUI_MagazineDetails::Create(SIM_MagazineAsset* issue) { ReopenAbout(issue); }

GUI_MagazineDetails::GUI_MagazineDetails(SIM_MagazineAsset* issue)
    : GUI_Dialog(true), GUI_TheWindow(this), m_issue(issue) {
  // A null issue leaves the dialog untitled, its bar at 0 and no description.
  if (issue) SetTitle(issue->GetGUIName());
  SetCentralSize(480.0f, 220.0f);
  SetModal(true);
  m_picture.SetSize(kCoverSize, kCoverSize);
  // The cover sits left of the text, below the title; the bar is kept low so that a few lines of
  // description fit above its label.
  m_picture.PlaceLocal((float)rect.left + 80.0f, (float)GetClientArea().top + 75.0f);
  m_progress = new GUI_ValueBar;
  m_progress->SetValue(issue ? issue->GetReadPercentage() : 0.0f, 1.0f, false);
  AddChild(m_progress);
  // The bar runs from 20 right of the cover to 20 inside the right edge, 150 to 170 below the top.
  m_progress->SetPosition(m_picture.Right() + 20.0f, (float)rect.top + 150.0f, (float)rect.right - 20.0f,
                          (float)rect.top + 170.0f);
  m_label = GTranslation::GetString("MAGAZINE_READ_PERCENTAGE");
}

void GUI_MagazineDetails::Draw() {
  GUI_Dialog::Draw();
  DrawChildren();
  if (m_issue) GetD3DEngine()->SetTexture(m_issue->GetTextureName());
  m_picture.SetVertexColor(255, 255, 255, 255);
  m_picture.DrawNoChecks();

  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  const RECT* bar = m_progress->GetRect();
  // The label is queued 30 above the bar and as wide as it.
  text->AddQueueString(m_label, (float)bar->left, (float)bar->top - 30.0f, kBlack, (float)(bar->right - bar->left),
                       LibTextEngine::ALIGN_LEFT);
  if (m_issue) {
    const float x = m_picture.Right() + 10.0f;
    text->AddWrappedString(m_issue->GetDescription(), x, (float)GetClientArea().top + 10.0f,
                           (float)rect.right - m_picture.Right() - 30.0f, kBlack);
  }
  // The queue is flushed here, so the text draws over the dialog and the cover.
  text->ProcessTextQueue(-1);
}
