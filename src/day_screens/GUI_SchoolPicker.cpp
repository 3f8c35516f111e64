/*
 * Fills the school board with five buttons, one per evening school. Each button is built from its
 * school's icon, class list and translated description. The picker is modal, registered under a
 * name for as long as it lives, and launches its hint help when it opens. Draw paints the shared
 * board and then flushes the text queue that DrawBoard filled.
 */
#include "GUI_SchoolPicker.h"

#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_NamedObject.h"
#include "GUI_SchoolButton.h"
#include "HOOK_EveningClassType.h"
#include "LibTextEngine.h"

void GUI_SchoolPicker::Create() { ToggleLeftHand(); }

GUI_SchoolPicker::GUI_SchoolPicker() : GUI_SchoolBoard(512.0f, 381.0f), GUI_TheWindow(this) {
  PopulateSchools();
  SetModal(true);
  GUI_HintHelp::Launch("classes_dialog", this);
  // The registration is undone in the destructor, so the name is never left pointing at a deleted
  // picker.
  GUI_NamedObject::Register("EveningClasses", this);
  GetDebug()->DebugOut("Evening schools: the picker opens");
}

GUI_SchoolPicker::~GUI_SchoolPicker() { GUI_NamedObject::UnRegister(this); }

void GUI_SchoolPicker::PopulateSchools() {
  const RECT& c = m_clientArea;
  // The client area, less a 20 margin on each side, is split into two rows. The top row holds
  // three columns and the bottom row two, and each button is a 128 square centred in its cell. For
  // example, a 472-wide area gives w3 = 144, with centres 92, 236 and 380 from the client area's
  // left edge.
  const int h = (c.bottom - c.top - 40) / 2;
  const int w3 = (c.right - c.left - 40) / 3;
  const int w2 = (c.right - c.left - 40) / 2;
  const float row1 = (float)(c.top + 20 + h / 2);
  const float row2 = row1 + (float)h;
  struct School {
    const char* icon;
    const char* descriptionKey;
    HOOK_EveningClassType::ClassList* list;
    float x;
    float y;
  };
  const School schools[] = {
      {"class_acting.dds", "SCHOOL_DRAMA_DESC", &HOOK_EveningClassType::DramaClasses, (float)(c.left + 20 + w3 / 2), row1},
      {"class_medical.dds", "SCHOOL_MEDICAL_DESC", &HOOK_EveningClassType::MedicalClasses,
       (float)(c.left + 20 + w3 / 2 + w3), row1},
      {"class_law.dds", "SCHOOL_LAW_DESC", &HOOK_EveningClassType::LawClasses, (float)(c.left + 20 + w3 / 2 + 2 * w3),
       row1},
      {"class_science.dds", "SCHOOL_TECHNICAL_DESC", &HOOK_EveningClassType::TechnicalClasses,
       (float)(c.left + 20 + w2 / 2), row2},
      {"class_adult.dds", "SCHOOL_ADULT_DESC", &HOOK_EveningClassType::AdultClasses, (float)(c.left + 20 + w2 / 2 + w2),
       row2},
  };
  for (const School& school : schools) {
    auto* button = new GUI_SchoolButton(school.icon, school.list, GTranslation::GetString(school.descriptionKey));
    button->SetPosition(school.x - 64.0f, school.y - 64.0f, school.x + 64.0f, school.y + 64.0f);
    AddButton(button);
  }
}

void GUI_SchoolPicker::Draw() {
  DrawBoard();
  GetTextEngine()->ProcessTextQueue(-1);
}
