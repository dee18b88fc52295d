#pragma once
// A yes/no question over the screen: the panel "ResetConfirmPref(Clone)"
// asks before the stored progress is wiped. Yes runs the action it was given
// and takes the panel away; no only takes it away. Sits on the panel's root.
#include <functional>

#include "engine/Behaviour.h"

namespace eng {
class Scene;
}

class ConfirmScript : public eng::Behaviour {
 public:
  void OnYesClicked();
  void OnNoClicked();
  std::function<void()> onYes;
};

// Puts up the reset question over `scene` with `onYes` as its action; while
// one is up, asking again does nothing.
void AskResetConfirmation(eng::Scene& scene, std::function<void()> onYes);

inline constexpr const char* RESET_CONFIRM_TEMPLATE = "ResetConfirmPref";
