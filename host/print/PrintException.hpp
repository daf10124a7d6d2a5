// The exception of the print framework: raised by print classes to end the
// rendering of a block.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace vimo::print2 {

// Carries a message and the source position that raised it. Copyable.
class PrintException : public std::exception {
 public:
  PrintException(std::string message, std::string sourceFile, int line);

  // The message alone.
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& getMessage() const { return message_; }
  // "file:line: message".
  std::string getExceptionStack() const;
  const std::string& getSourceFile() const { return sourceFile_; }
  int getLine() const { return line_; }

 protected:
  // Replaces the message (for derived exceptions that compose their own).
  void initMessage(std::string message) { message_ = std::move(message); }

 private:
  std::string message_;
  std::string sourceFile_;
  int line_;
};

}  // namespace vimo::print2
