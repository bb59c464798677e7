// An array of plain values that grows as values are appended. The program's
// memory comes from the C library, so that it needs no C++ runtime library.
#ifndef ENDOHEDRAL_GROWING_ARRAY_H
#define ENDOHEDRAL_GROWING_ARRAY_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

template <typename T>
class GrowingArray {
  static_assert(std::is_trivially_copyable<T>::value, "values are moved as bytes");

public:
  GrowingArray() = default;
  ~GrowingArray() { std::free(items_); }
  GrowingArray(const GrowingArray&) = delete;
  GrowingArray& operator=(const GrowingArray&) = delete;
  GrowingArray(GrowingArray&& other) noexcept
      : items_(other.items_), size_(other.size_), capacity_(other.capacity_) {
    other.items_ = nullptr;
    other.size_ = other.capacity_ = 0;
  }
  GrowingArray& operator=(GrowingArray&&) = delete;

  // Appends count values; false, with nothing appended, when memory runs out.
  bool append(const T* values, std::size_t count) {
    if (count > capacity_ - size_ && !reserve(size_ + count)) return false;
    if (count > 0) std::memcpy(items_ + size_, values, count * sizeof(T));
    size_ += count;
    return true;
  }
  bool append(const T& value) { return append(&value, 1); }

  // Empties the array, keeping its room.
  void clear() { size_ = 0; }

  std::size_t size() const { return size_; }
  T* data() { return items_; }
  const T* data() const { return items_; }
  T& operator[](std::size_t index) { return items_[index]; }
  const T& operator[](std::size_t index) const { return items_[index]; }
  T* begin() { return items_; }
  T* end() { return items_ + size_; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + size_; }

private:
  // Doubles the room, so that appending one value at a time stays linear.
  bool reserve(std::size_t needed) {
    std::size_t capacity = capacity_ == 0 ? 64 : capacity_;
    while (capacity < needed) {
      if (capacity > SIZE_MAX / 2 / sizeof(T)) return false;
      capacity *= 2;
    }
    void* grown = std::realloc(items_, capacity * sizeof(T));
    if (grown == nullptr) return false;
    items_ = static_cast<T*>(grown);
    capacity_ = capacity;
    return true;
  }

  T* items_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

using Bytes = GrowingArray<unsigned char>;

#endif
