/*
 * Builds the game's blocks from a data table: each row names a template, its size, the behaviour
 * it carries and its face. RegisterBlockTemplates hands the engine one builder per row, plus four
 * small effect builders, so nothing is created until a template is asked for. BuildBlock then
 * assembles body, solid collider, landing trigger, sprite and face, and adds the kind's behaviour
 * last. The lookup functions read the same table through a list made once, so registration and
 * lookup cannot drift apart. LandingTriggerLayer supplies the collision layer and is called again
 * for each block built.
 */
#include "blocks/BlockTemplates.h"

#include "blocks/BlockFaces.h"
#include "blocks/BlockKinds.h"
#include "blocks/BlockScript.h"
#include "blocks/BlockTuning.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "weapons/EngineWeapons.h"

#include <string>
#include <vector>

// Template data, a look or a template a row: laid out by hand.
// clang-format off

using namespace block_tuning;

namespace {

// --- sizes ------------------------------------------------------------------
// Most blocks are one cell; laser, thunder and sleep blocks two cells wide,
// poison and missile blocks two cells tall, the O kind's blocks and the
// engine two by two; the boss parts are sized so the boss layout fits
// (face on the legs, the two body halves beside each other, the head on top).

constexpr float C = 0.5f;  // one cell, units
constexpr eng::Vec2 kCell{C, C};
constexpr eng::Vec2 kWide{2 * C, C};
constexpr eng::Vec2 kTall{C, 2 * C};
constexpr eng::Vec2 kBig{2 * C, 2 * C};

// --- faces ------------------------------------------------------------------
// Where the eye sits on the block (local units from the block's centre), how
// large it is drawn, and whether it is shown (the boss's limbs keep theirs
// hidden: only its face looks out). The pupil looks towards the other boat.

struct Face {
  // Measured before the eye's own scale, so enlarging the eye leaves its centre where it is.
  eng::Vec2 offset;
  float scale;
  // Defaults to shown, so a face gives this value only to hide its eye.
  bool shown = true;
};

constexpr Face kPlainFace{{0.0f, 0.04f}, 0.72f};
// Raised but still inside a one-cell block: the white's top edge is at 0.11 + 0.62 * 0.25 / 2 =
// 0.1875, and the block ends at 0.25.
constexpr Face kHighFace{{0.0f, 0.11f}, 0.62f};      // above an emblem in the middle
// On a block 1.0 wide the white spans about -0.38 to -0.16, clear of the left edge at -0.5.
constexpr Face kLeftFace{{-0.27f, 0.05f}, 0.72f};    // wide blocks: at the back end
constexpr Face kTopFace{{0.0f, 0.24f}, 0.72f};       // tall blocks: at the top
constexpr Face kBigFace{{0.0f, 0.22f}, 1.1f};        // two-by-two blocks
constexpr Face kEngineFace{{0.0f, 0.3f}, 1.0f};
constexpr Face kBossFace{{0.0f, 0.14f}, 1.4f};
constexpr Face kHiddenFace{{0.0f, 0.0f}, 1.0f, false};

// Sizes before the face's scale: at 0.72 the white is drawn 0.225 by 0.18 units.
constexpr eng::Vec2 kEyeWhiteSize{0.3125f, 0.25f};
constexpr eng::Vec2 kPupilSize{0.14f, 0.14f};
// Also scaled with the eye. The pupil's right edge is at 0.045 + 0.07 = 0.115, within the white's
// half width of 0.156; a larger offset or pupil must keep to that limit.
constexpr eng::Vec2 kPupilOffset{0.045f, -0.01f};  // towards the other side

// --- the block templates ----------------------------------------------------

using AddKind = void (*)(eng::Object&);
// Turns a behaviour class into a plain function, so that the table can hold the kind as a pointer.
template <class Kind>
void AddKindOf(eng::Object& o) {
  o.Add<Kind>();
}

// The engine block also carries the gear that spins while the battle runs.
void AddEngineKind(eng::Object& o) {
  o.Add<EngineBlockScriptInhBlockScript>();
  AddEngineParts(o);
}

// The info part is what the lookups give out; addKind and face are used only while building.
struct BlockRow {
  BlockTemplateInfo info;
  AddKind addKind;
  Face face;
};

// Spells the class name as text for kindClass. The behaviour really added is named separately in
// addKind, so a change of kind must be made in both places of the row.
#define KIND(Class) #Class
// The name is at once the template's key and its sprite's name, so its spelling must match its
// users and the sprite exactly. Several rows may share a kind: the boss parts differ only in name,
// size and face.
const BlockRow kRows[] = {
    {{"EngineBlockPref", kBig, KIND(EngineBlockScriptInhBlockScript)}, AddEngineKind, kEngineFace},
    {{"EngineWeaponDummyBlockPref", kCell, KIND(MetalBlockScriptInhBlockScript)}, AddKindOf<MetalBlockScriptInhBlockScript>, kHighFace},
    {{"WoodBlockPref", kCell, KIND(WoodBlockScriptInhBlockScript)}, AddKindOf<WoodBlockScriptInhBlockScript>, kPlainFace},
    {{"MetalBlockPref", kCell, KIND(MetalBlockScriptInhBlockScript)}, AddKindOf<MetalBlockScriptInhBlockScript>, kPlainFace},
    {{"BulletBlockPref", kCell, KIND(BulletBlockScriptInhBlockScript)}, AddKindOf<BulletBlockScriptInhBlockScript>, kHighFace},
    {{"FireBlockPref", kCell, KIND(FireBlockScriptInhBlockScript)}, AddKindOf<FireBlockScriptInhBlockScript>, kHighFace},
    {{"RockBlockPref", kBig, KIND(RockBlockScriptInhBlockScript)}, AddKindOf<RockBlockScriptInhBlockScript>, kBigFace},
    {{"LaserBlockPref", kWide, KIND(LaserBlockScriptInhBlockScript)}, AddKindOf<LaserBlockScriptInhBlockScript>, kLeftFace},
    {{"MotherFireBlockPref", kBig, KIND(MotherFireBlockScriptInhBlockScript)}, AddKindOf<MotherFireBlockScriptInhBlockScript>, kBigFace},
    {{"SleepBlockPref", kWide, KIND(SleepBlockScriptInhBlockScript)}, AddKindOf<SleepBlockScriptInhBlockScript>, kLeftFace},
    {{"ThunderBlockPref", kWide, KIND(ThunderBlockScriptInhBlockScript)}, AddKindOf<ThunderBlockScriptInhBlockScript>, kLeftFace},
    {{"StoneBlockPref", kCell, KIND(StoneBlockScriptInhBlockScript)}, AddKindOf<StoneBlockScriptInhBlockScript>, kPlainFace},
    {{"BombBlockPref", kCell, KIND(BombBlockScriptInhBlockScript)}, AddKindOf<BombBlockScriptInhBlockScript>, kHighFace},
    {{"NinjaBlockPref", kCell, KIND(NinjaBlockScriptInhBlockScript)}, AddKindOf<NinjaBlockScriptInhBlockScript>, kPlainFace},
    {{"PoisonBlockPref", kTall, KIND(PoisonBlockScriptInhBlockScript)}, AddKindOf<PoisonBlockScriptInhBlockScript>, kTopFace},
    {{"OctopasBlockPref", kBig, KIND(OctopasBlockScriptInhBlockScript)}, AddKindOf<OctopasBlockScriptInhBlockScript>, kBigFace},
    {{"MissileBlockPref", kTall, KIND(MissileBlockScriptInhBlockScript)}, AddKindOf<MissileBlockScriptInhBlockScript>, kTopFace},
    {{"MotherCrabBlockPref", kBig, KIND(MotherCrabBlockScriptInhBLockScript)}, AddKindOf<MotherCrabBlockScriptInhBLockScript>, kBigFace},
    {{"CrabBlockPref", kCell, KIND(CrabBlockScriptInhBlockScript)}, AddKindOf<CrabBlockScriptInhBlockScript>, kHighFace},
    {{"HealBlockPref", kCell, KIND(HealBlockScriptInhBlockScript)}, AddKindOf<HealBlockScriptInhBlockScript>, kHighFace},
    {{"BlackBlockPref", kCell, KIND(BlackBlockScriptInhBlockScript)}, AddKindOf<BlackBlockScriptInhBlockScript>, kPlainFace},
    {{"BubbleBlockPref", kCell, KIND(BubbleBlockScriptInhBlockScript)}, AddKindOf<BubbleBlockScriptInhBlockScript>, kPlainFace},
    {{"BossHeadBlockPref", {1.5f, 1.0f}, KIND(BossBlockScriptInhBlockScript)}, AddKindOf<BossBlockScriptInhBlockScript>, kHiddenFace},
    {{"BossFaceBlcokPref", {1.5f, 0.75f}, KIND(BossBlockScriptInhBlockScript)}, AddKindOf<BossBlockScriptInhBlockScript>, kBossFace},
    {{"BossBodyLeftBlockPref", {1.25f, 1.5f}, KIND(BossBlockScriptInhBlockScript)}, AddKindOf<BossBlockScriptInhBlockScript>, kHiddenFace},
    {{"BossBlockRightBlockPref", {1.25f, 1.5f}, KIND(BossBlockScriptInhBlockScript)}, AddKindOf<BossBlockScriptInhBlockScript>, kHiddenFace},
    {{"BossLegsBlockPref", {1.5f, 0.5f}, KIND(BossBlockScriptInhBlockScript)}, AddKindOf<BossBlockScriptInhBlockScript>, kHiddenFace},
};
#undef KIND

const std::vector<BlockTemplateInfo>& Infos() {
  // Filled on the first call and never changed after, so spans and pointers into it stay valid for
  // the rest of the run.
  static const std::vector<BlockTemplateInfo> infos = [] {
    std::vector<BlockTemplateInfo> v;
    for (const BlockRow& row : kRows) v.push_back(row.info);
    return v;
  }();
  return infos;
}

// White and pupil are children of the eye, so moving or scaling the eye carries both along. A
// hidden face gets the same objects, only with its sprites invisible, so the object tree is alike
// for all blocks.
void BuildFace(eng::Object& block, const Face& face) {
  eng::Scene& scene = block.scene();
  eng::Object& eye = scene.CreateObject("EyePref", &block);
  eye.SetLocalPosition(face.offset);
  eye.SetLocalScale({face.scale, face.scale});

  eng::Object& white = scene.CreateObject("EyeWhite", &eye);
  eng::Sprite& whiteSprite = white.AddSprite("EyeWhite", kEyeWhiteSize);
  whiteSprite.SetOrder(kOrderEyeWhite);
  whiteSprite.SetVisible(face.shown);

  eng::Object& pupil = scene.CreateObject("EyeBlack", &eye);
  pupil.SetLocalPosition(kPupilOffset);
  eng::Sprite& pupilSprite = pupil.AddSprite("EyePupil", kPupilSize);
  pupilSprite.SetOrder(kOrderPupil);
  pupilSprite.SetVisible(face.shown);
  pupil.Add<EyeBlink>();
}

void BuildBlock(eng::Object& o, const BlockRow& row) {
  const eng::Vec2 size = row.info.size;
  eng::Body& body = o.AddBody();
  // A new block is not moved by gravity or contacts while its body is kinematic.
  body.SetType(eng::BodyType::Kinematic);

  eng::Collider& solid = o.AddBoxCollider(size);
  solid.SetFriction(kBlockFriction);
  solid.SetBounciness(kBlockBounciness);

  // The trigger needs a child of its own because the layer is set per object: the block keeps its
  // own layer for weapon hits while the trigger ignores weapons.
  eng::Object& trigger = o.scene().CreateObject(kLandingTriggerChild, &o);
  trigger.SetLayer(LandingTriggerLayer());
  // The margin counts on both sides: a one-cell block of 0.5 gets a trigger of 0.5 + 2 * 0.03 =
  // 0.56.
  const float grow = 2.0f * kLandingTriggerMargin;
  trigger.AddBoxCollider({size.x + grow, size.y + grow}, {}, true);
  trigger.Add<BlockLandingTrigger>();

  o.AddSprite(std::string(row.info.name), size).SetOrder(kOrderBlock);
  BuildFace(o, row.face);
  // Comes last, so body, colliders, sprite and face are already in place when the behaviour is
  // added.
  row.addKind(o);
}

// --- effects at the eye -----------------------------------------------------

constexpr eng::Vec2 kHitMarkSize{0.25f, 0.25f};
constexpr eng::Vec2 kSleepEyeSize{0.3125f, 0.1875f};
constexpr float kSleepEyeScale = 0.8f;

void BuildHitMark(eng::Object& o) {
  // Drawn above the pupil, so the mark is not covered by the eye it sits on.
  o.AddSprite("EyeDamage", kHitMarkSize).SetOrder(kOrderEyeMark);
  o.Add<EyeDamageScript>();
}

// A puff of green pluses rising from the eye.
const eng::EmitterLook kHealPuff{.sprite = "ParticlePlus", .shape = eng::EmitterShape::Circle, .shapeRadius = 0.12f,
                                 .duration = 0.2f, .burst = 9, .maxParticles = 16, .lifetime = 0.7f,
                                 .lifetimeRandom = 0.15f, .speed = 0.7f, .speedRandom = 0.3f, .size = 0.13f,
                                 .sizeRandom = 0.04f, .endSize = 0.6f, .color = {0.45f, 1.0f, 0.55f, 1.0f},
                                 .drift = {0.0f, 0.6f}, .order = 10};

void BuildHealPuff(eng::Object& o) { eng::ApplyLook(o.AddEmitter(), kHealPuff); }

void BuildSleepEyes(eng::Object& o) {
  // Shrinks the 0.3125 by 0.1875 sprite to 0.25 by 0.15.
  o.SetLocalScale({kSleepEyeScale, kSleepEyeScale});
  o.AddSprite("SleepEye", kSleepEyeSize).SetOrder(kOrderEyeMark);
  o.Add<SleepEyeScript>();
}

// Slow "Zzz" drifting up from a sleeping block, for as long as it sleeps.
const eng::EmitterLook kSleepingPuffs{.sprite = "Zzz", .looping = true, .duration = 5.0f, .rate = 1.4f,
                                      .maxParticles = 6, .lifetime = 1.6f, .speed = 0.1f, .size = 0.22f,
                                      .sizeRandom = 0.04f, .endSize = 1.5f, .drift = {0.12f, 0.35f},
                                      .removeWhenDone = false, .order = 10};

// At 1.4 puffs a second, each living 1.6 s, about two are alive at once, well below the cap of 6.
// The emitter loops and does not remove itself, so whoever creates it must end it.
void BuildSleepingPuffs(eng::Object& o) { eng::ApplyLook(o.AddEmitter(), kSleepingPuffs); }

}  // namespace

std::span<const BlockTemplateInfo> AllBlockTemplateInfos() { return Infos(); }

// Exact match, null for an unknown name. The effect templates are registered but have no row, so
// they are not found here.
const BlockTemplateInfo* FindBlockTemplateInfo(std::string_view name) {
  for (const BlockTemplateInfo& info : Infos())
    if (info.name == name) return &info;
  return nullptr;
}

int LandingTriggerLayer() {
  const int layer = eng::DefineLayer(kLandingTriggerLayer);
  // With no layer to be had the triggers fall back to layer 0, and no collision pairs are changed.
  if (layer < 0) return 0;
  for (const char* weapons : {"PlayerWeapon", "EnemyWeapon", "UI"})
    if (const int other = eng::LayerFromName(weapons); other >= 0) eng::SetLayersCollide(layer, other, false);
  // Without this, the grown triggers of neighbouring blocks would report each other.
  eng::SetLayersCollide(layer, layer, false);
  return layer;
}

void RegisterBlockTemplates() {
  for (const BlockRow& row : kRows) {
    // The builder runs long after this loop; the pointer stays good because kRows lasts as long as
    // the program.
    const BlockRow* r = &row;
    eng::RegisterTemplate(std::string(row.info.name), [r](eng::Object& o) { BuildBlock(o, *r); });
  }
  eng::RegisterTemplate("EyeDamagePref", BuildHitMark);
  eng::RegisterTemplate("DamageHealParticleEffectPref", BuildHealPuff);
  eng::RegisterTemplate("SleepEyePref", BuildSleepEyes);
  eng::RegisterTemplate("SleepingEffectParticlePref", BuildSleepingPuffs);
}
// clang-format on
