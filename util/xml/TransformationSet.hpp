// The list of element paths whose contents a copying parse replaces, each with
// the function that makes the replacement, and where each replacement landed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "util/xml/ITransformationFunction.hpp"

namespace vimo::util::xml {

// Entries of (XPath text, function); the index of an entry is its position,
// counted from 0, and also the index of its result list. Used by one thread at
// a time; must outlive the parse it is given to. Not copyable.
class TransformationSet {
 public:
  // Position and length of one replacement in the output text.
  using Result = std::pair<std::size_t, std::size_t>;

  struct Entry {
    std::string xpath;
    ITransformationFunction* function;  // not owned
  };

  TransformationSet() = default;
  TransformationSet(const TransformationSet&) = delete;
  TransformationSet& operator=(const TransformationSet&) = delete;
  ~TransformationSet();

  // Adds an entry that replaces every content at the path by a fixed text;
  // the set owns the function it makes. Returns the entry's index.
  std::size_t addStatic(const std::string& xpath, const std::string& text);

  // Adds an entry with the caller's function, which the caller owns and keeps
  // alive while the set is used. Returns the entry's index.
  std::size_t add(const std::string& xpath, ITransformationFunction* function);

  // Appends a replacement made for the entry (called by the query reader).
  void recordResult(std::size_t index, Result result);

  // Replacements of the first entry whose XPath text equals the argument byte
  // for byte; empty when no entry has it.
  std::vector<Result> getResults(const std::string& xpath) const;
  // Replacements of the entry; empty for an index past the last entry.
  std::vector<Result> getResults(std::size_t index) const;

  const std::vector<Entry>& getEntries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
  std::vector<std::vector<Result>> results_;
};

}  // namespace vimo::util::xml
