// Layout of the generated annotation tables of the model, its containers and
// its fields.
#pragma once

#include <cstddef>

namespace kelbonrules_54_0 {

// One (key, value) pair of an annotation table. A table is an array of pairs
// ended by a pair whose key is null; a null value stands for the empty text.
struct AnnotationDaten {
  const char* key;
  const char* value;
};

static_assert(sizeof(AnnotationDaten) == 16);
static_assert(offsetof(AnnotationDaten, key) == 0);
static_assert(offsetof(AnnotationDaten, value) == 8);

}  // namespace kelbonrules_54_0
