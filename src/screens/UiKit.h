#pragma once
// Small builders for the screens' and panels' UI pieces, and the look they
// share. Sizes and places are world units (the view is about 17.8 by 10).
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace ui {

// --- shared look ---
inline constexpr eng::Color kInk{0.24f, 0.16f, 0.10f, 1.0f};  // dark brown text on boards
inline constexpr eng::Color kGold{1.0f, 0.84f, 0.25f, 1.0f};
inline constexpr eng::Color kCream{1.0f, 0.98f, 0.92f, 1.0f};
inline constexpr eng::Color kShade{0.03f, 0.05f, 0.12f, 0.45f};  // dims the game behind a board
inline constexpr float kShadeSize = 40.0f;                       // covers the view at any fitting
// Canvas sort orders: the game's own canvas is 0, the video overlay 1000.
inline constexpr int kPanelCanvasOrder = 50;
inline constexpr int kBoardCanvasOrder = 60;
inline constexpr int kInstructionCanvasOrder = 20;

// --- builders (each returns the new child) ---
eng::Object& Image(eng::Object& parent, std::string name, std::string_view sprite, eng::Vec2 size, eng::Vec2 pos,
                   int order = 0, eng::Color color = {1, 1, 1, 1});
eng::Object& Text(eng::Object& parent, std::string name, std::string text, float size, eng::Vec2 pos, int order = 1,
                  eng::Color color = {1, 1, 1, 1}, bool outline = true);
// A picture that is a button: clicking it runs onClick.
eng::Object& Button(eng::Object& parent, std::string name, std::string_view sprite, eng::Vec2 size, eng::Vec2 pos,
                    std::function<void()> onClick, int order = 2);
// A button with a word under it (a child "Label").
eng::Object& LabelledButton(eng::Object& parent, std::string name, std::string_view sprite, eng::Vec2 size,
                            eng::Vec2 pos, std::string label, std::function<void()> onClick);
inline constexpr float kButtonLabelSize = 0.3f;
inline constexpr float kButtonLabelDrop = 0.72f;  // the label's centre below the button's

// A full-view dim picture that also takes every press, so nothing below a
// board can be pressed, nor the game touched, while it is up.
eng::Object& Shade(eng::Object& parent, int order = -10);

// The device language's variant of a text.
std::string Pick(std::string_view japanese, std::string_view english);

}  // namespace ui
