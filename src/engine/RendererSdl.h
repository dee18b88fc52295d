#pragma once
// The SDL side of the drawing layer: the painter that draws a scene into an
// SDL renderer (with its texture caches), text pictures from SDL_ttf, and
// the translation of SDL events into the game's input. Engine-internal.
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/RendererBatch.h"
#include "engine/RendererInternal.h"
#include "engine/RendererPictures.h"
#include "engine/RendererRaster.h"
#include "engine/Ui.h"

namespace eng {

class Camera;
class Scene;
class Sprite;
class LineRenderer;
class Emitter;

namespace render {

// ---- events ----

// Small finger numbers (0, 1, ...) for SDL's touch finger ids, reused once
// a finger is lifted.
class FingerTable {
 public:
  int Acquire(SDL_FingerID id);
  int Find(SDL_FingerID id) const;  // -1 when unknown
  void Release(SDL_FingerID id);

 private:
  std::vector<std::pair<SDL_FingerID, int>> ids_;
};

enum class WindowRequest { None, Quit, Resized, ToggleFullscreen };

// Feeds one SDL event into `in` (positions in pixels of a screenW x screenH
// window). Mouse events that SDL makes up from touches are dropped, so a
// touch arrives once, as a touch.
WindowRequest TranslateEvent(const SDL_Event& e, Input& in, FingerTable& fingers, int screenW, int screenH);
// Brings a mouse event's position from window units to drawing pixels: a
// window on a high-density screen (a browser page on a phone) draws more
// pixels than it is units wide. Other events stay as they are.
void MouseToPixels(SDL_Event& e, float pixelsPerUnitX, float pixelsPerUnitY);
Key KeyFromSdl(SDL_Keycode k);

// ---- text (Text.cpp) ----

// White text (and its outline, when asked for) as RGBA surfaces; both null
// for empty text or when no font could be opened. Lines split at '\n'.
struct TextSurfaces {
  SDL_Surface* fill = nullptr;
  SDL_Surface* outline = nullptr;
  int outlinePx = 0;
};
TextSurfaces RenderTextSurfaces(const std::string& text, int pixelHeight, TextAlign align, bool outline);
void CloseFonts();

// ---- the painter ----

// Draws scenes into an SDL renderer. Through an accelerated renderer the
// pictures share atlas textures and every piece is a quad of a batch
// (RendererBatch.h) sent in few geometry calls; through a software renderer
// the painter's own rasteriser (RendererRaster.h) lists the frame's pieces
// and composites them band by band at the end, streamed straight into the
// target surface when it is given (32-bit RGBA32), else into a frame of its
// own that is copied in whole.
class Painter {
 public:
  explicit Painter(SDL_Renderer* r, SDL_Surface* target = nullptr);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  SDL_Renderer* sdl() const { return r_; }
  // True when the painter rasterises itself (software renderers).
  bool rasterises() const { return raster_; }

  // Draws the scene through its camera, whose screen size is the target's.
  void DrawScene(const Scene& scene);
  // Makes the next picture of the art table not made yet, its pixels and
  // its texture, as its first draw would; false once every one is made. A
  // page has no threads to make them ahead, and a picture first seen in a
  // battle (a weapon's first shot) would hold up that frame by its painting.
  bool PrepareNextPicture();

 private:
  struct Tex {
    SDL_Texture* t = nullptr;          // accelerated
    const RasterImage* img = nullptr;  // rasterised
    int w = 0, h = 0;
    // Accelerated: where the picture lies in the texture `t` and that
    // texture's size (an atlas page holds many pictures; it is not the
    // picture's to destroy).
    int x = 0, y = 0, texW = 0, texH = 0;
    bool inAtlas = false;
    // A large picture without a see-through pixel has a texture of its own,
    // copied without blending while its tint is opaque.
    bool opaque = false;
    explicit operator bool() const { return t || img; }
  };
  // A sprite's picture with its smaller copies (each half the size).
  struct Picture {
    const PictureData* data = nullptr;
    std::vector<Tex> levels;
  };
  struct TextEntry {
    Tex fill, outline;
    RasterImage fillImg, outlineImg;
    int outlinePx = 0;
    long lastUsed = 0;
  };

  const Picture& PictureFor(const std::string& name);
  Tex MakeTexture(int w, int h, const uint32_t* rgba);
  // A picture's texture: a place on an atlas page, or a texture of its own
  // when it is too large for one.
  Tex AtlasTexture(int w, int h, const uint32_t* rgba);
  Tex PictureTexture(const PictureLevel& level);
  Tex TextTexture(SDL_Surface* surf, RasterImage& keep);
  void DropText(TextEntry& e);
  // One textured quad: centre and size in pixels, turned clockwise on
  // screen, the texels [sl, sr) x [st, sb) (reversed pairs mirror).
  void Quad(bool snap, const Tex& t, float sl, float sr, float st, float sb, SDL_FPoint centre, float w, float h,
            float screenAngle, bool mirrorX, bool mirrorY, Color c);
  void DrawPieces(const Picture& pic, const std::vector<Piece>& pieces, const Placement& pl, const Camera& cam,
                  Color c);
  void DrawSprite(const Sprite& s, const Camera& cam);
  void DrawImage(const UiImage& img, const Camera& cam);
  void DrawLine(const LineRenderer& l, const Camera& cam);
  void DrawParticles(const Emitter& em, const ParticleShare& share, const Camera& cam);
  void DrawText(const UiText& t, const Camera& cam);
  bool BeginRaster(int w, int h);
  void EndRaster();

  SDL_Renderer* r_;
  bool raster_ = false;
  bool snap_ = false;  // whole-pixel edges (software renderers)
  int outW_ = 0, outH_ = 0;
  // Rasterised drawing: the target surface, or a frame of our own that is
  // uploaded through `frameTex_`.
  SDL_Surface* target_ = nullptr;
  std::vector<uint32_t> framePx_;
  SDL_Texture* frameTex_ = nullptr;
  int frameW_ = 0, frameH_ = 0;
  RasterTarget rt_;
  uint32_t bgPixel_ = 0;
  bool bgPending_ = false;  // the viewport's background not laid yet
  BandedFrame frameList_;   // the frame's drawing, composited at its end
  ScaledCopies copies_;
  std::unordered_map<std::string, Picture> pictures_;
  size_t nextPrepared_ = 0;  // where PrepareNextPicture goes on in the art table
  Tex lineTex_;
  RasterImage lineImg_;
  std::unordered_map<std::string, TextEntry> texts_;
  std::string textKey_;
  long frame_ = 0;
  std::vector<Piece> scratch_;
  // Accelerated drawing: the atlas pages and the quads not yet sent.
  AtlasPacker packer_{1, 1, 0};
  std::vector<SDL_Texture*> atlasPages_;
  int atlasW_ = 0, atlasH_ = 0;
  QuadBatch batch_;
};

}  // namespace render
}  // namespace eng
