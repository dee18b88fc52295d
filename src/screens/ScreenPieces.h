#pragma once
// The screens' own pieces and templates: the title on the game screen, the
// ending screen, the display fitting, the win/lose panel, the video offer
// board, the instruction overlays and the small effects.
namespace eng {
class Scene;
class Object;
}  // namespace eng

// --- templates (registered once, from RegisterGame) ---
// "DisplayWinPref", "MessageBoardPref", "PausePanelPref", "ResetConfirmPref",
// "InstObject"... "InstObject3E",
// "GetDaimondParticlePref", "UseDaimondParticlePref", "StartParticlePref".
void RegisterScreenTemplates();
void RegisterPanelTemplates();
void RegisterInstructionTemplates();
void RegisterEffectTemplates();

// --- pieces of the game screen (called by its builder, after "Canvas") ---
// The title: "OpeningController" with OpeningControllerScript, the buttons
// "Canvas/PlayButton", "Canvas/ResetButton" (reset only) and
// "Canvas/ResetPlayButton" (reset and play; both ask first), the title
// words; all hidden once a game runs on the screen.
void AddTitlePieces(eng::Scene& scene);
// A banner behind "Canvas/LevelText" and an engine icon at the outer end
// of each gauge (hidden with "Canvas/Gauge").
void DressHud(eng::Scene& scene);
// "DisplaySetting": fits the main camera to 16:9 on start and on resizes.
void AddDisplaySetting(eng::Scene& scene);

// --- the ending screen (called by its builder, after "GameController") ---
// "EndingController" with EndingControllerScript, the same three buttons
// under "Canvas", the ending's words and the display fitting.
void AddEndingPieces(eng::Scene& scene);
