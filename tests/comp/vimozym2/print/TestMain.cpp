// The print data log through the host: the small host offers its factories
// before any test runs, as the frame keeps them from its first lookup on.
#include <gtest/gtest.h>

#include "host/HostServices.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  kamso::host::offerHostFactories();
  return RUN_ALL_TESTS();
}
