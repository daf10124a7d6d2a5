// Field names and paths interned once per process, so that an identifier, a
// selector or a stored occurrence carries its name as one pointer, with the
// name's hash and number fixed when it is made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelbonrules_54_0 {

// One interned text: the text, its hash H (the FNV-1a hash that
// RtInternalIdentifier takes of its name) and its number (from 0, in the
// order the texts were first interned; a number taken by two threads at once
// for the same text may stay unused). Made once and never changed or freed
// while the library is loaded: any thread reads it without a lock. Two
// interned texts are equal exactly when they are the same object.
struct InternedName {
  std::string text;
  std::uint64_t hash;
  std::uint32_t id;
};

// The most texts the process interns, and the longest text it interns:
// outside input can pin no more than that.
inline constexpr std::size_t MOST_INTERNED_NAMES = std::size_t{1} << 14;
inline constexpr std::size_t LONGEST_INTERNED_NAME = 1024;

// The interned text equal to text, made on its first use; null when the
// process's table already holds MOST_INTERNED_NAMES texts or text is longer
// than LONGEST_INTERNED_NAME: the caller keeps the text itself then.
// Lock-free: any thread at any time; throws only std::bad_alloc.
const InternedName* internName(std::string_view text);

// The interned text equal to text, without making one; null when none is.
// Lock-free; never throws.
const InternedName* findInternedName(std::string_view text);

}  // namespace kelbonrules_54_0
