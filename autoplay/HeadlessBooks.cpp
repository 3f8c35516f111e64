/*
 * Lets the headless player spend an evening reading an owned, unfinished book by clicking it and
 * pressing through the same dialogs a player would. EveningsRead counts only evenings that reached
 * the end of these steps. ReadingState hashes every book's and magazine issue's reading progress
 * for the run's digest.
 */
#include "HeadlessBooks.h"

#include <cstring>

#include "GRandom.h"
#include "HeadlessReport.h"
#include "HeadlessStyle.h"
#include "GUI_BookDetails.h"
#include "GUI_BookReading.h"
#include "HeadlessPlayer.h"
#include "SIM_Book.h"
#include "SIM_MagazineAsset.h"

int HeadlessBooks::EveningsRead = 0;

namespace {

SIM_Book* BookOnTheGo() {
  for (SIM_Book* book : SIM_Book::All) {
    if (book->IsOwned() && !book->IsFinished() && book->GetClickAction() == "showdetails") return book;
  }
  return nullptr;
}
}  // namespace

bool HeadlessBooks::ReadTonight() {
  SIM_Book* book = BookOnTheGo();
  // The chance draw is made only when a book is on the go, so evenings without one consume no
  // random draw.
  if (!book || !GRandom::IsChance(HeadlessStyle::Current().read)) return false;
  book->Clicked();
  if (!GUI_BookDetails::PTheWindow) return false;
  HeadlessPlayer::BetweenPresses();
  GUI_BookDetails::Read(0);
  if (!GUI_BookReading::PTheWindow) return false;
  HeadlessPlayer::BetweenPresses();
  GUI_BookReading::Close();
  ++EveningsRead;
  HeadlessReport::Evening("reading");
  return true;
}

uint64_t HeadlessBooks::ReadingState() {
  // Mixes each value in turn by xor then multiply, so the result depends on the order of the All
  // lists as well as their contents.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (const SIM_Book* book : SIM_Book::All) {
    mix(book->IsOwned() ? 1u : 0u);
    mix((uint64_t)book->GetPagesRead());
  }
  for (const SIM_MagazineAsset* issue : SIM_MagazineAsset::All) {
    float read = issue->GetReadPercentage();
    uint32_t bits = 0;
    std::memcpy(&bits, &read, sizeof bits);
    mix(bits);
    mix(issue->IsOwned() ? 1u : 0u);
  }
  return h;
}
