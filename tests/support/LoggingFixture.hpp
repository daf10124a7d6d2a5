// A test that watches what the frame hands to the host's logger.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/HostLogger.hpp"
#include "host/HostServices.hpp"
#include "tests/support/HostTesting.hpp"

namespace vimo::zym2::testing {

// Installs a host logger whose levels from `threshold` on are enabled, for
// the length of one test.
class LoggingTest : public ::testing::Test {
 protected:
  void TearDown() override { ::kamso::host::setHostLogger(nullptr); }

  ::kamso::host::HostLogger& logWithThreshold(int threshold) {
    logger_ = std::make_unique<::kamso::host::HostLogger>(threshold);
    ::kamso::host::setHostLogger(logger_.get());
    return *logger_;
  }

  std::vector<::kamso::host::HostLogger::Line> lines() const { return logger_->lines(); }
  std::vector<std::string> texts() const { return logger_->texts(); }

 private:
  std::unique_ptr<::kamso::host::HostLogger> logger_;
};

}  // namespace vimo::zym2::testing
