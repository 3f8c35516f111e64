/*
 * Modal details dialog for one asset, kept to one open window through GUI_TheWindow's PTheWindow.
 * The constructor sizes the dialog from its effects list. It adds a sell or cancel-service button
 * when the asset is a service or sellable, and a use button when it has a use script. Draw
 * re-enables the use button every frame, then draws the picture, the wrapped description, the
 * money line and the effects, and processes the text queue last.
 */
#include "GUI_AssetDetails.h"

#include <cstdio>

#include "D3DEngine.h"
#include "GDebug.h"
#include "GUI_Colours.h"
#include "Game.h"
#include "GTranslation.h"
#include "GUI_AssetEffects.h"
#include "GUI_ButtonText.h"
#include "LibTextEngine.h"
#include "SIM_Asset.h"
#include "SIM_SIM.h"

namespace {
constexpr float kAssetPictureSize = 85.0f;
}  // namespace

void GUI_AssetDetails::Create(SIM_Asset* asset) { ReopenAbout(asset); }

void GUI_AssetDetails::Sell(int) {
  // Sell and Use are object-less button callbacks, so they act on the open window; with none open,
  // they do nothing.
  if (!PTheWindow) return;
  SIM_Asset* asset = PTheWindow->m_asset;
  if (asset) asset->Sell();
  Close();
}

void GUI_AssetDetails::Use(int) {
  if (!PTheWindow) return;
  // Outside the evening the click is ignored and the dialog stays open.
  if (!SIM_GetSim()->IsAfterWork()) return;
  // The script may open windows that close this dialog; the asset is taken first.
  SIM_Asset* asset = PTheWindow->m_asset;
  if (asset) asset->Use();
  Close();
}

GUI_AssetDetails::GUI_AssetDetails(SIM_Asset* asset) : GUI_Dialog(true), GUI_TheWindow(this), m_asset(asset) {
  GAssert(asset != nullptr, __FILE__, __LINE__);
  if (asset) SetTitle(asset->GetGUIName());
  m_dailyCostLabel = GTranslation::GetString("DAILY_COST");
  m_secondHandLabel = GTranslation::GetString("SECOND_HAND_VALUE");

  m_effects = new GUI_AssetEffects(asset);
  AddChild(m_effects);
  const float h = m_effects->GetHeight();
  // The dialog is 420 wide and 260 plus the effects list's height tall, so a 40-pixel list gives
  // 300. The list is 240 wide, centred, with its bottom 75 pixels above the dialog's.
  SetCentralSize(420.0f, 260.0f + h);
  const float cx = GetCenterX();
  m_effects->SetPosition(cx - 120.0f, (float)rect.bottom - 75.0f - h, cx + 120.0f, (float)rect.bottom - 75.0f);

  const RECT& client = GetClientArea();
  if (asset && (asset->GetFlag(SIM_Asset::SERVICE) || asset->GetFlag(SIM_Asset::SELLABLE))) {
    // A service gets the cancel wording even if it is also sellable; GetMoneyLine gives services
    // the same precedence.
    const bool service = asset->GetFlag(SIM_Asset::SERVICE);
    m_sellButton = new GUI_ButtonText(service ? "CANCEL_SERVICE" : "SELL_ASSET", Sell, 0);
    m_sellButton->SetTooltip(service ? "TOOLTIP_CANCEL_SERVICE" : "TOOLTIP_SELL_ASSET", 60);
    m_sellButton->SetPosition((float)client.right - 150.0f, (float)client.bottom - 44.0f,
                              (float)client.right - 20.0f, (float)client.bottom - 20.0f);
    AddButton(m_sellButton);
  }
  if (asset && asset->HasUseScript()) {
    m_useButton = new GUI_ButtonText("USE_ASSET", Use, 0, "TOOLTIP_USE_ASSET", 60);
    AddFootButton(m_useButton, (float)client.left + 20.0f, (float)client.left + 150.0f);
    // This is read once here; Draw combines it with the evening test every frame.
    m_usableToday = asset->UsableToday();
  }
  m_picture.SetSize(kAssetPictureSize, kAssetPictureSize);
  SetModal(true);
}

std::string GUI_AssetDetails::GetMoneyLine() const {
  if (!m_asset) return "";
  const char* label = nullptr;
  float amount = 0.0f;
  if (m_asset->GetFlag(SIM_Asset::SERVICE)) {
    label = m_dailyCostLabel.c_str();
    amount = m_asset->GetDailyCost();
  } else if (m_asset->GetFlag(SIM_Asset::SELLABLE)) {
    label = m_secondHandLabel.c_str();
    amount = m_asset->GetResaleValue();
  } else {
    return "";
  }
  char line[512];
  // This yields for example "label : <currency>12.50". A longer line is cut at 511 characters.
  std::snprintf(line, sizeof line, "%s : %s%.2f", label, GetGame()->GetCurrency(), static_cast<double>(amount));
  return line;
}

void GUI_AssetDetails::Draw() {
  // Using works only in the evening, so the button offers it only then (and never on a day the
  // asset cannot be used).
  if (m_useButton) m_useButton->SetEnabled(SIM_GetSim()->IsAfterWork() && m_usableToday);

  GUI_Dialog::Draw();
  const RECT& client = GetClientArea();
  D3DEngine* engine = GetD3DEngine();
  if (m_asset) engine->SetTexture(m_asset->GetTextureName());
  m_picture.PlaceLocal((float)client.left + 65.0f, (float)client.top + 65.0f);
  m_picture.SetVertexColor(255, 255, 255, 255);
  m_picture.DrawNoChecks();

  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  const float x = m_picture.Right() + 10.0f;
  float y = (float)client.top + 20.0f;
  if (m_asset) {
    y = text->AddWrappedString(m_asset->GetDescription(), x, y, (float)client.right - m_picture.Right() - 30.0f, kBlack);
  }
  y += 20.0f;
  const std::string money = GetMoneyLine();
  if (!money.empty()) text->AddQueueString(money, x, y, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);

  DrawChildren();
  text->ProcessTextQueue(-1);
}
