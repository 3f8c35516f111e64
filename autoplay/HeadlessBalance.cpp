/*
 * Builds the balance report over many headless games from each game's per-year value maps, tallies
 * and reached-content sets. Table writes the text section by section through the Writer helper,
 * which keeps one column per year up to the longest game, and ends with the never-reached list and
 * the targets. Check and Targets read the same games independently and return fault lines and
 * met-or-missed lines. NeverReached feeds all three by merging every game's catalog and dropping
 * whatever any game reached. A game shorter than the longest simply has no value in the later
 * columns; it is not counted as zero.
 */
#include "HeadlessBalance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace {

using ReportGame = HeadlessReport::Game;
using Games = std::vector<ReportGame>;

// Pad right-aligns into these widths and never truncates, so a text longer than its width pushes
// the rest of that row out of line.
constexpr int kNameWidth = 24;
constexpr int kCellWidth = 13;

// The number of year columns is the longest game's year count, and 0 when there are no games.
size_t YearsOf(const Games& games) {
  size_t years = 0;
  for (const ReportGame& game : games) years = std::max(years, game.years.size());
  return years;
}

// snprintf truncates rather than overflows if the printed number were longer than the buffer.
std::string Format(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Thousands as "k" from 10,000 on, so that a range fits its cell.
std::string Compact(double value, int decimals) {
  // Below 10,000 the value prints with the decimals asked for. Above that, 12,345 prints as 12.3k
  // (one decimal under 100,000) and 234,567 prints as 235k, so decimals then has no effect.
  if (std::fabs(value) < 10000.0) return Format(value, decimals);
  return Format(value / 1000.0, std::fabs(value) < 100000.0 ? 1 : 0) + "k";
}

// Right-aligns with leading spaces for the year cells; a longer text is returned whole.
std::string Pad(std::string text, int width) {
  if ((int)text.size() < width) text.insert(0, (size_t)(width - (int)text.size()), ' ');
  return text;
}

// Left-aligns with trailing spaces for the name column.
std::string PadRight(std::string text, int width) {
  if ((int)text.size() < width) text.append((size_t)(width - (int)text.size()), ' ');
  return text;
}

// The values of one key at the end of a year, one per game that played that year and has it.
std::vector<double> ValuesAt(const Games& games, size_t year, const std::string& key) {
  std::vector<double> values;
  for (const ReportGame& game : games) {
    // Games that ended before this year, and years without the key, are skipped rather than read
    // as zero, so medians and ranges cover only games that have a value.
    if (year >= game.years.size()) continue;
    auto it = game.years[year].values.find(key);
    if (it != game.years[year].values.end()) values.push_back(it->second);
  }
  return values;
}

// The vector is taken by value so sorting leaves the caller's values alone, and empty input gives
// 0. For an even count it averages the middle two, so {1, 4, 6, 9} gives 5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// Zero or a negative whole gives 0 instead of dividing, so empty pools print 0.0. For example, 15
// of 60 gives 25.
double Share(double part, double whole) { return whole > 0.0 ? 100.0 * part / whole : 0.0; }

// Accumulates the report text line by line. Each row is a name padded to kNameWidth followed by
// one kCellWidth cell per year, so the cells line up under Heading's year labels. It keeps a
// reference to the games, which must outlive it.
class Writer {
 public:
  explicit Writer(const Games& games) : m_games(games), m_years(YearsOf(games)) {}

  // Every line ends in a newline, which TallyRows relies on when it strips the newline to append a
  // total.
  void Line(const std::string& text = "") { m_out += text + "\n"; }

  // Writes a blank line, then the title with "year 1" to "year N" right-aligned over the cells.
  void Heading(const std::string& title) {
    Line();
    std::string line = PadRight(title, kNameWidth);
    for (size_t y = 0; y < m_years; ++y) line += Pad("year " + std::to_string(y + 1), kCellWidth);
    Line(line);
  }

  // The median across games, and the lowest and highest on the line below.
  void MedianRow(const std::string& name, const std::string& key, int decimals) {
    // Builds two lines side by side, the medians and beneath them the low..high ranges, one cell
    // each per year.
    std::string medians = PadRight(name, kNameWidth);
    std::string ranges = PadRight("", kNameWidth);
    bool any = false;
    for (size_t y = 0; y < m_years; ++y) {
      std::vector<double> values = ValuesAt(m_games, y, key);
      // In a year that no game reached with this key, a dash stands above an empty range cell.
      if (values.empty()) {
        medians += Pad("-", kCellWidth);
        ranges += Pad("", kCellWidth);
        continue;
      }
      any = true;
      const auto [low, high] = std::minmax_element(values.begin(), values.end());
      medians += Pad(Compact(Median(values), decimals), kCellWidth);
      // For example, a low of 12,400 and a high of 56,000 with 0 decimals give "12.4k..56.0k",
      // which fits the cell.
      ranges += Pad(Compact(*low, decimals) + ".." + Compact(*high, decimals), kCellWidth);
    }
    // A key that no game ever had writes no lines, so rows for absent keys vanish from the report.
    if (!any) return;
    Line(medians);
    Line(ranges);
  }

  // One number a year, worked out from the games.
  template <typename F>
  void Row(const std::string& name, F perYear) {
    std::string line = PadRight(name, kNameWidth);
    // perYear is called once per year column, in order, so it may carry state across calls;
    // TallyRows uses this for its running total.
    for (size_t y = 0; y < m_years; ++y) line += Pad(perYear(y), kCellWidth);
    Line(line);
  }

  // How many games had the key above `above` at the year's end.
  void CountRow(const std::string& name, const std::string& key, double above = 0.0) {
    // The test is strictly greater, so with the default of 0 only positive values count. Missing
    // years and keys add nothing.
    Row(name, [&](size_t y) {
      int count = 0;
      for (double value : ValuesAt(m_games, y, key)) count += value > above ? 1 : 0;
      return std::to_string(count);
    });
  }

  // A tally of the years (evenings or losses) summed over the games, one row per name, with the
  // whole ten years' sum at the end of the row.
  void TallyRows(std::map<std::string, int> HeadlessReport::Year::*tally) {
    // First gathers, in sorted order, every name that any year of any game has in this tally, so a
    // name seen once still gets its row.
    std::set<std::string> names;
    for (const ReportGame& game : m_games)
      for (const HeadlessReport::Year& year : game.years)
        for (const auto& [name, count] : year.*tally) names.insert(name);
    for (const std::string& name : names) {
      int total = 0;
      // total grows inside the lambda as Row visits the years, so it is complete when Row returns.
      Row(name, [&](size_t y) {
        int sum = 0;
        for (const ReportGame& game : m_games) {
          if (y >= game.years.size()) continue;
          auto it = (game.years[y].*tally).find(name);
          if (it != (game.years[y].*tally).end()) sum += it->second;
        }
        total += sum;
        return std::to_string(sum);
      });
      // Row has just ended the line with its newline. Dropping it lets the total go on as one more
      // cell on the same row.
      m_out.pop_back();
      m_out += Pad(std::to_string(total), kCellWidth) + "\n";
    }
  }

  size_t Years() const { return m_years; }
  const std::string& Text() const { return m_out; }

 private:
  const Games& m_games;
  size_t m_years;
  std::string m_out;
};

// Pooled over the games: the work days of a year told with stories of a kind, as a share.
double PooledShare(const Games& games, size_t year, const char* kind) {
  // Sums the kind's days and the work days over all games before dividing, so games with more work
  // days weigh more. For example, 5 of 20 and 15 of 80 pool to 20 of 100, which is 20 %, whereas
  // averaging the two shares would give 21.9 %.
  double part = 0.0, whole = 0.0;
  for (const ReportGame& game : games) {
    if (year >= game.years.size()) continue;
    const auto& v = game.years[year].values;
    // A missing key reads as zero, so a game that lacks the kind still adds its work days to the
    // whole.
    auto at = [&v](const char* key) {
      auto it = v.find(key);
      return it == v.end() ? 0.0 : it->second;
    };
    part += at(kind);
    whole += at("workdays");
  }
  return Share(part, whole);
}

// Sums a key over every year of every game; a missing key adds nothing.
double Total(const Games& games, const char* key) {
  double sum = 0.0;
  for (const ReportGame& game : games)
    for (const HeadlessReport::Year& year : game.years) {
      auto it = year.values.find(key);
      if (it != year.values.end()) sum += it->second;
    }
  return sum;
}

// True as soon as any single year's value is strictly above the threshold.
bool AnyYear(const ReportGame& game, const char* key, double above) {
  for (const HeadlessReport::Year& year : game.years) {
    auto it = year.values.find(key);
    if (it != year.values.end() && it->second > above) return true;
  }
  return false;
}

// A game with no entry for the group counts as not having reached the name.
bool Reached(const ReportGame& game, const std::string& group, const std::string& name) {
  auto it = game.reached.find(group);
  return it != game.reached.end() && it->second.count(name);
}

bool ReachedBySome(const Games& games, const std::string& group, const std::string& name) {
  for (const ReportGame& game : games)
    if (Reached(game, group, name)) return true;
  return false;
}

// Names come out in set order, with the separator only between them.
std::string Join(const std::set<std::string>& names, const std::string& separator) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : separator) + name;
  return text;
}

}  // namespace

// Takes the union of each game's catalog per group, so content listed by any game is checked, then
// keeps each name that no game reached in that group. A group whose names were all reached gets no
// entry, so an empty map means everything was reached.
std::map<std::string, std::set<std::string>> HeadlessBalance::NeverReached(const Games& games) {
  std::map<std::string, std::set<std::string>> catalog;
  for (const ReportGame& game : games)
    for (const auto& [group, names] : game.catalog) catalog[group].insert(names.begin(), names.end());
  std::map<std::string, std::set<std::string>> never;
  for (const auto& [group, names] : catalog)
    for (const std::string& name : names)
      if (!ReachedBySome(games, group, name)) never[group].insert(name);
  return never;
}

std::vector<std::string> HeadlessBalance::Check(const Games& games) {
  std::vector<std::string> faults;
  // Courses, films, work stories and achievements depend on the jobs and schools a few games
  // happen to choose: only the whole report's seeds are asked to reach them.
  for (const auto& [group, names] : NeverReached(games))
    if (group == "evening" || group == "event" || group == "hook")
      faults.push_back("no game reached the " + group + " " + Join(names, ", "));
  // Each year ending with negative cash is a separate fault naming the seed and the one-based
  // year. For example, seed 7's third year at -12.5 gives "the game of seed 7 ended year 3 with
  // cash -12.50".
  for (const ReportGame& game : games)
    for (size_t y = 0; y < game.years.size(); ++y) {
      auto it = game.years[y].values.find("cash");
      if (it != game.years[y].values.end() && it->second < 0.0)
        faults.push_back("the game of seed " + std::to_string(game.seed) + " ended year " + std::to_string(y + 1) +
                         " with cash " + Format(it->second, 2));
    }
  return faults;
}

std::vector<HeadlessBalance::Target> HeadlessBalance::Targets(const Games& games) {
  std::vector<Target> targets;
  const double n = (double)games.size();
  auto add = [&targets](const std::string& what, const std::string& measured, bool met) {
    targets.push_back({what, measured, met});
  };

  const double workDays = Total(games, "workdays");
  // Pooled over all games and years, so each share is the run's total story days over its total
  // work days.
  const double good = Share(Total(games, "good"), workDays);
  const double bad = Share(Total(games, "bad"), workDays);
  add("good-day stories on 10-30 % of work days", Format(good, 1) + " %", good >= 10.0 && good <= 30.0);
  add("bad-day stories on at most 35 % of work days", Format(bad, 1) + " %", bad <= 35.0);

  std::set<std::string> untold;
  for (const auto& [group, names] : NeverReached(games))
    if (group == "story")
      for (const std::string& name : names)
        if (name.rfind("good_performance:", 0) == 0) untold.insert(name.substr(17));
  add("every good-day story told in some game", untold.empty() ? "all told" : "never told: " + Join(untold, ", "),
      untold.empty());

  int top = 0, upper = 0, bowlers = 0;
  for (const ReportGame& game : games) {
    top += AnyYear(game, "bestgrade", 4.5) ? 1 : 0;
    upper += AnyYear(game, "beststart", 38000.0) ? 1 : 0;
    bowlers += Reached(game, "achievement", "ACH_JOIN_BOWL") ? 1 : 0;
  }
  auto ofGames = [n](int count) { return std::to_string(count) + " of " + Format(n, 0) + " games"; };
  // n is a double, so the count comparisons multiply instead of dividing. With 10 games, a top
  // count of 4 gives 12 >= 10 and is met, while 3 gives 9 and is missed.
  add("the top grade reached by year 10 in at least a third of the games", ofGames(top), top * 3 >= n);
  add("a job starting above 38,000 held in at least a quarter of the games", ofGames(upper), upper * 4 >= n);
  add("the bowling team joined in at least a quarter of the games", ofGames(bowlers), bowlers * 4 >= n);

  // Starts high so that the first value found replaces it. y starts at 1, so the first year's
  // friend count is never considered.
  double fewestFriends = 1e9;
  for (const ReportGame& game : games)
    for (size_t y = 1; y < game.years.size(); ++y) {
      auto it = game.years[y].values.find("friends");
      if (it != game.years[y].values.end()) fewestFriends = std::min(fewestFriends, it->second);
    }
  add("no game below 3 friends at any year's end after the first", "fewest " + Format(fewestFriends, 0),
      fewestFriends >= 3.0);

  std::string partners;
  bool halfWithPartner = true;
  // Checks from the third year (index 2) on. Each year's count of games with a positive partner
  // value must be at least half, so 5 of 10 passes and 4 fails. The yearly counts are listed
  // space-separated in the measured text.
  for (size_t y = 2; y < YearsOf(games); ++y) {
    int with = 0;
    for (double value : ValuesAt(games, y, "partner")) with += value > 0.0 ? 1 : 0;
    partners += (partners.empty() ? "" : " ") + std::to_string(with);
    halfWithPartner = halfWithPartner && with * 2 >= n;
  }
  add("a partner at the year's end in at least half the games from year 3", "games with one: " + partners,
      halfWithPartner);

  double lowest = 1e18;
  for (const ReportGame& game : games)
    for (const HeadlessReport::Year& year : game.years) {
      auto it = year.values.find("lowcash");
      if (it != year.values.end()) lowest = std::min(lowest, it->second);
    }
  add("cash never below zero", "lowest " + Format(lowest, 2), lowest >= 0.0);
  const size_t years = YearsOf(games);
  // Needs two years to compare. Each median covers only games that have an income value in that
  // year.
  if (years >= 2) {
    const double first = Median(ValuesAt(games, 0, "income"));
    const double last = Median(ValuesAt(games, years - 1, "income"));
    add("income growing (median of the last year against the first)", Format(first, 0) + " -> " + Format(last, 0),
        last > first);
  }

  // The first element's explicit tuple type sets the list's element type, and the other braced
  // entries are built as that type. Each entry must be reached in at least one game.
  for (const auto& [group, name, what] :
       {std::tuple<const char*, const char*, const char*>{"achievement", "ACH_BECOME_ALCOHOLIC", "alcoholism"},
        {"hook", "alcoholicsmeeting", "the support group"},
        {"achievement", "ACH_PUB_DRUNKFIGHT", "the pub brawl"},
        {"hook", "bowlingmatch", "a bowling match"}}) {
    int count = 0;
    for (const ReportGame& game : games) count += Reached(game, group, name) ? 1 : 0;
    add(std::string(what) + " reached in some game", ofGames(count), count > 0);
  }

  // films is the largest film catalog any game lists, and mostSeen is the highest films-seen value
  // in any year of any game.
  double films = 0.0, mostSeen = 0.0;
  for (const ReportGame& game : games) {
    auto it = game.catalog.find("film");
    if (it != game.catalog.end()) films = std::max(films, (double)it->second.size());
    for (const HeadlessReport::Year& year : game.years) {
      auto seen = year.values.find("films");
      if (seen != year.values.end()) mostSeen = std::max(mostSeen, seen->second);
    }
  }
  add("at least 40 films, none running out in a ten-year game",
      Format(films, 0) + " films, at most " + Format(mostSeen, 0) + " seen in a game",
      films >= 40.0 && mostSeen < films);
  return targets;
}

std::string HeadlessBalance::Table(const Games& games) {
  Writer w(games);
  std::map<std::string, int> styles;
  // first starts at the largest unsigned value so that any seed lowers it.
  unsigned first = ~0u, last = 0;
  for (const ReportGame& game : games) {
    // The per-style game counts are used both for the header text and for the by-style table
    // further down.
    ++styles[game.style];
    first = std::min(first, game.seed);
    last = std::max(last, game.seed);
  }
  std::string styleText;
  for (const auto& [style, count] : styles) styleText += (styleText.empty() ? "" : ", ") + style + " " + std::to_string(count);
  w.Line("Balance over " + std::to_string(games.size()) + " games (seeds " + std::to_string(first) + "-" +
         std::to_string(last) + "; " + styleText + ").");
  w.Line("Each value: the median across the games at the year's end, the lowest..highest below it.");

  w.Heading("Money");
  w.MedianRow("cash", "cash", 0);
  w.MedianRow("lowest cash", "lowcash", 0);
  w.MedianRow("income", "income", 0);
  w.MedianRow("spending", "spending", 0);

  w.Heading("Work");
  w.MedianRow("job's start salary", "jobstart", 0);
  w.MedianRow("salary", "salary", 0);
  w.MedianRow("grade", "grade", 0);
  w.CountRow("games at the top grade", "grade", 4.5);
  w.CountRow("games held >38,000", "beststart", 38000.0);
  w.MedianRow("performance (10 days)", "performance", 2);
  w.MedianRow("work days", "workdays", 0);
  w.Row("good days, all games %", [&](size_t y) { return Format(PooledShare(games, y, "good"), 1); });
  w.Row("everyday, all games %", [&](size_t y) { return Format(PooledShare(games, y, "everyday"), 1); });
  w.Row("bad days, all games %", [&](size_t y) { return Format(PooledShare(games, y, "bad"), 1); });
  // The spread of the day's performance over every work day of every game.
  std::map<std::string, double> bins;
  // Keys "perfbin.N" hold day counts per bin. They are summed over all games and years and shown
  // as shares of all binned days, labelled N / 20, so bin 15 prints as 0.75. The map orders bins
  // as strings, so "10" comes before "5".
  double binned = 0.0;
  for (const ReportGame& game : games)
    for (const HeadlessReport::Year& year : game.years)
      for (const auto& [key, count] : year.values)
        if (key.rfind("perfbin.", 0) == 0) {
          bins[key.substr(8)] += count;
          binned += count;
        }
  std::string spread;
  for (const auto& [bin, count] : bins)
    spread += " " + Format(std::stoi(bin) / 20.0, 2) + ":" + Format(Share(count, binned), 1) + "%";
  w.Line(PadRight("daily performance", kNameWidth) + spread);
  // A label row with empty cells; the four unnamed rows below it show each year's four most-held
  // jobs.
  w.Row("jobs held (GUID:games)", [&](size_t) { return std::string(); });
  for (size_t rank = 0; rank < 4; ++rank) {
    w.Row("", [&](size_t y) {
      std::map<int, int> held;
      // Job ids are counted as integers. Pairs sort on negated count, then id, so ties go to the
      // smaller id: counts {7:3, 2:3, 9:1} order as 2:3, 7:3, 9:1.
      for (double guid : ValuesAt(games, y, "job")) ++held[(int)guid];
      std::vector<std::pair<int, int>> order;
      for (const auto& [guid, count] : held) order.push_back({-count, guid});
      std::sort(order.begin(), order.end());
      // When a year has fewer distinct jobs than this rank, the cell stays blank.
      if (rank >= order.size()) return std::string();
      return std::to_string(order[rank].second) + ":" + std::to_string(-order[rank].first);
    });
  }

  w.Heading("People");
  w.MedianRow("friends", "friends", 0);
  w.MedianRow("town", "town", 0);
  w.CountRow("games with a partner", "partner");
  w.Row("romances begun", [&](size_t y) {
    double sum = 0.0;
    // Romances are summed over the games rather than shown as a median.
    for (double value : ValuesAt(games, y, "romances")) sum += value;
    return Format(sum, 0);
  });

  w.Heading("Attributes");
  // Collects every key seen anywhere, sorted. The attribute and skill rows therefore follow key
  // order, with the "attr." or "skill." prefix cut from their labels.
  std::set<std::string> keys;
  for (const ReportGame& game : games)
    for (const HeadlessReport::Year& year : game.years)
      for (const auto& [key, value] : year.values) keys.insert(key);
  for (const std::string& key : keys)
    if (key.rfind("attr.", 0) == 0) w.MedianRow(key.substr(5), key, 2);
  w.Heading("Skills");
  for (const std::string& key : keys)
    if (key.rfind("skill.", 0) == 0) w.MedianRow(key.substr(6), key, 2);

  w.Heading("Progress");
  w.MedianRow("diplomas", "diplomas", 0);
  w.MedianRow("books finished", "books", 0);
  w.MedianRow("films seen", "films", 0);
  w.MedianRow("pets", "pets", 0);
  w.CountRow("games on bowling team", "bowlingteam");
  w.CountRow("games alcoholic", "alcoholic");

  // Each style's games at the end of the last year, and what they reached over the years.
  w.Line();
  const std::vector<std::pair<const char*, const char*>> columns = {
      {"cash", "cash"},           {"start", "jobstart"},  {"grade", "grade"},     {"perf", "performance"},
      {"friends", "friends"},     {"confid", "attr.confidence"}, {"iq", "attr.iq"}, {"alcohol", "attr.alcohol"},
      {"diplomas", "diplomas"}};
  std::string header = PadRight("By style (last year)", kNameWidth);
  for (const auto& column : columns) header += Pad(column.first, 9);
  header += Pad(">38k", 6) + Pad("top", 5) + Pad("bowl", 5) + Pad("drunk", 6);
  w.Line(header);
  for (const auto& [style, count] : styles) {
    Games own;
    for (const ReportGame& game : games)
      if (game.style == style) own.push_back(game);
    std::string line = PadRight(style, kNameWidth);
    // The last year is that of the style's longest game, so each column's median comes only from
    // games of this style that reached it.
    const size_t lastYear = YearsOf(own) - 1;
    for (const auto& column : columns) {
      const double value = Median(ValuesAt(own, lastYear, column.second));
      // Values under 10 in magnitude get two decimals and others none; from 10,000 they are
      // compacted to k.
      line += Pad(Compact(value, std::fabs(value) < 10.0 ? 2 : 0), 9);
    }
    int upperJob = 0, topGrade = 0, bowlers = 0, drunks = 0;
    for (const ReportGame& game : own) {
      upperJob += AnyYear(game, "beststart", 38000.0) ? 1 : 0;
      topGrade += AnyYear(game, "bestgrade", 4.5) ? 1 : 0;
      bowlers += Reached(game, "achievement", "ACH_JOIN_BOWL") ? 1 : 0;
      drunks += Reached(game, "achievement", "ACH_BECOME_ALCOHOLIC") ? 1 : 0;
    }
    line += Pad(std::to_string(upperJob), 6) + Pad(std::to_string(topGrade), 5) + Pad(std::to_string(bowlers), 5) +
            Pad(std::to_string(drunks), 6);
    w.Line(line);
  }

  // Each game at its end: where the life went.
  w.Line();
  w.Line(PadRight("Each game (last year)", kNameWidth) + Pad("job", 6) + Pad("grade", 6) + Pad("best", 7) + Pad("cash", 7) +
         Pad("friends", 8) + Pad("partner", 8) + Pad("confid", 7) + Pad("charis", 7) + Pad("iq", 6) + Pad("culture", 8) +
         Pad("diplomas", 9) + Pad("books", 6) + Pad("fewest", 7) + Pad("lowcash", 8));
  for (const ReportGame& game : games) {
    // A game with no years has no last year to show and is left out.
    if (game.years.empty()) continue;
    const auto& v = game.years.back().values;
    auto at = [&v](const char* key) {
      auto it = v.find(key);
      return it == v.end() ? 0.0 : it->second;
    };
    // Both start high so that any value found replaces them. Friends are taken from the second
    // year on, as in Targets.
    double best = 0.0, fewest = 99.0, lowest = 1e18;
    for (size_t y = 0; y < game.years.size(); ++y) {
      const auto& values = game.years[y].values;
      auto it = values.find("beststart");
      if (it != values.end()) best = std::max(best, it->second);
      auto friends = values.find("friends");
      if (y > 0 && friends != values.end()) fewest = std::min(fewest, friends->second);
      auto low = values.find("lowcash");
      if (low != values.end()) lowest = std::min(lowest, low->second);
    }
    w.Line(PadRight(std::to_string(game.seed) + " " + game.style, kNameWidth) + Pad(Format(at("job"), 0), 6) +
           Pad(Format(at("grade"), 0), 6) + Pad(Compact(best, 0), 7) + Pad(Format(at("cash"), 0), 7) +
           Pad(Format(at("friends"), 0), 8) + Pad(Format(at("partner"), 0), 8) + Pad(Format(at("attr.confidence"), 2), 7) +
           Pad(Format(at("attr.charisma"), 2), 7) + Pad(Format(at("attr.iq"), 2), 6) + Pad(Format(at("attr.culture"), 2), 8) +
           Pad(Format(at("diplomas"), 0), 9) + Pad(Format(at("books"), 0), 6) + Pad(Format(fewest, 0), 7) + Pad(Format(lowest, 0), 8));
  }

  w.Heading("Evenings chosen (all games)");
  // The member pointer selects which of the year's tally maps is summed.
  w.TallyRows(&HeadlessReport::Year::evenings);
  w.Heading("Lost (all games)");
  w.TallyRows(&HeadlessReport::Year::losses);

  w.Line();
  w.Line("Work days by job (all games, all years): days, games, mean performance, good and bad days");
  struct JobTally {
    int days = 0, games = 0, good = 0, bad = 0;
    double performance = 0.0;
  };
  std::map<int, JobTally> byJob;
  for (const ReportGame& game : games) {
    // Collects this game's job ids so each job counts the game once, however many years it was
    // held.
    std::set<int> held;
    for (const HeadlessReport::Year& year : game.years)
      for (const auto& job : year.jobs) {
        const auto& guid = job.first;  // a name of its own: a lambda cannot capture a binding
        JobTally& tally = byJob[std::stoi(guid)];
        tally.days += job.second;
        // Generic over the value type so it reads the good-day, bad-day and performance maps
        // alike; a job missing from a map reads as zero.
        auto at = [&guid](const auto& map) {
          auto it = map.find(guid);
          return it == map.end() ? 0.0 : (double)it->second;
        };
        tally.good += (int)at(year.goodDays);
        tally.bad += (int)at(year.badDays);
        // Performance is summed per day here and divided by the job's days when printed, which
        // gives the mean per work day.
        tally.performance += at(year.performance);
        held.insert(std::stoi(guid));
      }
    for (int guid : held) ++byJob[guid].games;
  }
  if (byJob.empty()) w.Line("  none");
  for (const auto& [guid, tally] : byJob)
    w.Line("  " + std::to_string(guid) + ": " + std::to_string(tally.days) + " days in " + std::to_string(tally.games) +
           " games, performance " + Format(tally.days ? tally.performance / tally.days : 0.0, 2) + ", good " +
           Format(Share(tally.good, tally.days), 0) + " %, bad " + Format(Share(tally.bad, tally.days), 0) + " %");

  w.Line();
  w.Line("Never reached in any game:");
  const auto never = NeverReached(games);
  if (never.empty()) w.Line("  nothing");
  for (const auto& [group, names] : never) w.Line("  " + group + ": " + Join(names, "; "));

  w.Line();
  w.Line("Targets:");
  // The targets are recomputed here from the same games, so the report shows the same results as a
  // separate call to Targets.
  for (const Target& target : Targets(games))
    w.Line(std::string("  [") + (target.met ? "met" : "MISSED") + "] " + target.what + ": " + target.measured);
  return w.Text();
}
