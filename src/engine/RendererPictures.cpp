// Pictures made once a process, ahead of time on a worker thread or on the
// spot, the same pixels either way.
#include "engine/RendererPictures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/assets/Art.h"

namespace eng::render {

namespace {

// Smallest copy of a picture kept, in pixels along its shorter side, and
// the most halvings.
constexpr int kMinLevelSide = 4;
constexpr int kMaxLevels = 7;
// The stand-in for a missing picture: a white square of this side.
constexpr int kPlainSide = 4;

// Red sits in the top byte and alpha in the lowest. Nothing is masked, so a channel above 255
// would spill into its neighbour.
uint32_t Pack(unsigned r, unsigned g, unsigned b, unsigned a) { return (r << 24) | (g << 16) | (b << 8) | a; }

// Gives fully transparent pixels the colour of their visible neighbours, so
// smooth scaling does not pull a dark fringe into the edges.
void Bleed(std::vector<uint32_t>& px, int w, int h) {
  std::vector<uint8_t> known(px.size());
  for (size_t i = 0; i < px.size(); ++i) known[i] = (px[i] & 0xFF) != 0;
  // Each pass spreads colour by one pixel, so two passes reach two pixels out from the visible
  // edge. Results go into copies, so a pixel filled in this pass does not feed others until the
  // next one.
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
        // Alpha stays 0: the pixel gains a colour but remains invisible.
        out[i] = Pack(r / n, g / n, b / n, 0);
        next[i] = 1;
      }
    px = std::move(out);
    known = std::move(next);
  }
}

// Half the size, averaging 2 x 2 pixels weighted by their alpha.
std::vector<uint32_t> Halve(const std::vector<uint32_t>& px, int w, int h, int& ow, int& oh) {
  // An odd size loses its last row or column: a width of 5 becomes 2 and reads columns 0 to 3. A
  // width of 1 stays 1, and the clamp below reads its single column twice.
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
      // Colour is divided by the summed alpha, alpha by the four pixels. One opaque red pixel
      // among three transparent ones gives full red at alpha 64, not a darkened red.
      const unsigned A = static_cast<unsigned>(std::lround(a / 4.0f * 255.0f));
      if (a <= 0.0f) {
        out[static_cast<size_t>(y) * ow + x] = 0;
      } else {
        out[static_cast<size_t>(y) * ow + x] =
            Pack(static_cast<unsigned>(std::lround(r / a)), static_cast<unsigned>(std::lround(g / a)),
                 static_cast<unsigned>(std::lround(b / a)), A);
      }
    }
  return out;
}

void AddLevel(PictureData& pic, std::vector<uint32_t> px, int w, int h) {
  PictureLevel level;
  level.w = w;
  level.h = h;
  // Premultiply has to read the pixels before they are moved into the level.
  level.premultiplied = Premultiply(px.data(), w, h);
  level.straight = std::move(px);
  pic.levels.push_back(std::move(level));
}

// Works on its own data without taking the store's lock, so callers run it unlocked and several
// pictures can be made at once.
std::unique_ptr<PictureData> Make(const std::string& name) {
  auto pic = std::make_unique<PictureData>();
  std::optional<assets::Image> img;
  if (!name.empty()) img = assets::DrawSprite(name);
  if (img && img->width > 0 && img->height > 0 && img->rgba.size() == static_cast<size_t>(img->width) * img->height) {
    pic->found = true;
    if (auto info = assets::FindSprite(name)) {
      pic->pivot = {info->pivotX, info->pivotY};
      pic->border = info->sliceBorder;
      if (info->worldWidth > 0) pic->pixelsPerUnit = info->width / info->worldWidth;
    }
    pic->w = img->width;
    pic->h = img->height;
    std::vector<uint32_t> px = std::move(img->rgba);
    int w = pic->w, h = pic->h;
    for (int level = 0; level < kMaxLevels; ++level) {
      // Needed at every level, because Halve writes plain 0 where all four pixels are transparent
      // and so drops the colour filled in before.
      Bleed(px, w, h);
      // Stops when another halving would take the shorter side below the minimum: 64 x 20 gives 64
      // x 20, 32 x 10 and 16 x 5, as 5 / 2 is 2.
      const bool last = level + 1 == kMaxLevels || std::min(w, h) / 2 < kMinLevelSide;
      int nw = 0, nh = 0;
      std::vector<uint32_t> next;
      // The smaller copy is taken first, since AddLevel takes the pixels away.
      if (!last) next = Halve(px, w, h, nw, nh);
      AddLevel(*pic, std::move(px), w, h);
      if (last) break;
      px = std::move(next);
      w = nw;
      h = nh;
    }
  } else {
    pic->w = pic->h = kPlainSide;
    AddLevel(*pic, std::vector<uint32_t>(kPlainSide * kPlainSide, 0xFFFFFFFFu), kPlainSide, kPlainSide);
  }
  return pic;
}

// Most threads that make pictures ahead.
constexpr unsigned kMaxWorkers = 4;

// The mutex guards the picture map and the count of working threads. The name list is filled
// before the threads start and only read afterwards, so workers index it without the lock.
struct Store {
  std::mutex m;
  std::condition_variable made;
  std::unordered_map<std::string, std::unique_ptr<PictureData>> pictures;
  std::vector<std::thread> workers;
  std::vector<std::string> names;  // what the workers make, in order
  std::atomic<size_t> next{0};
  int working = 0;
  std::atomic<bool> stop{false};

  // Workers use the members above, so they are joined before those are destroyed. Each finishes
  // the picture it is on, then sees the flag.
  ~Store() {
    stop = true;
    for (std::thread& w : workers) w.join();
  }

  void Work() {
    // The atomic counter gives each index to one worker only.
    for (size_t i = next++; i < names.size() && !stop; i = next++) {
      const std::string& name = names[i];
      {
        std::lock_guard<std::mutex> lock(m);
        // PictureOf may already have made this one on the spot.
        if (pictures.count(name)) continue;
      }
      auto pic = Make(name);
      std::lock_guard<std::mutex> lock(m);
      // If the name was added meanwhile, emplace keeps the older entry, so references already
      // handed out stay valid.
      pictures.emplace(name, std::move(pic));
      made.notify_all();
    }
    std::lock_guard<std::mutex> lock(m);
    // Counted down even after an early stop, so waiters wake when no more pictures will come.
    --working;
    made.notify_all();
  }
};

Store& TheStore() {
  // The art table is built before the store, so it outlives the worker.
  (void)assets::AllSpriteNames();
  (void)assets::FindSprite("");
  static Store store;
  return store;
}

}  // namespace

// The reference stays good as long as the store lives: entries are never erased or replaced, and
// the map holds pointers, so growing it does not move a picture.
const PictureData& PictureOf(const std::string& name) {
  Store& s = TheStore();
  {
    std::unique_lock<std::mutex> lock(s.m);
    // Waits only for names in the art table; an unknown name could otherwise hold the caller until
    // the last worker ended.
    if (s.working > 0 && assets::FindSprite(name))
      s.made.wait(lock, [&] { return s.working == 0 || s.pictures.count(name); });
    if (auto it = s.pictures.find(name); it != s.pictures.end()) return *it->second;
  }
  auto pic = Make(name);
  std::lock_guard<std::mutex> lock(s.m);
  // If two threads made the same picture, both get the one that was stored first.
  return *s.pictures.emplace(name, std::move(pic)).first->second;
}

void StartMakingPictures() {
#ifdef __EMSCRIPTEN__
  // A browser page has no threads: each picture is made when first drawn.
  return;
#endif
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock(s.m);
  // The thread list is never emptied, so a second call does nothing.
  if (!s.workers.empty()) return;
  s.names = assets::AllSpriteNames();
  // Half the hardware threads, within 1 to 4: 6 gives 3, 16 gives 4, and an unknown count,
  // reported as 0, gives 1.
  const unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMaxWorkers);
  // Set before the threads start, as each one subtracts itself when it ends.
  s.working = static_cast<int>(n);
  for (unsigned i = 0; i < n; ++i) s.workers.emplace_back([&s] { s.Work(); });
}

// Returns at once if no workers were started, as the count is then 0.
void WaitForPictures() {
  Store& s = TheStore();
  std::unique_lock<std::mutex> lock(s.m);
  s.made.wait(lock, [&] { return s.working == 0; });
}

}  // namespace eng::render
