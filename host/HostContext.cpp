/*
 * Counts its own destruction in the borrowed record, which is still readable afterwards.
 */
#include "host/HostContext.hpp"

namespace kamso::host {

HostContext::HostContext(HostSettings* settings, ContextRecord* record) : settings_(settings), record_(record) {}

HostContext::~HostContext() {
  if (record_ != nullptr) {
    ++record_->deletions;
  }
}

}  // namespace kamso::host
