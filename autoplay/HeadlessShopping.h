#pragma once
// What the player without a window does in the shop: it pages through the music department, the
// general one and the books, and buys at most one thing a visit from a wish list its style shapes
// (a guitar, an umbrella, an MP3 player, a bicycle, a magazine; the books a reader can learn from,
// a novel for the others; a camera and a puzzle book for a homebody; a gym membership for one who
// keeps fit), only what leaves a reserve in the bank, and only when the game's own draw says so.
// Then it leaves. Now and then, with money to spare, it spends an evening going to the shops; it
// buys its partner flowers every twelve days, and one who keeps fit goes to the gym or
// for a run.
class HeadlessShopping {
 public:
  static void Shop();  // the open shop, if any, is closed after
  // True when tonight was a shopping trip (through the solo chooser's "shopping" row).
  static bool SpendEvening();
  // True when tonight went on flowers for the partner, bought and given.
  static bool GiveAGift();
  // True when tonight went on the gym, a run, or signing up at the gym.
  static bool KeepFit();
  static int Purchases() { return Bought; }
  static void StartGame() {
    Bought = 0;
    LastGift = -1000;
  }

 private:
  static int Bought;
  static int LastGift;  // the turn of the last gift
};
