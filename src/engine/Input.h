#pragma once
// What the player's hands do this frame: touches, the mouse and keys. Filled
// by the window's events or the headless script before the frame's steps; a
// touch that the system also reports as a mouse event is counted once.
//
// Nothing quick is lost between two frames: a key pressed and released within
// one frame reads as pressed and held for that frame, and a touch that begins
// and ends within one frame reads as begun for that frame and ended the next.
//
// A pointer that went down on the UI (a button, or a board that blocks the
// pointer, Ui.h) belongs to the UI until it comes up: the pointer routing
// marks it taken, and the game's queries (touches, mouse button) leave it out,
// so a press on a button never also acts in the game below it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // pixels, origin top-left, y down
  TouchPhase phase = TouchPhase::Began;
};

enum class Key {
  Unknown,
  Left,
  Right,
  Up,
  Down,
  Z,
  X,
  Enter,
  Space,
  Escape,
  F11,
  Delete,
  Backspace,
  R,
  W,
  Q,
  E,
  A,
  D,
  S,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Minus,
  Plus,
  Back,  // a phone's back key
};
// "left", "enter", "z", ... (as the headless script writes them); Unknown if none.
Key KeyFromName(std::string_view name);
std::string KeyName(Key k);

// Pointer events of this frame in the order they happened (mouse and touch
// alike), for the UI's button routing.
struct PointerEvent {
  enum class Kind { Down, Move, Up } kind = Kind::Down;
  Vec2 position;      // pixels
  int pointerId = 0;  // -1 for the mouse, finger id for touches
};

class Input {
 public:
  // The touches the UI has not taken, in the order they went down.
  int touchCount() const;
  Touch GetTouch(int i) const;
  // The primary mouse button (0), unless its press went to the UI.
  bool GetMouseButton(int button) const { return button == 0 && mouseDown_ && !mouseTaken_; }
  bool GetMouseButtonDown(int button) const { return button == 0 && mousePressedThisFrame_ && !mouseTaken_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && mouseReleasedThisFrame_ && !mouseTaken_; }
  Vec2 mousePosition() const { return mouse_; }
  bool GetKey(Key k) const;      // held (or pressed and released this frame)
  bool GetKeyDown(Key k) const;  // pressed this frame
  // The window lost the keyboard focus this frame (another window came up,
  // the phone went to another app).
  bool focusLost() const { return focusLost_; }

  // --- fed by the platform layer / script ---
  void BeginFrame();  // ages touches, clears the per-frame flags
  void TouchDown(int finger, Vec2 px);
  void TouchMove(int finger, Vec2 px);
  void TouchUp(int finger, Vec2 px);
  void MouseDown(Vec2 px);
  void MouseMove(Vec2 px);
  void MouseUp(Vec2 px);
  void KeyDown(Key k);
  void KeyUp(Key k);
  void FocusLost() { focusLost_ = true; }
  const std::vector<Key>& keysDownThisFrame() const { return keysPressed_; }
  const std::vector<PointerEvent>& pointerEvents() const { return pointer_; }

  // --- set by the UI's pointer routing, for each pointer that went down ---
  // Whether the latest press of the pointer (-1 the mouse, else the finger)
  // went to the UI. A new press starts out not taken.
  void SetPointerTaken(int pointerId, bool taken);
  bool PointerTaken(int pointerId) const;
  // Takes over the marks of `other`'s pointers that went down this frame
  // (the same presses fed to both, routed through `other`).
  void AdoptTakenPointers(const Input& other);

 private:
  struct TouchState {
    Touch touch;
    bool taken = false;   // its press went to the UI
    bool endDue = false;  // ended in the frame it began: reads Ended next frame
  };
  const TouchState* VisibleTouch(int i) const;

  std::vector<TouchState> touches_;
  bool mouseTaken_ = false;
  bool mouseDown_ = false;
  bool mousePressedThisFrame_ = false;
  bool mouseReleasedThisFrame_ = false;
  Vec2 mouse_;
  std::vector<Key> keysHeld_;
  std::vector<Key> keysPressed_;
  std::vector<Key> keysReleaseDue_;  // released in the frame they went down
  std::vector<PointerEvent> pointer_;
  bool focusLost_ = false;
};

}  // namespace eng
