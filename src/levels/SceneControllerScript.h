#pragma once
// Scene assembly on the object "GameController": builds the level catalogue,
// places the enemy boat of a scene, serves the player's own shapes one by one
// with a preview of the next, watches the stack height, runs the add and help
// offers, and shows a scene's layout for the design screen.
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "levels/BlockType.h"
#include "levels/ShapeInfoClass.h"

namespace eng {
class Object;
}
class GameControllerScript;

class SceneControllerScript : public eng::Behaviour {
 public:
  using BlockType = ::BlockType;
  using ShapeInfoClass = ::ShapeInfoClass;

  SceneControllerScript();
  ~SceneControllerScript() override;

  // --- level catalogue ---
  void MakeAllScene();
  int GetLastSceneNumber() const;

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

 private:
  void SetPlayerBlock(int bt);

  GameControllerScript* Gcs = nullptr;
  int settingSceneNumber = 0;
  int settingBlockNumber = 0;
  eng::Ref<eng::Object> movingBlock;
  bool moveFast = false;
  int lastSceneNumber = 0;
  eng::Ref<eng::Object> beforeBlock;
  std::vector<eng::Ref<eng::Object>> allGo;
  std::vector<float> allAngle;
  // The catalogue (allScene) is added by its implementation.
};
