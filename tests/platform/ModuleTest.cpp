/*
 * Checks that the program's own path and the path of the module that holds a given address come
 * back in absolute Windows form, and that an address outside all modules is an error.
 */
#include "platform/Module.hpp"

#include <cerrno>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.hpp"

namespace kamso::platform {
namespace {

using kamso::testing::TemporaryFolder;

int functionOfThisProgram() { return 7; }

TEST(Module, ExecutablePathIsTheAbsolutePathOfTheProgram) {
  const auto path = executablePath();
  ASSERT_TRUE(path);
  EXPECT_EQ(*path.value, TemporaryFolder::windowsForm(std::filesystem::canonical("/proc/self/exe")));
}

TEST(Module, ModulePathNamesTheObjectThatHoldsTheAddress) {
  // Code linked into the program belongs to the executable, whatever argv[0] said.
  const auto own = modulePath(reinterpret_cast<const void*>(&functionOfThisProgram));
  ASSERT_TRUE(own);
  EXPECT_EQ(*own.value, *executablePath().value);

  // The typed pointer picks the double overload of cos, whose code is expected in the shared libm.
  double (*const fromLibm)(double) = &::cos;
  const auto shared = modulePath(reinterpret_cast<const void*>(fromLibm));
  ASSERT_TRUE(shared);
  EXPECT_TRUE(shared.value->starts_with("\\")) << *shared.value;
  EXPECT_NE(shared.value->find("libm"), std::string::npos) << *shared.value;
}

TEST(Module, ModulePathFailsForAddressesOutsideEveryModule) {
  // The stack is mapped memory but belongs to no loaded file.
  int onTheStack = 0;
  const auto stack = modulePath(&onTheStack);
  EXPECT_FALSE(stack);
  EXPECT_EQ(stack.error, static_cast<std::uint32_t>(ENOENT));
  EXPECT_FALSE(modulePath(nullptr));
}

}  // namespace
}  // namespace kamso::platform
