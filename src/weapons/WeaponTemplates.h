#pragma once
// Registers every weapon template, the weapons' hit and burst effects, the
// sound-effect object and the aiming arrow; also keeps each side's weapons
// from touching one another.
void RegisterWeaponTemplates();
