#pragma once
// Scene assembly on the object "GameController": builds the level catalogue,
// places the enemy boat of a scene, serves the player's own shapes one by one
// with a preview of the next, watches the stack height, runs the add and help
// offers, and shows a scene's layout for the design screen.
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "flow/GameStatus.h"
#include "levels/BlockType.h"
#include "levels/LevelCatalogue.h"
#include "levels/ShapeInfoClass.h"

namespace eng {
class Object;
}
class GameControllerScript;

class SceneControllerScript : public eng::Behaviour {
 public:
  using BlockType = ::BlockType;
  using ShapeInfoClass = ::ShapeInfoClass;

  // Catalogue capacities (see LevelCatalogue).
  static constexpr int MAX_SCENE = LevelCatalogue::MAX_SCENE;
  static constexpr int MAX_BLOCK = LevelCatalogue::MAX_BLOCK;
  static constexpr int MAX_ADD = LevelCatalogue::MAX_ADD;
  static constexpr int MAX_HELP = LevelCatalogue::MAX_HELP;
  static constexpr int MAX_ENEMY = LevelCatalogue::MAX_ENEMY;

  // Where the preview of the next own shape stands, world units.
  static constexpr eng::Vec2 PREVIEW_POSITION{0.0f, -3.7f};
  // The screen object the preview is hung under when the screen has one: it
  // carries a canvas, so the preview shows in front of the sea, on its frame.
  static constexpr const char* PREVIEW_HOLDER = "NextBlockHolder";
  // How far the enemy shapes are lifted above their catalogue place, world units.
  static constexpr float ENEMY_LIFT = 0.5f;
  // Start x of every shape served once the stack is too high: near the middle.
  static constexpr float HEIGHT_FULL_X = -0.5f;
  static constexpr float HEIGHT_FULL_X_ARRANGED = -0.25f;  // O and X families
  // Offer prices in coins: the add phase starts at 25, the help phase at 50,
  // each purchase doubles the price up to the cap.
  static constexpr int ADD_START_PRICE = 25;
  static constexpr int HELP_START_PRICE = 50;
  static constexpr int PRICE_CAP = 200;
  // The showcase shape on an offer board stands this far left of the board.
  static constexpr eng::Vec2 SHOWCASE_OFFSET{-2.0f, 0.0f};
  // Seconds the shortage notice stays before the board goes.
  static constexpr float SHORTAGE_BOARD_SECONDS = 2.0f;
  // Seconds the layout viewer waits for its shapes to build their blocks.
  static constexpr float DESIGN_ARRANGE_SECONDS = 0.5f;

  SceneControllerScript();
  ~SceneControllerScript() override;

  // --- level catalogue ---
  void MakeAllScene();
  int GetLastSceneNumber() const;
  // The catalogue, for readers of entries (layout tools, tests):
  // GetAllScene().GetShapeInfo(scene, list kind, index), nullptr when empty.
  const LevelCatalogue& GetAllScene() const { return allScene; }
  // For tests that lay out a scene of their own after the build.
  LevelCatalogue& EditAllScene() { return allScene; }

  // --- scene assembly ---
  void PutEnemyBlock(int sceneNumber);
  void PutPlayerBlockOriginal(int sceneNumber);
  void CallbackForStopAndNext();
  void CallbackNext();
  void FinishAddingBlock(int bt);
  eng::Object* GetMovingBlock() const { return movingBlock.get(); }
  void SetMoveFast(bool ind) { moveFast = ind; }
  bool IsMoveFast() const { return moveFast; }
  static bool IsNeedArrangedShape(const eng::Object* go);
  static bool IsNeedArrangedShape(std::string_view templateName);
  void PutHeight(float heightValue);
  // The x at which a served shape stands on its grid: O and X shapes
  // (`arranged`) on a quarter position (x mod 0.5 = ±0.25), all others off
  // it; a shape that breaks its rule moves 0.25 right.
  static float AlignToGrid(float x, bool arranged);
  void RemakeDesignShape(int sn);
  void ArrangeDesingAngle();

  // --- add and help offers ---
  void HandleAddBlock();
  void HandleHelpBlock();
  void AskAdd(int bt);
  void CallbackAddOk();
  void DestroyAddBoard();
  int GetPrice() const { return price; }

  // --- public settings and state ---
  int price = 0;
  bool AnswerMode = false;
  bool LineMode = false;
  bool heightFull = false;
  float HEIGHT_MAX = 2.75f;
  float tmpHeght = 0.0f;
  eng::Ref<eng::Object> destoriedBoard;

  // The layout viewer's shapes (design screen and tests read them).
  const std::vector<eng::Ref<eng::Object>>& designShapes() const { return allGo; }
  // Serving state, read by tests and the design screen.
  int GetSettingSceneNumber() const { return settingSceneNumber; }
  int GetSettingBlockNumber() const { return settingBlockNumber; }
  eng::Object* GetBeforeBlock() const { return beforeBlock.get(); }

 private:
  void SetPlayerBlock(int bt);
  // The game status, and a change of it, through the game controller; no-ops
  // before MakeAllScene has found the controller.
  GameStatus Status() const;
  void SetStatus(GameStatus gs);
  // The entry of list `bt` of the scene being served, or nullptr.
  const ShapeInfoClass* Entry(int bt, int index) const;

  GameControllerScript* Gcs = nullptr;
  LevelCatalogue allScene;
  int settingSceneNumber = 0;
  int settingBlockNumber = 0;
  eng::Ref<eng::Object> movingBlock;
  bool moveFast = false;
  int lastSceneNumber = 0;
  eng::Ref<eng::Object> beforeBlock;
  std::vector<eng::Ref<eng::Object>> allGo;
  std::vector<float> allAngle;
};
