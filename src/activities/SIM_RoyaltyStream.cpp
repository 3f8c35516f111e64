/*
 * Keeps the royalty streams in the All list. Create adds one and logs it. NextWeekAll pays every
 * live stream, lowers each income and pays the week's total into cash with a phone report. Open
 * and Close empty the list.
 */
#include "SIM_RoyaltyStream.h"

#include "FamilyList.h"
#include "GDebug.h"
#include "GRandom.h"
#include "GUI_PhoneMessage.h"
#include "SIM_Finances.h"
#include "SIM_GlobalVariable.h"
#include "SIM_TurnMarks.h"

void SIM_RoyaltyStream::Create(const std::string& guiname, float income, TYPE type) {
  new SIM_RoyaltyStream(guiname, income, type);  // the list owns it
  GetDebug()->DebugOut(GFormat("Royalties: a stream of %.2f a week for \"%s\"", (double)income, guiname.c_str()).c_str());
}

SIM_RoyaltyStream::SIM_RoyaltyStream(const std::string& guiname, float income, TYPE type)
    : FamilyMember(this, Close), m_income(income), m_guiname(guiname), m_type(type) {}

SIM_RoyaltyStream::~SIM_RoyaltyStream() = default;

void SIM_RoyaltyStream::Open() {
  // The day turn's tests watch for this moment of a new game.
  TURN_MARK();
  Close();
}

void SIM_RoyaltyStream::Close() {
  DeleteAll(All);
}

void SIM_RoyaltyStream::NextWeekAll() {
  TURN_MARK();
  const float degrade = SIM_GetGlobalVariables()->Get("GV_ROYALTY_DEGRADE");
  float sum = 0.0f;
  for (SIM_RoyaltyStream* stream : All) {
    // Example: an income of 100 pays a cheque of 95 to 110. With a GV_ROYALTY_DEGRADE of 0.1, next
    // week's income is 90. Streams at 1 or below stay in the list and keep decaying.
    if (stream->m_income > 1.0f) {
      stream->m_lastcheque = stream->m_income * GRandom::RandReal(0.95f, 1.1f);
      stream->m_total += stream->m_lastcheque;
    } else {
      stream->m_lastcheque = 0.0f;  // a dried-up stream stays, paying nothing
    }
    stream->m_income *= 1.0f - degrade;
    sum += stream->m_lastcheque;
  }
  // A week in which nothing is paid adds no cash, shows no phone message and writes no log line.
  if (sum <= 0.0f) return;
  SIM_GetFinances()->AddCash(sum);
  GUI_PhoneMessage::CreateRoyaltyReport();
  GetDebug()->DebugOut(GFormat("Royalties: %.2f paid this week", (double)sum).c_str());
}
