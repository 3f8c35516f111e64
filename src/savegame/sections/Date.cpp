// <date>: today, the moon, the ends of the year and of the game.

#include "SIM_Date.h"
#include "SIM_LoadGame.h"
#include "SIM_SIM.h"
#include "SIM_SaveGame.h"

void SIM_SaveGame::SaveDate() {
  SaveGroup group(this, "date");
  // Without a present day, a default-made date is written, so the section always has its five keys
  // for today.
  const SIM_Date today = SIM_Date::PPresentDay ? *SIM_Date::PPresentDay : SIM_Date();
  SaveKeyValue("day", today.GetDay());
  SaveKeyValue("dayofweek", today.GetDayOfWeek());
  SaveKeyValue("daystofullmoon", today.GetDaysToFullMoon());
  SaveKeyValue("month", today.GetMonth());
  SaveKeyValue("year", today.GetYear());
  SaveKeyValue("yearend_day", SIM_Date::EndYearDate.GetDay());
  SaveKeyValue("yearend_month", SIM_Date::EndYearDate.GetMonth());
  SaveKeyValue("yearend_year", SIM_Date::EndYearDate.GetYear());
  SaveKeyValue("gameend_day", SIM_Date::EndGameDate.GetDay());
  SaveKeyValue("gameend_month", SIM_Date::EndGameDate.GetMonth());
  SaveKeyValue("gameend_year", SIM_Date::EndGameDate.GetYear());
  // The ten-years flag belongs to the sim, but it is saved with the dates and restored by
  // LoadDate.
  SaveKeyValue("tenyearsup", SIM_GetSim()->IsTenYearsUp());
}

void SIM_LoadGame::LoadDate() {
  Seek("date");
  int day = 0, dayOfWeek = 0, moon = 0, month = 0, year = 0;
  int yearEndDay = 0, yearEndMonth = 0, yearEndYear = 0, gameEndDay = 0, gameEndMonth = 0, gameEndYear = 0;
  bool tenYearsUp = false;
  LoadInt(&day, "day");
  LoadInt(&dayOfWeek, "dayofweek");
  LoadInt(&moon, "daystofullmoon");
  LoadInt(&month, "month");
  LoadInt(&year, "year");
  LoadInt(&yearEndDay, "yearend_day");
  LoadInt(&yearEndMonth, "yearend_month");
  LoadInt(&yearEndYear, "yearend_year");
  LoadInt(&gameEndDay, "gameend_day");
  LoadInt(&gameEndMonth, "gameend_month");
  LoadInt(&gameEndYear, "gameend_year");
  LoadBool(&tenYearsUp, "tenyearsup");
  Seek("/date");

  // Day and month are clamped into 0 to count minus one, so both are zero-based, and the year
  // passes through unchanged; with DAYS_PER_MONTH at 28, a saved day of 40 becomes 27 and a day of
  // -1 becomes 0.
  auto date = [](int d, int m, int y) {
    return SIM_Date(ClampInt(d, 0, SIM_Date::DAYS_PER_MONTH - 1), ClampInt(m, 0, SIM_Date::MONTHS_PER_YEAR - 1), y);
  };
  // The lines below dereference PPresentDay without the null check SaveDate makes, so they rely on
  // it being there after Reset.
  SIM_Date::Reset();
  const SIM_Date today = date(day, month, year);
  SIM_Date::PPresentDay->Set(&today);
  // The weekday and the days to the full moon are clamped into their cycles the same way as the
  // day and month.
  SIM_Date::PPresentDay->SetDayOfWeek(ClampInt(dayOfWeek, 0, SIM_Date::DAYS_PER_WEEK - 1));
  SIM_Date::PPresentDay->SetDaysToFullMoon(ClampInt(moon, 0, SIM_Date::MOON_CYCLE - 1));
  // This runs only after the moon count is set, so the full-moon state follows the loaded count.
  SIM_Date::PPresentDay->CheckForFullMoon();
  SIM_Date::EndYearDate = date(yearEndDay, yearEndMonth, yearEndYear);
  SIM_Date::EndGameDate = date(gameEndDay, gameEndMonth, gameEndYear);
  SIM_GetSim()->SetTenYearsUp(tenYearsUp);
}
