// The level catalogue.
//
// The scenes below are data, written as catalogue statements in the form the
// layout export tool writes (LevelCatalogueStatements.h), so that a layout
// exported from the design screen pastes straight in:
//
//   player shape, any of the three player lists:
//     sic = ShapeInfoClass("<template>", Vector3(<start x>f, 3.5f, 0),Vector3(<answer x>f, <answer y>f,0),<answer angle>f);
//     allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;      (ADD, HELP for the offer lists)
//   enemy shape:
//     sic = ShapeInfoClass("<template>", Vector3(<x>f,<y>f,0),<angle>f);
//     allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
//
// Each scene is one block: "sc = <scene>;", then "{", the player's lists (the
// first opened by "int bn = 0;" and declaring `sic` with "ShapeInfoClass "
// in front of its first statement, the others opened by "bn = 0;"), the enemy
// list opened by "bn = 0;", and "}". Lists follow each other in the order
// ORIGINAL, ADD, HELP, ENEMY, and each list's statements in slot order.
//
// Numbers: the shortest decimal text of the float (up to 7 significant
// digits) followed by 'f', with ".0" added to a whole number ("-2.0f",
// "180.0f", "0.25f", "84.99999f"). Start x is -5.25 for the O and X families
// and -5.0 for the others. Positions are world units (x right, y up), angles
// degrees counter-clockwise about z; every coordinate is a multiple of 0.25.
//
// Answer positions (where each player shape stands in the level's solution)
// are laid out on the player's boat: its deck carries the lowest row of
// blocks at y = -2 from x = -8 to x = -1, and the engine block takes the
// three cells x = -6.5 to -5.5 of the two lowest rows. Each list, dropped
// straight down at its answer x and angle in serving order (own shapes, then
// the add shapes, then the help shapes), lands every shape at its answer y.
// O and X shapes stand on the quarter positions (x mod 0.5 = ±0.25), all
// others on the half positions. The solutions keep every block within
// x = -8 .. -1.5, clear of the deck's ends (it spans -8.75 .. -1.25), and
// low: shapes lie flat, rest on the deck or on blocks under every column,
// and cover the engine (scene 14 leaves its top to the help shapes), so that
// they stay on board when the boats start to rock at the start of the battle.
// Weapon blocks keep facing the enemy.
#include "levels/LevelCatalogue.h"

// The scenes are written in the design screen's export form, a statement a
// line, so that an export can be pasted in as it is: not laid out by clang-format.
// clang-format off

namespace {

// The order here becomes the index: MakeAllScene appends one list for each entry, so ORIGINAL has
// to come first to land at 0 and ENEMY last to land at 3, the values that FillScenes casts to. If
// BLOCK_TYPE_COUNT grew without a new entry here, the spare element would be zero, which is
// ORIGINAL again, and the new list would be made with the wrong capacity.
constexpr BlockType ALL_BLOCK_TYPES[BLOCK_TYPE_COUNT] = {BlockType::ORIGINAL, BlockType::ADD,
                                                         BlockType::HELP, BlockType::ENEMY};

}  // namespace

// Construction makes only the row of scenes, each still without lists. Until MakeAllScene has run,
// GetShapeInfo therefore gives nullptr, CountShapes 0 and SetShapeInfo false for any scene,
// because the type is compared with a list count of 0.
LevelCatalogue::LevelCatalogue() : allScene(MAX_SCENE) {}

// The number of slots a list of this type is made with, the same in each scene. It has to cover
// the longest list that FillScenes writes: 15 own shapes and 12 help shapes in scene 25, 7 add
// shapes in scene 6 and 12 enemy shapes in scene 5. CountShapes walks the same number of slots, so
// making and counting stay in step.
int LevelCatalogue::GetListCapacity(BlockType type) {
  switch (type) {
    case BlockType::ORIGINAL: return MAX_BLOCK;
    case BlockType::ADD: return MAX_ADD;
    case BlockType::HELP: return MAX_HELP;
    case BlockType::ENEMY: return MAX_ENEMY;
  }
  // Reached only by a value cast from outside the enumeration; 0 makes CountShapes answer 0 for it
  // without a single lookup.
  return 0;
}

// Builds the catalogue from nothing in three steps: a row for each scene, four lists of empty
// slots in each row, then the scene data. FillScenes indexes straight into scene and type, so the
// lists must exist before it runs. Pointers that GetShapeInfo gave out earlier dangle after a
// rebuild.
void LevelCatalogue::MakeAllScene() {
  // Throws the old rows away as well. Without that, a second call would append four more lists
  // behind the first four, and entries put in by SetShapeInfo would survive in slots the scene
  // data does not write.
  allScene.assign(MAX_SCENE, {});
  for (auto& scene : allScene) {
    scene.reserve(BLOCK_TYPE_COUNT);
    for (BlockType type : ALL_BLOCK_TYPES) scene.emplace_back(GetListCapacity(type));
  }
  FillScenes();
  // Taken from a constant, not counted from the data, so a new scene block in FillScenes does not
  // move it. A block for scene 26 also needs a MAX_SCENE of at least 27, since the index has to
  // stay below the number of rows.
  lastSceneNumber = LAST_SCENE_NUMBER;
}

// The lookup that the rest of the class builds on. A scene or type out of range, a slot the list
// does not find and an empty slot all give nullptr, so a caller can't tell them apart. The result
// points into the catalogue itself: it holds until MakeAllScene runs again or SetShapeInfo clears
// that slot.
const ShapeInfoClass* LevelCatalogue::GetShapeInfo(int scene, int type, int index) const {
  // Compared while still signed: a scene of -1 cast to std::size_t first would become a huge
  // index.
  if (scene < 0 || scene >= static_cast<int>(allScene.size())) return nullptr;
  const auto& lists = allScene[static_cast<std::size_t>(scene)];
  // Measured against the lists the row really has, not against BLOCK_TYPE_COUNT, so a catalogue
  // that has not been built yet stops here instead of being indexed.
  if (type < 0 || type >= static_cast<int>(lists.size())) return nullptr;
  const std::optional<ShapeInfoClass>* slot = lists[static_cast<std::size_t>(type)].Find(index);
  // Two things can be absent: the slot, and the shape in it. The first star follows the pointer to
  // the optional, the second opens the optional, and the address of what is inside is returned, so
  // no shape is copied.
  return slot != nullptr && slot->has_value() ? &**slot : nullptr;
}

// For callers that hold the enumeration. It only casts, which keeps the range checks in one place.
const ShapeInfoClass* LevelCatalogue::GetShapeInfo(int scene, BlockType type, int index) const {
  return GetShapeInfo(scene, static_cast<int>(type), index);
}

// Replaces one slot, or empties it when given std::nullopt. True means the entry is in the
// catalogue; false means that nothing was changed. The lists must have been made by MakeAllScene
// before, and a later MakeAllScene brings the built-in data back over the change.
bool LevelCatalogue::SetShapeInfo(int scene, BlockType type, int index, std::optional<ShapeInfoClass> entry) {
  const int t = static_cast<int>(type);
  if (scene < 0 || scene >= static_cast<int>(allScene.size())) return false;
  auto& lists = allScene[static_cast<std::size_t>(scene)];
  if (t < 0 || t >= static_cast<int>(lists.size())) return false;
  SlotList& list = lists[static_cast<std::size_t>(t)];
  // The capacity is one past the last slot: in a list of 7, index 6 is accepted and 7 is refused.
  // The test is needed before the next line, which indexes without asking.
  if (index < 0 || index >= list.Capacity()) return false;
  // The entry was passed by value and belongs to this call, so it can be moved into the slot
  // instead of being copied once more.
  list[index] = std::move(entry);
  return true;
}

// Counts the filled slots, not the highest index in use: with slots 0, 1 and 3 filled the answer
// is 3. It equals the length of a list only while the list has no gaps, which is how FillScenes
// leaves them. DesignScript reports it after a read; for scene 0 it says 4 player and 3 enemy
// shapes.
int LevelCatalogue::CountShapes(int scene, BlockType type) const {
  int count = 0;
  // A bad scene number needs no check of its own: GetShapeInfo gives nullptr for each slot and the
  // count stays 0.
  for (int i = 0; i < GetListCapacity(type); ++i) {
    if (GetShapeInfo(scene, type, i) != nullptr) ++count;
  }
  return count;
}

// ---------------------------------------------------------------------------
// The scenes.
// ---------------------------------------------------------------------------

void LevelCatalogue::FillScenes() {
  // One variable for the whole function, set anew in front of each block, while bn and sic are
  // declared inside the braces and so belong to a single scene. A pasted block that kept another
  // scene's number would overwrite that scene slot by slot and leave the tail of a longer old list
  // standing.
  int sc = 0;

  // Scene 0 (level 1)
  sc = 0;
  {
    // bn is the next free slot, and bn++ stores at the old value before stepping on: the four own
    // shapes go to slots 0 to 3 and leave bn at 4. Slot order is serving order, so moving a
    // statement changes which shape the player is handed first.
    int bn = 0;
    // One entry read through: the template, a start at (-5.0, 3.5), an answer at (-4.0, -2.0) and
    // an answer turn of 180 degrees. The shape has to end 1.0 to the right of its start and 5.5
    // below it.
    ShapeInfoClass sic = ShapeInfoClass("ShapeT2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -2.0f,0),180.0f);
    // The slot receives a copy, so the next line can reuse sic for another shape without touching
    // slot 0.
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // The type in the statement picks the list and bn only the slot, so the counter has to return
    // to 0 for each new list. This scene goes straight from ORIGINAL to ENEMY: its ADD and HELP
    // lists keep empty slots, and CountShapes gives 0 for both.
    bn = 0;
    // Enemy entries use the shorter form of ShapeInfoClass, with one position and a turn: there is
    // no start point and no separate answer. Its x of 5.5 is above 0, the side the layout export
    // takes for the enemy.
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(5.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(6.0f,-0.5f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    // The lowest of the three, at y = -1.5, yet stored last, so this list is not in the
    // lower-first order that the export writes. Exporting the same layout again would move this
    // shape to slot 0.
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(7.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 1 (level 2)
  sc = 1;
  {
    // Five own shapes in slots 0 to 4, again without ADD and HELP lists. Their heights, -2.0,
    // three times -1.5 and then -1.0, never fall from one slot to the next, so an export would
    // keep the first and the last in place and could only rearrange the three that tie.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeT2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // The start differs from the shapes above because the answer lies on a quarter position: from
    // -5.25 to -5.75 is one half unit. From -5.0 it would be 0.75, which is not a whole number of
    // half units.
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-5.75f, -1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // Without this reset the first enemy shape would go to slot 5 and slots 0 to 4 of the ENEMY
    // list would stay empty. The count would still be 3, so CountShapes would not show the slip.
    bn = 0;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(3.25f,-2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(4.25f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(5.0f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 2 (level 3)
  sc = 2;
  {
    // The first scene with all four lists: 6 own, 1 add, 1 help and 6 enemy shapes. The own shapes
    // are not in order of height, as slot 1 answers at -1.5 and slot 2 at -2.0. An export sorts
    // lower first and so would write another serving order; after pasting one in, the intended
    // order has to be restored by hand.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT6Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -1.5f,0),270.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // If bn ran on from the own shapes, this one add shape would be stored in slot 6. CountShapes
    // would still give 1, but GetShapeInfo would find nothing at index 0, where a walk through the
    // list begins.
    bn = 0;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.0f, -1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The help shape answers at -0.5, higher than the seven own and add shapes, none of which goes
    // above -1.0. That height counts on those shapes being on the boat already, so a change to an
    // earlier list can make this answer wrong as well.
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Six enemy shapes with heights -1.5, -1.5, -1.0, -0.5, 0.0 and 0.0. Slots 0 and 1 tie, and so
    // do slots 4 and 5; the export's stable sort leaves such pairs in the order it found them, so
    // a fresh export may swap them without any change in the layout.
    bn = 0;
    sic = ShapeInfoClass("ShapeT6Pref", Vector3(3.5f,-1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(4.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(4.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(6.0f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(4.5f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(5.5f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 3 (level 4)
  sc = 3;
  {
    // Lists of 6, 2, 2 and 5 shapes. Slots 2 and 4 both use ShapeI1Pref, once unturned at (-4.0,
    // -2.0) and once turned 180 degrees at (-6.5, -1.0). Each entry carries its own answer, so a
    // template may be repeated as often as a layout needs it.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.5f, -1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // Both offers are the same template with the same start, told apart only by their slot and
    // their answer: (-2.25, -0.5) first, then (-5.75, 0.0). Anything that has to name one of them
    // needs the slot, not the template.
    bn = 0;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.25f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-5.75f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The first help shape answers at x = -8.0, the leftmost answer in the whole catalogue, turned
    // 90 degrees; the second uses the same template unturned at (-4.5, 0.0). A position is
    // therefore of no use without its turn.
    bn = 0;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-8.0f, -1.0f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Four of the five enemy shapes are ShapeX3Pref. The last two share x = 5.75 at heights -0.5
    // and 0.5, exactly 1.0 apart, and the lower one comes first, as the export sorts them.
    bn = 0;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(3.25f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(4.25f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT5Pref", Vector3(5.0f,-1.0f,0),270.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(5.75f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(5.75f,0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 4 (level 5)
  sc = 4;
  {
    // Lists of 7, 3, 4 and 6 shapes. The own shapes do not climb row by row: after slot 1 at -1.5
    // comes slot 2 at -2.0, and after slot 3 at -1.0 comes slot 4 at -1.5. Sorting them by height
    // would change the serving order even though each answer stayed the same.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.75f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.25f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -1.5f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // The offers answer at 0.0, -1.0 and 0.5, so the second one lies below the first. The list is
    // in offer order, and an offer the player skips leaves its place on the boat empty for those
    // that follow.
    bn = 0;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, 0.5f,0),90.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // Slots 2 and 3 are one template at one height, 1.0, with x at -2.5 and -3.5 and turns of 90
    // and 270 degrees. They stand half a turn apart, so exchanging only their x values would not
    // exchange the two shapes.
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, 1.0f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, 1.0f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // The three shapes at y = -1.5 stand at x = 4.5, 2.5 and 3.5. The export compares heights and
    // nothing else, so neighbours in an enemy list need not be neighbours on the boat.
    bn = 0;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(4.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(2.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(3.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(4.0f,-1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeL2Pref", Vector3(5.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeL2Pref", Vector3(6.0f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 5 (level 6)
  sc = 5;
  {
    // Lists of 8, 3, 4 and 12 shapes. Through slot 6 the own heights never fall, going from -2.0
    // to 0.0; then slot 7 drops back to -1.5 at x = -5.0. An export would place that shape among
    // the other two at -1.5, somewhere in slots 1 to 3, and the player would get it far earlier.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeL2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.0f, -1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -1.5f,0),270.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // Two of the three offers use ShapeL1Pref, the second one 0.5 to the left of the first and 0.5
    // higher: (-4.0, -0.5), then (-4.5, 0.0). The third goes down to -1.0 near the right end of
    // the boat.
    bn = 0;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -1.0f,0),270.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The last two help shapes agree in template, height 0.5 and turn 270; just their x differs,
    // -6.5 against -2.5. The first help shape lies lower than either, at -1.0, and closer to the
    // left end.
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.75f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.5f, 0.5f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, 0.5f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Twelve enemy shapes, the longest ENEMY list in the catalogue, in slots 0 to 11. MAX_ENEMY
    // can't go below 12 while this scene stands, as nothing in this function checks bn against the
    // capacity.
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(2.25f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(7.75f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(3.5f,-2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(4.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT5Pref", Vector3(3.0f,-1.0f,0),270.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(4.75f,-1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH2Pref", Vector3(7.5f,-1.0f,0),270.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(5.75f,-1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(3.75f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(6.5f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(4.0f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    // The highest enemy shape of the scene and the third ShapeI1Pref in a row. It is turned 180
    // degrees at (4.5, 0.5), while the one in the slot before stands unturned at (4.0, 0.0).
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(4.5f,0.5f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 6 (level 7)
  sc = 6;
  {
    // Lists of 8, 7, 4 and 8 shapes. Both ShapeO1Pref answers have quarter heights, -1.75 and
    // -0.75, between the half-unit heights of the other six. They are still on the export's grid:
    // -1.75 is -7 steps of 0.25, so snapping returns it unchanged.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-3.75f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT7Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-4.75f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.5f, -1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-3.75f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // Seven offers, the longest ADD list in the catalogue and the one that sets the least value
    // for MAX_ADD. The heights go up and down, from -0.5 to 1.5, and the last offer returns to
    // -0.5 at x = -7.5 after the one before it reached 1.5.
    bn = 0;
    sic = ShapeInfoClass("ShapeL2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -0.5f,0),270.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, 1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeT7Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, 0.0f,0),90.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, 1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.5f, 1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -0.5f,0),270.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // Four help shapes that build upwards: 0.5, 1.5, 2.0 and 2.0. The last two end only 1.5 below
    // the start height of 3.5, so there is little room above this stack for another shape.
    bn = 0;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.0f, 0.5f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, 1.5f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.5f, 2.0f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT7Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, 2.0f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // The quarter heights take their place in the sort like any others: ShapeO1Pref at -1.75 comes
    // after the shape at -2.0 and before the two at -1.5. Moving it by a quarter unit could
    // therefore change its slot in the next export.
    bn = 0;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(3.0f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(4.25f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(7.75f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(3.25f,-1.5f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(5.75f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(7.0f,-1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(5.0f,-0.5f,0),270.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(4.25f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 7 (level 8)
  sc = 7;
  {
    // Just 5 own shapes, followed by 3 add, 4 help and 9 enemy shapes. The heights run -2.0,
    // -1.75, -2.0, -1.5 and -0.5, so the third own shape lies lower than the second, and an export
    // would store the two the other way round.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-4.75f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-3.25f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -1.0f,0),270.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-4.75f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // All four help shapes are turned, by 90, 180, 90 and 90 degrees. The first answers at x =
    // -1.5, the rightmost answer in the catalogue and 0.25 short of the deck's end at -1.25, so a
    // turn or template changed here is best tried in the design screen.
    bn = 0;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-1.5f, -1.0f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, 0.0f,0),180.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -0.5f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT7Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, 0.0f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Nine enemy shapes that reach far towards the middle: slot 5 stands at x = 1.25, the smallest
    // x of any enemy entry. It is still above 0, so the export keeps it on the enemy side; a shape
    // moved to 0 or below would be written as a player shape.
    bn = 0;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(1.5f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(3.75f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH2Pref", Vector3(5.0f,-1.5f,0),270.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(3.0f,-1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(2.25f,-1.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(1.25f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(5.75f,-1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(3.75f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(5.75f,0.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 8 (level 9)
  sc = 8;
  {
    // Lists of 4, 2, 2 and 6 shapes. The own answers keep to the bottom of the boat, two at -2.0
    // and two at -1.75, alternating in serving order. An export would bring the two at -2.0
    // together at the front of the list.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-3.25f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-4.75f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, -1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-5.25f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The help list repeats the two add shapes with the same heights and turns: ShapeX2Pref at
    // -1.0 turned 180, then ShapeX3Pref at -0.5 unturned. Each stands 3.0 further right, -3.25
    // instead of -6.25 and -2.25 instead of -5.25, so x is all that tells the lists apart.
    bn = 0;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-3.25f, -1.0f,0),180.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.25f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Slots 1 and 2 share x = 4.25 with 0.5 between their heights, and slots 3 and 5 share x =
    // 5.75 with 0.75 between them. Sorting lower first puts the lower one of each pair ahead, even
    // with another shape stored in between.
    bn = 0;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(7.0f,-1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(4.25f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(4.25f,-1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(5.75f,-0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(6.75f,-0.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(5.75f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 9 (level 10)
  sc = 9;
  {
    // Lists of 4, 2, 2 and 6 shapes. The last own shape answers as low as the first, at -2.0, with
    // the two at -1.5 served in between. An export would pull it forward to slot 0 or 1, so this
    // order can only come from a hand edit.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-4.75f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-3.75f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, -1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The first help shape goes to (-1.75, -1.75), lower than both add shapes. No own or add shape
    // of this scene has an answer x to the right of -3.0, so this place is still open when the
    // help phase comes. A new own or add shape there would spoil the answer.
    bn = 0;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-1.75f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Six enemy shapes with heights -1.75, -1.5, -1.5, -1.0, -0.75 and -0.5. Slots 1 and 2 are the
    // sole tie, so an export of this layout gives the same list or one with those two exchanged.
    bn = 0;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(4.25f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(7.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(3.25f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(5.0f,-1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(4.25f,-0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeL4Pref", Vector3(6.0f,-0.5f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 10 (level 11)
  sc = 10;
  {
    // Lists of 6, 2, 2 and 7 shapes. Slots 0 and 3 share x = -2.0, at -1.5 and -1.0, and the
    // answer of the later one counts on the earlier one being in place. Slot 2, at -2.0, is the
    // lowest of the list although two shapes are served before it.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeH4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-3.25f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, -0.5f,0),180.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeL4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -0.5f,0),270.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The same two templates with the same turns as the add list, each 3.0 further right:
    // ShapeX2Pref goes from x = -6.25 to -3.25 and ShapeL4Pref from -5.0 to -2.0. The heights do
    // not carry over: -0.5 becomes -1.0 for the first and 0.0 for the second.
    bn = 0;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-3.25f, -1.0f,0),180.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeL4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, 0.0f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Three shapes at -1.5, three at -1.0 and one at -0.5. With ties this wide, slots 0 to 2 and
    // slots 3 to 5 can each come out of an export in another order, which makes a comparison by
    // slot misleading.
    bn = 0;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(4.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(3.25f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(7.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(7.25f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(4.0f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(5.75f,-1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(4.0f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 11 (level 12)
  sc = 11;
  {
    // Lists of 9, 2, 2 and 8 shapes. The heights climb in general but step back three times: slot
    // 5 at -1.25 follows slot 4 at -1.0, slot 7 at -0.75 follows slot 6 at -0.5, and slot 8 ends
    // the list at -1.0.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeL4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.75f, -1.25f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-4.25f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, 0.0f,0),90.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // Both help shapes are of the O family and start at x = -5.25. Their answers lie three half
    // units to the left, at -6.75, and two to the right, at -4.25, both at height 0.25 and above
    // the own and add shapes.
    bn = 0;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.75f, 0.25f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-4.25f, 0.25f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Eight enemy shapes in which only slots 0 and 1 tie, at y = -2.0. The other six heights all
    // differ, so an export can change nothing in this list but the order of the first two.
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(2.75f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(4.0f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH1Pref", Vector3(7.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(3.75f,-1.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(5.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(7.25f,-0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(5.5f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(5.5f,0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 12 (level 13)
  sc = 12;
  {
    // Lists of 10, 2, 3 and 10 shapes. ShapeH2Pref is served twice with the same turn of 90
    // degrees: slot 5 at (-4.0, -1.5) and slot 8 at (-8.0, -1.0), the second one on the
    // catalogue's left limit for answers.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.75f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-1.75f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-8.0f, -1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-3.25f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-5.75f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.25f, -0.5f,0),180.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The three help shapes all answer unturned at height 0.5 and differ in template and x alone.
    // They are served left, right and then middle, at -6.5, -3.0 and -5.0, so slot order says
    // nothing about their order from left to right.
    bn = 0;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.5f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT6Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Ten enemy shapes from -2.0 up to 0.5. ShapeL4Pref comes twice near the top, turned 90
    // degrees at (6.0, 0.0) and 270 at (5.5, 0.5), which is half a turn between them.
    bn = 0;
    sic = ShapeInfoClass("ShapeL2Pref", Vector3(2.5f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(4.0f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(3.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH1Pref", Vector3(7.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(5.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(7.25f,-0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(4.5f,-0.5f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeL4Pref", Vector3(6.0f,0.0f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH1Pref", Vector3(6.5f,0.0f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeL4Pref", Vector3(5.5f,0.5f,0),270.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 13 (level 14)
  sc = 13;
  {
    // Lists of 7, 2, 4 and 8 shapes. ShapeL3Pref appears in slot 2 unturned at (-3.5, -2.0) and in
    // slot 5 turned 90 degrees at (-7.0, -1.5). Slot 5 also follows a shape at -1.0, so this is
    // another list that an export would put in a new order.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.75f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.25f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.0f, -1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.5f, -0.5f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // The first offer repeats own slot 1: the same template at the same x of -2.25, but 1.0
    // higher, at -0.75 instead of -1.75. Its answer makes sense only with that own shape below it,
    // so the two have to be moved together.
    bn = 0;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.25f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The help heights rise in pairs, -0.5 twice and then 0.0 twice, and each pair has one shape
    // towards the left of the boat and one towards the right: x = -7.5 and -3.5, then -6.0 and
    // -3.0.
    bn = 0;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -0.5f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeH3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, 0.0f,0),180.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, 0.0f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Three ShapeT3Pref stand here at quarter heights, -1.75, -1.25 and -0.75, while the player's
    // answers for this template use half-unit heights such as -2.0 and -1.0. An enemy entry copied
    // into a player list would therefore be 0.25 off in height.
    bn = 0;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(2.5f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(4.0f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(3.0f,-1.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH1Pref", Vector3(4.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(2.25f,-0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(5.5f,-0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(3.5f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(6.25f,-0.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 14 (level 15)
  sc = 14;
  {
    // Lists of 9, 2, 3 and 11 shapes. ShapeT3Pref is served three times: slot 1 at (-5.0, -2.0),
    // slot 5 at the same x and 1.0 higher, and slot 6 beside that one at (-5.5, -1.0). Slot 5
    // depends on slot 1 having been placed as intended.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.75f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // The first offer answers at (-2.0, -2.0), on the lowest row. No own shape of this scene has
    // an answer x to the right of -3.5, which leaves that end of the boat to it. The second offer,
    // at 0.5, is higher than all the own shapes.
    bn = 0;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeT5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, 0.5f,0),90.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // Three help shapes within half a unit of x, -6.5, -7.0 and -6.5 again, climbing by 0.5 with
    // each slot: 0.0, 0.5 and 1.0. Each height builds on the shape before it, so a change to one
    // of them asks for a new look at those that follow.
    bn = 0;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.5f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.0f, 0.5f,0),180.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.5f, 1.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Eleven enemy shapes, one short of the longest ENEMY list. Quarter and half-unit heights mix,
    // and three pairs tie: slots 0 and 1 at -1.75, slots 2 and 3 at -1.25, and slots 5 and 6 at
    // -0.75. Slots 7 and 8 tie as well, at -0.25.
    bn = 0;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(3.5f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(2.0f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(2.75f,-1.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(4.5f,-1.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH3Pref", Vector3(1.5f,-1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(5.5f,-0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(3.75f,-0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(4.75f,-0.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(6.25f,-0.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(3.0f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH3Pref", Vector3(6.0f,0.5f,0),270.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 15 (level 16)
  sc = 15;
  {
    // Lists of 8, 2, 5 and 5 shapes. Four own shapes answer at -2.0, in slots 0, 1, 2 and 4. Slot
    // 6 shares x = -7.5 with slot 4 and lies 0.5 higher, so it has to be served after it.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-3.25f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-5.75f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -1.5f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.0f, -0.5f,0),270.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -1.0f,0),270.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // Five help shapes, as many as the enemy has in this scene. They do not simply pile up: slot 2
    // goes down to -1.0 at the right limit of x = -1.5, between shapes at 0.0, and the last one
    // ends at 0.5.
    bn = 0;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-1.5f, -1.0f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, 0.0f,0),180.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // ShapeO4Pref stands in slots 1 and 4, at (4.25, -1.75) and (5.75, -0.75), one unit up and 1.5
    // across. Slots 2 and 3 tie at -1.0, and they are the only ones an export could exchange.
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(3.25f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(4.25f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(5.0f,-1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(4.25f,-1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(5.75f,-0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 16 (level 17)
  sc = 16;
  {
    // Lists of 9, 2, 2 and 9 shapes. The three O-family shapes in slots 1, 5 and 7 start at x =
    // -5.25 and the other six at -5.0. The start has to follow the family when a template is
    // exchanged, or the answer no longer lies a whole number of half units away.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.75f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-5.75f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -0.5f,0),270.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.75f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -1.0f,0),270.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-4.75f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.5f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // Both help shapes answer at height 0.0, although the second offer before them already reaches
    // 0.5 at x = -6.5. They stand to the right of it, at -5.0 and -3.0, the second turned by 180
    // degrees.
    bn = 0;
    sic = ShapeInfoClass("ShapeL4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, 0.0f,0),180.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(3.0f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ4Pref", Vector3(4.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(2.75f,-1.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH5Pref", Vector3(4.0f,-1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(3.5f,-0.5f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ4Pref", Vector3(6.0f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT6Pref", Vector3(5.0f,-0.5f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(6.0f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    // Stored last at y = -0.5 although the shape before it stands at 0.0, so this list departs
    // from the export's order. A fresh export would place this shape among the three others at
    // -0.5, in slots 4 to 7, and ShapeJ2Pref at 0.0 would become slot 8.
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(2.75f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 17 (level 18)
  sc = 17;
  {
    // Lists of 6, 3, 4 and 8 shapes. Slot 3 goes back to -2.0 after slot 1 at -1.5 and slot 2 at
    // -1.75, so the own shapes again follow the order of play and not the order of height.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // The offers climb by 1.0 each, -1.5, -0.5 and 0.5, at x = -3.5, -2.5 and -6.0. An offer that
    // the player skips does not move the answers of the later ones, which are fixed numbers in the
    // entries.
    bn = 0;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -1.5f,0),270.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeH2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeH1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The third help shape is the first offer again, with the same template, height -1.5 and turn
    // of 270 degrees, but 2.0 further right: x = -1.5 instead of -3.5. It is also the lowest help
    // shape, served after two that answer at 0.0 and -0.5.
    bn = 0;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, 0.0f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-1.5f, -1.5f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeH2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // A regular staircase: ShapeT2Pref at (3.5, -2.0), (4.0, -1.0) and (4.5, 0.0) steps 0.5 right
    // and 1.0 up, and each has a ShapeT4Pref 1.0 to its right and 0.5 higher. Moving one shape
    // breaks the pattern, so move a pair or the whole flight.
    bn = 0;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(3.5f,-2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(4.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(4.0f,-1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(5.0f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(6.0f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(4.5f,0.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT2Pref", Vector3(6.5f,0.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(5.5f,0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 18 (level 19)
  sc = 18;
  {
    // Lists of 6, 3, 4 and 7 shapes. ShapeT4Pref fills slots 1, 3 and 4, unturned each time, at
    // (-2.5, -1.5), (-3.5, -1.0) and (-5.0, -1.0). Three copies in one list are three separate
    // entries, and editing one leaves the others alone.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -1.5f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.25f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // Answer and start have the same x, -5.25, so this shape needs no move to the side and no
    // turn: it only has to come down from 3.5 to 0.0.
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-5.25f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The first three help shapes repeat the offers' templates in the same order, ShapeX1Pref,
    // ShapeX2Pref and ShapeX3Pref, each 0.5 higher than there: -0.5, 0.0 and 0.5 in place of -1.0,
    // -0.5 and 0.0. Their x values follow no such rule.
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-4.25f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-3.25f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeH2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // All seven heights differ, from -2.0 to -0.25, so the sort has no ties to settle and an
    // export of this layout always gives this very order.
    bn = 0;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(3.5f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(2.25f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(4.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(3.25f,-1.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(4.25f,-0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(6.0f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(5.25f,-0.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 19 (level 20)
  sc = 19;
  {
    // Lists of 5, 3, 2 and 10 shapes. The first three own shapes all answer at -2.0, so this part
    // of the serving order is lost in an export, which keeps ties in the order it finds the
    // objects.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // The offers go up and to the left: heights -1.5, -0.5 and 0.5 with x at -2.75, -4.25 and
    // -6.25. Each step is 1.0 in height, but 1.5 and then 2.0 across.
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.75f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-4.25f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The first help shape answers at (-8.0, -2.0), the lowest row at the left limit. The own and
    // add shapes stay at x = -7.25 or further right, which keeps that place free until the help
    // phase.
    bn = 0;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-8.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(4.25f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(7.75f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    // One of the few turns that are not a multiple of 90. The export snaps positions but only
    // brings turns into the range from 0 to 360, so 84.99999 is written as it stands. Replacing it
    // with 90.0f would tip the shape by about 5 degrees.
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(3.25f,-1.5f,0),84.99999f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(7.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(5.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    // Another free turn, 10 degrees short of 270, on the same template as slot 2. Both also stand
    // on quarter x positions, 2.75 and 3.25, where the player's ShapeI1Pref answers keep to half
    // units.
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(2.75f,-0.75f,0),260.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(4.25f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(6.25f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(5.25f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ4Pref", Vector3(4.5f,0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 20 (level 21)
  sc = 20;
  {
    // Lists of 11, 2, 3 and 9 shapes; just scenes 24 and 25 have more own shapes. ShapeJ4Pref
    // comes twice in a row, in slots 4 and 5, the second 0.5 to the right of the first and 0.5
    // higher.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.75f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-1.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeL4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-8.0f, -1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -0.5f,0),270.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // The last own shape shares x = -7.25 with the very first, ShapeX1Pref at -2.0, and lies 1.25
    // above it. Nine shapes are served between the two, so a change to slot 0 shows its effect
    // only here, at the end of the list.
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.25f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // Slots 1 and 2 share x = -6.0, with ShapeT3Pref at -0.5 and ShapeT4Pref 1.0 above it, so they
    // have to stay in this order. The first help shape stands apart from them, at the right limit
    // of x = -1.5.
    bn = 0;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-1.5f, -1.0f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Nine enemy shapes. Slots 3 to 5 tie at -1.0, two of them ShapeJ4Pref at x = 7.5 and 5.5; the
    // other six heights are all different, so an export can shuffle these three and nothing else.
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(7.75f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(4.0f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT6Pref", Vector3(3.0f,-1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(7.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(5.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT5Pref", Vector3(4.5f,-1.0f,0),270.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(3.5f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(5.25f,-0.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(3.5f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 21 (level 22)
  sc = 21;
  {
    // Lists of 8, 2, 3 and 8 shapes. Slots 4 and 5 share x = -4.0, at -2.0 and -1.0, and are
    // served one right after the other. Slot 4 lies on the lowest row even though shapes at -1.0
    // and -1.5 come before it.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.75f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-1.75f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.75f, -0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.25f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The help shapes answer at -0.5, -1.0 and 0.0, with the lowest in the middle of the list at x
    // = -8.0. That left edge is free because no own or add shape here goes further left than -7.5.
    bn = 0;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -0.5f,0),180.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-8.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(2.25f,-2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO5Pref", Vector3(4.25f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO1Pref", Vector3(3.25f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(5.0f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(4.5f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT1Pref", Vector3(6.0f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(5.25f,0.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    // Stored last although it stands at y = -1.0, below the four shapes before it except the first
    // of them, and so out of the export's order. An export would put it beside ShapeT1Pref at
    // -1.0, in slot 3 or 4, and move the later ones down by one.
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(3.0f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 22 (level 23)
  sc = 22;
  {
    // Lists of 7, 2, 3 and 7 shapes. The first two own shapes go to opposite ends, x = -7.75 and
    // -1.75, both at -1.75. An export would write the two shapes at -2.0, now slots 2 and 3, ahead
    // of them and so serve the middle first.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeO4Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.75f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO5Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-1.75f, -1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT7Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.5f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // Slot 1 is the same entry, number for number, as slot 1 of the help list in scene 21. The two
    // are separate copies all the same, so an adjustment made to one scene does not reach the
    // other.
    bn = 0;
    sic = ShapeInfoClass("ShapeL2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-8.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeL1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // The enemy heights come in pairs, -1.75, -1.0 and -0.5 twice each, with a single shape at 0.0
    // on top. Any of the three pairs may be exchanged by an export, while slot 6 is certain to
    // stay last.
    bn = 0;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(3.25f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeO5Pref", Vector3(4.25f,-1.75f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH5Pref", Vector3(5.0f,-1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(3.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(4.5f,-0.5f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH5Pref", Vector3(6.0f,-0.5f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(5.5f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 23 (level 24)
  sc = 23;
  {
    // Lists of 9, 2, 4 and 9 shapes. ShapeZ3Pref is served three times with a different turn each
    // time: 0 in slot 3, 180 in slot 4 and 90 in slot 6. Slot 4 also goes back to -2.0, below the
    // slot before it.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.25f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, -1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-4.75f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    bn = 0;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-5.75f, -0.5f,0),180.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // The help heights are -0.5, 0.0, -2.0 and 0.5. The third one drops to the lowest row at x =
    // -8.0, a place that the own shapes, which go no further left than -7.25, leave open.
    bn = 0;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -0.5f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-8.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeH3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, 0.5f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Nine enemy shapes, four of them ShapeJ5Pref. Slots 3 to 6 all stand at -1.0, the widest tie
    // in this list, so their order in an export depends wholly on the order in which the scene
    // hands over its objects.
    bn = 0;
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(2.5f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(4.0f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(3.0f,-1.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(5.75f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(4.0f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH1Pref", Vector3(2.0f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(7.0f,-1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX2Pref", Vector3(2.75f,-0.75f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX3Pref", Vector3(4.25f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 24 (level 25)
  sc = 24;
  {
    // Twelve own shapes, then 2 add, 4 help and 10 enemy shapes. The list works upwards from -2.0
    // to -0.5 in its first five slots, returns to -2.0 with slot 5 at x = -7.5, and ends at 0.25,
    // so two parts of the boat are built one after the other.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeJ5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-1.5f, -1.5f,0),270.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -2.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.75f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT7Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, -1.5f,0),270.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, -0.5f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, 0.25f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // Both offers repeat a template that already stands below at the same x: ShapeX1Pref at -7.75
    // lies 1.0 above own slot 6, and ShapeJ5Pref at -4.5 lies 2.5 above own slot 0. Moving either
    // own shape sideways calls for a look at the offer too.
    bn = 0;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.75f, 0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // Two pairs: ShapeZ2Pref twice at height 1.5, with x at -4.5 and -6.5, then ShapeH4Pref twice
    // turned 90 degrees, the second 0.5 right and 0.5 up from the first. The later pair lies lower
    // than the earlier one.
    bn = 0;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, 1.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-6.5f, 1.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, 0.0f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, 0.5f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // The first two enemy shapes match those of scene 23 exactly, ShapeJ5Pref at (2.5, -2.0) and
    // (4.0, -2.0). From slot 2 on the lists differ.
    bn = 0;
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(2.5f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(4.0f,-2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(7.5f,-1.5f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(7.0f,-1.0f,0),270.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(4.0f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(5.5f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ1Pref", Vector3(3.0f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(4.0f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(5.5f,-0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    // The third and last turn in the catalogue that is not close to a quarter turn by design of
    // the grid: 25 degrees, at the top of the enemy boat. Positions are held to steps of 0.25, but
    // turns are free, so such a value survives an export unchanged.
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(5.5f,0.5f,0),25.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }

  // Scene 25 (level 26)
  sc = 25;
  {
    // The largest scene, with 40 entries: 15 own, 3 add, 12 help and 10 enemy shapes. Its own list
    // sets the least value for MAX_BLOCK, filling slots 0 to 14, and its help list does the same
    // for MAX_HELP.
    int bn = 0;
    ShapeInfoClass sic = ShapeInfoClass("ShapeJ5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -2.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeH4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, -1.5f,0),270.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.25f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeT7Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -1.0f,0),270.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.5f, -0.5f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeJ4Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -0.5f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.0f, 0.0f,0),180.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, 0.0f,0),90.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    sic = ShapeInfoClass("ShapeO4Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.75f, 0.25f,0),0.0f);
    allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
    // The first offer answers at 0.75, above the two that follow at 0.0. Those two are different
    // templates, ShapeI1Pref and ShapeI2Pref, with the same height and the same turn of 270
    // degrees, 1.0 apart in x.
    bn = 0;
    sic = ShapeInfoClass("ShapeO5Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-5.75f, 0.75f,0),0.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeI1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.5f, 0.0f,0),270.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    sic = ShapeInfoClass("ShapeI2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.5f, 0.0f,0),270.0f);
    allScene[sc][(int)BlockType::ADD][bn++] = sic;
    // Twelve help shapes, the longest HELP list, in slots 0 to 11. The heights start at 0.25 and
    // end at 2.5 with some steps back, for example slot 5 at 0.5 after slot 4 at 1.0, so the order
    // can't be taken from the heights.
    bn = 0;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-7.75f, 0.25f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.75f, 1.25f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeO2Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-2.25f, 1.25f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeL3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, 1.0f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeI2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, 1.0f,0),90.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-1.5f, 0.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-5.75f, 1.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, 2.0f,0),180.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeH3Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, 1.5f,0),270.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeL5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-2.5f, 2.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    sic = ShapeInfoClass("ShapeX4Pref", Vector3(-5.25f, 3.5f, 0),Vector3(-6.75f, 2.0f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // The highest answer in the catalogue: 2.5 is only 1.0 below the start height of 3.5. A shape
    // that had to end higher still would have next to no way to fall.
    sic = ShapeInfoClass("ShapeL5Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-3.0f, 2.5f,0),0.0f);
    allScene[sc][(int)BlockType::HELP][bn++] = sic;
    // Ten enemy shapes between -1.5 and 1.0. ShapeX4Pref stands twice at x = 3.25 turned 180
    // degrees, at -0.25 and 0.75, so the pair is 1.0 apart, and four other shapes lie between them
    // in the sorted list.
    bn = 0;
    sic = ShapeInfoClass("ShapeH5Pref", Vector3(7.5f,-1.5f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX5Pref", Vector3(7.25f,-1.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeZ5Pref", Vector3(6.0f,-1.0f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeI2Pref", Vector3(4.0f,-0.25f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX4Pref", Vector3(3.25f,-0.25f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    // The one use of this template in the catalogue, and a case outside the O and X families where
    // x is on a quarter position, 6.25. It ties at 0.0 with the next shape, so an export may store
    // the two the other way round.
    sic = ShapeInfoClass("ShapeB1Pref", Vector3(6.25f,0.0f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeH5Pref", Vector3(5.5f,0.0f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeT3Pref", Vector3(7.0f,0.25f,0),0.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    sic = ShapeInfoClass("ShapeX4Pref", Vector3(3.25f,0.75f,0),180.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
    // The highest enemy shape of the catalogue, at y = 1.0, and the last entry written: slot 9,
    // which leaves bn at 10.
    sic = ShapeInfoClass("ShapeH5Pref", Vector3(6.5f,1.0f,0),90.0f);
    allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
  }
}
// clang-format on
