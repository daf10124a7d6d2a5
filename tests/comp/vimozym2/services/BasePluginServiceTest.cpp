// The service base owns the host context: deleted with the service, and also
// when the service's own constructor fails.
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "comp/vimozym2/services/BasePluginService.hpp"
#include "host/HostContext.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::ContextRecord;
using kamso::host::HostContext;
using plugin2::iface::IPluginContext;

// A host service interface of the usual shape: its own operations, then the
// two context operations.
class IExampleService {
 public:
  virtual ~IExampleService() = default;
  virtual int answer() const = 0;
  virtual IPluginContext* getContext() = 0;
  virtual const IPluginContext* getContext() const = 0;
};

class ExampleService : public BasePluginService<IExampleService> {
 public:
  ExampleService(IPluginContext* context, bool fail) : BasePluginService(context) {
    if (fail) {
      throw std::runtime_error("Konstruktion fehlgeschlagen");
    }
  }
  int answer() const override { return 42; }
};

TEST(BasePluginService, HandsOutTheContextAndDeletesItOnceWithTheService) {
  ContextRecord record;
  auto* context = new HostContext(nullptr, &record);
  std::unique_ptr<IExampleService> service = std::make_unique<ExampleService>(context, false);
  EXPECT_EQ(service->getContext(), context);
  EXPECT_EQ(static_cast<const IExampleService&>(*service).getContext(), context);
  EXPECT_EQ(record.deletions, 0);
  service.reset();
  EXPECT_EQ(record.deletions, 1);
}

TEST(BasePluginService, DeletesTheContextWhenTheServiceCannotBeMade) {
  ContextRecord record;
  EXPECT_THROW(ExampleService(new HostContext(nullptr, &record), true), std::runtime_error);
  EXPECT_EQ(record.deletions, 1);
}

}  // namespace
}  // namespace vimo::zym2
