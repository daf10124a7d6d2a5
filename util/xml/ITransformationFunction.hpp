// A function that turns the content of an element into its replacement while
// an XML text is copied.
#pragma once

#include <string>

namespace vimo::util::xml {

// Computes the replacement of one element's content.
class ITransformationFunction {
 public:
  virtual ~ITransformationFunction() = default;

  // content: the raw bytes between the element's start and end tag (empty for
  // an empty element). The result is written to the output as it is, without
  // escaping.
  virtual std::string apply(const std::string& content) = 0;
};

}  // namespace vimo::util::xml
