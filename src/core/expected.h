#pragma once

#include <utility>
#include <variant>

namespace qingyan {

// Wraps the error side of an Expected, as std::unexpected does.
template <typename E>
struct Unexpected {
  E error;
};

// A value or the reason there is none; a small stand-in for C++23's std::expected.
template <typename T, typename E>
class Expected {
 public:
  // Implicit, as std::expected's are, so a function returns a value or Unexpected alike.
  // cppcheck-suppress noExplicitConstructor
  Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  // cppcheck-suppress [noExplicitConstructor, passedByValue] ; a sink, moved from
  Expected(Unexpected<E> failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

  [[nodiscard]] bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }
  [[nodiscard]] const T& value() const { return std::get<0>(state_); }
  // Writable, so that a caller may move the value out.
  [[nodiscard]] T& value() { return std::get<0>(state_); }
  const T& operator*() const { return value(); }
  T& operator*() { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }
  [[nodiscard]] const E& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

}  // namespace qingyan
