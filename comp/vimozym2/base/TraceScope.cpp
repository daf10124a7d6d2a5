/*
 * Keeps the logger fetched at construction, so the entry and exit lines go to the same one.
 */
#include "comp/vimozym2/base/TraceScope.hpp"

#include <utility>

#include "comp/vimozym2/base/HostLog.hpp"

namespace vimo::zym2 {

TraceScope::TraceScope(int level, std::string name) : logger_(hostLogger()), level_(level), name_(std::move(name)) {
  if (logger_ != nullptr) {
    logger_->log(level_, "{{ >>" + name_ + "<<");
  }
}

TraceScope::~TraceScope() {
  if (logger_ != nullptr) {
    logger_->log(level_, "}} >>" + name_ + "<<");
  }
}

TraceScope TraceScope::ifEnabled(int level, std::string name) {
  // The returned temporary is built directly in the caller's object, so one pair of lines is
  // written although the class cannot be moved.
  return TraceScope(level, isHostLogEnabled(level) ? std::move(name) : std::string());
}

}  // namespace vimo::zym2
