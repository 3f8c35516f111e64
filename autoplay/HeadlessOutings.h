#pragma once
// What the headless player does on a night out that does not end at once: it plays the fruit
// machine as a player would (a stake, a few spins, then leaves) and reads the bar-brawl report.
// Frames are stepped on a clock the player moves itself: nothing waits.
namespace HeadlessOutings {
// Plays an open machine to the end and closes the reports it leads to; false when nothing was
// open.
bool FinishOpenOuting();
// One spin on the open machine, frame by frame until the reels stand still; false when no spin
// could start (no machine, no spins left, too little cash).
bool PlayOneSpin();
}  // namespace HeadlessOutings
