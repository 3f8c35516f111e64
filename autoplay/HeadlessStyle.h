#pragma once
// How the headless player lives its life. The style follows from the game's seed: a careerist who
// studies at one evening school and hunts for the jobs it leads to, a socialite out most nights
// (parties, restaurants, films and the bowling alley), a homebody with a house full of pets, books
// and projects, and a drinker who goes from the pub to the support group. Every style plays the
// same screens; the style only says how keen it is on each thing, so that a handful of seeds
// reaches everything the game holds.
#include <map>
#include <string>
#include <vector>

class SIM_JobBase;
class SIM_SocialiseType;

struct HeadlessStyle {
  enum Kind { DRINKER = 0, CAREERIST = 1, SOCIALITE = 2, HOMEBODY = 3, KINDS = 4 };

  Kind kind = CAREERIST;
  std::string name;
  float goOut = 0.85f;      // chance that a free evening is spent out with friends
  bool outFirst = false;    // a night out comes before the projects, the pets and the shops
  float enrol = 0.12f;      // chance that a free evening at home signs up for a course
  int courses = 2;          // most courses at once
  float savingsToEnrol = 400.0f;  // the cash a course's weeks of fees want in the bank
  float reserve = 100.0f;   // cash kept for the fares: evenings and invitations that would cut into it are left
  int searchOneIn = 6;      // one free evening in this many goes on the job search
  float read = 0.33f;       // chance that an evening at home with a book on the go is spent reading it
  float homeGame = 0.6f;    // of the other evenings at home, a puzzle, the web, the television or the video game
  float project = 0.3f;     // chance that a free evening goes on the long projects
  float shopping = 0.06f;   // chance of a trip to the shops with money to spare
  bool allPets = false;     // a house full of pets, not only the dog, the cat and the goldfish
  bool books = false;       // buys the books of its school's subjects and reads them
  bool gym = false;         // keeps a gym membership and runs
  // Careerist: the evening school it studies at ("MEDICAL", "LAW", ...) and the industry it hunts
  // jobs in; empty: any.
  std::string school;
  std::string industry;
  // The jobs it would rather do, for a little less than it earns now; in one it stays unless
  // another pays far more.
  std::vector<std::string> calling;
  // The long project of its own field ("sciencetheory", "story", ...), worked on first; empty: none.
  std::string projectFocus;
  // How keen it is, beyond what friends like, on an evening out by the type's name or, failing
  // that, its process function ("BEER", "MOVIE", ...): the chance that tonight it wants that one.
  std::map<std::string, float> fancy;

  // The style of the game with this seed, made the current one.
  static const HeadlessStyle& Choose(unsigned seed);
  static const HeadlessStyle& Current();
  // Whether the job is one of the style's calling.
  static bool IsCalling(const SIM_JobBase* job);
  // The chance that tonight the player wants this evening out, as its style says.
  static float FancyFor(const SIM_SocialiseType* type);
  // A player who has become an alcoholic gives up drink: the drinker once it has brawled in the
  // pub or after three weeks of it, anyone else at once; anyone but the drinker also keeps off it
  // while the drink of the last nights is still high.
  static bool AvoidsDrink();
};
