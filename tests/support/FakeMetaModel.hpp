// A small model of a data kind for tests and benchmarks: containers and
// fields registered by path, answering the model, container and field keys
// with the types the real model stores.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaEntity.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/meta/MetaFeld.hpp"

namespace kelbonrules_54_0::testing {

// The settings of the fake's data kind; the defaults are those of the form.
struct FakeModelSettings {
  bool q77dv = true;
  bool rootGroupLevelAsRoot = true;
  std::string rootElementName = "Anmeldungssteuern";
  std::string schemaSpecificationVersion = "2.0";
  std::string dvlNamespace = "urn:kamso:anmeldung:2026";
  std::string anhaengeVersion = "1";
  std::string anhaengeNamespace = "urn:kamso:anhaenge:1";
  // "" leaves "AppVersion" unset, as the real model does for an empty text.
  std::string appVersion = "2026";
  // The model's annotations ("Annotation"); none leaves the key unset.
  std::map<std::string, std::string> annotations;
};

namespace fakemodel {

inline std::string lastSegment(const std::string& path) { return path.substr(path.rfind('/') + 1); }
inline std::string parentPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

class Field : public IMetaFeld, private MetaFeldKeys {
 public:
  Field(const std::string& path, bool transient) : entity_(ACCEPTED), name_(lastSegment(path)) {
    entity_.setWert(std::string(KEY_Name), name_);
    entity_.setWert(std::string(KEY_PfadName), path);
    entity_.setWert(std::string(KEY_UniqueName), name_);
    entity_.setWert(std::string(KEY_TransientField), transient);
  }

  const std::set<std::string>& getKeys() const override { return entity_.getKeys(); }
  const std::string& getName() const override { return name_; }
  const boost::any& getWert(const std::string& key) const override { return entity_.getWert(key); }
  // The answer given for the reference value, whatever the indices; ""
  // for a reference value without answer.
  const std::string& getSbKzKennzahl(const std::vector<long>&, const std::string& referenzWert) const override {
    const auto found = sbKz_.find(referenzWert);
    return found == sbKz_.end() ? none_ : found->second.second;
  }
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
    return entity_.getWert(key);
  }
  const std::string& getSbKzSachbereich(const std::vector<long>&, const std::string& referenzWert) const override {
    const auto found = sbKz_.find(referenzWert);
    return found == sbKz_.end() ? none_ : found->second.first;
  }
  // The value unchanged, unless display texts are set: then the text of a
  // key into the display form, FormalUngueltigException for another key.
  std::string convert(const std::string& value, const DarstellungsInformation*, bool toDisplay,
                      const IDefdatenSteuernummer*) const override {
    if (!displayTexts_ || !toDisplay) {
      return value;
    }
    const auto found = displayTexts_->find(value);
    if (found == displayTexts_->end()) {
      throw FormalUngueltigException("kein Schluessel: " + value);
    }
    return found->second;
  }

  void setProperty(const std::string& key, boost::any value) { entity_.setWert(key, std::move(value)); }
  void setSbKz(const std::string& referenzWert, std::string sachbereich, std::string kennzahl) {
    sbKz_[referenzWert] = {std::move(sachbereich), std::move(kennzahl)};
  }
  void setDisplayTexts(std::map<std::string, std::string> texts) { displayTexts_ = std::move(texts); }

 private:
  MetaEntity entity_;
  std::string name_;
  std::string none_;
  // Reference value -> (Sachbereich, Kennzahl).
  std::map<std::string, std::pair<std::string, std::string>> sbKz_;
  std::optional<std::map<std::string, std::string>> displayTexts_;
};

class Container : public IMetaContainer, private MetaContainerKeys {
 public:
  explicit Container(const std::string& path) : entity_(ACCEPTED), name_(lastSegment(path)) {
    entity_.setWert(std::string(KEY_Name), name_);
    entity_.setWert(std::string(KEY_PfadName), path);
    entity_.setWert(std::string(KEY_ContainerListe), subContainers_);
    entity_.setWert(std::string(KEY_FelderListe), fields_);
  }

  void addSubContainer(const IMetaContainer* container) {
    subContainers_.push_back(container);
    entity_.setWert(std::string(KEY_ContainerListe), subContainers_);
  }
  void addField(const IMetaFeld* field) {
    fields_.push_back(field);
    entity_.setWert(std::string(KEY_FelderListe), fields_);
  }
  // "IndexFields" points at the container's own list, as in the real model.
  void addIndexField(const IMetaFeld* field) {
    indexFields_.push_back(field);
    entity_.setWert(std::string(KEY_IndexFields), static_cast<const std::vector<const IMetaFeld*>*>(&indexFields_));
  }

  const std::set<std::string>& getKeys() const override { return entity_.getKeys(); }
  const std::string& getName() const override { return name_; }
  const boost::any& getWert(const std::string& key) const override { return entity_.getWert(key); }
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
    return key == KEY_Annotation ? entity_.getAnnotation(key, params) : entity_.getWert(key);
  }

 private:
  MetaEntity entity_;
  std::string name_;
  std::vector<const IMetaContainer*> subContainers_;
  std::vector<const IMetaFeld*> fields_;
  std::vector<const IMetaFeld*> indexFields_;
};

}  // namespace fakemodel

// Containers and fields are listed in their parents in the order they are
// registered; registering a path registers its missing ancestors first. A
// path of one segment is a top-level container. Not thread-safe while being
// built; read-only afterwards.
class FakeMetaModel : public IMetaDatenartVZApp, private MetaDatenartVZAppKeys {
 public:
  explicit FakeMetaModel(const FakeModelSettings& settings = {}) : entity_(ACCEPTED) {
    set(KEY_Q77DV, settings.q77dv);
    set(KEY_qXMLRootGroupLevelAsRoot, settings.rootGroupLevelAsRoot);
    set(KEY_qXMLRootElementName, settings.rootElementName);
    set(KEY_qXMLSchemaSpecificationVersion, settings.schemaSpecificationVersion);
    set(KEY_DVLNamespace, settings.dvlNamespace);
    set(KEY_AnhaengeVersion, settings.anhaengeVersion);
    set(KEY_AnhaengeNamespace, settings.anhaengeNamespace);
    if (!settings.appVersion.empty()) {
      set(KEY_AppVersion, settings.appVersion);
    }
    if (!settings.annotations.empty()) {
      set(KEY_Annotation, settings.annotations);
    }
    set(KEY_ContainerListe, topContainers_);
  }

  FakeMetaModel& container(const std::string& path) {
    requireContainer(path);
    return *this;
  }
  FakeMetaModel& field(const std::string& path, bool transient = false) {
    fakemodel::Container& parent = requireContainer(fakemodel::parentPath(path));
    auto& field = fields_[path];
    if (field == nullptr) {
      field = std::make_unique<fakemodel::Field>(path, transient);
      parent.addField(field.get());
    }
    return *this;
  }
  // Sets a field key (registering the field); the value must have the type
  // the real model stores under the key.
  FakeMetaModel& fieldProperty(const std::string& path, const std::string& key, boost::any value) {
    field(path);
    fields_[path]->setProperty(key, std::move(value));
    return *this;
  }
  // Registers the field and appends it to its container's index fields.
  FakeMetaModel& indexField(const std::string& path) {
    field(path);
    requireContainer(fakemodel::parentPath(path)).addIndexField(fields_[path].get());
    return *this;
  }
  FakeMetaModel& sbKz(const std::string& path, const std::string& referenzWert, std::string sachbereich,
                      std::string kennzahl) {
    field(path);
    fields_[path]->setSbKz(referenzWert, std::move(sachbereich), std::move(kennzahl));
    return *this;
  }
  FakeMetaModel& displayTexts(const std::string& path, std::map<std::string, std::string> texts) {
    field(path);
    fields_[path]->setDisplayTexts(std::move(texts));
    return *this;
  }
  // The registered field; null for a path not registered.
  const IMetaFeld* metaFeld(const std::string& path) const { return find(fields_, path); }
  // Replaces the top-level container list (a null entry stands for a broken
  // model).
  FakeMetaModel& topContainerList(std::vector<const IMetaContainer*> containers) {
    set(KEY_ContainerListe, std::move(containers));
    return *this;
  }

  FakeMetaModel& fields(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
      field(path);
    }
    return *this;
  }

  const std::set<std::string>& getKeys() const override { return entity_.getKeys(); }
  const std::string& getName() const override { return name_; }
  const boost::any& getWert(const std::string& key) const override {
    if (key == KEY_MetaContainer || key == KEY_MetaFeld) {
      throw std::runtime_error("the key " + key + " needs a parameter");
    }
    return entity_.getWert(key);
  }
  // "MetaFeld" by path (beginning with '/') or by last segment,
  // "MetaContainer" by path; a null pointer when none is registered.
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
    if (key == KEY_MetaFeld) {
      const std::string& name = onlyText(params);
      return static_cast<const IMetaFeld*>(name.starts_with('/') ? find(fields_, name) : findByName(name));
    }
    if (key == KEY_MetaContainer) {
      return static_cast<const IMetaContainer*>(find(containers_, onlyText(params)));
    }
    if (key == KEY_Annotation) {
      return entity_.getAnnotation(key, params);
    }
    return getWert(key);
  }

 private:
  template <typename Value>
  void set(std::string_view key, Value value) {
    entity_.setWert(std::string(key), boost::any(std::move(value)));
  }

  fakemodel::Container& requireContainer(const std::string& path) {
    if (path.empty()) {
      throw std::invalid_argument("a fake model's field needs a container");
    }
    auto& container = containers_[path];
    if (container == nullptr) {
      const std::string parent = fakemodel::parentPath(path);
      fakemodel::Container* parentContainer = parent.empty() ? nullptr : &requireContainer(parent);
      container = std::make_unique<fakemodel::Container>(path);
      if (parentContainer == nullptr) {
        topContainers_.push_back(container.get());
        set(KEY_ContainerListe, topContainers_);
      } else {
        parentContainer->addSubContainer(container.get());
      }
    }
    return *container;
  }

  static const std::string& onlyText(const std::vector<boost::any>& params) {
    if (params.size() != 1) {
      throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    return boost::any_cast<const std::string&>(params.front());
  }
  template <typename Map>
  static const typename Map::mapped_type::element_type* find(const Map& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get();
  }
  const fakemodel::Field* findByName(const std::string& name) const {
    for (const auto& [path, field] : fields_) {
      if (field->getName() == name) {
        return field.get();
      }
    }
    return nullptr;
  }

  MetaEntity entity_;
  std::string name_ = "fake_Kamso_2026";
  std::map<std::string, std::unique_ptr<fakemodel::Container>> containers_;
  std::map<std::string, std::unique_ptr<fakemodel::Field>> fields_;
  std::vector<const IMetaContainer*> topContainers_;
};

}  // namespace kelbonrules_54_0::testing
