/*
 * Registers the builders that the scene later runs when a shape, a boat or a test line is
 * instantiated by name. Shape templates receive only a behaviour chosen by kind letter; their
 * blocks come later, when that behaviour makes the shape. The boat is built in full here: hull,
 * picture and an anchor hinged to it, with the scripts that move and clear them.
 */
#include "shapes/ShapeTemplates.h"

#include <string>

#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "flow/GameControllerScript.h"
#include "shapes/ShapeKinds.h"
#include "shapes/ShapeLayouts.h"
#include "shapes/ShipScript.h"

using namespace ship_tuning;

namespace {

constexpr int kOrderHull = 5;
constexpr int kOrderAnchor = 20;
constexpr eng::Vec2 kAnchorSpriteSize{0.5f, 0.625f};
// The rail of the hull picture starts this far below the picture's top edge.
constexpr float kRailInset = 0.025f;  // units

void BuildShip(eng::Object& o) {
  eng::Body& body = o.AddBody();
  body.SetType(eng::BodyType::Kinematic);
  body.SetMass(kBoatMass);
  // The corners run counter-clockwise from the lower left, forming a trapezium that is 6.4 units
  // wide at the keel and 7.5 at the deck.
  eng::Collider& hull = o.AddPolygonCollider({{-kKeelHalfWidth, kKeelDepth},
                                              {kKeelHalfWidth, kKeelDepth},
                                              {kDeckHalfWidth, kDeckTop},
                                              {-kDeckHalfWidth, kDeckTop}});
  hull.SetFriction(kHullFriction);
  hull.SetBounciness(0.0f);

  eng::Object& picture = o.scene().CreateObject("Hull", &o);
  // Puts the rail of the picture level with the deck: the centre is at 0.4 + 0.025 - 0.65 =
  // -0.225, so the top edge is at 0.425 and the rail 0.025 below it, at 0.4.
  picture.SetLocalPosition({0.0f, kDeckTop + kRailInset - kHullSpriteSize.y * 0.5f});
  picture.AddSprite("ShipPref", kHullSpriteSize).SetOrder(kOrderHull);

  // ShipScript finds the anchor by the path "AnchorPref/Anchor" and removes it by the name
  // "AnchorPref", so these two names and their nesting must match the constants there.
  eng::Object& part = o.scene().CreateObject("AnchorPref", &o);
  part.SetLocalPosition(kAnchorPlace);
  eng::Object& anchor = o.scene().CreateObject("Anchor", &part);
  eng::Body& anchorBody = anchor.AddBody();
  anchorBody.SetType(eng::BodyType::Dynamic);
  anchorBody.SetMass(kAnchorMass);
  // This hinge is all that holds the dynamic anchor to the boat; ShipScript::DropAnchor removes it
  // to let the anchor fall.
  anchor.AddHingeJoint().SetConnectedBody(&o);
  anchor.AddSprite("Anchor", kAnchorSpriteSize).SetOrder(kOrderAnchor);
  anchor.Add<AnchorScript>();

  o.Add<ShipScript>();
}

// Sets only the look of the line. ShapeScript::ConnectBody fills in its two end points.
void BuildTestLine(eng::Object& o) {
  eng::LineRenderer& line = o.AddLine();
  line.SetWidth(0.04f);
  line.SetColor({1.0f, 0.15f, 0.2f, 1.0f});
}

}  // namespace

// This step does nothing but clearing: it has no steered fall and no design test.
void IdleLayoutShapeScript::OnFrame() {
  if (Gcs && Gcs->IsDestoryIndOn()) scene().Destroy(&object());
}

// Returns false for an unknown letter and leaves the object without a behaviour. A new kind in the
// catalogue needs a case here as well.
bool AddShapeKindBehaviour(char kindLetter, eng::Object& o) {
  switch (kindLetter) {
    case 'B': o.Add<ShapeBScript>(); return true;
    case 'E': o.Add<ShapeEScript>(); return true;
    case 'H': o.Add<ShapeHScript>(); return true;
    case 'I': o.Add<ShapeIScript>(); return true;
    case 'J': o.Add<ShapeJScript>(); return true;
    case 'L': o.Add<ShapeLScript>(); return true;
    case 'O': o.Add<ShapeOScript>(); return true;
    case 'Q': o.Add<ShapeQScript>(); return true;
    case 'S': o.Add<ShapeSScript>(); return true;
    case 'T': o.Add<ShapeTScript>(); return true;
    case 'X': o.Add<ShapeXScript>(); return true;
    case 'Z': o.Add<ShapeZScript>(); return true;
    default: return false;
  }
}

void RegisterBlocksShowcase();

void RegisterShapeTemplates() {
  for (std::string_view name : shapes::AllShapeTemplateNames()) {
    const std::optional<shapes::ShapeName> parsed = shapes::ParseShapeName(name);
    if (!parsed) continue;
    const char kind = parsed->kind;
    // The builder runs long after this loop, so it captures the letter by value. The variant is
    // not needed, since MakeLayoutShape reads it from the object's name.
    eng::RegisterTemplate(std::string(name), [kind](eng::Object& o) { AddShapeKindBehaviour(kind, o); });
  }
  eng::RegisterTemplate("ShipPref", BuildShip);
  eng::RegisterTemplate("TestLinePref", BuildTestLine);
  RegisterBlocksShowcase();
}
