// <crime>: the countdowns to the next mugging and burglary, and the turn of the last crime.

#include "SIM_Crime.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

// The countdowns and the last crime turn are written as ints, the form LoadCrime reads them back
// with LoadInt.
void SIM_SaveGame::SaveCrime() {
  SaveGroup group(this, "crime");
  const SIM_Crime* crime = SIM_GetCrime();
  SaveKeyValue("daystonextmugging", (int)crime->GetDaysToNextMugging());
  SaveKeyValue("daystonextburglary", (int)crime->GetDaysToNextBurglary());
  SaveKeyValue("lastcrimeturn", (int)crime->GetLastCrimeTurn());
}

void SIM_LoadGame::LoadCrime() {
  Seek("crime");
  SIM_Crime* crime = SIM_GetCrime();
  // The two countdowns start from the current values while the last crime turn starts from 0, so
  // anything LoadInt leaves unset differs between them.
  int mugging = crime->GetDaysToNextMugging();
  int burglary = crime->GetDaysToNextBurglary();
  int lastCrime = 0;
  LoadInt(&mugging, "daystonextmugging");
  LoadInt(&burglary, "daystonextburglary");
  LoadInt(&lastCrime, "lastcrimeturn");
  // The values go back as read, with no clamping, unlike the date and health sections.
  crime->SetDaysToNextMugging(mugging);
  crime->SetDaysToNextBurglary(burglary);
  crime->SetLastCrimeTurn(lastCrime);
  Seek("/crime");
}
