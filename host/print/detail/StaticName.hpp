// The definition of an accessor that returns one constant name of the print
// framework.
#pragma once

#include <string>

// Defines `function` as returning a function-local static text, so that the
// name can be read from other statics' initialisers.
#define VIMO_PRINT2_STATIC_NAME(function, text) \
  const std::string& function() {               \
    static const std::string name(text);        \
    return name;                                \
  }
