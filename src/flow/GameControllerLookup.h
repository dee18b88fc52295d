#pragma once
// Where every behaviour reaches the game screen's controllers: the object
// "GameController" carries GameControllerScript, SceneControllerScript and
// AdsHandleScript (and, on the game screens, PauseScript and the player).
//
// Two lookups, because a hidden controller means two things. Behaviours that
// act through the controller take it only while it is shown, as a hidden
// object runs nothing (Shown). Builders that add to it and readers of its
// state from outside the frame take it shown or hidden (Any), so a builder
// never makes a second one beside a hidden one.
class AdsHandleScript;
class GameControllerScript;
class SceneControllerScript;
namespace eng {
class Object;
class Scene;
}  // namespace eng

// The name of the object the controllers live on; the game's design fixes it.
inline constexpr const char* GAME_CONTROLLER = "GameController";

enum class ControllerLookup { Shown, Any };

// The scene's "GameController" object, or nullptr.
eng::Object* FindGameControllerObject(const eng::Scene& scene, ControllerLookup how = ControllerLookup::Shown);
// Its behaviours, or nullptr when the object or the behaviour is missing.
GameControllerScript* FindGameController(const eng::Scene& scene, ControllerLookup how = ControllerLookup::Shown);
SceneControllerScript* FindSceneController(const eng::Scene& scene, ControllerLookup how = ControllerLookup::Shown);
AdsHandleScript* FindAdsHandle(const eng::Scene& scene, ControllerLookup how = ControllerLookup::Shown);
