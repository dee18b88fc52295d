#pragma once
// The platform layer: window, events, drawing, screenshots and the audio
// device, all on SDL. The only place that creates SDL's window, renderer and
// mixer; headless runs draw in software into a surface.
#include <cstdint>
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
  // Also keeps the current screen's camera fitted to the window.
  bool PollEvents(Input& input);
  // Fits the camera to the window (FitCameraToScreen) and draws the scene
  // there, then presents it. Headless nothing is drawn here.
  void Render(Scene& scene);
  // Makes one more of the pictures the window's drawing has not made yet
  // (Painter::PrepareNextPicture); false when there is none left to make or
  // no window.
  bool PrepareNextPicture();
  // PNG of what the player sees now (draws the scene in software), headless
  // too; the folder is made if missing. The file appears complete or not at
  // all; false with the reason in `error` (when given).
  bool Screenshot(Scene& scene, const std::string& path, std::string* error = nullptr);
  // Seconds since the program started (wall clock).
  double Now() const;
  // Full screen on the desktop's resolution (F11 and Alt+Enter switch it).
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  bool audioOpen() const { return audioOpen_; }
  // Size of the picture in pixels: the window's drawable size, or the
  // headless surface's.
  int windowWidth() const { return width_; }
  int windowHeight() const { return height_; }

 private:
  Platform() = default;
  bool fullscreen_ = false;
  bool audioOpen_ = false;
  int width_ = 1280, height_ = 720;
  struct Impl;  // SDL's window, renderers and texture caches
  Impl* impl_ = nullptr;
};

// The system around the game, the calls outside the window and the audio.
// The folder of the running program, ending with a separator ("" when unknown).
std::string ProgramFolder();
// The platform's per-user folder for the game's files, made if missing,
// ending with a separator ("" when there is none).
std::string PreferenceFolder();
// The language code of the user's first preferred locale ("ja", "en", ...;
// "" when it cannot be told).
std::string PreferredLanguage();
// Waits this long, seconds (the window's frame pacing).
void SleepSeconds(double seconds);
// Writes packed 32-bit 0xRRGGBBAA pixels, `width` a row, as a PNG file;
// false when it cannot be written.
bool WritePng(const uint32_t* rgba, int width, int height, const std::string& path);

// Audio device control, implemented with the sound code. Opening the device
// starts making the clips on a worker thread.
bool OpenAudio();
void CloseAudio();
void SetAudioMuted(bool muted);
// Once a frame, before the frame's steps: takes the clips the worker has
// finished (and starts the looping sounds that waited for them). Cheap.
void UpdateAudio();
// Waits until every clip is made and takes them (start-up checks, tests).
void FinishMakingClips();
// True while the worker still has clips to make or hand over.
bool MakingClips();

}  // namespace eng
