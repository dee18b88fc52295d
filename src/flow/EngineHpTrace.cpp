/*
 * Drops repeated hit-point reports by keeping one last pair per side in process-wide state, which
 * outlives a level until it is reset.
 */
#include "flow/EngineHpTrace.h"

#include <optional>
#include <utility>

#include "engine/Engine.h"

namespace {
// Last reported (hp, max) per side: [0] player, [1] enemy.
std::optional<std::pair<int, int>> sLastReported[2];
}  // namespace

void TraceEngineHp(bool enemy, int hp, int max) {
  auto& last = sLastReported[enemy ? 1 : 0];
  const std::pair<int, int> now{hp, max};
  // An empty slot matches nothing, so after a reset even an unchanged 50 of 50 is written again.
  if (last && *last == now) return;
  last = now;
  eng::E().Trace("hp", {{"side", enemy ? "enemy" : "player"}, {"value", hp}, {"max", max}});
}

void ResetEngineHpTrace() {
  sLastReported[0].reset();
  sLastReported[1].reset();
}
