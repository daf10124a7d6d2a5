// A payload of the form written in the model's order, for tests and
// benchmarks that need a payload the schema accepts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "tests/support/FieldValues.hpp"

namespace kelbonrules_54_0::testing {

// The payload of a block, its elements in the order of the model's
// containers and fields, as the schema's sequences have them.
class PayloadWriter {
 public:
  // The model is borrowed.
  PayloadWriter(const IMetaDatenartVZApp& model, const FieldValues& values) : model_(model) {
    for (const FieldValue& value : values) {
      values_.emplace(value.path, value.value);
    }
  }

  std::string document(const std::string& rootAttributes) const {
    const auto& top = boost::any_cast<const std::vector<const IMetaContainer*>&>(model_.getWert("ContainerListe"));
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (const auto* container : top) {
      write(*container, text, rootAttributes);
    }
    return text;
  }

 private:
  static std::string pathOf(const IMetaEntity& entity) {
    return boost::any_cast<const std::string&>(entity.getWert("PfadName"));
  }

  static std::string escaped(const std::string& value) {
    std::string text;
    for (const char c : value) {
      text += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    }
    return text;
  }

  bool holdsValuesBelow(const std::string& path) const {
    const auto next = values_.lower_bound(path + "/");
    return next != values_.end() && next->first.starts_with(path + "/");
  }

  void write(const IMetaContainer& container, std::string& text, const std::string& attributes) const {
    const std::string path = pathOf(container);
    if (!holdsValuesBelow(path)) {
      return;
    }
    text += "<" + container.getName() + attributes + ">";
    for (const auto* field : boost::any_cast<const std::vector<const IMetaFeld*>&>(container.getWert("FelderListe"))) {
      const auto value = values_.find(pathOf(*field));
      if (value != values_.end()) {
        text += "<" + field->getName() + ">" + escaped(value->second) + "</" + field->getName() + ">";
      }
    }
    for (const auto* sub :
         boost::any_cast<const std::vector<const IMetaContainer*>&>(container.getWert("ContainerListe"))) {
      write(*sub, text, "");
    }
    text += "</" + container.getName() + ">";
  }

  const IMetaDatenartVZApp& model_;
  std::map<std::string, std::string> values_;
};

}  // namespace kelbonrules_54_0::testing
