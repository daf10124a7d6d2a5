// The root of the print framework's objects: a plain intrusive reference
// count, and the smart pointer that holds such objects.
#pragma once

#include <ostream>
#include <utility>

namespace vimo::print2 {

// An object whose life is its reference count: BaseIntrusivePtr adds and
// drops references, and the object deletes itself when the last one goes.
// The count is plain (not atomic): an object belongs to one rendering thread,
// and objects shared between threads are only borrowed, never counted. An
// object made on the stack must never be handed to a BaseIntrusivePtr.
// Copies start with a count of 0.
class BaseObject {
 public:
  BaseObject() = default;
  BaseObject(const BaseObject&) {}
  BaseObject& operator=(const BaseObject&) { return *this; }
  virtual ~BaseObject();

  // Writes one line naming the object and its count; for the host's traces.
  virtual void dump(std::ostream& out) const;

  void addRef() const { ++refCount_; }
  // Deletes the object when the count reaches 0.
  void release() const;
  long getRefCount() const { return refCount_; }

 private:
  mutable long refCount_ = 0;
};

// Holds one reference of a BaseObject (or of a class that derives from it),
// or null.
template <typename T>
class BaseIntrusivePtr {
 public:
  BaseIntrusivePtr() = default;
  BaseIntrusivePtr(std::nullptr_t) {}
  // Adds a reference to `object` (which may be null).
  explicit BaseIntrusivePtr(T* object) : object_(object) { acquire(); }
  BaseIntrusivePtr(const BaseIntrusivePtr& other) : object_(other.object_) { acquire(); }
  BaseIntrusivePtr(BaseIntrusivePtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <typename U>
  BaseIntrusivePtr(const BaseIntrusivePtr<U>& other) : object_(other.get()) {
    acquire();
  }
  ~BaseIntrusivePtr() { drop(); }

  BaseIntrusivePtr& operator=(BaseIntrusivePtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Drops the held reference and holds `object` instead.
  void reset(T* object = nullptr) { BaseIntrusivePtr(object).swap(*this); }
  void swap(BaseIntrusivePtr& other) noexcept { std::swap(object_, other.object_); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }

 private:
  void acquire() {
    if (object_ != nullptr) object_->addRef();
  }
  void drop() {
    if (object_ != nullptr) object_->release();
  }

  T* object_ = nullptr;
};

// A new reference of the same object as T, or null when it is none.
template <typename T, typename U>
BaseIntrusivePtr<T> dynamicPointerCast(const BaseIntrusivePtr<U>& from) {
  return BaseIntrusivePtr<T>(dynamic_cast<T*>(from.get()));
}

// A new reference to an object made with new.
template <typename T, typename... Args>
BaseIntrusivePtr<T> makeIntrusive(Args&&... args) {
  return BaseIntrusivePtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace vimo::print2
