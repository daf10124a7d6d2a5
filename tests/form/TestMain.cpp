// The frame keeps the host's logger and settings factories from its first
// lookup on, so the small host offers them before any test runs.
#include <gtest/gtest.h>

#include "host/HostServices.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  kamso::host::offerHostFactories();
  return RUN_ALL_TESTS();
}
