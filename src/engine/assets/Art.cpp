/*
 * Keeps sprite data in one table and draws a sprite from it on demand. A lookup by name finds the
 * row; from there the caller gets either its measurements alone or a picture, for which the row's
 * painter fills a canvas that is turned into an Image, ready to be written as a PNG. The table and
 * the two lists derived from it are built on first use and do not change afterwards, so references
 * to them stay good and no set-up call is needed.
 */
#include "engine/assets/Art.h"

#include "engine/Platform.h"
#include "engine/assets/ArtDraw.h"

namespace eng::assets {

namespace {

using namespace art;

// Joins what callers may see to how it is painted: the lookups copy info out, while paint and kind
// are used by DrawSprite alone.
struct Row {
  SpriteInfo info;
  Painter paint;
  // Passed to paint as its second argument. One painter serves many rows, so this number tells it
  // which sprite to draw and has to be one that painter handles.
  int kind;
};

// The sprite table: name, pixel size, world size in units, pivot, 9-slice
// border, and who paints it. Blocks are 64 pixels per 0.5-unit cell.
const std::vector<Row>& Rows() {
  // Values are positional: name, pixel width and height, world width and height, pivot x, pivot y,
  // border. A border therefore needs the pivot written out before it, as in Panel's 0.5, 0.5, 40;
  // shorter rows take SpriteInfo's defaults. The blocks' scale, 128 pixels per unit, holds for the
  // other groups too: Logo is 1024 / 8 = 128. Sky (640 / 17.777778 = 36) and Sea (256 / 4 = 64)
  // are coarser, and ShipPref's height rounds 0.8 * 128 = 102.4 to 102. Change pixel and world
  // size together to keep the scale.
  static const std::vector<Row> rows = {
      // Blocks.
      {{"EngineBlockPref", 128, 128, 1.0f, 1.0f}, PaintBlock, ART_ENGINE},
      {{"EngineWeaponDummyBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_ENGINE_DUMMY},
      {{"WoodBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_WOOD},
      {{"MetalBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_METAL},
      {{"BulletBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_BULLET},
      {{"FireBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_FIRE},
      {{"RockBlockPref", 128, 128, 1.0f, 1.0f}, PaintBlock, ART_ROCK},
      {{"LaserBlockPref", 128, 64, 1.0f, 0.5f}, PaintBlock, ART_LASER},
      {{"MotherFireBlockPref", 128, 128, 1.0f, 1.0f}, PaintBlock, ART_MOTHER_FIRE},
      {{"SleepBlockPref", 128, 64, 1.0f, 0.5f}, PaintBlock, ART_SLEEP},
      {{"ThunderBlockPref", 128, 64, 1.0f, 0.5f}, PaintBlock, ART_THUNDER},
      {{"StoneBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_STONE},
      {{"BombBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_BOMB},
      {{"NinjaBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_NINJA},
      {{"PoisonBlockPref", 64, 128, 0.5f, 1.0f}, PaintBlock, ART_POISON},
      {{"OctopasBlockPref", 128, 128, 1.0f, 1.0f}, PaintBlock, ART_OCTOPAS},
      {{"MissileBlockPref", 64, 128, 0.5f, 1.0f}, PaintBlock, ART_MISSILE},
      {{"MotherCrabBlockPref", 128, 128, 1.0f, 1.0f}, PaintBlock, ART_MOTHER_CRAB},
      {{"CrabBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_CRAB},
      {{"HealBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_HEAL},
      {{"BlackBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_BLACK},
      {{"BubbleBlockPref", 64, 64, 0.5f, 0.5f}, PaintBlock, ART_BUBBLE},
      {{"BossHeadBlockPref", 192, 128, 1.5f, 1.0f}, PaintBlock, ART_BOSS_HEAD},
      {{"BossFaceBlcokPref", 192, 96, 1.5f, 0.75f}, PaintBlock, ART_BOSS_FACE},
      {{"BossBodyLeftBlockPref", 160, 192, 1.25f, 1.5f}, PaintBlock, ART_BOSS_BODY_LEFT},
      {{"BossBlockRightBlockPref", 160, 192, 1.25f, 1.5f}, PaintBlock, ART_BOSS_BODY_RIGHT},
      {{"BossLegsBlockPref", 192, 64, 1.5f, 0.5f}, PaintBlock, ART_BOSS_LEGS},
      // Weapons. Shots face +x (their flight direction), the missile faces +y.
      {{"BulletWeaponPref", 32, 24, 0.25f, 0.1875f}, PaintWeapon, ART_W_BULLET},
      {{"RockWeaponPref", 40, 40, 0.3125f, 0.3125f}, PaintWeapon, ART_W_ROCK},
      {{"LaserWeaponPref", 96, 24, 0.75f, 0.1875f}, PaintWeapon, ART_W_LASER},
      {{"NinjaWeaponPref", 40, 40, 0.3125f, 0.3125f}, PaintWeapon, ART_W_NINJA},
      {{"MissileWeaponPref", 24, 64, 0.1875f, 0.5f}, PaintWeapon, ART_W_MISSILE},
      {{"BombWeaponPref", 48, 48, 0.375f, 0.375f}, PaintWeapon, ART_W_BOMB},
      {{"EggWeaponPref", 32, 40, 0.25f, 0.3125f}, PaintWeapon, ART_W_EGG},
      {{"CrabEggWeaponPref", 32, 40, 0.25f, 0.3125f}, PaintWeapon, ART_W_CRAB_EGG},
      {{"SleepWeaponPref", 40, 40, 0.3125f, 0.3125f}, PaintWeapon, ART_W_SLEEP},
      {{"ThunderWeaponPref", 64, 128, 0.5f, 1.0f}, PaintWeapon, ART_W_THUNDER},
      {{"EngineWeaponPref", 40, 40, 0.3125f, 0.3125f}, PaintWeapon, ART_W_ENGINE},
      {{"SmallEngineWeaponPref", 20, 20, 0.15625f, 0.15625f}, PaintWeapon, ART_W_SMALL_ENGINE},
      {{"WeaponArrowPref", 128, 64, 1.0f, 0.5f, 0.0f, 0.5f}, PaintWeapon, ART_W_ARROW},
      {{"CrabWeaponPref", 64, 64, 0.5f, 0.5f}, PaintWeapon, ART_W_CRAB},
      {{"EnginePart", 64, 64, 0.5f, 0.5f}, PaintWeapon, ART_W_ENGINE_PART},
      {{"BurstMarker", 64, 64, 0.5f, 0.5f}, PaintWeapon, ART_W_BURST_MARKER},
      // Scenery, faces and particles.
      {{"Sky", 640, 360, 17.777778f, 10.0f}, PaintScenery, ART_SKY},
      {{"Sea", 256, 192, 4.0f, 3.0f}, PaintScenery, ART_SEA},
      {{"Cloud", 192, 112, 1.5f, 0.875f}, PaintScenery, ART_CLOUD},
      {{"ShipPref", 576, 102, 4.5f, 0.8f}, PaintScenery, ART_SHIP},
      {{"Anchor", 64, 80, 0.5f, 0.625f, 0.5f, 1.0f}, PaintScenery, ART_ANCHOR},
      {{"AnchorChain", 16, 32, 0.125f, 0.25f}, PaintScenery, ART_CHAIN},
      {{"EyeWhite", 40, 32, 0.3125f, 0.25f}, PaintScenery, ART_EYE_WHITE},
      {{"EyePupil", 16, 16, 0.125f, 0.125f}, PaintScenery, ART_EYE_PUPIL},
      {{"EyeDamage", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_EYE_DAMAGE},
      {{"SleepEye", 40, 24, 0.3125f, 0.1875f}, PaintScenery, ART_SLEEP_EYE},
      {{"Zzz", 48, 48, 0.375f, 0.375f}, PaintScenery, ART_ZZZ},
      {{"ParticleSoft", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_SOFT},
      {{"ParticleSpark", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_SPARK},
      {{"ParticleFlame", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_FLAME},
      {{"ParticleSmoke", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_SMOKE},
      {{"ParticleBubble", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_BUBBLE},
      {{"ParticleStar", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_STAR},
      {{"ParticlePlus", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_PLUS},
      {{"ParticleSkull", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_SKULL},
      {{"ParticleInk", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_INK},
      {{"ParticleCoin", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_COIN},
      {{"Diamond", 48, 48, 0.375f, 0.375f}, PaintScenery, ART_DIAMOND},
      {{"ParticleHeart", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_HEART},
      {{"ParticleRing", 32, 32, 0.25f, 0.25f}, PaintScenery, ART_P_RING},
      // UI.
      {{"ButtonLeft", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_LEFT},
      {{"ButtonRight", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_RIGHT},
      {{"ButtonTurnLeft", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_TURN_LEFT},
      {{"ButtonTurnRight", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_TURN_RIGHT},
      {{"ButtonFast", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_FAST},
      {{"ButtonStart", 256, 96, 2.0f, 0.75f}, PaintUi, ART_B_START},
      {{"ButtonPlay", 192, 192, 1.5f, 1.5f}, PaintUi, ART_B_PLAY},
      {{"ButtonReset", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_RESET},
      {{"ButtonOk", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_OK},
      {{"ButtonClose", 96, 96, 0.75f, 0.75f}, PaintUi, ART_B_CLOSE},
      {{"ButtonVideo", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_VIDEO},
      {{"ButtonNext", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_NEXT},
      {{"ButtonPause", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_PAUSE},
      {{"ButtonSoundOn", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_SOUND_ON},
      {{"ButtonSoundOff", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_SOUND_OFF},
      {{"ButtonHome", 128, 128, 1.0f, 1.0f}, PaintUi, ART_B_HOME},
      {{"Panel", 128, 128, 1.0f, 1.0f, 0.5f, 0.5f, 40}, PaintUi, ART_PANEL},
      {{"GaugeFrame", 256, 40, 2.0f, 0.3125f, 0.5f, 0.5f, 18}, PaintUi, ART_GAUGE_FRAME},
      {{"GaugeFill", 248, 32, 1.9375f, 0.25f}, PaintUi, ART_GAUGE_FILL},
      {{"Logo", 1024, 224, 8.0f, 1.75f}, PaintUi, ART_LOGO},
      {{"Ribbon", 320, 96, 2.5f, 0.75f}, PaintUi, ART_RIBBON},
      {{"White", 16, 16, 0.125f, 0.125f}, PaintUi, ART_WHITE},
      {{"InstructionHand", 96, 112, 0.75f, 0.875f, 0.49f, 0.95f}, PaintUi, ART_HAND},
  };
  return rows;
}

// The match is exact, so odd spellings such as BossFaceBlcokPref are keys that callers must
// repeat. The first match wins: a second row of the same name would not be found here, yet would
// still appear in both lists below. The pointer stays valid because the table is const and static.
const Row* FindRow(std::string_view name) {
  for (const Row& r : Rows())
    if (r.info.name == name) return &r;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& AllSpriteNames() {
  // The lambda runs once, on the first call. Table order is kept, so entry i here names entry i of
  // SpriteTable.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Row& r : Rows()) n.emplace_back(r.info.name);
    return n;
  }();
  return names;
}

const std::vector<SpriteInfo>& SpriteTable() {
  static const std::vector<SpriteInfo> table = [] {
    std::vector<SpriteInfo> t;
    for (const Row& r : Rows()) t.push_back(r.info);
    return t;
  }();
  return table;
}

std::optional<SpriteInfo> FindSprite(std::string_view name) {
  const Row* r = FindRow(name);
  if (!r) return std::nullopt;
  return r->info;
}

std::optional<Vec2> SpriteWorldSize(std::string_view name) {
  const Row* r = FindRow(name);
  if (!r) return std::nullopt;
  // World units, not pixels: LaserBlockPref gives 1.0 by 0.5 although it is painted at 128 by 64.
  return Vec2{r->info.worldWidth, r->info.worldHeight};
}

// Paints afresh on each call and keeps no copy, so a caller that needs the picture again should
// hold on to the Image.
std::optional<Image> DrawSprite(std::string_view name) {
  const Row* r = FindRow(name);
  if (!r) return std::nullopt;
  // Only the pixel size counts here: ButtonStart gets a canvas of 256 by 96, which PaintUi then
  // fills for ART_B_START.
  Canvas canvas(r->info.width, r->info.height);
  r->paint(canvas, r->kind);
  return canvas.ToImage();
}

bool SavePng(const Image& image, const std::string& path) {
  // The sign tests come first because a negative size would turn huge when converted to size_t.
  // The cast makes the product a size_t, so large pictures do not overflow int. With one element
  // per pixel, 128 by 64 needs exactly 8192; any other length returns false before WritePng is
  // handed the buffer.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != static_cast<size_t>(image.width) * image.height)
    return false;
  // A packed 32-bit 0xRRGGBBAA is the layout of Image.
  return WritePng(image.rgba.data(), image.width, image.height, path);
}

}  // namespace eng::assets
