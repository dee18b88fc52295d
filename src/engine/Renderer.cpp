// Draws a scene into an SDL renderer: the background inside the camera's
// viewport, then sprites, lines, particles and UI in drawing order.
// Pictures become textures once per sprite name (with halved copies for
// small on-screen sizes, so shrunken sprites stay smooth); texts become
// textures per text and pixel size.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/RendererSdl.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/assets/Art.h"

namespace eng::render {

namespace {

// Smallest copy of a picture kept, in pixels along its shorter side, and
// the most halvings.
constexpr int kMinLevelSide = 4;
constexpr int kMaxLevels = 7;
// A smaller copy is taken while the picture would be shown at less than
// this share of its pixels.
constexpr float kShrinkBelow = 0.6f;
// Tints of a button's picture while it is held and while it cannot be used.
constexpr float kPressedShade = 0.8f;
constexpr float kDisabledShade = 0.6f;
constexpr float kDisabledAlpha = 0.8f;
// Thinnest line drawn, in pixels.
constexpr float kMinLinePx = 1.5f;
// The line texture's rows: transparent edge rows soften the line's sides.
constexpr int kLineTexW = 4, kLineTexH = 8;
// Largest text rendered by the font library, in pixels of line height
// (bigger text is stretched from this).
constexpr int kMaxTextPx = 256;
// Text cache size that starts throwing out texts not drawn lately.
constexpr size_t kTextCacheSoftLimit = 400;
// Outline colours: dark around light text, light around dark text.
constexpr Color kDarkOutline{0.09f, 0.07f, 0.13f, 0.92f};
constexpr Color kLightOutline{1.0f, 1.0f, 1.0f, 0.9f};

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

uint32_t Pack(unsigned r, unsigned g, unsigned b, unsigned a) { return (r << 24) | (g << 16) | (b << 8) | a; }

// Gives fully transparent pixels the colour of their visible neighbours, so
// smooth scaling does not pull a dark fringe into the edges.
void Bleed(std::vector<uint32_t>& px, int w, int h) {
  std::vector<uint8_t> known(px.size());
  for (size_t i = 0; i < px.size(); ++i) known[i] = (px[i] & 0xFF) != 0;
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<uint8_t> next = known;
    std::vector<uint32_t> out = px;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t i = static_cast<size_t>(y) * w + x;
        if (known[i]) continue;
        unsigned r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int xx = x + dx, yy = y + dy;
            if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
            const size_t j = static_cast<size_t>(yy) * w + xx;
            if (!known[j]) continue;
            r += px[j] >> 24;
            g += (px[j] >> 16) & 0xFF;
            b += (px[j] >> 8) & 0xFF;
            ++n;
          }
        if (n == 0) continue;
        out[i] = Pack(r / n, g / n, b / n, 0);
        next[i] = 1;
      }
    px = std::move(out);
    known = std::move(next);
  }
}

// Half the size, averaging 2 x 2 pixels weighted by their alpha.
std::vector<uint32_t> Halve(const std::vector<uint32_t>& px, int w, int h, int& ow, int& oh) {
  ow = std::max(1, w / 2);
  oh = std::max(1, h / 2);
  std::vector<uint32_t> out(static_cast<size_t>(ow) * oh);
  for (int y = 0; y < oh; ++y)
    for (int x = 0; x < ow; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const int xx = std::min(w - 1, x * 2 + dx), yy = std::min(h - 1, y * 2 + dy);
          const uint32_t p = px[static_cast<size_t>(yy) * w + xx];
          const float pa = (p & 0xFF) / 255.0f;
          r += (p >> 24) * pa;
          g += ((p >> 16) & 0xFF) * pa;
          b += ((p >> 8) & 0xFF) * pa;
          a += pa;
        }
      const unsigned A = static_cast<unsigned>(std::lround(a / 4.0f * 255.0f));
      if (a <= 0.0f) {
        out[static_cast<size_t>(y) * ow + x] = 0;
      } else {
        out[static_cast<size_t>(y) * ow + x] = Pack(static_cast<unsigned>(std::lround(r / a)),
                                                    static_cast<unsigned>(std::lround(g / a)),
                                                    static_cast<unsigned>(std::lround(b / a)), A);
      }
    }
  return out;
}

std::set<std::string>& MissingSprites() {
  static std::set<std::string> s;
  return s;
}

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

void SetMod(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// One textured quad: centre and size in pixels, turned clockwise on screen.
// With `snap` the edges go to whole pixels (SDL's software renderer cuts
// fractions off, which opens seams between neighbouring pieces).
void Quad(SDL_Renderer* r, bool snap, SDL_Texture* t, int tw, int th, float sl, float sr, float st, float sb,
          SDL_FPoint centre, float w, float h, float screenAngle, bool mirrorX, bool mirrorY) {
  if (w < 0.05f || h < 0.05f) return;
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(r, &out_w, &out_h);
  const float reach = w + h;
  if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > out_w || centre.y - reach > out_h) return;
  if (sr < sl) {
    std::swap(sl, sr);
    mirrorX = !mirrorX;
  }
  if (sb < st) {
    std::swap(st, sb);
    mirrorY = !mirrorY;
  }
  int x0 = std::clamp(static_cast<int>(std::lround(sl)), 0, tw), x1 = std::clamp(static_cast<int>(std::lround(sr)), 0, tw);
  int y0 = std::clamp(static_cast<int>(std::lround(st)), 0, th), y1 = std::clamp(static_cast<int>(std::lround(sb)), 0, th);
  if (x1 <= x0) {
    x1 = std::min(tw, x0 + 1);
    x0 = x1 - 1;
  }
  if (y1 <= y0) {
    y1 = std::min(th, y0 + 1);
    y0 = y1 - 1;
  }
  const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
  SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  if (snap) {
    const float l = std::round(dst.x), t = std::round(dst.y);
    dst = {l, t, std::max(1.0f, std::round(dst.x + dst.w) - l), std::max(1.0f, std::round(dst.y + dst.h) - t)};
  }
  const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(r, t, &src, &dst, screenAngle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

SDL_FPoint ToF(Vec2 v) { return {v.x, v.y}; }

}  // namespace

Painter::~Painter() {
  for (auto& [name, pic] : pictures_)
    for (Tex& t : pic.levels) SDL_DestroyTexture(t.t);
  for (auto& [key, e] : texts_) {
    if (e.fill.t) SDL_DestroyTexture(e.fill.t);
    if (e.outline.t) SDL_DestroyTexture(e.outline.t);
  }
  if (lineTex_.t) SDL_DestroyTexture(lineTex_.t);
}

Painter::Tex Painter::MakeTexture(int w, int h, const uint32_t* rgba) {
  Tex t;
  t.t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t.t) return t;
  SDL_UpdateTexture(t.t, nullptr, rgba, w * 4);
  SDL_SetTextureBlendMode(t.t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.t, SDL_ScaleModeLinear);
  t.w = w;
  t.h = h;
  return t;
}

const Painter::Picture& Painter::PictureFor(const std::string& name) {
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  Picture pic;
  std::optional<assets::Image> img;
  if (!name.empty()) img = assets::DrawSprite(name);
  if (img && img->width > 0 && img->height > 0 && img->rgba.size() == static_cast<size_t>(img->width) * img->height) {
    if (auto info = assets::FindSprite(name)) {
      pic.pivot = {info->pivotX, info->pivotY};
      pic.border = info->sliceBorder;
      if (info->worldWidth > 0) pic.pixelsPerUnit = info->width / info->worldWidth;
    }
    pic.w = img->width;
    pic.h = img->height;
    std::vector<uint32_t> px = std::move(img->rgba);
    int w = pic.w, h = pic.h;
    for (int level = 0; level < kMaxLevels; ++level) {
      Bleed(px, w, h);
      Tex t = MakeTexture(w, h, px.data());
      if (!t.t) break;
      pic.levels.push_back(t);
      if (std::min(w, h) / 2 < kMinLevelSide) break;
      int nw = 0, nh = 0;
      px = Halve(px, w, h, nw, nh);
      w = nw;
      h = nh;
    }
  } else if (!name.empty() && MissingSprites().insert(name).second) {
    LogError("no picture for sprite \"" + name + "\"; drawn as a plain rectangle");
  }
  if (pic.levels.empty()) {
    // A plain rectangle in the thing's colour.
    const std::vector<uint32_t> white(16, 0xFFFFFFFFu);
    pic = Picture{};
    pic.w = pic.h = 4;
    pic.levels.push_back(MakeTexture(4, 4, white.data()));
  }
  return pictures_.emplace(name, std::move(pic)).first->second;
}

void Painter::DrawPieces(const Picture& pic, const std::vector<Piece>& pieces, const Placement& pl, const Camera& cam,
                         Color c) {
  const float upp = cam.UnitsPerPixel();
  if (upp <= 0.0f || pieces.empty() || c.a <= 0.0f) return;
  const float kx = std::fabs(pl.scale.x) / upp, ky = std::fabs(pl.scale.y) / upp;  // pixels per local unit
  if (kx <= 0.0f || ky <= 0.0f) return;
  // The copy whose pixels come closest to one per screen pixel, never coarser.
  float ratio = 1e9f;
  for (const Piece& p : pieces) {
    const float sw = std::fabs(p.sr - p.sl), sh = std::fabs(p.sb - p.st);
    if (sw >= 1.0f) ratio = std::min(ratio, (p.dr - p.dl) * kx / sw);
    if (sh >= 1.0f) ratio = std::min(ratio, (p.dt - p.db) * ky / sh);
  }
  size_t level = 0;
  while (level + 1 < pic.levels.size() && ratio < kShrinkBelow) {
    ratio *= 2.0f;
    ++level;
  }
  const Tex& t = pic.levels[level];
  const float fx = static_cast<float>(t.w) / pic.w, fy = static_cast<float>(t.h) / pic.h;
  SetMod(t.t, c);
  const bool mirrorX = pl.scale.x < 0.0f, mirrorY = pl.scale.y < 0.0f;
  for (const Piece& p : pieces) {
    const auto corners = PlacedCorners(pl, p.dl, p.dr, p.db, p.dt);
    const Vec2 world = (corners[0] + corners[2]) * 0.5f;
    Quad(r_, snap_, t.t, t.w, t.h, p.sl * fx, p.sr * fx, p.st * fy, p.sb * fy, ToF(cam.WorldToScreen(world)),
         (p.dr - p.dl) * kx, (p.dt - p.db) * ky, -pl.angle, mirrorX, mirrorY);
  }
}

void Painter::DrawSprite(const Sprite& s, const Camera& cam) {
  const Picture& pic = PictureFor(s.spriteName());
  const bool plainWindow = s.textureOffset() == Vec2{0.0f, 0.0f} && s.textureScale() == Vec2{1.0f, 1.0f};
  if (pic.border > 0 && plainWindow)
    scratch_ = SlicedPieces(s.size(), pic.pivot, pic.w, pic.h, pic.border, pic.pixelsPerUnit);
  else
    scratch_ = WindowPieces(s.size(), pic.pivot, s.textureOffset(), s.textureScale(), pic.w, pic.h);
  DrawPieces(pic, scratch_, PlacementOf(s.object()), cam, s.color());
}

void Painter::DrawImage(const UiImage& img, const Camera& cam) {
  const Picture& pic = PictureFor(img.spriteName());
  if (pic.border > 0)
    scratch_ = SlicedPieces(img.size(), pic.pivot, pic.w, pic.h, pic.border, pic.pixelsPerUnit);
  else
    scratch_ = WindowPieces(img.size(), pic.pivot, {0.0f, 0.0f}, {1.0f, 1.0f}, pic.w, pic.h);
  ClipPieces(scratch_, img.fillMethod(), img.fillAmount(), img.size(), pic.pivot);
  Color c = img.color();
  if (const UiButton* b = img.object().button()) {
    const float shade = !b->interactable() ? kDisabledShade : b->pressed() ? kPressedShade : 1.0f;
    c = {c.r * shade, c.g * shade, c.b * shade, b->interactable() ? c.a : c.a * kDisabledAlpha};
  }
  DrawPieces(pic, scratch_, PlacementOf(img.object()), cam, c);
}

void Painter::DrawLine(const LineRenderer& l, const Camera& cam) {
  const float upp = cam.UnitsPerPixel();
  if (upp <= 0.0f || l.color().a <= 0.0f) return;
  if (!lineTex_.t) {
    std::vector<uint32_t> px(kLineTexW * kLineTexH, 0xFFFFFFFFu);
    for (int x = 0; x < kLineTexW; ++x) {
      px[x] = 0xFFFFFF00u;
      px[(kLineTexH - 1) * kLineTexW + x] = 0xFFFFFF00u;
    }
    lineTex_ = MakeTexture(kLineTexW, kLineTexH, px.data());
    if (!lineTex_.t) return;
  }
  const Vec2 a = cam.WorldToScreen(l.point(0)), b = cam.WorldToScreen(l.point(1));
  const Vec2 d = b - a;
  const float len = d.Length();
  if (len < 0.5f) return;
  // The opaque rows carry the width; the soft rows lie outside it.
  const float core = std::max(kMinLinePx, l.width() / upp);
  const float h = core * kLineTexH / (kLineTexH - 2);
  SetMod(lineTex_.t, l.color());
  Quad(r_, snap_, lineTex_.t, kLineTexW, kLineTexH, 0, kLineTexW, 0, kLineTexH, ToF((a + b) * 0.5f), len, h,
       std::atan2(d.y, d.x) * kRadToDeg, false, false);
}

void Painter::DrawParticles(const Emitter& em, const ParticleShare& share, const Camera& cam) {
  const float upp = cam.UnitsPerPixel();
  if (upp <= 0.0f) return;
  const Picture& pic = PictureFor(em.spriteName);
  const float aspect = static_cast<float>(pic.w) / static_cast<float>(pic.h);
  Placement pl;
  if (!em.worldSpace) pl = PlacementOf(em.object());
  const float localSize = em.worldSpace ? 1.0f : std::sqrt(std::fabs(pl.scale.x * pl.scale.y));
  for (const Particle& p : em.particles()) {
    if (p.color.a <= 0.0f || p.size <= 0.0f) continue;
    const Vec2 world = ParticleWorld(em, pl, p);
    if (!share.Takes(world, ParticleHalfSize(em, pl, p))) continue;
    const float hpx = p.size * localSize / upp, wpx = hpx * aspect;
    size_t level = 0;
    float ratio = hpx / pic.h;
    while (level + 1 < pic.levels.size() && ratio < kShrinkBelow) {
      ratio *= 2.0f;
      ++level;
    }
    const Tex& t = pic.levels[level];
    SetMod(t.t, p.color);
    const float angle = p.rotation + (em.worldSpace ? 0.0f : pl.angle);
    Quad(r_, snap_, t.t, t.w, t.h, 0, t.w, 0, t.h, ToF(cam.WorldToScreen(world)), wpx, hpx, -angle, false, false);
  }
}

void Painter::DrawText(const UiText& text, const Camera& cam) {
  const float upp = cam.UnitsPerPixel();
  if (upp <= 0.0f || text.color().a <= 0.0f) return;
  const Placement pl = PlacementOf(text.object());
  const float px = text.size() * std::fabs(pl.scale.y) / upp;
  if (px < 2.0f) return;
  const int renderPx = std::min(kMaxTextPx, static_cast<int>(std::lround(px)));
  const float stretch = px > kMaxTextPx ? px / kMaxTextPx : 1.0f;
  const std::string key = text.text() + '\x1f' + std::to_string(renderPx) + '\x1f' +
                          std::to_string(static_cast<int>(text.align())) + (text.outline() ? "o" : "");
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    if (texts_.size() > kTextCacheSoftLimit) {
      for (auto i = texts_.begin(); i != texts_.end();) {
        if (i->second.lastUsed < frame_ - 1) {
          if (i->second.fill.t) SDL_DestroyTexture(i->second.fill.t);
          if (i->second.outline.t) SDL_DestroyTexture(i->second.outline.t);
          i = texts_.erase(i);
        } else {
          ++i;
        }
      }
    }
    TextSurfaces s = RenderTextSurfaces(text.text(), renderPx, text.align(), text.outline());
    TextEntry e;
    auto upload = [&](SDL_Surface* surf) {
      Tex t;
      if (!surf) return t;
      t.t = SDL_CreateTextureFromSurface(r_, surf);
      t.w = surf->w;
      t.h = surf->h;
      SDL_FreeSurface(surf);
      if (t.t) {
        SDL_SetTextureBlendMode(t.t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.t, SDL_ScaleModeLinear);
      }
      return t;
    };
    e.fill = upload(s.fill);
    e.outline = upload(s.outline);
    e.outlinePx = e.outline.t ? s.outlinePx : 0;
    it = texts_.emplace(key, e).first;
  }
  TextEntry& e = it->second;
  e.lastUsed = frame_;
  if (!e.fill.t) return;
  const float w = e.fill.w * stretch, h = e.fill.h * stretch;
  // Left-aligned text starts at the object, right-aligned text ends there.
  const float shift = text.align() == TextAlign::Left ? w * 0.5f : text.align() == TextAlign::Right ? -w * 0.5f : 0.0f;
  const Vec2 centreWorld = pl.origin + Rotate({shift * upp, 0.0f}, pl.angle);
  const SDL_FPoint centre = ToF(cam.WorldToScreen(centreWorld));
  const Color c = text.color();
  // Upright text is drawn texel for pixel.
  const bool crisp = snap_ || std::fmod(pl.angle, 360.0f) == 0.0f;
  if (e.outline.t) {
    const Color o = Luma(c) >= 0.5f ? kDarkOutline : kLightOutline;
    SetMod(e.outline.t, {o.r, o.g, o.b, o.a * c.a});
    Quad(r_, crisp, e.outline.t, e.outline.w, e.outline.h, 0, e.outline.w, 0, e.outline.h, centre, e.outline.w * stretch,
         e.outline.h * stretch, -pl.angle, false, false);
  }
  SetMod(e.fill.t, c);
  Quad(r_, crisp, e.fill.t, e.fill.w, e.fill.h, 0, e.fill.w, 0, e.fill.h, centre, w, h, -pl.angle, false, false);
}

void Painter::DrawScene(const Scene& scene) {
  ++frame_;
  SDL_RendererInfo info{};
  snap_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  const Camera& cam = scene.camera();
  const int W = cam.screenWidth(), H = cam.screenHeight();
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  const Rect v = cam.viewport();
  const int x0 = static_cast<int>(std::lround(v.x * W)), x1 = static_cast<int>(std::lround((v.x + v.w) * W));
  const int y0 = static_cast<int>(std::lround((1.0f - v.y - v.h) * H)), y1 = static_cast<int>(std::lround((1.0f - v.y) * H));
  const SDL_Rect vp{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  const Color bg = cam.background();
  SDL_SetRenderDrawColor(r_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
  SDL_RenderFillRect(r_, &vp);
  SDL_RenderSetClipRect(r_, &vp);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  for (const DrawItem& item : BuildDrawList(scene)) {
    const Object& o = *item.object;
    switch (item.kind) {
      case DrawItem::Kind::Sprite: DrawSprite(*o.sprite(), cam); break;
      case DrawItem::Kind::Line: DrawLine(*o.line(), cam); break;
      case DrawItem::Kind::Particles: DrawParticles(*o.emitter(), item.share, cam); break;
      case DrawItem::Kind::Image: DrawImage(*o.image(), cam); break;
      case DrawItem::Kind::Text: DrawText(*o.text(), cam); break;
    }
  }
  SDL_RenderSetClipRect(r_, nullptr);
}

}  // namespace eng::render
