#include "util/xml/TransformationSet.hpp"

namespace vimo::util::xml {

namespace {

class StaticTransformationFunction final : public ITransformationFunction {
 public:
  explicit StaticTransformationFunction(std::string text) : text(std::move(text)) {}

  std::string apply(const std::string&) override { return text; }

 private:
  std::string text;
};

}  // namespace

TransformationSet::~TransformationSet() = default;

std::size_t TransformationSet::addStatic(const std::string& xpath, const std::string& text) {
  ownedFunctions.push_back(std::make_unique<StaticTransformationFunction>(text));
  return add(xpath, ownedFunctions.back().get());
}

std::size_t TransformationSet::add(const std::string& xpath, ITransformationFunction* function) {
  entries.push_back(Entry{xpath, function});
  results.emplace_back();
  return entries.size() - 1;
}

void TransformationSet::recordResult(std::size_t index, Result result) { results.at(index).push_back(result); }

std::vector<TransformationSet::Result> TransformationSet::getResults(const std::string& xpath) const {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].xpath == xpath) {
      return results[i];
    }
  }
  return {};
}

std::vector<TransformationSet::Result> TransformationSet::getResults(std::size_t index) const {
  return index < results.size() ? results[index] : std::vector<Result>{};
}

}  // namespace vimo::util::xml
