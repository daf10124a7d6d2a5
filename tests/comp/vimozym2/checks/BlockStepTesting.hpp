// A test of one block step: the step's surroundings from the small host, one
// payload block, and the host logger that records what the step logs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/steps/ProcessingStep.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"
#include "tests/support/FieldValues.hpp"
#include "tests/support/LoggingFixture.hpp"
#include "tests/support/StepTesting.hpp"

namespace vimo::zym2::testing {

// The first occurrence of a field: index 1 on every level of the path.
inline ZYMIdentifier firstOccurrence(const std::string& path) { return ZYMIdentifier(path, IndexPerLevel::yes); }

// Stores every value in the block, as the reader would.
inline void fill(ZYMDaten& block, const kelbonrules_54_0::testing::FieldValues& values) {
  const kelbonrules_54_0::DatenImpl daten = kelbonrules_54_0::testing::datenOf(values);
  const std::unique_ptr<kelbonrules_54_0::IDatenIterator> entries(daten.createIterator());
  for (; entries->hasNext(); entries->next()) {
    block.addWert(entries->getIdentifier(), entries->getWert());
  }
}

// Every level enabled, one block with the ticket "T-1" in the request.
class BlockStepTest : public LoggingTest {
 protected:
  static constexpr const char* kTicket = "T-1";

  void SetUp() override { logWithThreshold(0); }

  int run(INutzdatenProcessingStep& step) {
    return step.execute(scene_.parameters(), block_, scene_.context, scene_.sink);
  }

  // The lines of the level, in order.
  std::vector<std::string> linesAt(int level) const {
    std::vector<std::string> texts;
    for (const auto& line : lines()) {
      if (line.level == level) {
        texts.push_back(line.text);
      }
    }
    return texts;
  }

  StepScene scene_;
  ZYMDaten& block_ = scene_.addBlock(kTicket);
};

}  // namespace vimo::zym2::testing
