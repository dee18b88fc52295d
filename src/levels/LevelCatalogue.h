#pragma once
// The level catalogue: for each of the game's scenes (levels), the shapes of
// the enemy boat and where they stand, the player's own shapes in serving
// order, the add shapes sold after them and the help shapes sold when the
// player's engine is in danger, each player shape with its place in the
// level's solution.
//
// SceneControllerScript owns one catalogue and calls MakeAllScene from its own
// MakeAllScene (which also finds the game controller and resets the height
// watch); GetLastSceneNumber is handed through as it is. Scene n is the level
// stored as n under "LEVEL" and shown to the player as level n + 1.
//
// Layout: allScene[scene][(int)BlockType][entry]. Entries fill a list from
// slot 0 without a gap; an empty slot holds no entry. In the player's lists
// the first empty slot ends the list; the enemy list is scanned over its whole
// capacity. Every list of the data keeps at least one empty slot after its
// last entry, and looking past a list's capacity (or outside the scenes) finds
// nothing as well, so the serving code's look at the next slot is always safe.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/BlockType.h"
#include "levels/ShapeInfoClass.h"

class LevelCatalogue {
 public:
  static constexpr int MAX_SCENE = 40;  // scenes the catalogue has room for
  static constexpr int MAX_BLOCK = 20;  // capacity of a scene's ORIGINAL list
  static constexpr int MAX_ADD = 10;    // capacity of a scene's ADD list
  static constexpr int MAX_HELP = 15;   // capacity of a scene's HELP list
  static constexpr int MAX_ENEMY = 30;  // capacity of a scene's ENEMY list

  // The index of the last scene that holds data; the level after it is the
  // ending screen.
  static constexpr int LAST_SCENE_NUMBER = 25;

  // MAX_SCENE scene slots, none with lists yet: nothing is found until
  // MakeAllScene has run, and GetLastSceneNumber is 0.
  LevelCatalogue();

  // Builds (or rebuilds) the whole catalogue: every one of the MAX_SCENE
  // scenes gets four fresh empty lists, then scenes 0 to LAST_SCENE_NUMBER
  // are filled, each list in order, and lastSceneNumber is set. A rebuild
  // drops everything built before.
  void MakeAllScene();

  int GetLastSceneNumber() const { return lastSceneNumber; }

  // The entry in slot `index` of a scene's list, or nullptr for an empty slot,
  // for a slot past the list's capacity, for a scene outside 0..MAX_SCENE-1 or
  // a list kind outside 0..3, and for any slot before MakeAllScene.
  const ShapeInfoClass* GetShapeInfo(int scene, BlockType type, int index) const;
  // The same with the list kind as the plain integer that scene assembly and
  // the offers pass around (0 ORIGINAL, 1 ADD, 2 HELP, 3 ENEMY).
  const ShapeInfoClass* GetShapeInfo(int scene, int type, int index) const;

  // Puts an entry into (or, with nullopt, empties) one slot of a built
  // catalogue, as the design screen and tests lay out their own scenes.
  // False, changing nothing, for a slot that does not exist.
  bool SetShapeInfo(int scene, BlockType type, int index, std::optional<ShapeInfoClass> entry);

  // Number of entries in a scene's list (0 for an empty or unknown one).
  int CountShapes(int scene, BlockType type) const;

  // Capacity of a list of this kind: MAX_BLOCK, MAX_ADD, MAX_HELP or MAX_ENEMY.
  static int GetListCapacity(BlockType type);

 private:
  // One list of a scene: its slots, created empty with the list's capacity.
  // Storing past the capacity throws std::out_of_range (a catalogue statement
  // too many for its list) instead of writing past the end.
  class SlotList {
   public:
    explicit SlotList(int capacity) : slots(static_cast<std::size_t>(capacity)) {}
    std::optional<ShapeInfoClass>& operator[](int index) { return slots.at(CheckedIndex(index)); }
    const std::optional<ShapeInfoClass>* Find(int index) const {
      return index >= 0 && index < Capacity() ? &slots[static_cast<std::size_t>(index)] : nullptr;
    }
    int Capacity() const { return static_cast<int>(slots.size()); }

   private:
    static std::size_t CheckedIndex(int index) {
      if (index < 0) throw std::out_of_range("negative catalogue slot");
      return static_cast<std::size_t>(index);
    }
    std::vector<std::optional<ShapeInfoClass>> slots;
  };

  // The catalogue statements, scenes 0 to LAST_SCENE_NUMBER (LevelCatalogue.cpp).
  void FillScenes();

  std::vector<std::vector<SlotList>> allScene;  // [scene][(int)BlockType]
  int lastSceneNumber = 0;
};
