#pragma once
// The shape catalogue: for every shape kind and variant, which blocks a shape
// builds, where, turned how, and which of them are joined.
//
// A shape template is named "Shape" + kind letter + variant character + "Pref"
// ("ShapeT2Pref"); an instantiated copy carries the same name followed by
// "(Clone)". The kind letter is the character at index 5, the variant the
// character at index 6. A variant that a kind does not list falls to the kind's
// default layout.
//
// Units and axes as in ShapeTypes.h: world units (a block cell is 0.5), x to
// the right, y up, turns in degrees counter-clockwise about z.
//
// Building a layout (done by the kind's MakeShape):
//   1. for each block entry, in order: instantiate `blockTemplate` as a child
//      of the shape, then add (x, y) to the new block's world position;
//   2. give each entry its `turn` (rotation about z in the block's own frame);
//   3. make the joins in list order: AtOnce joins immediately, Deferred ones
//      through ShapeScript::ConnectBody (made on the first physics step).
// Then, per kind flags (ShapeKind): the engine shape first moves itself to its
// side's engine position, and the single-block shape forces its block to drop.
//
// All tables are constant and built once on first use; every pointer and span
// handed out stays valid for the life of the program.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shapes/ShapeTypes.h"

namespace shapes {

// Variant character of a kind's default layout: the one built for every
// variant the kind does not list.
inline constexpr char kAnyVariant = '*';

// Where the engine shape of each side stands (it moves itself there before
// placing its block), in world units.
inline constexpr Offset kPlayerEngineShapePosition{-6.0f, -1.5f};
inline constexpr Offset kEnemyEngineShapePosition{6.0f, -1.5f};

// What the kind of a shape is and does besides building its layout.
struct ShapeKind {
  char letter;                 // 'B', 'E', 'H', 'I', 'J', 'L', 'O', 'Q', 'S', 'T', 'X', 'Z'
  std::string_view className;  // the behaviour class, e.g. "ShapeTScript"
  bool idleFrameStep;          // E, S: the per-frame step does nothing at all
  bool placedBySide;           // E: before placing its block the shape moves to
                               //    kPlayerEngineShapePosition / kEnemyEngineShapePosition
  bool dropsAtOnce;            // S: after placing, MakeBlockCompulsory() on its block
  bool quarterOff;             // O, X: the shape stands a quarter cell off the half grid
};

// The layout that one kind builds for one variant (or for all unlisted ones).
struct ShapeLayout {
  char kind;                           // kind letter
  char variant;                        // the variant character, or kAnyVariant for the default
  std::span<const BlockEntry> blocks;  // in building order; may be empty (builds nothing)
  std::span<const JoinEntry> joins;    // in joining order
};

// A block template that shapes place, with the size the layouts are drawn for.
struct BlockTemplate {
  std::string_view name;  // e.g. "LaserBlockPref"
  Footprint footprint;    // unturned size in world units; {0, 0} for the boss parts
};

// Kind letter and variant character read from a shape name (a template name or
// the name of a copy). `variant` is '\0' when the name ends right after the kind
// letter, which selects the default layout.
struct ShapeName {
  char kind;
  char variant;
  constexpr bool operator==(const ShapeName&) const = default;
};

// Index 5 and 6 of the name. No value when the name is too short to hold a kind
// letter. The "Shape" prefix is not checked: copies and templates are named by
// the game itself, and an unknown letter is caught by the lookups below.
std::optional<ShapeName> ParseShapeName(std::string_view name);

// "Shape" + kind + variant + "Pref".
std::string ShapeTemplateName(char kind, char variant);

// The twelve kinds, and one by letter (nullptr for an unknown letter).
std::span<const ShapeKind> AllShapeKinds();
const ShapeKind* FindShapeKind(char letter);

// The layout a shape of this kind builds for this variant: the listed one, or
// the kind's default. For kinds whose unlisted variants build nothing (B, Q) the
// default has no blocks. nullptr only when `kind` is not a shape kind.
const ShapeLayout* FindShapeLayout(char kind, char variant);

// The same, read from a template name ("ShapeT2Pref") or a copy's name
// ("ShapeT2Pref(Clone)"). nullptr when the name holds no known kind letter.
const ShapeLayout* FindShapeLayout(std::string_view shapeName);

// Every layout of the catalogue: each listed variant of each kind and each
// kind's default (also those "x"/"y" layouts no template uses).
std::span<const ShapeLayout> AllShapeLayouts();

// The shape templates the game loads by name, in kind order ("ShapeB1Pref",
// "ShapeE1Pref", "ShapeH1Pref" ... "ShapeZ5Pref").
std::span<const std::string_view> AllShapeTemplateNames();

// Every block template that a layout places, and one by name (nullptr if no
// layout places it).
std::span<const BlockTemplate> AllShapeBlockTemplates();
const BlockTemplate* FindBlockTemplate(std::string_view name);

// The size an entry covers once turned: the template's footprint, width and
// height swapped for a quarter turn (turn rounded to the nearest 90 degrees).
// {0, 0} when the template's size is free or the template is unknown.
Footprint TurnedFootprint(const BlockEntry& entry);

}  // namespace shapes
