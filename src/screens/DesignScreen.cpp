/*
 * Builds the level design screen and runs its editor. The builder sets up the controllers, boats,
 * selection marker and toolbar, then fills the palette; after that the editor's frame step turns
 * pointer and key input into placing, moving, turning and deleting shapes. The shapes on the board
 * are kept in no list: they are found anew by name and component, so the names given to other
 * pieces matter. Reading and writing a scene goes to the DesignScript on the same object, which
 * also holds the scene number. Refresh brings the marker and the number text in line with this
 * state.
 */
#include "screens/DesignScreen.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Ui.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/DesignScript.h"
#include "levels/LevelCatalogue.h"
#include "levels/SceneControllerScript.h"
#include "screens/GameSceneLayout.h"
#include "screens/UiKit.h"
#include "shapes/ShapeLayouts.h"
#include "shapes/ShapeScript.h"
#include "shapes/ShipScript.h"

namespace dl = design_layout;

namespace {

// Names of the design screen's own pieces. None holds "Shape": the export
// writes every object whose name does.
constexpr const char* CONTROLLER_NAME = "DesignController";
constexpr const char* PALETTE_TILE_PREFIX = "Palette";
constexpr const char* PLAYER_ENGINE_NAME = "PlayerEngine";
constexpr const char* ENEMY_ENGINE_NAME = "EnemyEngine";
constexpr const char* ENGINE_TEMPLATE = "ShapeE1Pref";
constexpr const char* SHIP_TEMPLATE = "ShipPref";
constexpr std::string_view SHAPE_MARK = "Shape";

// Look.
constexpr eng::Color TILE_COLOR{1.0f, 0.98f, 0.92f, 0.55f};
constexpr eng::Color BAR_COLOR{0.05f, 0.12f, 0.25f, 0.55f};
constexpr eng::Color DIVIDER_COLOR{1.0f, 1.0f, 1.0f, 0.55f};
constexpr eng::Color MARKER_COLOR{1.0f, 0.84f, 0.25f, 1.0f};
constexpr eng::Color FIELD_COLOR{1.0f, 0.98f, 0.92f, 1.0f};
constexpr eng::Color READ_COLOR{0.25f, 0.5f, 0.85f, 1.0f};
constexpr eng::Color WRITE_COLOR{0.25f, 0.65f, 0.35f, 1.0f};
constexpr eng::Color STEP_COLOR{0.45f, 0.45f, 0.55f, 1.0f};
constexpr eng::Color DELETE_COLOR{0.8f, 0.3f, 0.25f, 1.0f};
constexpr int TILE_ORDER = -50;   // world: behind every block
constexpr int DIVIDER_ORDER = 1;  // world: behind every block
constexpr int MARKER_ORDER = eng::kOrderEffects + 10;
constexpr float BAR_HEIGHT = 1.55f;      // toolbar backing, from the bottom of the view
constexpr float VIEW_HALF_WIDTH = 8.9f;  // of a 16:9 view, world units
constexpr float PALETTE_MARGIN = 0.05f;  // room between a tile's shape and its backing

// Rounds each axis on its own, so a shape's origin lands on a grid point.
eng::Vec2 Snap(eng::Vec2 p) { return {DesignScript::SnapToGrid(p.x), DesignScript::SnapToGrid(p.y)}; }

// Decides what counts as part of the design. Palette samples and boat engines carry a ShapeScript
// too and are kept out only by their new names, so a name with "Shape" in it would make them
// selectable and clearable. Shapes waiting to be destroyed are left out, so a deleted one can't be
// picked again.
bool IsDesignShape(const eng::Object* o) {
  return o->parent() == nullptr && o->activeInHierarchy() && !o->destroyPending() &&
         o->name().find(SHAPE_MARK) != std::string::npos && o->Get<ShapeScript>() != nullptr;
}

// True when the world point lies on one of the shape's blocks.
bool ShapeCovers(const eng::Object& shape, eng::Vec2 world) {
  constexpr float BARE_REACH = 0.3f;  // a shape that has not built its blocks yet
  if (shape.children().empty()) return (world - shape.position()).Length() <= BARE_REACH;
  for (const eng::Object* block : shape.children()) {
    const eng::Sprite* sprite = block->sprite();
    if (sprite == nullptr) continue;
    // Testing in the block's own space keeps the hit exact for turned shapes: the half size is
    // compared along the block's axes, not the world's.
    const eng::Vec2 local = block->InverseTransformPoint(world);
    const eng::Vec2 half = sprite->size() * 0.5f;
    if (std::abs(local.x) <= half.x && std::abs(local.y) <= half.y) return true;
  }
  return false;
}

// The box round a built shape's block pictures, relative to its origin.
struct Bounds {
  // Starts inside out, so the first point added becomes both corners, and empty() holds until
  // then. One point gives a box of size zero that is not empty.
  eng::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  void Add(eng::Vec2 p) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  bool empty() const { return low.x > high.x; }
  eng::Vec2 size() const { return high - low; }
  eng::Vec2 centre() const { return (low + high) * 0.5f; }
};

// Takes all four corners of each picture through the block's transform, since on a turned block
// any of them may be the outermost. Turn and scale are therefore in the result, and only the
// shape's position is taken out. A shape without pictures gives an empty box.
Bounds ShapeBounds(const eng::Object& shape) {
  Bounds b;
  const eng::Vec2 origin = shape.position();
  for (const eng::Object* block : shape.children()) {
    const eng::Sprite* sprite = block->sprite();
    if (sprite == nullptr) continue;
    const eng::Vec2 h = sprite->size() * 0.5f;
    for (eng::Vec2 corner : {eng::Vec2{-h.x, -h.y}, eng::Vec2{h.x, -h.y}, eng::Vec2{h.x, h.y}, eng::Vec2{-h.x, h.y}})
      b.Add(block->TransformPoint(corner) - origin);
  }
  return b;
}

// A flat button with a word on it, under the canvas.
eng::Object& WordButton(eng::Object& canvas, std::string name, std::string word, eng::Vec2 pos, float width,
                        eng::Color color, std::function<void()> onClick) {
  eng::Object& b = ui::Button(canvas, std::move(name), "White", {width, dl::BUTTON_HEIGHT}, pos, std::move(onClick));
  b.image()->SetColor(color);
  ui::Text(b, "Label", std::move(word), dl::TEXT_SIZE, {0.0f, 0.0f}, 3);
  return b;
}

// A boat and its engine as a level puts them, for the designer to build on.
void BuildBoats(eng::Scene& scene) {
  if (eng::HasTemplate(SHIP_TEMPLATE)) {
    if (eng::Object* ship = scene.Instantiate(SHIP_TEMPLATE))
      if (ShipScript* s = ship->Get<ShipScript>()) s->MakePlayerShip();
    if (eng::Object* ship = scene.Instantiate(SHIP_TEMPLATE))
      if (ShipScript* s = ship->Get<ShipScript>()) s->MakeEnemyShip();
  }
  if (!eng::HasTemplate(ENGINE_TEMPLATE)) return;
  // Both engines are first built at the player's place; the enemy's is then moved to its own place
  // and mirrored by the negative x scale.
  for (bool enemy : {false, true}) {
    eng::Object* engine = scene.Instantiate(ENGINE_TEMPLATE);
    if (engine == nullptr) continue;
    if (ShapeScript* s = engine->Get<ShapeScript>()) {
      s->MakeDummyShape();
      s->MakePlayerShape();  // stands at the player's engine place
    }
    // The copy is made from a template with "Shape" in its name. Without the new name the engine
    // would count as a design shape, and ClearShapes would remove it.
    engine->SetName(enemy ? ENEMY_ENGINE_NAME : PLAYER_ENGINE_NAME);
    if (enemy) {
      engine->SetPosition({shapes::kEnemyEngineShapePosition.x, shapes::kEnemyEngineShapePosition.y});
      engine->SetLocalScale({-1.0f, 1.0f});
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Palette

std::vector<std::string_view> DesignEditorScript::PaletteTemplates() {
  // Worked out on the first call and kept, because it builds a whole catalogue of its own just to
  // see which shape families are in use.
  static const std::vector<std::string_view> names = [] {
    // The families that the level catalogue builds its scenes from.
    LevelCatalogue catalogue;
    catalogue.MakeAllScene();
    // The first pass walks each list up to its first empty entry, the second covers the enemy list
    // past its gaps. The set drops repeats.
    std::set<char> families;
    for (int sc = 0; sc <= catalogue.GetLastSceneNumber(); ++sc)
      for (int type = 0; type < BLOCK_TYPE_COUNT; ++type)
        for (int i = 0; const ShapeInfoClass* sic = catalogue.GetShapeInfo(sc, type, i); ++i)
          if (auto parsed = shapes::ParseShapeName(sic->shape)) families.insert(parsed->kind);
    // The enemy list may hold gaps; look over its whole capacity too.
    for (int sc = 0; sc <= catalogue.GetLastSceneNumber(); ++sc)
      for (int i = 0; i < LevelCatalogue::MAX_ENEMY; ++i)
        if (const ShapeInfoClass* sic = catalogue.GetShapeInfo(sc, BlockType::ENEMY, i))
          if (auto parsed = shapes::ParseShapeName(sic->shape)) families.insert(parsed->kind);
    // The order is that of AllShapeTemplateNames, and a family used once brings in all its
    // variants: one T2 in a scene also offers the other T shapes.
    std::vector<std::string_view> out;
    for (std::string_view name : shapes::AllShapeTemplateNames())
      if (auto parsed = shapes::ParseShapeName(name); parsed && families.count(parsed->kind)) out.push_back(name);
    return out;
  }();
  return names;
}

void DesignEditorScript::BuildPalette(eng::Object& canvas) {
  eng::Scene& sc = scene();
  const std::vector<std::string_view> names = PaletteTemplates();
  // Rounds up so that the last names still get a column: 20 names in 3 rows would need (20 + 2) /
  // 3 = 7 columns. With no names this is 0, but the loop that divides by it doesn't run then.
  const int columns = (static_cast<int>(names.size()) + dl::PALETTE_ROWS - 1) / dl::PALETTE_ROWS;
  // Centres the palette on x = 0. With 7 columns the left edge is 3.5 cells left of the middle,
  // and the cell centres run from -3 to +3 cell widths.
  const float left = -0.5f * static_cast<float>(columns) * dl::PALETTE_CELL.x;
  const eng::Vec2 tileSize = dl::PALETTE_CELL - eng::Vec2{2.0f, 2.0f} * dl::PALETTE_TILE_INSET;
  // What is left of a tile for its sample: a margin on every side and, in height, the strip for
  // the label.
  const eng::Vec2 room = tileSize - eng::Vec2{2.0f * PALETTE_MARGIN, 2.0f * PALETTE_MARGIN + dl::PALETTE_LABEL_HEIGHT};

  for (std::size_t i = 0; i < names.size(); ++i) {
    const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
    const eng::Vec2 centre{left + (static_cast<float>(column) + 0.5f) * dl::PALETTE_CELL.x,
                           dl::PALETTE_TOP - (static_cast<float>(row) + 0.5f) * dl::PALETTE_CELL.y};
    const std::string name(names[i]);
    const std::string tag = name.substr(5, 2);  // family letter and variant: "T2"

    eng::Object& tile = sc.CreateObject(PALETTE_TILE_PREFIX + std::string("Tile") + tag);
    tile.SetPosition(centre);
    tile.AddSprite("White", tileSize).SetColor(TILE_COLOR);
    tile.sprite()->SetOrder(TILE_ORDER);
    ui::Text(canvas, "PaletteLabel" + tag, tag, dl::PALETTE_LABEL_HEIGHT,
             {centre.x, centre.y - 0.5f * tileSize.y + PALETTE_MARGIN * 0.5f + 0.5f * dl::PALETTE_LABEL_HEIGHT});
    // Keeps the full template name, not the tag, because a press on this cell instantiates it.
    cells.push_back({name, centre});

    eng::Object* shape = sc.Instantiate(name);
    if (shape == nullptr) continue;
    if (ShapeScript* s = shape->Get<ShapeScript>()) {
      // The blocks must be built here and now, since the box measured below is taken from them.
      s->MakeDummyShape();
      s->MakePlayerShape();
    }
    // Takes "Shape" out of the name, so the sample can't be selected, dragged or cleared like a
    // placed shape.
    shape->SetName(PALETTE_TILE_PREFIX + tag);
    const Bounds b = ShapeBounds(*shape);
    if (b.empty()) continue;
    const eng::Vec2 size = b.size();
    // The tightest of the three limits wins. A shape of 2 x 1 in a room of 1 x 0.6 allows 0.5 and
    // 0.6, so it gets 0.5 unless PALETTE_MAX_SCALE is smaller. The floor of 0.01 keeps a flat box
    // from dividing by zero.
    const float scale =
        std::min({dl::PALETTE_MAX_SCALE, room.x / std::max(size.x, 0.01f), room.y / std::max(size.y, 0.01f)});
    shape->SetLocalScale({scale, scale});
    // The label takes the bottom strip, so the middle of the remaining room lies half a label
    // height above the tile's centre.
    const eng::Vec2 roomCentre = centre + eng::Vec2{0.0f, 0.5f * dl::PALETTE_LABEL_HEIGHT};
    // A shape's origin need not be the middle of its blocks. With a box centre 0.25 right of the
    // origin and scale 0.5, the origin goes 0.125 left of the room's centre.
    shape->SetPosition(roomCentre - b.centre() * scale);
  }
}

// Tests whole cells, not the smaller tiles, so a press in the gap between two tiles still picks
// one. On a shared edge the earlier cell wins. The empty string means no cell was hit.
std::string DesignEditorScript::PaletteTemplateAt(eng::Vec2 world) const {
  for (const PaletteCell& cell : cells) {
    const eng::Vec2 d = world - cell.centre;
    if (std::abs(d.x) <= 0.5f * dl::PALETTE_CELL.x && std::abs(d.y) <= 0.5f * dl::PALETTE_CELL.y)
      return cell.templateName;
  }
  return "";
}

// Covers the full band from the palette's lowest row upwards at any x, so it is also true beside
// the cells, where PaletteTemplateAt finds nothing.
bool DesignEditorScript::InPalette(eng::Vec2 world) const {
  const float bottom = dl::PALETTE_TOP - static_cast<float>(dl::PALETTE_ROWS) * dl::PALETTE_CELL.y;
  return !cells.empty() && world.y >= bottom;
}

// ---------------------------------------------------------------------------
// Shapes

eng::Object* DesignEditorScript::PlaceShape(std::string_view templateName, eng::Vec2 at) {
  eng::Object* shape = scene().Instantiate(templateName);
  if (shape == nullptr) return nullptr;
  // DESIGN_TEST is set before the caller gets the shape, so each shape placed by hand carries it.
  if (ShapeScript* s = shape->Get<ShapeScript>()) s->DESIGN_TEST = true;
  shape->SetPosition(at);
  return shape;
}

std::vector<eng::Object*> DesignEditorScript::Shapes() const {
  std::vector<eng::Object*> out;
  for (eng::Object* o : scene().AllObjects())
    if (IsDesignShape(o)) out.push_back(o);
  return out;
}

eng::Object* DesignEditorScript::ShapeAt(eng::Vec2 world) const {
  const std::vector<eng::Object*> shapes = Shapes();
  for (auto it = shapes.rbegin(); it != shapes.rend(); ++it)  // the newest is drawn on top
    if (ShapeCovers(**it, world)) return *it;
  return nullptr;
}

// Null clears the selection. The refresh moves or hides the marker at once instead of on the next
// frame.
void DesignEditorScript::Select(eng::Object* shape) {
  selectedShape = shape ? shape->ref() : eng::Ref<eng::Object>();
  Refresh();
}

// Positive degrees turn left. The turned shape also becomes the selected one, which matters when a
// key acted on an unselected shape under the pointer.
void DesignEditorScript::TurnShape(eng::Object* shape, float degrees) {
  if (shape == nullptr) return;
  shape->SetLocalRotation(DesignScript::WrittenAngle(shape->localRotation() + degrees));
  Select(shape);
}

void DesignEditorScript::DeleteShape(eng::Object* shape) {
  if (shape == nullptr) return;
  // Lets go of the shape first, so a drag still under way stops moving it.
  if (draggedShape.get() == shape) draggedShape = {};
  scene().Destroy(shape);
  if (selectedShape.get() == shape) Select(nullptr);
}

void DesignEditorScript::TurnSelected(float degrees) { TurnShape(selected(), degrees); }
void DesignEditorScript::DeleteSelected() { DeleteShape(selected()); }

void DesignEditorScript::ClearShapes() {
  // Shapes() hands back a list of its own, so destroying while looping over it doesn't disturb the
  // walk.
  for (eng::Object* shape : Shapes()) scene().Destroy(shape);
  draggedShape = {};
  Select(nullptr);
}

void DesignEditorScript::ReadScene() {
  // Clears first, so the scene read in doesn't pile up on the shapes already there.
  ClearShapes();
  if (design) design->OnClickRead();
}

void DesignEditorScript::WriteScene() {
  if (design) design->OnClickWrite();
  Refresh();  // the write moves shapes onto the grid
}

// ---------------------------------------------------------------------------
// Scene number

int DesignEditorScript::sceneNumber() const { return design ? design->readSceneNuber : 0; }

void DesignEditorScript::SetSceneNumber(int n) {
  // Stepping below 0 or past the last scene stays at the end; it doesn't wrap round.
  if (design) design->readSceneNuber = std::clamp(n, 0, LevelCatalogue::LAST_SCENE_NUMBER);
  Refresh();
}

// Joins digits typed in quick succession: 1 and then 2 gives 12. After a pause, or when the joined
// number would pass the last scene, the new digit stands alone. The wait is counted from the
// latest digit, and the joining starts from the number shown, even if a button has changed it in
// between.
void DesignEditorScript::TypeDigit(int digit) {
  const float now = scene().timeSinceLoad();
  const int joined = sceneNumber() * 10 + digit;
  if (now - lastDigitTime <= dl::DIGIT_JOIN_SECONDS && joined <= LevelCatalogue::LAST_SCENE_NUMBER)
    SetSceneNumber(joined);
  else
    SetSceneNumber(digit);
  lastDigitTime = now;
}

// ---------------------------------------------------------------------------
// Pointer and keys

DesignEditorScript::Pointer DesignEditorScript::ReadPointer() const {
  const eng::Input& in = eng::E().input();
  const eng::Camera& camera = scene().camera();
  Pointer p;
  // While a finger is down the mouse is ignored, and only the first touch counts.
  if (in.touchCount() > 0) {
    const eng::Touch t = in.GetTouch(0);
    p.world = camera.ScreenToWorld(t.position);
    p.down = t.phase == eng::TouchPhase::Began;
    p.up = t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled;
    // A touch counts as held from its first frame on; in its last frame only the release is
    // reported.
    p.held = !p.up;
    return p;
  }
  p.world = camera.ScreenToWorld(in.mousePosition());
  p.down = in.GetMouseButtonDown(0);
  p.held = in.GetMouseButton(0);
  p.up = in.GetMouseButtonUp(0);
  return p;
}

// A press on a palette cell makes a new shape, one on a placed shape takes hold of it, and one on
// an empty spot clears the selection. The old drag is dropped first, so a press that hits nothing
// can't go on moving an earlier shape.
void DesignEditorScript::BeginDrag(eng::Vec2 world) {
  draggedShape = {};
  const std::string fromPalette = PaletteTemplateAt(world);
  if (!fromPalette.empty()) {
    if (eng::Object* shape = PlaceShape(fromPalette, Snap(world))) {
      draggedShape = shape->ref();
      // A new shape hangs by its origin, with no offset to the pointer.
      dragOffset = {};
      Select(shape);
    }
    return;
  }
  // A press in the palette band beside the cells ends here and leaves the selection as it was.
  if (InPalette(world)) return;
  eng::Object* shape = ShapeAt(world);
  Select(shape);
  if (shape == nullptr) return;
  draggedShape = shape->ref();
  // Remembers where the shape was gripped, so it doesn't jump its origin to the pointer.
  dragOffset = shape->position() - world;
}

void DesignEditorScript::Drag(eng::Vec2 world) {
  // Snaps the sum and not the pointer alone, so the origin lands on the grid wherever the shape
  // was gripped.
  if (eng::Object* shape = draggedShape.get()) shape->SetPosition(Snap(world + dragOffset));
}

void DesignEditorScript::EndDrag(eng::Vec2 world) {
  eng::Object* shape = draggedShape.get();
  draggedShape = {};
  // The pointer decides, not the shape's origin. A plain click on a palette cell therefore leaves
  // nothing behind: the press makes a shape and the release removes it.
  if (shape != nullptr && InPalette(world)) DeleteShape(shape);  // dropped back on the palette
}

void DesignEditorScript::HandleKeys(eng::Vec2 pointer) {
  const eng::Input& in = eng::E().input();
  // The shape under the pointer goes before the selected one. With neither, the result is null,
  // which turning and deleting accept.
  const auto target = [&] {
    eng::Object* under = ShapeAt(pointer);
    return under ? under : selected();
  };
  if (in.GetKeyDown(eng::Key::Q) || in.GetKeyDown(eng::Key::R)) TurnShape(target(), TURN_STEP);
  if (in.GetKeyDown(eng::Key::E)) TurnShape(target(), -TURN_STEP);
  if (in.GetKeyDown(eng::Key::Delete) || in.GetKeyDown(eng::Key::Backspace)) DeleteShape(target());
  if (in.GetKeyDown(eng::Key::Plus)) ChangeSceneNumber(1);
  if (in.GetKeyDown(eng::Key::Minus)) ChangeSceneNumber(-1);
  // Each key stands at the index of its digit, which the loop passes on as the value.
  constexpr eng::Key DIGITS[] = {eng::Key::Num0, eng::Key::Num1, eng::Key::Num2, eng::Key::Num3, eng::Key::Num4,
                                 eng::Key::Num5, eng::Key::Num6, eng::Key::Num7, eng::Key::Num8, eng::Key::Num9};
  for (int d = 0; d < 10; ++d)
    if (in.GetKeyDown(DIGITS[d])) TypeDigit(d);
}

void DesignEditorScript::OnFirstFrame() {
  // The screen builder sets this already; the lookup serves an editor added beside a DesignScript
  // without it.
  if (design == nullptr) design = object().Get<DesignScript>();
  Refresh();
}

void DesignEditorScript::OnFrame() {
  const Pointer p = ReadPointer();
  // A press on a button is the button's (the input leaves it out).
  if (p.down) BeginDrag(p.world);
  // Also runs in the frame of the release, before EndDrag lets go, so the shape ends where the
  // pointer was let up.
  if (p.held || p.up) Drag(p.world);
  if (p.up) EndDrag(p.world);
  HandleKeys(p.world);
  // Needed each frame, because a drag moves the shape and its box can change once its blocks are
  // built.
  Refresh();
}

void DesignEditorScript::Refresh() {
  if (numberText) numberText->SetText(std::to_string(sceneNumber()));
  eng::Object* m = marker.get();
  if (m == nullptr) return;
  eng::Object* shape = selected();
  // Hides the marker also for a shape that is selected but already waiting to be destroyed.
  m->SetActive(shape != nullptr && !shape->destroyPending());
  if (shape == nullptr) return;
  const eng::Vec2 origin = shape->position();
  m->SetPosition(origin);
  // A frame round the shape's blocks; a bare ring until they are built.
  Bounds b = ShapeBounds(*shape);
  // Adds the origin itself, so an unbuilt shape gets a small frame 0.12 wide once the padding is
  // on.
  if (b.empty()) b.Add({});
  constexpr float PAD = 0.06f;
  const eng::Vec2 lo = origin + b.low - eng::Vec2{PAD, PAD}, hi = origin + b.high + eng::Vec2{PAD, PAD};
  // Runs round the box from the lower left. Edge i joins corner i to the next, and the remainder
  // by 4 leads the last edge back to the start. The points are world positions, although the edges
  // are children of the marker.
  const eng::Vec2 corners[] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  for (std::size_t i = 0; i < m->children().size() && i < 4; ++i)
    if (eng::LineRenderer* edge = m->children()[i]->line()) {
      edge->SetPoint(0, corners[i]);
      edge->SetPoint(1, corners[(i + 1) % 4]);
    }
}

// ---------------------------------------------------------------------------
// The screen

void BuildDesignScene(eng::Scene& scene) {
  BuildBackdrop(scene);

  // The controllers the shapes, blocks and the layout viewer look for. The
  // game controller is switched off, so nothing here plays: every shape is
  // a dummy that only shows.
  eng::Object& controller = scene.CreateObject(GAME_CONTROLLER);
  controller.Add<GameControllerScript>().SetEnabled(false);
  controller.Add<SceneControllerScript>();

  BuildBoats(scene);

  eng::Object& divider = scene.CreateObject("HalfLine");
  eng::LineRenderer& line = divider.AddLine();
  line.SetPoint(0, {0.0f, dl::DIVIDER_BOTTOM});
  line.SetPoint(1, {0.0f, dl::DIVIDER_TOP});
  line.SetWidth(0.03f);
  line.SetColor(DIVIDER_COLOR);
  line.SetOrder(DIVIDER_ORDER);

  eng::Object& tool = scene.CreateObject(CONTROLLER_NAME);
  DesignScript& design = tool.Add<DesignScript>();
  // The scene option from the start of the program chooses the first number; without one it is 0,
  // and a value out of range is clamped.
  design.readSceneNuber = std::clamp(eng::E().options().scene.value_or(0), 0, LevelCatalogue::LAST_SCENE_NUMBER);
  DesignEditorScript& editor = tool.Add<DesignEditorScript>();
  editor.design = &design;

  eng::Object& marker = scene.CreateObject("SelectionMarker");
  marker.AddSprite("ParticleRing", {dl::MARKER_SIZE, dl::MARKER_SIZE}).SetColor(MARKER_COLOR);
  marker.sprite()->SetOrder(MARKER_ORDER);
  // Refresh finds these edges as the marker's children by index, so there must be four, and other
  // children must not come before them.
  for (int i = 0; i < 4; ++i) {
    eng::LineRenderer& edge = scene.CreateObject("SelectionEdge", &marker).AddLine();
    edge.SetWidth(0.04f);
    edge.SetColor(MARKER_COLOR);
    edge.SetOrder(MARKER_ORDER);
  }
  marker.SetActive(false);
  editor.marker = marker.ref();

  eng::Object& canvas = scene.CreateObject("Canvas");
  canvas.AddCanvas();
  // Reaches from the bottom of the view at -5 up to -3.45: the centre is -5 + 0.775, and the width
  // is 18.
  ui::Image(canvas, "ToolBar", "White", {2.0f * VIEW_HALF_WIDTH + 0.2f, BAR_HEIGHT}, {0.0f, -5.0f + 0.5f * BAR_HEIGHT},
            -1, BAR_COLOR);
  ui::Text(canvas, "PlayerSide", "player  x <= 0", dl::SMALL_TEXT_SIZE, {-0.95f, dl::DIVIDER_TOP - 0.1f});
  ui::Text(canvas, "EnemySide", "x > 0  enemy", dl::SMALL_TEXT_SIZE, {0.9f, dl::DIVIDER_TOP - 0.1f});

  const float y = dl::TOOLBAR_Y;
  ui::Text(canvas, "SceneLabel", "Scene", dl::TEXT_SIZE, {-8.05f, y});
  // The button actions keep a reference to the editor, so the controller object must live as long
  // as the buttons.
  WordButton(canvas, "SceneMinusButton", "-", {-7.05f, y}, 0.62f, STEP_COLOR,
             [&editor] { editor.ChangeSceneNumber(-1); });
  eng::Object& field = ui::Image(canvas, "SceneField", "White", {0.9f, dl::BUTTON_HEIGHT}, {-6.2f, y}, 0, FIELD_COLOR);
  eng::Object& number = ui::Text(field, "SceneNumber", "0", dl::TEXT_SIZE, {0.0f, 0.0f}, 1, ui::kInk, false);
  // Refresh writes the scene number here, replacing the "0" it is made with.
  editor.numberText = number.text();
  WordButton(canvas, "ScenePlusButton", "+", {-5.35f, y}, 0.62f, STEP_COLOR,
             [&editor] { editor.ChangeSceneNumber(1); });
  WordButton(canvas, "ReadButton", "Read", {-4.05f, y}, 1.5f, READ_COLOR, [&editor] { editor.ReadScene(); });
  WordButton(canvas, "WriteButton", "Write", {-2.35f, y}, 1.5f, WRITE_COLOR, [&editor] { editor.WriteScene(); });
  ui::Button(canvas, "TurnLeftButton", "ButtonTurnLeft", {0.75f, 0.75f}, {-0.75f, y},
             [&editor] { editor.TurnSelected(DesignEditorScript::TURN_STEP); });
  ui::Button(canvas, "TurnRightButton", "ButtonTurnRight", {0.75f, 0.75f}, {0.15f, y},
             [&editor] { editor.TurnSelected(-DesignEditorScript::TURN_STEP); });
  WordButton(canvas, "DeleteButton", "Delete", {1.45f, y}, 1.5f, DELETE_COLOR, [&editor] { editor.DeleteSelected(); });
  WordButton(canvas, "ClearButton", "Clear", {3.1f, y}, 1.3f, STEP_COLOR, [&editor] { editor.ClearShapes(); });

  eng::Object& help = ui::Text(canvas, "HelpText",
                               "drag from the palette, drop back to remove\nQ/R turn left, E turn right, Del delete\n"
                               "+/- or digits: scene to read",
                               dl::SMALL_TEXT_SIZE, {4.05f, y});
  help.text()->SetAlign(eng::TextAlign::Left);

  ui::Text(canvas, "MessageText", "", dl::SMALL_TEXT_SIZE + 0.04f, {0.0f, dl::MESSAGE_Y});

  editor.BuildPalette(canvas);
  // Shows the chosen scene number before the first frame has run.
  editor.Refresh();
}

// Only hands over the builder under the screen's name; nothing is built by this call itself.
void RegisterDesignScreen() { eng::RegisterScreen("DesignScene", BuildDesignScene); }
