#pragma once
// One labelled row showing a named value: the label, a value bar and, beside it, the value's
// change marker. Attribute rows (kind 0) are made while the attribute table loads, one per
// attribute, and belong to their attribute, which deletes its row with itself; the mind-state
// panel only borrows them. Skill rows (kind 1) belong to the skills panel that makes them and find
// their skill among the player's by its name whenever they look at it: a row never holds the
// address of a skill, which a load or a new game deletes and may give to another value.
#include <cstdint>
#include <string>

#include "FamilyList.h"
#include "GTimer.h"
#include "GUI_WindowBase.h"

class GUI_ChangeNotifier;
class GUI_Tooltip;
class GUI_ValueBar;
class SIM_Attribute;
class SIM_NamedValue;

class GUI_Indicator : public GUI_WindowBase, public FamilyMember<GUI_Indicator> {
 public:
  enum KIND { KIND_ATTRIBUTE = 0, KIND_NAMEDVALUE = 1 };
  static constexpr size_t kLabelLength = 15;

  explicit GUI_Indicator(SIM_NamedValue* value);
  // Unlinks its attribute and leaves the panel that shows it; the value bar goes with the row.
  ~GUI_Indicator() override;

  static GUI_Indicator* Create(SIM_Attribute* attribute);  // links the attribute to its row
  static GUI_Indicator* CreateNV(SIM_NamedValue* skill);
  // The attribute's own row; none: "Attribute indicator not found".
  static GUI_Indicator* Get(SIM_Attribute* attribute);

  // The value shown: the attribute, or the player's skill of the row's name (null once the player
  // has no skill of that name).
  SIM_NamedValue* GetOwner() const;
  SIM_Attribute* GetAttribute() const { return m_attribute; }
  const std::string& GetName() const { return m_name; }
  int32_t GetKind() const { return m_kind; }
  const std::string& GetLabel() const { return m_label; }
  GUI_Tooltip* GetTooltip() const { return m_tooltip; }
  GUI_ValueBar* GetValueBar() const { return m_valueBar; }
  bool IsHighlighted() const { return m_highlighted; }

  void Highlight();
  void Unhighlight();
  static void UnhighlightAll();
  void UpdateTooltip();

  void Draw() override;
  void ProcessInput() override;
  bool CheckClick(float x, float y) override;
  void DrawNotification();
  void DrawNotificationText();

  // The label a GUI name gets: its first 15 characters, with "..." when that cut is 15 long.
  static std::string MakeLabel(const std::string& guiName);

  static GUI_Indicator* PHighlighted;
  static GTimer MouseoverTimer;

 private:
  bool HiddenDuringWork() const;
  GUI_ChangeNotifier* Notifier() const;  // the shown value's marker, if any

  std::string m_name;                    // the value's own name
  SIM_Attribute* m_attribute = nullptr;  // an attribute row's owner
  GUI_Tooltip* m_tooltip = nullptr;      // owned
  std::string m_label;
  int32_t m_kind = KIND_ATTRIBUTE;
  bool m_highlighted = false;
  float m_lastTooltipValue = -99.0f;
  GUI_ValueBar* m_valueBar = nullptr;  // a child window
};
