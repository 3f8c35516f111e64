// <movies>: the cinema's programme.

#include <string>
#include <vector>

#include "SIM_LoadGame.h"
#include "SIM_Movie.h"
#include "SIM_SaveGame.h"

// The programme as the cinema shows it: the films showing, the running order and the films seen.
void SIM_SaveGame::SaveMovies() {
  SaveGroup group(this, "movies");
  const char* keys[SIM_Movie::kShowing] = {"movie0", "movie1", "movie2"};
  for (int i = 0; i < SIM_Movie::kShowing; ++i) {
    SIM_Movie* film = SIM_Movie::CurrentlyShowing[(size_t)i];
    SaveKeyValue(keys[i], film ? film->GetGUID() : 0);
  }
  SaveKeyValue("runningorder", SIM_Movie::GUIDList(false));
  SaveKeyValue("seenguids", SIM_Movie::GUIDList(true));
}

// The films of the table were made afresh at the reset; the save puts back their order, the
// programme and which were seen.
void SIM_LoadGame::LoadMovies() {
  const int line = CurrentLine();
  Seek("movies");
  int first = 0, second = 0, third = 0;
  LoadInt(&first, "movie0");
  LoadInt(&second, "movie1");
  LoadInt(&third, "movie2");
  std::vector<int> order, seen;
  for (const std::string& guid : SplitList(LoadVar("runningorder"))) order.push_back(ToInt(guid));
  for (const std::string& guid : SplitList(LoadVar("seenguids"))) seen.push_back(ToInt(guid));
  Seek("/movies");
  SIM_Movie::Restore(order, first, seen, m_origin + ":" + std::to_string(line));
}
