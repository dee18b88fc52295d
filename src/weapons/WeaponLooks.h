#pragma once
// The weapons' particle looks that other weapon files need (eng::EmitterLook
// rows; the rest stay beside their templates).
#include "engine/Particles.h"

namespace weapon_looks {

// The fire flame once launched: one blast towards the other side.
extern const eng::EmitterLook kFlameBlast;

}  // namespace weapon_looks
