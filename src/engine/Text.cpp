// Text pictures with SDL_ttf: a bold Latin face for plain text, a Japanese
// face for anything else, opened per pixel size so text is drawn crisp at
// the size it has on screen.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "engine/Log.h"
#include "engine/RendererSdl.h"

namespace eng::render {

namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kJapaneseFont = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
// Outline thickness as a share of the line height, and its least width (px).
constexpr float kOutlineShare = 0.07f;
constexpr int kMinOutlinePx = 1;
// Point size at which a face's line height is measured.
constexpr int kProbePoints = 100;

struct Fonts {
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open;  // file, points, outline
  std::map<std::string, float> heightPerPoint;                  // file -> line height / point size
  std::map<std::string, bool> failed;
};

Fonts& TheFonts() {
  static Fonts f;
  return f;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    static bool told = false;
    if (!told) LogError(std::string("cannot start the font library: ") + TTF_GetError());
    told = true;
    return false;
  }
  return true;
}

TTF_Font* OpenFont(const std::string& file, int points, int outline) {
  Fonts& f = TheFonts();
  const auto key = std::make_tuple(file, points, outline);
  if (auto it = f.open.find(key); it != f.open.end()) return it->second;
  if (f.failed[file]) return nullptr;
  TTF_Font* font = TTF_OpenFont(file.c_str(), points);
  if (!font) {
    LogError("cannot open font " + file + ": " + TTF_GetError());
    f.failed[file] = true;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  f.open[key] = font;
  return font;
}

// Point size that gives a line `pixelHeight` pixels high in this face.
int PointsFor(const std::string& file, int pixelHeight) {
  Fonts& f = TheFonts();
  auto it = f.heightPerPoint.find(file);
  if (it == f.heightPerPoint.end()) {
    float ratio = 1.17f;
    if (TTF_Font* probe = OpenFont(file, kProbePoints, 0))
      ratio = TTF_FontHeight(probe) / static_cast<float>(kProbePoints);
    it = f.heightPerPoint.emplace(file, ratio > 0.1f ? ratio : 1.17f).first;
  }
  return std::max(1, static_cast<int>(std::lround(pixelHeight / it->second)));
}

bool HasNonAscii(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The Latin face serves every text whose characters it has (dashes and other
// punctuation included); only text with characters it lacks, Japanese above
// all, is drawn in the Japanese face.
bool LatinFaceHasAll(const std::string& s) {
  if (!HasNonAscii(s)) return true;
  TTF_Font* latin = OpenFont(kLatinFont, kProbePoints, 0);
  if (!latin) return false;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size()) return false;
    Uint32 code = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    if (code >= 0x20 && !TTF_GlyphIsProvided32(latin, code)) return false;
    i += length;
  }
  return true;
}

SDL_Surface* Render(TTF_Font* font, const std::string& text, TextAlign align) {
  const int a = align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_CENTER;
  TTF_SetFontWrappedAlign(font, a);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = text.find('\n') == std::string::npos ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                                                        : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
  if (!s) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return rgba;
}

}  // namespace

TextSurfaces RenderTextSurfaces(const std::string& text, int pixelHeight, TextAlign align, bool outline) {
  TextSurfaces out;
  if (text.empty() || pixelHeight < 1 || !EnsureTtf()) return out;
  const std::string file = LatinFaceHasAll(text) ? kLatinFont : kJapaneseFont;
  const int points = PointsFor(file, pixelHeight);
  TTF_Font* font = OpenFont(file, points, 0);
  if (!font) return out;
  out.fill = Render(font, text, align);
  if (!out.fill) return out;
  if (outline) {
    out.outlinePx = std::max(kMinOutlinePx, static_cast<int>(std::lround(pixelHeight * kOutlineShare)));
    if (TTF_Font* of = OpenFont(file, points, out.outlinePx)) out.outline = Render(of, text, align);
    if (!out.outline) out.outlinePx = 0;
  }
  return out;
}

void CloseFonts() {
  Fonts& f = TheFonts();
  for (auto& [key, font] : f.open) TTF_CloseFont(font);
  f.open.clear();
  f.heightPerPoint.clear();
  f.failed.clear();
}

}  // namespace eng::render
