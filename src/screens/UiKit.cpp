/*
 * Builds UI pieces as children of a given object. LabelledButton builds on Button and Button on
 * Image, so a button is a picture with a click area of the same size. Positions are local to the
 * parent, and the new child is returned for further changes.
 */
#include "screens/UiKit.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace ui {

eng::Object& Image(eng::Object& parent, std::string name, std::string_view sprite, eng::Vec2 size, eng::Vec2 pos,
                   int order, eng::Color color) {
  eng::Object& o = parent.scene().CreateObject(std::move(name), &parent);
  o.SetLocalPosition(pos);
  eng::UiImage& img = o.AddImage(std::string(sprite), size);
  img.SetOrder(order);
  img.SetColor(color);
  return o;
}

eng::Object& Text(eng::Object& parent, std::string name, std::string text, float size, eng::Vec2 pos, int order,
                  eng::Color color, bool outline) {
  eng::Object& o = parent.scene().CreateObject(std::move(name), &parent);
  o.SetLocalPosition(pos);
  eng::UiText& t = o.AddText();
  t.SetSize(size);
  t.SetColor(color);
  t.SetOutline(outline);
  t.SetOrder(order);
  t.SetText(std::move(text));
  return o;
}

eng::Object& Button(eng::Object& parent, std::string name, std::string_view sprite, eng::Vec2 size, eng::Vec2 pos,
                    std::function<void()> onClick, int order) {
  eng::Object& o = Image(parent, std::move(name), sprite, size, pos, order);
  o.AddButton(size).onClick = std::move(onClick);
  return o;
}

eng::Object& LabelledButton(eng::Object& parent, std::string name, std::string_view sprite, eng::Vec2 size,
                            eng::Vec2 pos, std::string label, std::function<void()> onClick) {
  eng::Object& b = Button(parent, std::move(name), sprite, size, pos, std::move(onClick));
  // As a child of the button, the label moves with it. A button 0.95 high ends 0.475 below its
  // centre, so a label centred 0.72 below clears the picture.
  Text(b, "Label", std::move(label), kButtonLabelSize, {0.0f, -kButtonLabelDrop}, 3);
  return b;
}

eng::Object& Shade(eng::Object& parent, int order) {
  eng::Object& o = Image(parent, "Shade", "White", {kShadeSize, kShadeSize}, {0.0f, 0.0f}, order, kShade);
  o.image()->SetBlocksPointer(true);  // takes every press, does nothing
  return o;
}

std::string Pick(std::string_view japanese, std::string_view english) {
  // The language is read at this call, so a text already built keeps its wording until Pick runs
  // again.
  return std::string(eng::E().japanese() ? japanese : english);
}

}  // namespace ui
