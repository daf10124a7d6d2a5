// Helpers on field paths ("/Vordruck/Gruppe/Feld") and on index vectors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelbonrules_54_0 {

// Number of '/' bytes in path.
std::int64_t countSlashes(const std::string& path);
// countSlashes minus one: the nesting depth of a path that begins with '/';
// "" gives -1.
int pathDepth(const std::string& path);
// The path cut before its (n+1)-th '/' counted from the second byte on (a
// leading '/' never counts); the whole path when there is no such '/'. So
// "/a/b/c" gives "/a" for n = 0 and "/a/b" for n = 1.
std::string pathPrefix(const std::string& path, std::uint64_t n);
// The first segment of a path: from its second byte up to, not including,
// the next '/' (the whole rest when none follows), so "/a/b" and "/a" both
// give "a". The first byte is dropped whatever it is. Throws std::out_of_range
// "invalid string position" for "".
std::string firstPathSegment(const std::string& path);
// "/" followed by path.
std::string prependSlash(std::string path);
// True when other begins with path followed by '/' (path itself when it
// already ends with '/'); an empty path asks whether other begins with "/".
bool isBelowPath(const std::string& path, const std::string& other);

// Sets target to source[from, min(to, n)) and resizes it to to - from, so a
// to beyond n appends zeros; from == n or from == to empties target. Throws
// std::invalid_argument when from > n or from > to (target then untouched).
void copyRange(const std::vector<int>& source, std::uint64_t from, std::uint64_t to, std::vector<int>& target);

}  // namespace kelbonrules_54_0
