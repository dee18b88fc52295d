// Short particle effects: coins gained ("GetDaimondParticlePref") and spent
// ("UseDaimondParticlePref") at the coin display, and the burst that starts
// a battle ("StartParticlePref"). Each removes itself when its particles
// have gone.
#include <string>

#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Ui.h"
#include "screens/ScreenPieces.h"
#include "screens/UiKit.h"

// Template data, a look or a template a row: laid out by hand.
// clang-format off

namespace {

// Drawn over the UI, so the coin effects show on the coin display.
constexpr int kEffectCanvasOrder = 70;
// Where the coin effects play when the screen has no coin display.
constexpr eng::Vec2 kCoinFallbackPos{7.2f, 4.3f};

using eng::EmitterShape;

// One burst each, as many particles as the emitter holds.
const eng::EmitterLook kGainDiamonds{.sprite = "Diamond", .shape = EmitterShape::Circle, .shapeRadius = 0.15f,
                                     .burst = 14, .maxParticles = 14, .lifetime = 0.9f, .lifetimeRandom = 0.25f,
                                     .speed = 3.2f, .speedRandom = 1.0f, .size = 0.42f, .sizeRandom = 0.1f,
                                     .endSize = 0.6f, .gravity = -0.35f};
const eng::EmitterLook kGainSparkles{.sprite = "ParticleStar", .shape = EmitterShape::Circle, .shapeRadius = 0.2f,
                                     .burst = 18, .maxParticles = 18, .lifetime = 0.7f, .lifetimeRandom = 0.2f,
                                     .speed = 2.2f, .speedRandom = 1.0f, .size = 0.3f, .sizeRandom = 0.1f,
                                     .endSize = 0.2f, .color = {1.0f, 0.95f, 0.55f, 1}, .spin = 180.0f};
const eng::EmitterLook kSpendDiamonds{.sprite = "Diamond", .shape = EmitterShape::Circle, .shapeRadius = 0.1f,
                                      .burst = 8, .maxParticles = 8, .lifetime = 0.8f, .lifetimeRandom = 0.2f,
                                      .speed = 1.6f, .speedRandom = 0.6f, .size = 0.36f, .sizeRandom = 0.08f,
                                      .endSize = 0.5f, .color = {0.85f, 0.85f, 0.9f, 1},
                                      .endColor = {0.6f, 0.6f, 0.7f, 1}, .gravity = 0.6f, .spin = 90.0f};
const eng::EmitterLook kStartStars{.sprite = "ParticleStar", .shape = EmitterShape::Circle, .shapeRadius = 0.3f,
                                   .burst = 40, .maxParticles = 40, .lifetime = 1.1f, .lifetimeRandom = 0.3f,
                                   .speed = 6.0f, .speedRandom = 2.0f, .size = 0.45f, .sizeRandom = 0.15f,
                                   .endSize = 0.3f, .color = {1.0f, 0.9f, 0.3f, 1}, .endColor = {1.0f, 0.5f, 0.2f, 1},
                                   .spin = 240.0f};
const eng::EmitterLook kStartRing{.sprite = "ParticleRing", .shape = EmitterShape::Point, .shapeRadius = 0.0f,
                                  .burst = 6, .maxParticles = 6, .lifetime = 0.6f, .lifetimeRandom = 0.1f,
                                  .speed = 0.4f, .speedRandom = 0.2f, .size = 1.2f, .sizeRandom = 0.2f,
                                  .endSize = 4.0f, .color = {1, 1, 1, 0.9f}, .endColor = {1.0f, 0.85f, 0.4f, 1}};

void AddPuff(eng::Object& parent, std::string name, const eng::EmitterLook& look) {
  eng::Object& o = parent.scene().CreateObject(std::move(name), &parent);
  eng::ApplyLook(o.AddEmitter(), look);
}

// Removes the effect root once all its emitters have removed themselves.
class EffectRootScript : public eng::Behaviour {
 protected:
  void OnFrame() override {
    if (object().children().empty()) scene().Destroy(&object());
  }
};

void CoinEffect(eng::Object& o, const eng::EmitterLook& first, const eng::EmitterLook* second) {
  eng::Object* display = o.scene().Find("DiamondDisplay");
  o.SetLocalPosition(display ? display->position() : kCoinFallbackPos);
  o.AddCanvas().SetSortOrder(kEffectCanvasOrder);
  AddPuff(o, "Diamonds", first);
  if (second) AddPuff(o, "Sparkles", *second);
  o.Add<EffectRootScript>();
}

void StartEffect(eng::Object& o) {
  o.SetLocalPosition({0.0f, 0.5f});
  AddPuff(o, "Stars", kStartStars);
  AddPuff(o, "Ring", kStartRing);
  o.Add<EffectRootScript>();
}

}  // namespace

void RegisterEffectTemplates() {
  eng::RegisterTemplate("GetDaimondParticlePref", [](eng::Object& o) { CoinEffect(o, kGainDiamonds, &kGainSparkles); });
  eng::RegisterTemplate("UseDaimondParticlePref", [](eng::Object& o) { CoinEffect(o, kSpendDiamonds, nullptr); });
  eng::RegisterTemplate("StartParticlePref", StartEffect);
}
// clang-format on
