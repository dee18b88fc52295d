#pragma once
// The platform layer: window, events, drawing, screenshots and the audio
// device, all on SDL. The only place that creates SDL's window, renderer and
// mixer; headless runs draw in software into a surface.
#include <string>

namespace eng {

class Scene;
class Input;
struct Options;

class Platform {
 public:
  static Platform& Get();
  // Opens the window (or the software target when headless) and the audio
  // device (unless headless or muted). Failures are logged; the game runs on.
  bool Init(const Options& o);
  void Shutdown();
  // Reads window events into `input`; returns false when the window closed.
  bool PollEvents(Input& input);
  // Draws the scene (in a window, also presents it).
  void Render(Scene& scene);
  // PNG of what the player sees now (draws the scene in software).
  bool Screenshot(Scene& scene, const std::string& path);
  // Seconds since Init (wall clock).
  double Now() const;
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  bool audioOpen() const { return audioOpen_; }
  int windowWidth() const { return width_; }
  int windowHeight() const { return height_; }

 private:
  Platform() = default;
  bool fullscreen_ = false;
  bool audioOpen_ = false;
  int width_ = 1280, height_ = 720;
  void* window_ = nullptr;
  void* renderer_ = nullptr;
  void* surface_ = nullptr;
};

// Audio device control, implemented with the sound code.
bool OpenAudio();
void CloseAudio();
void SetAudioMuted(bool muted);

}  // namespace eng
