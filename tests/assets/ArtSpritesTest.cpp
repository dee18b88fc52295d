// The painted sprites: every name draws at its table size, shapes have clean
// transparent margins and solid bodies, drawing is repeatable and quick.
// With BLOCKBOAT_ART_SHEET set, a contact sheet of all sprites is written to
// /tmp/art_sheet.png (or to the variable's value when it ends in ".png").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/assets/Art.h"

namespace {

using eng::assets::DrawSprite;
using eng::assets::FindSprite;
using eng::assets::Image;

// Pixels are packed as 0xRRGGBBAA, with red in the top byte and alpha in the lowest. For
// 0xB8C4D0FF the four helpers give alpha 0xFF, red 0xB8, green 0xC4 and blue 0xD0. Red needs no
// mask, because the shift leaves just eight bits.
uint32_t Alpha(uint32_t px) { return px & 0xFF; }
uint32_t Red(uint32_t px) { return px >> 24; }
uint32_t Green(uint32_t px) { return (px >> 16) & 0xFF; }
uint32_t Blue(uint32_t px) { return (px >> 8) & 0xFF; }

// Every sprite drawn once, shared by the tests below.
const std::map<std::string, Image>& AllImages() {
  // The lambda runs once, on the first call, so the first test that asks for a picture pays for
  // drawing the whole table and later tests reuse it.
  static const std::map<std::string, Image> images = [] {
    std::map<std::string, Image> m;
    // A name that draws nothing is stored as an empty image. The loss then shows up as a size
    // mismatch in a test instead of an exception while the map is being built.
    for (const std::string& n : eng::assets::AllSpriteNames()) m.emplace(n, DrawSprite(n).value_or(Image{}));
    return m;
  }();
  return images;
}

// at() throws for a name that is not in the table, so a misspelt name fails the test that uses it.
// The reference stays valid until the program ends, because the static map is never changed after
// it is filled.
const Image& Img(const std::string& name) { return AllImages().at(name); }

// Both spellings occur among the sprite names ("BossFaceBlcokPref" has the second), so both
// suffixes must count. "EngineWeaponDummyBlockPref" matches as well and is held to the block
// rules.
bool IsBlock(std::string_view n) { return n.ends_with("BlockPref") || n.ends_with("BlcokPref"); }

// The list is a lower bound: the table may hold further sprites, such as "White" and "Ribbon" used
// further down. Removing or renaming a listed one fails here.
TEST(ArtTable, HoldsEveryNameTheGameAsksFor) {
  const std::vector<std::string> wanted = {"EngineBlockPref",
                                           "WoodBlockPref",
                                           "MetalBlockPref",
                                           "BulletBlockPref",
                                           "FireBlockPref",
                                           "RockBlockPref",
                                           "LaserBlockPref",
                                           "MotherFireBlockPref",
                                           "SleepBlockPref",
                                           "ThunderBlockPref",
                                           "BombBlockPref",
                                           "NinjaBlockPref",
                                           "PoisonBlockPref",
                                           "OctopasBlockPref",
                                           "MissileBlockPref",
                                           "MotherCrabBlockPref",
                                           "CrabBlockPref",
                                           "HealBlockPref",
                                           "BubbleBlockPref",
                                           "BossHeadBlockPref",
                                           "BossFaceBlcokPref",
                                           "BossBodyLeftBlockPref",
                                           "BossBlockRightBlockPref",
                                           "BossLegsBlockPref",
                                           "EngineWeaponDummyBlockPref",
                                           "BulletWeaponPref",
                                           "RockWeaponPref",
                                           "LaserWeaponPref",
                                           "NinjaWeaponPref",
                                           "MissileWeaponPref",
                                           "BombWeaponPref",
                                           "EggWeaponPref",
                                           "CrabEggWeaponPref",
                                           "SleepWeaponPref",
                                           "ThunderWeaponPref",
                                           "EngineWeaponPref",
                                           "SmallEngineWeaponPref",
                                           "WeaponArrowPref",
                                           "Sky",
                                           "Sea",
                                           "Cloud",
                                           "ShipPref",
                                           "Anchor",
                                           "AnchorChain",
                                           "EyeWhite",
                                           "EyePupil",
                                           "EyeDamage",
                                           "SleepEye",
                                           "Zzz",
                                           "ParticleSoft",
                                           "ParticleSpark",
                                           "ParticleFlame",
                                           "ParticleSmoke",
                                           "ParticleBubble",
                                           "ParticleStar",
                                           "ParticlePlus",
                                           "ParticleSkull",
                                           "ParticleInk",
                                           "ParticleCoin",
                                           "Diamond",
                                           "ButtonLeft",
                                           "ButtonRight",
                                           "ButtonTurnLeft",
                                           "ButtonTurnRight",
                                           "ButtonFast",
                                           "ButtonStart",
                                           "ButtonPlay",
                                           "ButtonReset",
                                           "ButtonOk",
                                           "ButtonClose",
                                           "ButtonNext",
                                           "Panel",
                                           "GaugeFrame",
                                           "GaugeFill",
                                           "Logo",
                                           "InstructionHand"};
  const auto& names = eng::assets::AllSpriteNames();
  for (const std::string& w : wanted) EXPECT_NE(std::find(names.begin(), names.end(), w), names.end()) << w;
  // A set drops repeats, so the two sizes agree only when no name occurs twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "duplicate names";
  // The sizes must match before the loop below indexes both lists with the same i. That loop also
  // fixes the order: entry i of the table is name i of the list.
  ASSERT_EQ(eng::assets::SpriteTable().size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(eng::assets::SpriteTable()[i].name, names[i]);
}

TEST(ArtTable, SizesFollowTheBlockGrid) {
  // Cells are 0.5 units at 64 pixels; two-cell blocks are 2 cells long, O blocks 2 x 2.
  const std::map<std::string, std::pair<int, int>> cells = {
      {"WoodBlockPref", {1, 1}},      {"LaserBlockPref", {2, 1}},      {"ThunderBlockPref", {2, 1}},
      {"SleepBlockPref", {2, 1}},     {"PoisonBlockPref", {1, 2}},     {"MissileBlockPref", {1, 2}},
      {"RockBlockPref", {2, 2}},      {"MotherFireBlockPref", {2, 2}}, {"OctopasBlockPref", {2, 2}},
      {"MotherCrabBlockPref", {2, 2}}};
  for (const auto& [name, c] : cells) {
    // FindSprite gives an optional, so the assertion on the next line has to stop the test before
    // the result is dereferenced.
    const auto info = FindSprite(name);
    ASSERT_TRUE(info) << name;
    EXPECT_EQ(info->width, 64 * c.first) << name;
    EXPECT_EQ(info->height, 64 * c.second) << name;
    EXPECT_FLOAT_EQ(info->worldWidth, 0.5f * c.first) << name;
    EXPECT_FLOAT_EQ(info->worldHeight, 0.5f * c.second) << name;
  }
  for (const auto& info : eng::assets::SpriteTable()) {
    EXPECT_GT(info.worldWidth, 0.0f) << info.name;
    EXPECT_GT(info.worldHeight, 0.0f) << info.name;
    // Pictures keep their shape in the world (within one percent).
    EXPECT_NEAR((info.worldWidth / info.worldHeight) / (float(info.width) / info.height), 1.0f, 0.01f) << info.name;
    if (IsBlock(info.name)) {
      // Blocks share one density, 64 pixels per 0.5 units = 128 pixels per unit, so that blocks
      // placed side by side show the same level of detail.
      EXPECT_NEAR(info.width / info.worldWidth, 128.0f, 0.5f) << info.name;
    }
    // The border is taken from both sides, so twice its width must leave at least one pixel in the
    // middle. On a 64 pixel side 31 passes (62 < 64) and 32 fails.
    EXPECT_LT(2 * info.sliceBorder, std::min(info.width, info.height)) << info.name;
  }
  const auto sky = eng::assets::SpriteWorldSize("Sky");
  ASSERT_TRUE(sky);
  EXPECT_NEAR(sky->x / sky->y, 16.0f / 9.0f, 1e-3f);
  const auto ship = eng::assets::SpriteWorldSize("ShipPref");
  ASSERT_TRUE(ship);
  EXPECT_FLOAT_EQ(ship->x, 4.5f);
  EXPECT_FLOAT_EQ(ship->y, 0.8f);
}

TEST(ArtTable, UnknownNamesGiveNothing) {
  // Lookup is by the exact name: wrong case, an added "(Clone)", a mere prefix and the empty
  // string must each be refused, by all three entry points alike.
  for (const char* n : {"", "woodblockpref", "WoodBlockPref(Clone)", "NoSuchSprite", "WoodBlock"}) {
    EXPECT_FALSE(DrawSprite(n)) << n;
    EXPECT_FALSE(eng::assets::SpriteWorldSize(n)) << n;
    EXPECT_FALSE(FindSprite(n)) << n;
  }
}

TEST(ArtSprites, EveryNameDrawsAtItsTableSizeWithRealContent) {
  for (const auto& info : eng::assets::SpriteTable()) {
    const Image& img = Img(std::string(info.name));
    // An image that failed to draw has width 0 and stops here. The buffer check two lines down
    // then ties the pixel count to width times height, which the share computed below relies on.
    ASSERT_EQ(img.width, info.width) << info.name;
    ASSERT_EQ(img.height, info.height) << info.name;
    ASSERT_EQ(img.rgba.size(), size_t(img.width) * img.height) << info.name;
    size_t opaque = 0, edge = 0;
    std::set<uint32_t> colours;
    for (uint32_t px : img.rgba) {
      if (Alpha(px) == 255) ++opaque;
      if (Alpha(px) > 0 && Alpha(px) < 255) ++edge;
      if (Alpha(px) > 0) colours.insert(px);
      if (Alpha(px) == 0) {
        // The colour bytes are checked too, so a clear pixel stored as 0xFFFFFF00 fails even
        // though it would look the same.
        EXPECT_EQ(px, 0u) << info.name << ": transparent pixels are stored as 0";
      }
    }
    // At least about a twentieth of the picture must be visible. A 64 x 64 sprite has 4096 pixels,
    // and 4096 / 20 = 204, so it needs 205 or more with some alpha.
    EXPECT_GT(opaque + edge, img.rgba.size() / 20) << info.name << " is nearly empty";
    // Shaded pictures, not flat boxes: many distinct colours ("White" is flat on purpose).
    if (info.name != "White") {
      // Colours are counted as whole packed values, so two pixels of the same shade with different
      // alpha count as two.
      EXPECT_GT(colours.size(), 40u) << info.name;
    }
  }
}

// Corners that must stay clear and points that must be solid, as fractions of the picture.
struct Solidity {
  std::string name;
  bool clearCorners;
  // Points are (x, y) fractions measured from the top left corner. An empty list means that only
  // the corners are checked.
  std::vector<std::pair<float, float>> solid;
};

TEST(ArtSprites, ClearCornersAndSolidBodies) {
  std::vector<Solidity> cases;
  for (const std::string& n : eng::assets::AllSpriteNames()) {
    // rfind with position 0 can match only at the start, so this is a prefix test. Boss parts are
    // left out and get their own points below. On a 64 x 64 block the three points fall on pixels
    // (32,32), (12,51) and (51,19).
    if (IsBlock(n) && n.rfind("Boss", 0) != 0) cases.push_back({n, true, {{0.5f, 0.5f}, {0.2f, 0.8f}, {0.8f, 0.3f}}});
    if (n.rfind("Button", 0) == 0) cases.push_back({n, true, {{0.5f, 0.5f}}});
  }
  cases.push_back({"BossFaceBlcokPref", true, {{0.5f, 0.3f}, {0.1f, 0.5f}}});
  cases.push_back({"BossHeadBlockPref", true, {{0.5f, 0.6f}}});
  cases.push_back({"BossBodyLeftBlockPref", true, {{0.5f, 0.5f}}});
  cases.push_back({"BossBlockRightBlockPref", true, {{0.5f, 0.5f}}});
  cases.push_back({"Sky", false, {{0.0f, 0.0f}, {0.999f, 0.999f}, {0.5f, 0.5f}}});
  cases.push_back({"Sea", false, {{0.0f, 0.999f}, {0.5f, 0.5f}, {0.999f, 0.8f}}});
  cases.push_back({"ShipPref", true, {{0.5f, 0.5f}, {0.2f, 0.3f}, {0.8f, 0.3f}}});
  cases.push_back({"Panel", true, {{0.5f, 0.5f}, {0.1f, 0.5f}}});
  cases.push_back({"EyeWhite", true, {{0.5f, 0.5f}}});
  cases.push_back({"EyePupil", true, {{0.5f, 0.5f}}});
  cases.push_back({"Cloud", true, {{0.5f, 0.6f}}});
  cases.push_back({"GaugeFill", true, {{0.5f, 0.5f}}});
  cases.push_back({"Logo", true, {}});
  cases.push_back({"Ribbon", true, {{0.5f, 0.4f}}});
  cases.push_back({"White", false, {{0.0f, 0.0f}, {0.999f, 0.999f}}});
  // These are checked for clear corners only and promise no solid point.
  for (const char* p : {"ParticleSoft", "ParticleSpark", "ParticleFlame", "ParticleSmoke", "ParticleBubble",
                        "ParticleStar", "ParticlePlus", "ParticleSkull", "ParticleInk", "ParticleCoin", "Diamond",
                        "EyeDamage", "RockWeaponPref", "BombWeaponPref", "EngineWeaponPref", "NinjaWeaponPref"})
    cases.push_back({p, true, {}});

  for (const Solidity& c : cases) {
    const Image& img = Img(c.name);
    if (c.clearCorners) {
      for (auto [x, y] : {std::pair{0, 0}, {img.width - 1, 0}, {0, img.height - 1}, {img.width - 1, img.height - 1}})
        EXPECT_EQ(Alpha(img.At(x, y)), 0u) << c.name << " corner " << x << "," << y;
    }
    for (auto [fx, fy] : c.solid) {
      // The clamp keeps a fraction of 1.0 inside the picture: with a width of 64 it would give
      // column 64, one past the end, and becomes 63.
      const int x = std::min(img.width - 1, int(fx * img.width)), y = std::min(img.height - 1, int(fy * img.height));
      EXPECT_EQ(Alpha(img.At(x, y)), 255u) << c.name << " at " << x << "," << y;
    }
  }
}

TEST(ArtSprites, EdgesAreAntiAliased) {
  // Along a block's top edge alpha climbs through in-between values, no hard step.
  for (const std::string& n : eng::assets::AllSpriteNames()) {
    if (!IsBlock(n) || n.rfind("Boss", 0) == 0) continue;
    const Image& img = Img(n);
    const int x = img.width / 2;
    bool partial = false;
    // Only the top four rows of the middle column are looked at, and one half-transparent pixel
    // among them is enough. A block whose top edge starts lower than that would fail.
    for (int y = 0; y < 4; ++y) partial |= Alpha(img.At(x, y)) > 0 && Alpha(img.At(x, y)) < 255;
    EXPECT_TRUE(partial) << n;
  }
  // A round particle fades out smoothly towards its rim.
  const Image& soft = Img("ParticleSoft");
  std::set<uint32_t> alphas;
  // Walks from the centre to the right rim along the middle row. A hard-edged disc would give just
  // two alpha values, 255 and 0, while a soft one must give at least nine.
  for (int x = soft.width / 2; x < soft.width; ++x) alphas.insert(Alpha(soft.At(x, soft.height / 2)));
  EXPECT_GT(alphas.size(), 8u);
}

TEST(ArtSprites, LooksThatTheGameRelies) {
  // The eye white is white so that the game's tint shows true; the soft particle is white for tinting.
  for (const char* n : {"EyeWhite", "ParticleSoft"}) {
    const Image& img = Img(n);
    const uint32_t c = img.At(img.width / 2, img.height / 2);
    // The limits apply per channel at the centre pixel, because a tint multiplied onto a channel
    // well below 255 would come out darker than asked.
    EXPECT_GT(Red(c), 235u) << n;
    EXPECT_GT(Green(c), 235u) << n;
    EXPECT_GT(Blue(c), 235u) << n;
  }
  // The sea tiles sideways: across the seam (last column to first) it changes
  // no more than between any two neighbouring columns inside the picture.
  const Image& sea = Img("Sea");
  // Gives the largest difference found in any row between two columns, over alpha, blue and green;
  // red is not compared. The casts to int come before the subtraction, since unsigned values would
  // wrap round when the second is larger.
  auto step = [&](int xa, int xb) {
    int worst = 0;
    for (int y = 0; y < sea.height; ++y) {
      const uint32_t a = sea.At(xa, y), b = sea.At(xb, y);
      worst = std::max({worst, std::abs(int(Alpha(a)) - int(Alpha(b))), std::abs(int(Blue(a)) - int(Blue(b))),
                        std::abs(int(Green(a)) - int(Green(b)))});
    }
    return worst;
  };
  int inside = 0;
  // Stops one column early so that the seam itself is not part of the yardstick it is measured
  // against.
  for (int x = 0; x + 1 < sea.width; ++x) inside = std::max(inside, step(x, x + 1));
  // Two levels of slack are allowed: if the worst inner step is 5, the seam may be up to 7.
  EXPECT_LE(step(sea.width - 1, 0), inside + 2);
  // Above the water line the sea is clear, below it solid.
  EXPECT_EQ(Alpha(sea.At(sea.width / 2, 0)), 0u);
  // The chain tiles upwards: its top and bottom rows match.
  const Image& chain = Img("AnchorChain");
  // Only alpha is compared, column by column, with a tolerance of 24 out of 255. Colour
  // differences between the two rows go unnoticed here.
  for (int x = 0; x < chain.width; ++x)
    EXPECT_LE(std::abs(int(Alpha(chain.At(x, 0))) - int(Alpha(chain.At(x, chain.height - 1)))), 24) << x;
  // The sky is brighter at the horizon than at the top.
  const Image& sky = Img("Sky");
  const uint32_t top = sky.At(sky.width / 2, 0), low = sky.At(sky.width / 2, sky.height - 1);
  // Blue is left out of the sum, so a sky that only gets bluer towards the bottom does not pass.
  EXPECT_GT(Red(low) + Green(low), Red(top) + Green(top));
  // The gauge fill is the same colour along its length, so cropping it by fill amount reads true.
  const Image& fill = Img("GaugeFill");
  const int y = fill.height / 2;
  // The packed values must be identical, not just close, at one third and two thirds of the middle
  // row.
  EXPECT_EQ(fill.At(fill.width / 3, y), fill.At(2 * fill.width / 3, y));
  // The boat's deck is flat: the top row of solid pixels is the same across the middle of the hull.
  const Image& ship = Img("ShipPref");
  // Scans down from the top and returns the first row with alpha above 128, so a faint
  // anti-aliased fringe is not taken for the deck. A column without such a pixel gives -1.
  auto deckTop = [&](int x) {
    for (int yy = 0; yy < ship.height; ++yy)
      if (Alpha(ship.At(x, yy)) > 128) return yy;
    return -1;
  };
  // Samples every 16th column from one fifth to four fifths of the width, leaving the ends of the
  // hull free to curve. The reference column is known to hold solid pixels, because
  // ClearCornersAndSolidBodies checks the ship's centre.
  for (int x = ship.width / 5; x < 4 * ship.width / 5; x += 16) EXPECT_EQ(deckTop(x), deckTop(ship.width / 2)) << x;
}

TEST(ArtSprites, DrawingIsRepeatable) {
  for (const std::string& n : eng::assets::AllSpriteNames()) {
    const auto again = DrawSprite(n);
    ASSERT_TRUE(again) << n;
    // Compares a fresh drawing with the shared one pixel for pixel, so unseeded randomness or
    // state carried over from earlier drawings would show up here.
    EXPECT_TRUE(again->rgba == Img(n).rgba) << n;
  }
}

TEST(ArtSprites, AllSpritesDrawQuickly) {
  // Processor time, so that other work on the machine does not count.
  const std::clock_t t0 = std::clock();
  // Calls DrawSprite directly, because the images shared through Img are already drawn and would
  // hide the cost.
  for (const std::string& n : eng::assets::AllSpriteNames()) ASSERT_TRUE(DrawSprite(n));
  const double seconds = double(std::clock() - t0) / CLOCKS_PER_SEC;
  std::printf("all %zu sprites drawn in %.3f s of processor time\n", eng::assets::AllSpriteNames().size(), seconds);
#ifdef NDEBUG
  EXPECT_LT(seconds, 0.6);
#else
  EXPECT_LT(seconds, 4.0);  // unoptimised builds are several times slower
#endif
}

TEST(ArtPng, SavesAndRefusesBrokenImages) {
  const std::string path = ::testing::TempDir() + "art_wood.png";
  ASSERT_TRUE(eng::assets::SavePng(Img("WoodBlockPref"), path));
  std::ifstream in(path, std::ios::binary);
  char sig[8] = {};
  // The buffer starts as zeros, so if the file cannot be read the comparison below simply fails.
  in.read(sig, 8);
  // A PNG file starts with a byte that is not text, followed by the letters "PNG", hence the
  // offset of 1.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  EXPECT_FALSE(eng::assets::SavePng(Image{}, ::testing::TempDir() + "art_empty.png"));
  Image bad;
  bad.width = 4;
  bad.height = 4;
  // A 4 x 4 image needs 16 pixels and this one holds 3. SavePng has to notice the mismatch and
  // return false.
  bad.rgba.resize(3);
  EXPECT_FALSE(eng::assets::SavePng(bad, ::testing::TempDir() + "art_bad.png"));
}

// Lays every sprite out on a checked background for looking at.
TEST(ArtSheet, WritesContactSheetWhenAsked) {
  const char* env = std::getenv("BLOCKBOAT_ART_SHEET");
  // GTEST_SKIP leaves the test at once, so env is not null when it is copied below.
  if (!env) GTEST_SKIP() << "set BLOCKBOAT_ART_SHEET to write the contact sheet";
  std::string path = env;
  if (!path.ends_with(".png")) path = "/tmp/art_sheet.png";
  const int sheetW = 1800, pad = 12;
  // Shelf packing, small sprites shown twice as large.
  struct Place {
    // Points into the shared map, whose entries stay put while the sheet is being built.
    const Image* img;
    int x, y, scale;
  };
  std::vector<Place> places;
  // x and y are the top left corner of the next free place, and shelf is the height of the tallest
  // sprite on the current row.
  int x = pad, y = pad, shelf = 0;
  for (const std::string& n : eng::assets::AllSpriteNames()) {
    const Image& img = Img(n);
    const int scale = (img.width <= 64 && img.height <= 64) ? 2 : 1;
    const int w = img.width * scale, h = img.height * scale;
    // Starts a new row when the sprite and its right margin do not fit. Sprites shown 128 wide
    // advance x by 140 from 12, so twelve fit; the thirteenth, at 1692, would need 1832 and wraps.
    if (x + w + pad > sheetW) {
      x = pad;
      y += shelf + pad;
      shelf = 0;
    }
    places.push_back({&img, x, y, scale});
    x += w + pad;
    shelf = std::max(shelf, h);
  }
  Image sheet;
  sheet.width = sheetW;
  // The last row's height was never added to y, as that happens only on a wrap, so it is added
  // here.
  sheet.height = y + shelf + pad;
  sheet.rgba.resize(size_t(sheet.width) * sheet.height);
  // Fills the sheet with opaque 16 pixel squares in two greys, which makes clear and half-clear
  // parts of the sprites visible.
  for (int yy = 0; yy < sheet.height; ++yy)
    for (int xx = 0; xx < sheet.width; ++xx)
      sheet.rgba[size_t(yy) * sheet.width + xx] = ((xx / 16 + yy / 16) % 2) ? 0xB8C4D0FF : 0xA4B2C0FF;
  for (const Place& p : places)
    for (int yy = 0; yy < p.img->height * p.scale; ++yy)
      for (int xx = 0; xx < p.img->width * p.scale; ++xx) {
        // Dividing by the scale repeats source pixels: at scale 2, sheet columns 0 and 1 both read
        // source column 0.
        const uint32_t s = p.img->At(xx / p.scale, yy / p.scale);
        uint32_t& d = sheet.rgba[size_t(p.y + yy) * sheet.width + p.x + xx];
        const uint32_t a = Alpha(s);
        // Blends a sprite channel over the background by its alpha, with 127 added so that the
        // division rounds to nearest. For 200 over 100 at alpha 128: (25600 + 12700 + 127) / 255 =
        // 150. Alpha 255 gives the sprite's value and 0 leaves the background.
        auto mix = [&](uint32_t sc, uint32_t dc) { return (sc * a + dc * (255 - a) + 127) / 255; };
        // d is read for all three channels before it is overwritten, and its alpha is set to 0xFF
        // so that the sheet stays opaque.
        d = (mix(Red(s), Red(d)) << 24) | (mix(Green(s), Green(d)) << 16) | (mix(Blue(s), Blue(d)) << 8) | 0xFF;
      }
  ASSERT_TRUE(eng::assets::SavePng(sheet, path));
  std::printf("contact sheet written to %s\n", path.c_str());
}

}  // namespace
