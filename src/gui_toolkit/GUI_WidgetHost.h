#pragma once
// What the generic widgets (the button, the window, the dialog, the tooltip and the pieces they are
// built from) ask of the game around them. They include of the game only each other and this, so
// none of them is built on a screen or on the simulation; the game answers in GUI_WidgetHost.cpp.
#include "LibColor.h"

class GUI_BaseElement;

namespace GUI_WidgetHost {

// While the tutorial runs, only the button it points at may be pressed; it hears of each press. The
// pressed button is only named, never read: its window may have closed it.
bool IsClickable(const GUI_BaseElement* button);
void ClickedNotify(const GUI_BaseElement* button);
void PlayClickSound();

// The palette's tint of client areas and tabs (0) or of a dialog's frame (1); the usual one on the
// screens that make a new game.
LibColor PanelColour(int index);

// While a game is in progress the home's dirt (0 clean to 1) is laid over every window; not on the
// screens that make a new game, whose home is clean.
bool IsGameInProgress();
float HomeDirt();

// A size of the 1024x768 layout on the screen in use.
float AdjustForScreenRes(float value);

// The quit question, drawn over a full-screen window's dialogs.
void DrawConfirmDialog();

// A window or a control that may open bubbles has gone: what the game kept waiting for it goes too
// (a window's hint not yet shown).
void OpenerGone(const GUI_BaseElement* opener);

// Only one window of the in-game left-hand area (the choosers, the career, the schools) is open at
// a time: each closes the others before it opens.
void CloseLeftHandWindows();

}  // namespace GUI_WidgetHost
