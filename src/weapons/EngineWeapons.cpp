/*
 * A shell flies from the engine, splits into a fan of pellets and vanishes, and small helper
 * behaviours draw the gear, the burst ring and the aiming arrow. One counter, afterLaunchTime,
 * decides the burst: an enemy shell starts it at zero, a player's shell starts it elsewhere, and
 * BurstCompulsory overwrites it. Pellets are created as children of the shell, take its velocity,
 * then detach before the shell is destroyed. The ring and the arrow only read the state of the
 * shell or the controller, so they never influence the flight.
 */
#include "weapons/EngineWeapons.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "weapons/WeaponTuning.h"

namespace wt = weapon_tuning;

namespace {

// Stream formatting drops trailing zeros, so 12.5 becomes "12.5" where std::to_string would give
// "12.500000".
std::string Decimal(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

// --- shell ---

void EngineWeaponScriptInhWeaponScript::SetAngle(float angle) { object().SetRotation(angle); }

// Only moves the counter; the burst itself happens in OnFrame, and only for a launched shell. The
// forced value has to lie above BURST_TIME for this to work.
void EngineWeaponScriptInhWeaponScript::BurstCompulsory() {
  afterLaunchTime = wt::kForcedBurstTime;
  eng::Log("Burst");
}

void EngineWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::ENGINE_WEAPON);
  gravitySet = wt::kDefaultGravity;
  collisionAudioClip = eng::LoadClip("BulletCollide");
  // An enemy shell, or one without a controller, keeps the counter at 0 and bursts by itself 0.7 s
  // after launch.
  if (enemyWeapon || !Gcs) return;
  // The start value shifts the automatic burst: a start at -10, for example, would put it about
  // 10.7 s after launch.
  afterLaunchTime = wt::kPlayerShellWait;
  // Asking for the aim also brings the arrow to the engine.
  Gcs->DisplayPlayerWeaponArrow();
  const float angle = Gcs->GetPlayerEngineWeaponAngle();
  SetAngle(angle);
  eng::Log("tt:" + Decimal(angle));
}

void EngineWeaponScriptInhWeaponScript::OnFrame() {
  WeaponScript::OnFrame();
  // The player's shell reports itself and its launch state to the controller each frame, so the
  // controller follows the newest state without asking.
  if (!enemyWeapon && Gcs) {
    Gcs->SetPlayerEngineWeapon(&object());
    Gcs->playerEngineWeaponStatus = launchedCheck;
  }
  if (launchedCheck && !burst) {
    afterLaunchTime += scene().deltaTime();
    if (afterLaunchTime > BURST_TIME) HandleBurst();
  }
}

void EngineWeaponScriptInhWeaponScript::HandleBurst() {
  // Set first so that OnFrame cannot burst the shell twice; it also tells the marker to hide its
  // ring.
  burst = true;
  for (float turn : wt::kPelletTurns) {
    eng::Object* pellet = scene().Instantiate("SmallEngineWeaponPref", &object());
    // A pellet that cannot be made leaves a gap in the fan, and the others still fly.
    if (!pellet) continue;
    if (auto* p = pellet->Get<SmallEngineWeaponScriptInhWeaponScript>()) p->StartCompulsory(turn);
  }
  scene().Destroy(&object());
}

// --- pellet ---

void SmallEngineWeaponScriptInhWeaponScript::StartCompulsory(float angle) {
  // LaunchWeapon reads the gravity and angle set here, so it has to come last.
  StartAsChildOfWeapon(WeaponId::SMALL_ENGINE_WEAPON);
  weaponAudioSource = object().audio() ? object().audio() : &object().AddAudio();
  collisionAudioClip = eng::LoadClip("BulletCollide");
  gravitySet = wt::kDefaultGravity;
  angleInfo = angle;
  LaunchWeapon();
}

void SmallEngineWeaponScriptInhWeaponScript::LaunchWeapon() {
  eng::Body& body = object().body() ? *object().body() : object().AddBody();
  body.SetType(eng::BodyType::Dynamic);
  eng::Object* shell = object().parent();
  // Read while the pellet is still the shell's child, because detaching loses the parent. A shell
  // without a body gives a pellet that starts at rest.
  const eng::Vec2 shellVelocity = (shell && shell->body()) ? shell->body()->velocity() : eng::Vec2{};
  object().SetParent(nullptr, true);
  // Turning keeps the speed: a shell moving at 10 gives pellets moving at 10, each in its own
  // direction.
  body.SetVelocity(eng::Rotate(shellVelocity, angleInfo));
  body.SetGravityScale(gravitySet);
  body.SetMass(massSet);
  body.SetBullet(true);
  launchedCheck = true;
}

// The base first-frame set-up is not called, since StartCompulsory has already prepared and
// launched the pellet.
void SmallEngineWeaponScriptInhWeaponScript::OnFirstFrame() {
  MakeSoundObject();
  collisionAudioClip = eng::LoadClip("BulletCollide");
}

void SmallEngineWeaponScriptInhWeaponScript::OnFrame() {
  HandleOutOfRange();
  if (Gcs && Gcs->IsDestoryIndOn()) scene().Destroy(&object());
}

// --- spinning part ---

void EnginPartsScript::OnFirstFrame() { Gcs = FindGameController(scene()); }

void EnginPartsScript::OnFrame() {
  // The step is per frame: 5 degrees at 60 frames a second makes 300 degrees a second.
  if (Gcs && Gcs->IsActionStart()) object().Rotate(wt::kEnginePartSpinPerFrame);
}

// --- what the next touch does ---

void BurstMarkerScript::OnFrame() {
  eng::Sprite* ring = object().sprite();
  const eng::Object* shellObject = object().parent();
  const auto* shell = shellObject ? shellObject->Get<EngineWeaponScriptInhWeaponScript>() : nullptr;
  if (!ring || !shell) return;
  const bool shown = !shell->IsEnemyWeapon() && shell->launchedCheck && !shell->burst;
  ring->SetVisible(shown);
  if (!shown) return;
  // A soft beat: a little larger and brighter, then back.
  const float beat = 0.5f + 0.5f * std::sin(scene().timeSinceLoad() * wt::kBurstMarkerPulsePerSecond * 2.0f * eng::kPi);
  // The beat runs from 0 to 1, so the ring is never smaller than its normal size; at 1 it is
  // largest and fully opaque, at 0 it has normal size and the low alpha.
  const float scale = 1.0f + wt::kBurstMarkerPulseGrowth * beat;
  // Undoes the shell's turning, which the ring would otherwise follow as its child.
  object().SetRotation(0.0f);
  object().SetLocalScale({scale, scale});
  ring->SetColor({1.0f, 1.0f, 1.0f, wt::kBurstMarkerLowAlpha + (1.0f - wt::kBurstMarkerLowAlpha) * beat});
}

void AddBurstMarker(eng::Object& shell) {
  eng::Object& marker = shell.scene().CreateObject("BurstMarker", &shell);
  eng::Sprite& ring = marker.AddSprite("BurstMarker", {wt::kBurstMarkerSize, wt::kBurstMarkerSize});
  ring.SetOrder(wt::kBurstMarkerOrder);
  // Hidden from the start, so nothing shows before the marker's first frame has checked the shell.
  ring.SetVisible(false);
  marker.Add<BurstMarkerScript>();
}

void WeaponArrowScript::OnFirstFrame() { Gcs = FindGameController(scene()); }

void WeaponArrowScript::OnFrame() {
  eng::Sprite* arrow = object().sprite();
  if (!arrow || !Gcs) return;
  eng::Color c = arrow->color();
  c.a = Gcs->IsPlayerShellInFlight() ? wt::kArrowAlphaWhileBursting : wt::kArrowAlpha;
  arrow->SetColor(c);
}

void AddEngineParts(eng::Object& engineBlock) {
  eng::Object& gear = engineBlock.scene().CreateObject("EnginePart", &engineBlock);
  // The offset is local to the block, so the gear moves and turns with it.
  gear.SetLocalPosition({-0.42f, -0.3f});
  gear.AddSprite("EnginePart", {0.5f, 0.5f}).SetOrder(-1);
  gear.Add<EnginPartsScript>();
}
