// The block templates against the shape catalogue and the pictures: every
// block a layout places exists, at the size the layouts are drawn for, with
// a picture of its own name and a face.
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/BlockTemplates.h"
#include "engine/Templates.h"
#include "engine/assets/Art.h"
#include "shapes/ShapeLayouts.h"

namespace {

TEST(BlockTemplates, MatchTheCatalogueAndThePictures) {
  RegisterBlockTemplates();
  const std::vector<std::string>& sprites = eng::assets::AllSpriteNames();
  for (const shapes::BlockTemplate& placed : shapes::AllShapeBlockTemplates()) {
    SCOPED_TRACE(std::string(placed.name));
    const BlockTemplateInfo* info = FindBlockTemplateInfo(placed.name);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(eng::HasTemplate(placed.name));
    // The engine stands alone in its shape; it is drawn two cells by two, as
    // the level layouts stack the player's shapes around it.
    if (placed.footprint.IsKnown() && placed.name != "EngineBlockPref") {
      EXPECT_FLOAT_EQ(info->size.x, placed.footprint.width);
      EXPECT_FLOAT_EQ(info->size.y, placed.footprint.height);
    }
  }
  for (const BlockTemplateInfo& info : AllBlockTemplateInfos()) {
    SCOPED_TRACE(std::string(info.name));
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), info.name), sprites.end());
    const auto art = eng::assets::SpriteWorldSize(info.name);
    ASSERT_TRUE(art.has_value());
    EXPECT_FLOAT_EQ(art->x, info.size.x);  // pictures drawn at the block's size
    EXPECT_FLOAT_EQ(art->y, info.size.y);
  }
  for (const char* name :
       {"EyeWhite", "EyePupil", "EyeDamage", "SleepEye", "Zzz", "ParticlePlus", "ShipPref", "Anchor"})
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), name), sprites.end()) << name;
}

}  // namespace
