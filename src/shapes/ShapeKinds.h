#pragma once
// The twelve shape kinds. Every kind builds the layout of its kind and
// variant from the shape catalogue (ShapeLayouts.h) through the shared
// ShapeScript::MakeLayoutShape; the engine shape (E) and the single-block
// shape (S) also have a per-frame step that does nothing else but go with
// the level: they never fall as the steered shape and never mirror. (Left to
// themselves they would outlive every level as empty objects, two engine
// shapes and every hatched shape piling up level after level, so they leave
// when the screen is cleared like every other shape.)
#include "shapes/ShapeScript.h"

// A kind that builds its catalogue layout and otherwise runs the base steps.
class LayoutShapeScript : public ShapeScript {
 protected:
  void MakeShape() override { MakeLayoutShape(); }
};

// A kind whose per-frame step only clears it with the level.
class IdleLayoutShapeScript : public LayoutShapeScript {
 protected:
  void OnFrame() override;
};

class ShapeBScript : public LayoutShapeScript {};
class ShapeHScript : public LayoutShapeScript {};
class ShapeIScript : public LayoutShapeScript {};
class ShapeJScript : public LayoutShapeScript {};
class ShapeLScript : public LayoutShapeScript {};
class ShapeOScript : public LayoutShapeScript {};
class ShapeQScript : public LayoutShapeScript {};
class ShapeTScript : public LayoutShapeScript {};
class ShapeXScript : public LayoutShapeScript {};
class ShapeZScript : public LayoutShapeScript {};
class ShapeEScript : public IdleLayoutShapeScript {};
class ShapeSScript : public IdleLayoutShapeScript {};

namespace eng {
class Object;
}
// Adds the behaviour of the kind with this letter to `o`; false for a letter
// that is no shape kind.
bool AddShapeKindBehaviour(char kindLetter, eng::Object& o);
