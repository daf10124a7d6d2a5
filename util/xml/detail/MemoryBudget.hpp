// The memory that reading one document may take: the parser's allocations and
// the reader's own growing structures, counted against one limit.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <xercesc/framework/MemoryManager.hpp>

namespace vimo::util::xml::detail {

// The parser's memory manager for one document. Passes every request on to
// the manager the host gave the parser and refuses one that would take the
// bytes held past the limit, with the parser's OutOfMemoryException, as the
// host's manager does when it runs dry. The reader charges its own structures
// to the same limit. Must outlive the parser that allocates through it.
//
// The parser leaves blocks behind when an allocation fails in the middle of
// building one of its objects; the budget knows every block it handed out
// and gives back what is left when the parser is gone (reclaim, destructor).
class MemoryBudget final : public xercesc::MemoryManager {
 public:
  MemoryBudget() = default;
  MemoryBudget(const MemoryBudget&) = delete;
  MemoryBudget& operator=(const MemoryBudget&) = delete;
  ~MemoryBudget() override;

  // Sets the manager requests go to and the limit; before the first request.
  void start(xercesc::MemoryManager& upstream, std::size_t limit);

  // Exceptions are made outside the limit, so that a refusal can be reported.
  xercesc::MemoryManager* getExceptionMemoryManager() override;
  // Throws OutOfMemoryException past the limit, without asking upstream.
  void* allocate(XMLSize_t size) override;
  void deallocate(void* p) override;
  // Gives every block still handed out back upstream; only once nothing that
  // allocated through the budget is alive any more.
  void reclaim();

  // Counts bytes of the reader's own structures; throws OutOfMemoryException
  // (nothing counted) when they would take the total past the limit.
  void charge(std::size_t bytes) {
    if (!fits(bytes)) {
      refuse();
    }
    held_ += bytes;
  }
  // Gives back bytes counted by charge.
  void release(std::size_t bytes) { held_ -= bytes < held_ ? bytes : held_; }

  // A request or charge was refused for the limit.
  bool exceeded() const { return exceeded_; }
  std::size_t heldBytes() const { return held_; }

 private:
  struct Block;

  bool fits(std::size_t bytes) const { return bytes <= limit_ && held_ <= limit_ - bytes; }
  [[noreturn]] void refuse();

  xercesc::MemoryManager* upstream_ = nullptr;
  Block* blocks_ = nullptr;  // the live blocks, latest first
  std::size_t limit_ = 0;
  std::size_t held_ = 0;
  bool exceeded_ = false;
};

// What an entry of a map of texts takes on the heap, its node and texts
// included, and what all entries of a map take, for charging a budget.
std::size_t textMapEntryBytes(const std::string& key, const std::string& value);
std::size_t textMapBytes(const std::map<std::string, std::string>& map);

}  // namespace vimo::util::xml::detail
