/*
 * The dentist's occasional event: TriggerMessage sends a phone message from the practice, and
 * ProcessEvent, which SIM_HookDentist also reaches, takes down the reminder post-it and opens the
 * dentist screen.
 */
#include "SIM_Dentist.h"

#include "ActivityHooks.h"
#include "GTranslation.h"
#include "GUI_Dentist.h"
#include "GUI_PhoneMessage.h"
#include "GUI_Postit.h"
#include "Singleton.h"

SIM_Dentist* SIM_GetDentist() { return StaticInstance<SIM_Dentist>(); }

SIM_Dentist::SIM_Dentist() : SIM_OccasionalEvent(20, 27, "dentist", "DENTIST_REMINDER") {}

void SIM_Dentist::TriggerMessage() {
  const std::string practice = GTranslation::GetString("DENTIST_NAME");
  // The practice name is cut to kMaxMessageText characters before it becomes the message's sender.
  GUI_PhoneMessage::CreateMessage(practice.substr(0, kMaxMessageText), GTranslation::GetString("DENTIST_PHONEMESSAGE"));
}

void SIM_Dentist::ProcessEvent() {
  GUI_Postit::RemoveByText(GTranslation::GetString("DENTIST_REMINDER"));
  GUI_Dentist::Create();
}

void SIM_HookDentist() { SIM_GetDentist()->ProcessEvent(); }
