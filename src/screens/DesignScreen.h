#pragma once
// The design screen "DesignScene" (`blockboat design`): the level designer's
// desk. Both boats with their engines stand as in a level; a palette of every
// shape template of the catalogue families runs along the top; a toolbar on
// the sea holds the scene number, "Canvas/ReadButton", "Canvas/WriteButton",
// the turn, delete and clear buttons, and a line of messages.
//
// With the mouse (or a finger):
//   - drag a shape from the palette onto the screen; drop it back on the
//     palette to throw it away;
//   - drag placed shapes about (they move on the 0.25 grid the export writes);
//   - Q or R turns the shape under the pointer (else the selected one) by 90
//     degrees counter-clockwise, E clockwise; the turn buttons do the same to
//     the selected shape;
//   - Delete or Backspace (or the delete button) removes it;
//   - + and - (or the buttons) change the scene to read, digits type it;
//     `--scene N` on the command line sets it at start.
// Shapes right of x = 0 show mirrored and are written as the enemy boat.
//
// Everything shown that is not a design shape (palette tiles, the engines) is
// named without "Shape", so the export leaves it out.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {
class Object;
class Scene;
class UiText;
}  // namespace eng
class DesignScript;

namespace design_layout {
// Palette along the top of the view: rows of cells, left to right.
inline constexpr int PALETTE_ROWS = 2;
inline constexpr eng::Vec2 PALETTE_CELL{0.92f, 0.82f};  // world units
inline constexpr float PALETTE_TOP = 4.96f;             // top edge of the first row
inline constexpr float PALETTE_TILE_INSET = 0.05f;      // gap around each tile's backing
inline constexpr float PALETTE_LABEL_HEIGHT = 0.17f;    // text line under each tile's shape
inline constexpr float PALETTE_MAX_SCALE = 0.45f;       // tiles never show shapes bigger than this
// Toolbar on the sea.
inline constexpr float TOOLBAR_Y = -4.45f;
inline constexpr float MESSAGE_Y = -3.62f;
inline constexpr float BUTTON_HEIGHT = 0.62f;
inline constexpr float TEXT_SIZE = 0.3f;
inline constexpr float SMALL_TEXT_SIZE = 0.2f;
// The line between the two halves.
inline constexpr float DIVIDER_BOTTOM = -3.0f;
inline constexpr float DIVIDER_TOP = 3.25f;
// The ring at the selected shape's origin (the point the export writes).
inline constexpr float MARKER_SIZE = 0.4f;
// Seconds within which a second digit key extends the scene number.
inline constexpr float DIGIT_JOIN_SECONDS = 1.5f;
}  // namespace design_layout

// The design screen's editing: palette, dragging, turning, deleting and the
// scene number. Lives on "DesignController" beside DesignScript.
class DesignEditorScript : public eng::Behaviour {
 public:
  static constexpr float TURN_STEP = 90.0f;  // degrees per turn

  // A palette cell: where it is and which template it hands out.
  struct PaletteCell {
    std::string templateName;
    eng::Vec2 centre;
  };

  // Fills the palette with a tile per template (screen builder).
  void BuildPalette(eng::Object& canvas);
  // Shape templates of the catalogue families, in the palette's order.
  static std::vector<std::string_view> PaletteTemplates();
  const std::vector<PaletteCell>& palette() const { return cells; }
  // The template of the palette cell at a world point, or "".
  std::string PaletteTemplateAt(eng::Vec2 world) const;
  bool InPalette(eng::Vec2 world) const;

  // A new design shape of the template with its origin at a world point (it
  // builds its blocks on its next frame). nullptr for an unknown template.
  eng::Object* PlaceShape(std::string_view templateName, eng::Vec2 at);
  // The design shapes on the screen (what the export writes), oldest first.
  std::vector<eng::Object*> Shapes() const;
  // The topmost design shape with a block under a world point, or nullptr.
  eng::Object* ShapeAt(eng::Vec2 world) const;
  eng::Object* selected() const { return selectedShape.get(); }
  void Select(eng::Object* shape);

  void TurnSelected(float degrees);
  void DeleteSelected();
  // Removes every design shape.
  void ClearShapes();
  // The read button: clears the screen, then reads the scene.
  void ReadScene();
  void WriteScene();

  int sceneNumber() const;
  void SetSceneNumber(int n);  // kept within the catalogue's scenes
  void ChangeSceneNumber(int delta) { SetSceneNumber(sceneNumber() + delta); }
  // A digit key: joins the one typed just before, or starts a new number.
  void TypeDigit(int digit);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  friend void BuildDesignScene(eng::Scene& scene);

  struct Pointer {
    eng::Vec2 world;
    bool down = false, held = false, up = false;
  };
  Pointer ReadPointer() const;
  void BeginDrag(eng::Vec2 world);
  void Drag(eng::Vec2 world);
  void EndDrag(eng::Vec2 world);
  void HandleKeys(eng::Vec2 pointer);
  void TurnShape(eng::Object* shape, float degrees);
  void DeleteShape(eng::Object* shape);
  void Refresh();

  DesignScript* design = nullptr;
  std::vector<PaletteCell> cells;
  eng::Ref<eng::Object> selectedShape;
  eng::Ref<eng::Object> draggedShape;
  eng::Vec2 dragOffset;
  eng::Ref<eng::Object> marker;
  eng::UiText* numberText = nullptr;
  float lastDigitTime = -100.0f;
};

// "DesignScene".
void BuildDesignScene(eng::Scene& scene);
void RegisterDesignScreen();
