#pragma once
// Painters of the sprite groups, called through the sprite table of Art.cpp.
// Each paints onto a canvas of the size that the table gives; `kind` picks
// the variant within a group.
#include "engine/assets/ArtRaster.h"

namespace eng::assets::art {

using Painter = void (*)(Canvas& c, int kind);

// Block bodies (ArtBlocks.cpp); kinds in the order of BlockArt.
// clang-format off
enum BlockArt {
  ART_ENGINE, ART_ENGINE_DUMMY, ART_WOOD, ART_METAL, ART_BULLET, ART_FIRE, ART_ROCK, ART_LASER,
  ART_MOTHER_FIRE, ART_SLEEP, ART_THUNDER, ART_STONE, ART_BOMB, ART_NINJA, ART_POISON, ART_OCTOPAS,
  ART_MISSILE, ART_MOTHER_CRAB, ART_CRAB, ART_HEAL, ART_BLACK, ART_BUBBLE,
  ART_BOSS_HEAD, ART_BOSS_FACE, ART_BOSS_BODY_LEFT, ART_BOSS_BODY_RIGHT, ART_BOSS_LEGS,
  ART_BLOCK_COUNT,  // how many kinds there are, not a kind
};
void PaintBlock(Canvas& c, int kind);

// Weapons in flight (ArtWeapons.cpp).
enum WeaponArt {
  ART_W_BULLET, ART_W_ROCK, ART_W_LASER, ART_W_NINJA, ART_W_MISSILE, ART_W_BOMB, ART_W_EGG, ART_W_CRAB_EGG,
  ART_W_SLEEP, ART_W_THUNDER, ART_W_ENGINE, ART_W_SMALL_ENGINE, ART_W_ARROW, ART_W_CRAB, ART_W_ENGINE_PART,
  ART_W_BURST_MARKER,
};
void PaintWeapon(Canvas& c, int kind);

// Sky, sea, boat, anchor, faces and particles (ArtScenery.cpp).
enum SceneryArt {
  ART_SKY, ART_SEA, ART_CLOUD, ART_SHIP, ART_ANCHOR, ART_CHAIN,
  ART_EYE_WHITE, ART_EYE_PUPIL, ART_EYE_DAMAGE, ART_SLEEP_EYE, ART_ZZZ,
  ART_P_SOFT, ART_P_SPARK, ART_P_FLAME, ART_P_SMOKE, ART_P_BUBBLE, ART_P_STAR, ART_P_PLUS, ART_P_SKULL,
  ART_P_INK, ART_P_COIN, ART_DIAMOND, ART_P_HEART, ART_P_RING,
};
void PaintScenery(Canvas& c, int kind);

// Buttons, boards, gauge, logo, tutorial hand (ArtUi.cpp).
enum UiArt {
  ART_B_LEFT, ART_B_RIGHT, ART_B_TURN_LEFT, ART_B_TURN_RIGHT, ART_B_FAST, ART_B_START, ART_B_PLAY,
  ART_B_RESET, ART_B_OK, ART_B_CLOSE, ART_PANEL, ART_GAUGE_FRAME, ART_GAUGE_FILL, ART_LOGO, ART_HAND,
  ART_B_VIDEO, ART_RIBBON, ART_WHITE, ART_B_NEXT, ART_B_PAUSE, ART_B_SOUND_ON, ART_B_SOUND_OFF, ART_B_HOME,
};
void PaintUi(Canvas& c, int kind);
// clang-format on

// Shared bits of look.
Look Soft(Col fill, float outline = 2.5f);  // a small emblem's body look
// Block letters on a 3 x 5 grid, as the title logo sets them ('#' marks a block).
const char* const* LetterGrid(char letter);

}  // namespace eng::assets::art
