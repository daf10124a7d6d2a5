// The utility library's own exception: a result code together with a message.
#pragma once

#include <exception>
#include <string>

namespace vimo::exception {

// Raised by the library and the plug-in frame for failures that map onto a
// result code (vimo::util result codes). A value type: copies carry code and
// message; constructors fail only for lack of memory.
class VimoException : public std::exception {
 public:
  // Code VIMO_GLOBAL_UNKNOWN (610001001). A null text gives an empty message.
  explicit VimoException(const std::string& message);
  explicit VimoException(const char* message);
  // A null text gives an empty message.
  VimoException(int code, const std::string& message);
  VimoException(int code, const char* message);

  VimoException(const VimoException&) = default;
  VimoException& operator=(const VimoException&) = default;
  ~VimoException() override;

  int getErrorCode() const noexcept { return code_; }
  const std::string& getMessage() const noexcept { return message_; }
  // The message's characters, valid as long as this object lives.
  const char* what() const noexcept override;

 private:
  int code_;
  std::string message_;
};

}  // namespace vimo::exception
