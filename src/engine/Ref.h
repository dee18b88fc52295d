#pragma once
// Handles between scene objects. A Ref reads as absent (nullptr) once the
// object it points into has been destroyed by the scene, so objects may keep
// references to each other across frames without ever dangling.
#include <memory>

namespace eng {

class Object;

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(std::weak_ptr<Object> owner, T* ptr) : owner_(std::move(owner)), ptr_(ptr) {}

  // The target, or nullptr when none was set or its object is gone.
  T* get() const { return (ptr_ && !owner_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    owner_.reset();
    ptr_ = nullptr;
  }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    return get() == o.get();
  }
  bool operator==(const T* p) const { return get() == p; }

  // Upcasts from Ref<Derived> to Ref<Base>.
  template <class U>
  Ref(const Ref<U>& o) : owner_(o.owner()), ptr_(o.raw()) {}

  const std::weak_ptr<Object>& owner() const { return owner_; }
  T* raw() const { return ptr_; }

 private:
  std::weak_ptr<Object> owner_;
  T* ptr_ = nullptr;
};

}  // namespace eng
