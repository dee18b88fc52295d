#pragma once
// How hard a weapon hits depends on what it hits: a matrix of integer rates,
// one row per BlockId and one column per WeaponId (Kinds.h). A rate is in
// tenths of the weapon's impact: 10 normal, 20 double, 5 half, 500 fifty-fold,
// and a negative rate heals. Block hit points are handed out at ten times their
// table value (StatTables.h), which is what makes tenths come out right.
//
// The matrix belongs to the process and outlives screen loads. The behaviour
// on the game screen rebuilds it, identical, on its first frame; until then the
// first GetCompatibilityRate builds it (and rebuilds one whose size is wrong),
// so a hit never finds it missing.
// BlockScript::GetCompatibilityRate(block, weapon) returns
// CompatibilityScript::GetCompatibilityRate(block, weapon).
//
// A kind outside its enumeration is refused: one error line naming the call and
// the kind, and the normal rate NORMAL_RATE. No cell outside the matrix is read
// or written.
#include <vector>

#include "balance/Kinds.h"
#include "engine/Behaviour.h"

class CompatibilityScript : public eng::Behaviour {
 public:
  // The rate of every pair the exceptions do not list, and of a refused pair.
  static constexpr int NORMAL_RATE = 10;

  // Rates, first index BlockId, second WeaponId. Empty until first built.
  static inline std::vector<std::vector<int>> sCompatibilityArray;
  // Number of BlockId values (the rows) and WeaponId values (the columns); 0
  // until first built.
  static inline int sBlockSize = 0;
  static inline int sWeaponSize = 0;

  // The behaviour sits on the game screen's "GameController". Its hooks are
  // public so the matrix can also be built without a screen.
  // First frame on the screen: builds the matrix anew.
  void OnFirstFrame() override;
  // Every frame: nothing.
  void OnFrame() override {}

  // Builds the matrix: sizes, a new sBlockSize x sWeaponSize matrix replacing
  // any earlier one, every cell NORMAL_RATE, then the exceptions.
  static void BuildCompatibilityArray();
  // Writes the exceptions into the existing matrix. Refused, with an error
  // line, when there is no matrix of the full size to write into.
  static void MakeCompatibility();

  // The rate of a weapon kind hitting a block kind. Builds the matrix first if
  // it has not been built yet.
  static int GetCompatibilityRate(BlockId block, WeaponId weapon);
};
