/*
 * Keeps entries_ and results_ in step: add grows both, so one index serves the entry and its
 * recorded replacements. Fixed texts go through the same path, wrapped in a function object that
 * the set owns.
 */
#include "util/xml/TransformationSet.hpp"

namespace vimo::util::xml {

namespace {

class StaticTransformationFunction final : public ITransformationFunction {
 public:
  explicit StaticTransformationFunction(std::string text) : text_(std::move(text)) {}

  std::string apply(const std::string&) override { return text_; }

 private:
  std::string text_;
};

}  // namespace

TransformationSet::~TransformationSet() = default;

std::size_t TransformationSet::addStatic(const std::string& xpath, const std::string& text) {
  // The entry holds the raw pointer; it stays valid when this vector grows, since only the
  // unique_ptr moves.
  ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(text));
  return add(xpath, ownedFunctions_.back().get());
}

std::size_t TransformationSet::add(const std::string& xpath, ITransformationFunction* function) {
  entries_.push_back(Entry{xpath, function});
  results_.emplace_back();
  return entries_.size() - 1;
}

// An index without an entry throws std::out_of_range here, whereas getResults answers it with an
// empty list.
void TransformationSet::recordResult(std::size_t index, Result result) { results_.at(index).push_back(result); }

// When two entries share a path, the later one's results are reachable only by index.
std::vector<TransformationSet::Result> TransformationSet::getResults(const std::string& xpath) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].xpath == xpath) {
      return results_[i];
    }
  }
  return {};
}

std::vector<TransformationSet::Result> TransformationSet::getResults(std::size_t index) const {
  return index < results_.size() ? results_[index] : std::vector<Result>{};
}

}  // namespace vimo::util::xml
