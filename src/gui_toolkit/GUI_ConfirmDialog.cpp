#include "GUI_ConfirmDialog.h"

#include "GDebug.h"
#include "GUI_ButtonText.h"
#include "LibTextEngine.h"

namespace {
// Each question gets its own number: a question asked by the callback may be built at the very
// address of the one it replaced, so addresses cannot tell them apart.
unsigned g_lastSerial = 0;
}  // namespace

GUI_ConfirmDialog* GUI_ConfirmDialog::Create(const char* text, const char* title, Callback callback) {
  return Reopen(text, title, callback);
}

GUI_ConfirmDialog::GUI_ConfirmDialog(const char* text, const char* title, Callback callback)
    : GUI_Dialog(true), GUI_TheWindow(this), m_text(text ? text : ""), m_callback(callback), m_serial(++g_lastSerial) {
  SetTitle(title);
  SetCentralSize(370.0f, 200.0f);
  SetModal(true);
  GAssert(callback != nullptr, __FILE__, __LINE__);

  const RECT& c = m_clientArea;
  m_okButton = new GUI_ButtonText("CONFIRM_OK", Confirm, 0);
  AddFootButton(m_okButton, (float)c.right - 160.0f, (float)c.right - 20.0f);
  m_cancelButton = new GUI_ButtonText("CONFIRM_CANCEL", Close, 0);
  AddFootButton(m_cancelButton, (float)c.left + 20.0f, (float)c.left + 160.0f);
}

void GUI_ConfirmDialog::Confirm(int) {
  GUI_ConfirmDialog* dialog = PTheWindow;
  if (!dialog) return;
  const unsigned serial = dialog->m_serial;
  Callback callback = dialog->m_callback;
  if (callback) callback(0);
  // The callback may have asked a new question (which replaced this one) or closed everything:
  // only this question is closed here.
  if (PTheWindow && PTheWindow->m_serial == serial) Close(0);
}

void GUI_ConfirmDialog::Close(int) { CloseTheWindow(PTheWindow); }

void GUI_ConfirmDialog::Draw() {
  GUI_Dialog::Draw();
  DrawClientText(m_text, "anime14.dds", 14.0f, 20.0f, VBColor(0, 0, 0));
}
