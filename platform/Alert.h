#pragma once
// Modal alerts over SDL message boxes. When no alert may block (IsNonInteractive), the message goes
// to stderr and the default button is taken at once.
#include <string>
#include <vector>

// An error says something went wrong; a warning tells the player of something the game plays on
// with. The debug log marks a warning's line ("Warning: Alert ..."): only errors fail a test run.
enum class AlertKind { Error, Warning };

// Shows a stop alert with up to three buttons; returns the index of the chosen button (the default
// one when non-interactive or when the box cannot be shown).
int ShowAlert(const std::string& title, const std::string& message,
              const std::vector<std::string>& buttons, int defaultButton = 0, AlertKind kind = AlertKind::Error);

// The message as the box shows it: the system's box does not wrap, so each line longer than `width`
// characters is broken at its last space within them (a longer word keeps a line of its own).
std::string WrapAlertText(const std::string& message, size_t width = 72);
