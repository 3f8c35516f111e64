/*
 * Shows modal alerts as SDL message boxes. When no alert may block, or when the box cannot be
 * shown, the message goes to stderr and the debug log and the default button is returned.
 * ShowAlert clamps the default index first, so every answer is a valid button index, or 0 when
 * there are no buttons. WrapAlertText prepares the text, since the box does not wrap it.
 */
#include "Alert.h"

#include <SDL.h>

#include <cstdio>

#include "GDebug.h"

namespace {
// Nothing may block: the message goes to stderr and the log, and the default answer is taken.
int AnswerAtOnce(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons, int defaultButton, AlertKind kind) {
  // With no buttons the index matches none, so the logged answer is empty.
  std::string answer = (defaultButton >= 0 && (size_t)defaultButton < buttons.size()) ? buttons[(size_t)defaultButton] : "";
  std::fprintf(stderr, "[%s] %s (answered: %s)\n", title.c_str(), message.c_str(), answer.c_str());
  GetDebug()->DebugOut(GFormat("%sAlert \"%s\": %s (answered: %s)", kind == AlertKind::Warning ? "Warning: " : "",
                               title.c_str(), message.c_str(), answer.c_str())
                           .c_str());
  return defaultButton;
}
}  // namespace

std::string WrapAlertText(const std::string& message, size_t width) {
  std::string wrapped;
  size_t lineStart = 0;  // in `wrapped`
  size_t lastSpace = std::string::npos;
  for (char c : message) {
    if (c == '\n') {
      wrapped += c;
      lineStart = wrapped.size();
      lastSpace = std::string::npos;
      continue;
    }
    // A space that arrives once the line already holds `width` characters becomes the break
    // itself, so a line that filled up with no space in it (one long word) still ends at its next
    // space.
    if (c == ' ' && wrapped.size() - lineStart >= width) {
      wrapped += '\n';
      lineStart = wrapped.size();
      lastSpace = std::string::npos;
      continue;
    }
    wrapped += c;
    if (c == ' ') lastSpace = wrapped.size() - 1;
    // Once a line passes the width, its last space becomes the break: with width 5, "abc defg"
    // becomes "abc\ndefg" when 'e' makes the line six characters long.
    if (wrapped.size() - lineStart > width && lastSpace != std::string::npos) {
      wrapped[lastSpace] = '\n';
      lineStart = lastSpace + 1;
      lastSpace = std::string::npos;
    }
  }
  return wrapped;
}

int ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              int defaultButton, AlertKind kind) {
  if (buttons.empty()) defaultButton = 0;
  else if (defaultButton < 0 || (size_t)defaultButton >= buttons.size()) defaultButton = 0;
  if (IsNonInteractive()) return AnswerAtOnce(title, message, buttons, defaultButton, kind);

  std::vector<SDL_MessageBoxButtonData> data;
  for (size_t i = 0; i < buttons.size(); ++i) {
    SDL_MessageBoxButtonData b{};
    b.buttonid = (int)i;
    b.text = buttons[i].c_str();
    if ((int)i == defaultButton) b.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    data.push_back(b);
  }
  SDL_MessageBoxData box{};
  box.flags = (kind == AlertKind::Warning ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_ERROR) |
              SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
  box.title = title.c_str();
  const std::string shown = WrapAlertText(message);
  box.message = shown.c_str();
  box.numbuttons = (int)data.size();
  box.buttons = data.empty() ? nullptr : data.data();
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) return AnswerAtOnce(title, message, buttons, defaultButton, kind);
  // An id outside the buttons, such as the -1 it started at, gives the default.
  if (chosen < 0 || (size_t)chosen >= buttons.size()) return defaultButton;
  return chosen;
}
