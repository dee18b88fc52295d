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

namespace {

// Drawn over the UI, so the coin effects show on the coin display.
constexpr int kEffectCanvasOrder = 70;
// Where the coin effects play when the screen has no coin display.
constexpr eng::Vec2 kCoinFallbackPos{7.2f, 4.3f};

struct Puff {
  const char* sprite;
  int count;
  float lifetime, lifetimeRandom;   // s
  float speed, speedRandom;         // units/s
  float size, sizeRandom;           // units
  float gravity;                    // x world gravity
  float endSize;                    // size at the end / start size
  eng::Color color, endColor;
  eng::EmitterShape shape;
  float radius;                     // units, circle shapes
  float spin;                       // degrees/s
};

constexpr Puff kGainDiamonds{"Diamond", 14, 0.9f, 0.25f, 3.2f, 1.0f, 0.42f, 0.1f, -0.35f, 0.6f,
                             {1, 1, 1, 1}, {1, 1, 1, 1}, eng::EmitterShape::Circle, 0.15f, 0.0f};
constexpr Puff kGainSparkles{"ParticleStar", 18, 0.7f, 0.2f, 2.2f, 1.0f, 0.3f, 0.1f, 0.0f, 0.2f,
                             {1.0f, 0.95f, 0.55f, 1}, {1, 1, 1, 1}, eng::EmitterShape::Circle, 0.2f, 180.0f};
constexpr Puff kSpendDiamonds{"Diamond", 8, 0.8f, 0.2f, 1.6f, 0.6f, 0.36f, 0.08f, 0.6f, 0.5f,
                              {0.85f, 0.85f, 0.9f, 1}, {0.6f, 0.6f, 0.7f, 1}, eng::EmitterShape::Circle, 0.1f, 90.0f};
constexpr Puff kStartStars{"ParticleStar", 40, 1.1f, 0.3f, 6.0f, 2.0f, 0.45f, 0.15f, 0.0f, 0.3f,
                           {1.0f, 0.9f, 0.3f, 1}, {1.0f, 0.5f, 0.2f, 1}, eng::EmitterShape::Circle, 0.3f, 240.0f};
constexpr Puff kStartRing{"ParticleRing", 6, 0.6f, 0.1f, 0.4f, 0.2f, 1.2f, 0.2f, 0.0f, 4.0f,
                          {1, 1, 1, 0.9f}, {1.0f, 0.85f, 0.4f, 1}, eng::EmitterShape::Point, 0.0f, 0.0f};

void AddPuff(eng::Object& parent, std::string name, const Puff& p) {
  eng::Object& o = parent.scene().CreateObject(std::move(name), &parent);
  eng::Emitter& e = o.AddEmitter();
  e.looping = false;
  e.duration = 0.1f;
  e.rateOverTime = 0.0f;
  e.bursts = {{0.0f, p.count}};
  e.maxParticles = p.count;
  e.startLifetime = p.lifetime;
  e.startLifetimeRandom = p.lifetimeRandom;
  e.startSpeed = p.speed;
  e.startSpeedRandom = p.speedRandom;
  e.startSize = p.size;
  e.startSizeRandom = p.sizeRandom;
  e.gravityModifier = p.gravity;
  e.endSizeFactor = p.endSize;
  e.startColor = p.color;
  e.endColor = p.endColor;
  e.endAlpha = 0.0f;
  e.shape = p.shape;
  e.shapeRadius = p.radius;
  e.spinSpeed = p.spin;
  e.spriteName = p.sprite;
  e.destroyWhenFinished = true;
}

// Removes the effect root once all its emitters have removed themselves.
class EffectRootScript : public eng::Behaviour {
 protected:
  void OnFrame() override {
    if (object().children().empty()) scene().Destroy(&object());
  }
};

void CoinEffect(eng::Object& o, const Puff& first, const Puff* second) {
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
