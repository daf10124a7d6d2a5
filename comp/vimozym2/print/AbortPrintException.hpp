// The exception that ends the printing of a block because the print data
// cannot answer what the template asks.
#pragma once

#include <string>
#include <utility>

#include "host/print/PrintException.hpp"

namespace vimo::print2 {

// A PrintException without data of its own; copyable.
class AbortPrintException : public PrintException {
 public:
  AbortPrintException(std::string message, std::string sourceFile, int line)
      : PrintException(std::move(message), std::move(sourceFile), line) {}
};

}  // namespace vimo::print2
