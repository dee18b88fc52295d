#pragma once
// The block templates ("WoodBlockPref" ... "EngineBlockPref") and the small
// effect templates of the faces ("EyeDamagePref",
// "DamageHealParticleEffectPref", "SleepEyePref",
// "SleepingEffectParticlePref").
//
// A block template is: a rigid body; its solid box collider (friction, no
// bounce); a child "LandingTrigger" with a slightly larger trigger box on the
// layer "BlockSensor", which hands its contacts to the block's trigger-enter
// hook; the sprite of the template's own name; the face, a child "EyePref"
// with "EyeWhite" (the eye white sprite) and "EyeBlack" (the pupil, which
// blinks); and the behaviour of its kind.
#include <span>
#include <string_view>

#include "engine/Math.h"

struct BlockTemplateInfo {
  std::string_view name;       // template name, also the sprite's name
  eng::Vec2 size;              // world units, unturned
  std::string_view kindClass;  // the behaviour class it carries
};

void RegisterBlockTemplates();

// Every block template registered by RegisterBlockTemplates.
std::span<const BlockTemplateInfo> AllBlockTemplateInfos();
const BlockTemplateInfo* FindBlockTemplateInfo(std::string_view name);

// The layer of the landing triggers, defined on first use, and kept off the
// weapon layers and itself. Returns its number.
int LandingTriggerLayer();
