/*
 * The constructors all end in the one that takes a code and a std::string. The character pointer
 * forms pass through textOrEmpty first, because building a std::string from a null pointer is
 * undefined.
 */
#include "util/VimoException.hpp"

#include "util/ResultCodes.hpp"

namespace vimo::exception {
namespace {

std::string textOrEmpty(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

}  // namespace

VimoException::VimoException(const std::string& message) : VimoException(util::VIMO_GLOBAL_UNKNOWN, message) {}

VimoException::VimoException(const char* message) : VimoException(util::VIMO_GLOBAL_UNKNOWN, textOrEmpty(message)) {}

VimoException::VimoException(int code, const std::string& message) : code_(code), message_(message) {}

VimoException::VimoException(int code, const char* message) : VimoException(code, textOrEmpty(message)) {}

VimoException::~VimoException() = default;

// Points into message_ and allocates nothing, so noexcept holds.
const char* VimoException::what() const noexcept { return message_.c_str(); }

}  // namespace vimo::exception
