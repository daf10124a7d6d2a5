/*
 * Takes over an error's message and source position, and joins them only on request.
 */
#include "host/print/PrintException.hpp"

#include <utility>

namespace vimo::print2 {

PrintException::PrintException(std::string message, std::string sourceFile, int line)
    : message_(std::move(message)), sourceFile_(std::move(sourceFile)), line_(line) {}

// Built anew on each call, so it shows a message replaced through initMessage.
std::string PrintException::getExceptionStack() const {
  return sourceFile_ + ":" + std::to_string(line_) + ": " + message_;
}

}  // namespace vimo::print2
