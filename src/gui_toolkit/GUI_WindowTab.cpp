/*
 * A tab page shown inside a tab container. It draws nothing while inactive; otherwise it tiles a
 * client background, draws its buttons and shows its own tooltip, which it pings while the pointer
 * is inside.
 */
#include "GUI_WindowTab.h"

#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_TabContainer.h"
#include "GUI_Tooltip.h"
#include "GUI_WindowBackground.h"

GUI_WindowTab::~GUI_WindowTab() { delete m_tooltip; }

void GUI_WindowTab::Draw() {
  if (!m_active) return;
  // Odd heights and widths are rounded up to even. The change is written into rect itself, so it
  // stays after this frame.
  if ((rect.bottom - rect.top) % 2 != 0) ++rect.bottom;
  if ((rect.right - rect.left) % 2 != 0) ++rect.right;
  GUI_WindowBackground::DrawTiled(rect, GUI_WindowBackground::PRESET_CLIENT, 38.0f, 1.0f);
  DrawButtons();
  if (m_tooltip) {
    if (MouseInside()) m_tooltip->Ping();
    m_tooltip->Draw();
  }
}

void GUI_WindowTab::Activate() {
  if (m_container) m_container->ActivateTab(this);
}

void GUI_WindowTab::SetTooltip(const char* key, int delay) {
  delete m_tooltip;
  m_tooltip = new GUI_Tooltip(GTranslation::GetString(key ? key : ""), delay);
  m_tooltip->SetMode(GUI_Tooltip::TOOLTIPMODE_NORMAL);
}

void GUI_WindowTab::SetParent(GUI_TabContainer* container) {
  // A null container is reported and ignored, and the earlier parent is kept.
  GAssert(container != nullptr, __FILE__, __LINE__);
  if (!container) return;
  m_container = container;
  // The window it belongs to, for hover (GUI_WindowManager::Reaches); the container keeps the tab
  // among its tabs, not its children.
  m_parent = container;
}
