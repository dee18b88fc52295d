// Draws a scene into an SDL renderer: the background inside the camera's
// viewport, then sprites, lines, particles and UI in drawing order.
// Pictures (RendererPictures.h, with halved copies for small on-screen
// sizes, so shrunken sprites stay smooth) are placed on atlas textures once
// per sprite name, or are rasterised from directly; texts are made per text
// and pixel size.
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
// Frames a scaled copy of a picture is kept after it was last drawn.
constexpr long kKeepCopiesFrames = 120;
// Rows of the frame composited at a time by the software rasteriser: a
// band of 1280 pixels by 32 rows is 160 KiB, well inside a core's cache.
constexpr int kBandRows = 32;
// Atlas pages, in pixels a side (smaller when the renderer's textures must
// be), and the rim of repeated edge pixels around each picture on them.
constexpr int kAtlasPagePx = 2048;
constexpr int kAtlasRimPx = 2;
// Opaque pictures of at least this many pixels (the sky) keep a texture of
// their own, drawn without blending: filling the screen costs a browser's
// software WebGL less that way.
constexpr int kOwnOpaquePx = 256 * 256;
// Outline colours: dark around light text, light around dark text.
constexpr Color kDarkOutline{0.09f, 0.07f, 0.13f, 0.92f};
constexpr Color kLightOutline{1.0f, 1.0f, 1.0f, 0.9f};

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::set<std::string>& MissingSprites() {
  static std::set<std::string> s;
  return s;
}

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

SDL_FPoint ToF(Vec2 v) { return {v.x, v.y}; }

}  // namespace

Painter::Painter(SDL_Renderer* r, SDL_Surface* target) : r_(r) {
  SDL_RendererInfo info{};
  raster_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  snap_ = raster_;
  if (!raster_) {
    atlasW_ = info.max_texture_width > 0 ? std::min(kAtlasPagePx, info.max_texture_width) : kAtlasPagePx;
    atlasH_ = info.max_texture_height > 0 ? std::min(kAtlasPagePx, info.max_texture_height) : kAtlasPagePx;
    packer_ = AtlasPacker(atlasW_, atlasH_, kAtlasRimPx);
  }
  if (raster_ && target && target->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(target)) target_ = target;
}

Painter::~Painter() {
  for (auto& [name, pic] : pictures_)
    for (Tex& t : pic.levels)
      if (t.t && !t.inAtlas) SDL_DestroyTexture(t.t);
  for (auto& [key, e] : texts_) DropText(e);
  if (lineTex_.t && !lineTex_.inAtlas) SDL_DestroyTexture(lineTex_.t);
  for (SDL_Texture* page : atlasPages_) SDL_DestroyTexture(page);
  if (frameTex_) SDL_DestroyTexture(frameTex_);
}

void Painter::DropText(TextEntry& e) {
  if (e.fill.t) SDL_DestroyTexture(e.fill.t);
  if (e.outline.t) SDL_DestroyTexture(e.outline.t);
}

Painter::Tex Painter::MakeTexture(int w, int h, const uint32_t* rgba) {
  Tex t;
  t.t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t.t) return t;
  SDL_UpdateTexture(t.t, nullptr, rgba, w * 4);
  SDL_SetTextureBlendMode(t.t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.t, SDL_ScaleModeLinear);
  t.w = t.texW = w;
  t.h = t.texH = h;
  return t;
}

Painter::Tex Painter::PictureTexture(const PictureLevel& level) {
  if (level.premultiplied.opaque && level.w * level.h >= kOwnOpaquePx) {
    Tex t = MakeTexture(level.w, level.h, level.straight.data());
    t.opaque = true;
    return t;
  }
  return AtlasTexture(level.w, level.h, level.straight.data());
}

Painter::Tex Painter::AtlasTexture(int w, int h, const uint32_t* rgba) {
  const AtlasSpot spot = packer_.Place(w, h);
  if (spot.page < 0) return MakeTexture(w, h, rgba);
  while (static_cast<int>(atlasPages_.size()) <= spot.page) {
    SDL_Texture* page = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, atlasW_, atlasH_);
    if (!page) return MakeTexture(w, h, rgba);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    atlasPages_.push_back(page);
  }
  const int rim = packer_.rim();
  const std::vector<uint32_t> framed = WithRim(rgba, w, h, rim);
  const SDL_Rect at{spot.x - rim, spot.y - rim, w + 2 * rim, h + 2 * rim};
  Tex t;
  t.t = atlasPages_[spot.page];
  SDL_UpdateTexture(t.t, &at, framed.data(), at.w * 4);
  t.w = w;
  t.h = h;
  t.x = spot.x;
  t.y = spot.y;
  t.texW = atlasW_;
  t.texH = atlasH_;
  t.inAtlas = true;
  return t;
}

const Painter::Picture& Painter::PictureFor(const std::string& name) {
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  Picture pic;
  pic.data = &PictureOf(name);
  if (!pic.data->found && !name.empty() && MissingSprites().insert(name).second)
    LogError("no picture for sprite \"" + name + "\"; drawn as a plain rectangle");
  for (const PictureLevel& level : pic.data->levels) {
    Tex t;
    if (raster_) {
      t.img = &level.premultiplied;
      t.w = level.w;
      t.h = level.h;
    } else {
      t = PictureTexture(level);
    }
    if (!t) break;
    pic.levels.push_back(t);
  }
  if (pic.levels.empty()) pic.levels.push_back(Tex{});  // nothing can be drawn
  return pictures_.emplace(name, std::move(pic)).first->second;
}

bool Painter::PrepareNextPicture() {
  const std::vector<std::string>& names = assets::AllSpriteNames();
  while (nextPrepared_ < names.size()) {
    const std::string& name = names[nextPrepared_++];
    if (pictures_.count(name)) continue;
    PictureFor(name);
    return true;
  }
  return false;
}

void Painter::Quad(bool snap, const Tex& t, float sl, float sr, float st, float sb, SDL_FPoint centre, float w, float h,
                   float screenAngle, bool mirrorX, bool mirrorY, Color c) {
  if (!t || w < 0.05f || h < 0.05f) return;
  const float reach = w + h;
  if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > outW_ || centre.y - reach > outH_) return;
  if (sr < sl) {
    std::swap(sl, sr);
    mirrorX = !mirrorX;
  }
  if (sb < st) {
    std::swap(st, sb);
    mirrorY = !mirrorY;
  }
  const int tw = t.w, th = t.h;
  int x0 = std::clamp(static_cast<int>(std::lround(sl)), 0, tw),
      x1 = std::clamp(static_cast<int>(std::lround(sr)), 0, tw);
  int y0 = std::clamp(static_cast<int>(std::lround(st)), 0, th),
      y1 = std::clamp(static_cast<int>(std::lround(sb)), 0, th);
  if (x1 <= x0) {
    x1 = std::min(tw, x0 + 1);
    x0 = x1 - 1;
  }
  if (y1 <= y0) {
    y1 = std::min(th, y0 + 1);
    y0 = y1 - 1;
  }
  SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  // Software drawing takes whole-pixel edges (SDL's blitter cuts fractions
  // off, which would open seams between neighbouring pieces).
  if (snap) {
    const float l = std::round(dst.x), top = std::round(dst.y);
    dst = {l, top, std::max(1.0f, std::round(dst.x + dst.w) - l), std::max(1.0f, std::round(dst.y + dst.h) - top)};
  }
  if (t.img) {
    QuadSpec q;
    q.sl = static_cast<float>(x0);
    q.sr = static_cast<float>(x1);
    q.st = static_cast<float>(y0);
    q.sb = static_cast<float>(y1);
    q.cx = dst.x + dst.w * 0.5f;
    q.cy = dst.y + dst.h * 0.5f;
    q.w = dst.w;
    q.h = dst.h;
    q.angleDeg = screenAngle;
    q.mirrorX = mirrorX;
    q.mirrorY = mirrorY;
    const Tint tint = TintOf(c.r, c.g, c.b, c.a);
    const RasterImage* copy = copies_.Find(*t.img, q, frame_);
    if (bgPending_) {
      // The background colour is laid only when the first picture does not
      // cover the whole viewport opaquely (the sky does).
      bgPending_ = false;
      const bool covers = copy && copy->opaque && tint.Plain() && q.cx - q.w * 0.5f <= rt_.x0 &&
                          q.cx + q.w * 0.5f >= rt_.x1 && q.cy - q.h * 0.5f <= rt_.y0 && q.cy + q.h * 0.5f >= rt_.y1;
      if (!covers) frameList_.Fill(rt_, rt_.x0, rt_.y0, rt_.x1 - rt_.x0, rt_.y1 - rt_.y0, bgPixel_);
    }
    if (copy) {
      q.sl = q.st = 0.0f;
      q.sr = static_cast<float>(copy->w);
      q.sb = static_cast<float>(copy->h);
      q.mirrorX = q.mirrorY = false;
      frameList_.Quad(rt_, *copy, q, tint);
    } else {
      frameList_.Quad(rt_, *t.img, q, tint);
    }
    return;
  }
  QuadVerts q{dst.x + dst.w * 0.5f,
              dst.y + dst.h * 0.5f,
              dst.w,
              dst.h,
              screenAngle,
              static_cast<float>(t.x + (mirrorX ? x1 : x0)),
              static_cast<float>(t.x + (mirrorX ? x0 : x1)),
              static_cast<float>(t.y + (mirrorY ? y1 : y0)),
              static_cast<float>(t.y + (mirrorY ? y0 : y1)),
              t.texW,
              t.texH,
              {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}};
  if (t.opaque) {
    const SDL_BlendMode want = q.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_BlendMode now = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(t.t, &now);
    if (now != want) {
      batch_.Flush(r_);  // the quads queued so far keep the mode they had
      SDL_SetTextureBlendMode(t.t, want);
    }
  }
  batch_.Add(r_, t.t, q);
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
  const float fx = static_cast<float>(t.w) / pic.data->w, fy = static_cast<float>(t.h) / pic.data->h;
  const bool mirrorX = pl.scale.x < 0.0f, mirrorY = pl.scale.y < 0.0f;
  for (const Piece& p : pieces) {
    const auto corners = PlacedCorners(pl, p.dl, p.dr, p.db, p.dt);
    const Vec2 world = (corners[0] + corners[2]) * 0.5f;
    Quad(snap_, t, p.sl * fx, p.sr * fx, p.st * fy, p.sb * fy, ToF(cam.WorldToScreen(world)), (p.dr - p.dl) * kx,
         (p.dt - p.db) * ky, -pl.angle, mirrorX, mirrorY, c);
  }
}

void Painter::DrawSprite(const Sprite& s, const Camera& cam) {
  const Picture& pic = PictureFor(s.spriteName());
  const PictureData& d = *pic.data;
  const bool plainWindow = s.textureOffset() == Vec2{0.0f, 0.0f} && s.textureScale() == Vec2{1.0f, 1.0f};
  if (d.border > 0 && plainWindow)
    scratch_ = SlicedPieces(s.size(), d.pivot, d.w, d.h, d.border, d.pixelsPerUnit);
  else
    scratch_ = WindowPieces(s.size(), d.pivot, s.textureOffset(), s.textureScale(), d.w, d.h);
  DrawPieces(pic, scratch_, PlacementOf(s.object()), cam, s.color());
}

void Painter::DrawImage(const UiImage& img, const Camera& cam) {
  const Picture& pic = PictureFor(img.spriteName());
  const PictureData& d = *pic.data;
  if (d.border > 0)
    scratch_ = SlicedPieces(img.size(), d.pivot, d.w, d.h, d.border, d.pixelsPerUnit);
  else
    scratch_ = WindowPieces(img.size(), d.pivot, {0.0f, 0.0f}, {1.0f, 1.0f}, d.w, d.h);
  ClipPieces(scratch_, img.fillMethod(), img.fillAmount(), img.size(), d.pivot);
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
  if (!lineTex_) {
    std::vector<uint32_t> px(kLineTexW * kLineTexH, 0xFFFFFFFFu);
    for (int x = 0; x < kLineTexW; ++x) {
      px[x] = 0xFFFFFF00u;
      px[(kLineTexH - 1) * kLineTexW + x] = 0xFFFFFF00u;
    }
    if (raster_) {
      lineImg_ = Premultiply(px.data(), kLineTexW, kLineTexH);
      lineTex_ = {nullptr, &lineImg_, kLineTexW, kLineTexH};
    } else {
      lineTex_ = AtlasTexture(kLineTexW, kLineTexH, px.data());
    }
    if (!lineTex_) return;
  }
  const Vec2 a = cam.WorldToScreen(l.point(0)), b = cam.WorldToScreen(l.point(1));
  const Vec2 d = b - a;
  const float len = d.Length();
  if (len < 0.5f) return;
  // The opaque rows carry the width; the soft rows lie outside it.
  const float core = std::max(kMinLinePx, l.width() / upp);
  const float h = core * kLineTexH / (kLineTexH - 2);
  Quad(snap_, lineTex_, 0, kLineTexW, 0, kLineTexH, ToF((a + b) * 0.5f), len, h, std::atan2(d.y, d.x) * kRadToDeg,
       false, false, l.color());
}

void Painter::DrawParticles(const Emitter& em, const ParticleShare& share, const Camera& cam) {
  const float upp = cam.UnitsPerPixel();
  if (upp <= 0.0f) return;
  const Picture& pic = PictureFor(em.spriteName);
  const float aspect = static_cast<float>(pic.data->w) / static_cast<float>(pic.data->h);
  Placement pl;
  if (!em.worldSpace) pl = PlacementOf(em.object());
  const float localSize = em.worldSpace ? 1.0f : std::sqrt(std::fabs(pl.scale.x * pl.scale.y));
  for (const Particle& p : em.particles()) {
    if (p.color.a <= 0.0f || p.size <= 0.0f) continue;
    const Vec2 world = ParticleWorld(em, pl, p);
    if (!share.Takes(world, ParticleHalfSize(em, pl, p))) continue;
    const float hpx = p.size * localSize / upp, wpx = hpx * aspect;
    size_t level = 0;
    float ratio = hpx / pic.data->h;
    while (level + 1 < pic.levels.size() && ratio < kShrinkBelow) {
      ratio *= 2.0f;
      ++level;
    }
    const Tex& t = pic.levels[level];
    const float angle = p.rotation + (em.worldSpace ? 0.0f : pl.angle);
    Quad(snap_, t, 0, t.w, 0, t.h, ToF(cam.WorldToScreen(world)), wpx, hpx, -angle, false, false, p.color);
  }
}

Painter::Tex Painter::TextTexture(SDL_Surface* surf, RasterImage& keep) {
  Tex t;
  if (!surf) return t;
  if (raster_) {
    if (surf->format->format == SDL_PIXELFORMAT_RGBA32 && SDL_LockSurface(surf) == 0) {
      keep = PremultiplyBytes(static_cast<const uint8_t*>(surf->pixels), surf->w, surf->h, surf->pitch);
      SDL_UnlockSurface(surf);
      t.img = &keep;
    }
  } else {
    t.t = SDL_CreateTextureFromSurface(r_, surf);
    t.texW = surf->w;
    t.texH = surf->h;
    if (t.t) {
      SDL_SetTextureBlendMode(t.t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t.t, SDL_ScaleModeLinear);
    }
  }
  t.w = surf->w;
  t.h = surf->h;
  SDL_FreeSurface(surf);
  return t;
}

void Painter::DrawText(const UiText& text, const Camera& cam) {
  const float upp = cam.UnitsPerPixel();
  if (upp <= 0.0f || text.color().a <= 0.0f) return;
  const Placement pl = PlacementOf(text.object());
  const float px = text.size() * std::fabs(pl.scale.y) / upp;
  if (px < 2.0f) return;
  const int renderPx = std::min(kMaxTextPx, static_cast<int>(std::lround(px)));
  const float stretch = px > kMaxTextPx ? px / kMaxTextPx : 1.0f;
  // The key is built in place: no new string a frame for a known text.
  textKey_.assign(text.text());
  textKey_ += '\x1f';
  textKey_ += std::to_string(renderPx);
  textKey_ += '\x1f';
  textKey_ += static_cast<char>('0' + static_cast<int>(text.align()));
  if (text.outline()) textKey_ += 'o';
  auto it = texts_.find(textKey_);
  if (it == texts_.end()) {
    if (texts_.size() > kTextCacheSoftLimit) {
      batch_.Flush(r_);  // nothing queued may point at a texture thrown out
      for (auto i = texts_.begin(); i != texts_.end();) {
        if (i->second.lastUsed < frame_ - 1) {
          DropText(i->second);
          i = texts_.erase(i);
        } else {
          ++i;
        }
      }
    }
    TextSurfaces s = RenderTextSurfaces(text.text(), renderPx, text.align(), text.outline());
    it = texts_.emplace(textKey_, TextEntry{}).first;
    TextEntry& e = it->second;
    e.fill = TextTexture(s.fill, e.fillImg);
    e.outline = TextTexture(s.outline, e.outlineImg);
    e.outlinePx = e.outline ? s.outlinePx : 0;
  }
  TextEntry& e = it->second;
  e.lastUsed = frame_;
  if (!e.fill) return;
  const float w = e.fill.w * stretch, h = e.fill.h * stretch;
  // Left-aligned text starts at the object, right-aligned text ends there.
  const float shift = text.align() == TextAlign::Left ? w * 0.5f : text.align() == TextAlign::Right ? -w * 0.5f : 0.0f;
  const Vec2 centreWorld = pl.origin + Rotate({shift * upp, 0.0f}, pl.angle);
  const SDL_FPoint centre = ToF(cam.WorldToScreen(centreWorld));
  const Color c = text.color();
  // Upright text is drawn texel for pixel.
  const bool crisp = snap_ || std::fmod(pl.angle, 360.0f) == 0.0f;
  if (e.outline) {
    const Color o = Luma(c) >= 0.5f ? kDarkOutline : kLightOutline;
    Quad(crisp, e.outline, 0, e.outline.w, 0, e.outline.h, centre, e.outline.w * stretch, e.outline.h * stretch,
         -pl.angle, false, false, {o.r, o.g, o.b, o.a * c.a});
  }
  Quad(crisp, e.fill, 0, e.fill.w, 0, e.fill.h, centre, w, h, -pl.angle, false, false, c);
}

bool Painter::BeginRaster(int w, int h) {
  if (target_ && target_->w == w && target_->h == h) {
    rt_.px = static_cast<uint32_t*>(target_->pixels);
    rt_.pitch = target_->pitch / 4;
  } else {
    // A frame of our own, copied into the renderer at the end.
    if (frameW_ != w || frameH_ != h || !frameTex_) {
      if (frameTex_) SDL_DestroyTexture(frameTex_);
      frameTex_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
      if (!frameTex_) return false;
      SDL_SetTextureBlendMode(frameTex_, SDL_BLENDMODE_NONE);
      framePx_.assign(static_cast<size_t>(w) * h, 0);
      frameW_ = w;
      frameH_ = h;
    }
    rt_.px = framePx_.data();
    rt_.pitch = w;
  }
  rt_.w = w;
  rt_.h = h;
  rt_.ClipToAll();
  return true;
}

void Painter::EndRaster() {
  if (rt_.px != framePx_.data() || !frameTex_) return;
  SDL_UpdateTexture(frameTex_, nullptr, framePx_.data(), frameW_ * 4);
  SDL_RenderCopy(r_, frameTex_, nullptr, nullptr);
}

void Painter::DrawScene(const Scene& scene) {
  ++frame_;
  const Camera& cam = scene.camera();
  const int W = cam.screenWidth(), H = cam.screenHeight();
  SDL_GetRendererOutputSize(r_, &outW_, &outH_);
  const Rect v = cam.viewport();
  const int x0 = static_cast<int>(std::lround(v.x * W)), x1 = static_cast<int>(std::lround((v.x + v.w) * W));
  const int y0 = static_cast<int>(std::lround((1.0f - v.y - v.h) * H)),
            y1 = static_cast<int>(std::lround((1.0f - v.y) * H));
  const SDL_Rect vp{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  const Color bg = cam.background();
  if (raster_) {
    if (!BeginRaster(outW_, outH_)) return;
    // Black bands around the viewport; its background waits for the first
    // picture.
    const uint32_t black = OpaquePixel(0, 0, 0);
    frameList_.Clear();
    frameList_.Fill(rt_, 0, 0, outW_, vp.y, black);
    frameList_.Fill(rt_, 0, vp.y + vp.h, outW_, outH_ - vp.y - vp.h, black);
    frameList_.Fill(rt_, 0, vp.y, vp.x, vp.h, black);
    frameList_.Fill(rt_, vp.x + vp.w, vp.y, outW_ - vp.x - vp.w, vp.h, black);
    rt_.Clip(vp.x, vp.y, vp.x + vp.w, vp.y + vp.h);
    bgPixel_ = OpaquePixel(Byte(bg.r), Byte(bg.g), Byte(bg.b));
    bgPending_ = true;
  } else {
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    // A viewport over the whole target is cleared in its colour at once.
    if (vp.x <= 0 && vp.y <= 0 && vp.x + vp.w >= outW_ && vp.y + vp.h >= outH_) {
      SDL_SetRenderDrawColor(r_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
      SDL_RenderClear(r_);
    } else {
      SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
      SDL_RenderClear(r_);
      SDL_SetRenderDrawColor(r_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
      SDL_RenderFillRect(r_, &vp);
    }
    SDL_RenderSetClipRect(r_, &vp);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  }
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
  if (raster_) {
    if (bgPending_) frameList_.Fill(rt_, rt_.x0, rt_.y0, rt_.x1 - rt_.x0, rt_.y1 - rt_.y0, bgPixel_);
    bgPending_ = false;
    frameList_.Draw(rt_, kBandRows);
    copies_.Sweep(frame_, kKeepCopiesFrames);
    EndRaster();
  } else {
    batch_.Flush(r_);
    SDL_RenderSetClipRect(r_, nullptr);
  }
}

}  // namespace eng::render
