/*
 * Builds message dialogs whose height follows their text. The constructor stores the text with the
 * forename token put in and a 420 x 220 size; the first Draw measures the wrapped text, resizes
 * the window and sets m_laidOut so later draws skip that. GUI_TextureMessage keeps that text and
 * flag but draws a picture at the left and wraps the text into the narrower space beside it.
 */
#include "GUI_Message.h"

#include <algorithm>

#include "D3DEngine.h"
#include "GTranslation.h"
#include "LibTextEngine.h"
#include "SIM_Vede.h"

namespace {
constexpr float kMessageWidth = 420.0f;
constexpr float kMessageHeight = 220.0f;
constexpr float kMessagePictureSize = 64.0f;
constexpr size_t kMessageTitleKept = 29;  // a title of this many characters or more is cut
}  // namespace

GUI_Message* GUI_Message::Create(const std::string& text, const std::string& title) {
  GUI_Message* message = new GUI_Message(text);  // the window manager owns it
  message->SetTitle(title);
  return message;
}

GUI_Message::GUI_Message(const std::string& text) : GUI_Dialog(true) { Initialise(text); }

GUI_Message::~GUI_Message() = default;

void GUI_Message::Initialise(const std::string& text) {
  // The forename is typed by the player, so the text grows in a string rather than a fixed buffer.
  std::string prepared = text;
  // The token is replaced in a copy, so the caller's text is unchanged.
  GTranslation::ReplaceToken(prepared, "<RAVEZIRER>", SIM_GetVede()->GetForeName());
  m_text = prepared;
  m_laidOut = false;
  SetCentralSize(kMessageWidth, kMessageHeight);
}

void GUI_Message::Draw() {
  LibTextEngine* text = GetTextEngine();
  if (!m_laidOut) {
    text->SetCurrentFont("anime14.dds", 14.0f);
    float clientWidth = (float)(m_clientArea.right - m_clientArea.left);
    // Text wraps 40 narrower than the client area; with a wrapped height of 90 the window becomes
    // 110 + 90 = 200 tall, cut to a whole number by the int32_t cast.
    float h = text->GetWrappedHeight(m_text.c_str(), clientWidth - 40.0f);
    SetPosition((float)rect.left, (float)rect.top, (float)rect.right,
                (float)(int32_t)((float)rect.top + 110.0f + h));
    // The client area has to follow the new rect before the text is drawn into it.
    UpdateClientArea();
    m_laidOut = true;
  }
  GUI_Dialog::Draw();
  DrawClientText(m_text, "anime14.dds", 14.0f, 20.0f, VBColor(0, 0, 0));
}

std::string GUI_TextureMessage::ShortTitle(const std::string& title) {
  if (title.size() < kMessageTitleKept) return title;
  // A 29-character title gives those 29 and "...", 32 in all; one of 28 is kept whole.
  return title.substr(0, kMessageTitleKept) + "...";
}

GUI_TextureMessage* GUI_TextureMessage::Create(const std::string& texture, const std::string& text,
                                               const std::string& title) {
  return new GUI_TextureMessage(texture, text, title);  // the window manager owns it
}

GUI_TextureMessage::GUI_TextureMessage(const std::string& texture, const std::string& text, const std::string& title)
    : GUI_Message(text), m_texture(texture) {
  SetTitle(ShortTitle(title));
  m_picture.SetSize(kMessagePictureSize, kMessagePictureSize);
}

GUI_TextureMessage::~GUI_TextureMessage() = default;

void GUI_TextureMessage::Draw() {
  GUI_Dialog::Draw();
  // Placed on every draw from the current client area, since the first draw changes the window's
  // height.
  m_picture.PlaceLocal((float)m_clientArea.left + 50.0f, (float)m_clientArea.top + 50.0f);
  // The picture is drawn only when its texture can be set; the text still follows.
  if (GetD3DEngine()->SetTexture(m_texture)) m_picture.DrawNoChecks();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  if (!m_laidOut) {
    // The text runs from 10 right of the picture to 20 inside the client area's right edge.
    m_wrapWidth = ((float)m_clientArea.right - 20.0f) - m_picture.Right() - 10.0f;
    // At least 170 tall: a text 40 high gives max(130, 170) = 170, one 120 high gives 210.
    float h = std::max(text->GetWrappedHeight(m_text.c_str(), m_wrapWidth) + 90.0f, 170.0f);
    SetPosition((float)rect.left, (float)rect.top, (float)rect.right, (float)(int32_t)((float)rect.top + h));
    UpdateClientArea();
    m_laidOut = true;
  }
  text->AddWrappedString(m_text, m_picture.Right() + 10.0f, (float)m_clientArea.top + 20.0f, m_wrapWidth,
                         VBColor(0, 0, 0));
  text->ProcessTextQueue(-1);
}
