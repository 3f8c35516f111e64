#pragma once
// The headless player at the cinema: on the film chooser it pages through the three films showing,
// picks the first it has not seen (popcorn by a draw) and watches it; with nothing new showing it
// closes the chooser (the social chooser offers a film night only while something new is on).
namespace HeadlessCinema {
// Plays out an open film chooser; false when none was open.
bool WatchOpenFilm();
}  // namespace HeadlessCinema
