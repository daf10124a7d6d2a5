/*
 * Turns the generated tables into a linked model of containers and fields and answers lookups on
 * it. The constructor does the work in a fixed order: containers, sheet limits, fields, references
 * from top-level containers to fields, model settings, and last the validation view, each step
 * reading maps that the earlier ones filled. Objects live in vectors of unique pointers, while the
 * maps hold plain pointers to them under path, unique name or row number. Requests by key arrive
 * at getWertParams, which handles those that take a parameter and passes the rest to getWert and
 * the entity.
 */
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules-runtime/core/IXMLReader.hpp"
#include "rules-runtime/core/IXMLWriter.hpp"
#include "rules-runtime/meta/MetaContainer.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "rules-runtime/meta/MetaFeld.hpp"
#include "rules-runtime/meta/detail/KeyText.hpp"
#include "rules-runtime/meta/detail/PathText.hpp"
#include "rules-runtime/values/FieldPaths.hpp"

namespace kelbonrules_54_0 {

namespace {

using detail::keyText;

// The MaxUSB of a name whose top-level container sets none.
constexpr int KEIN_MAX_USB = -2;

const char* const ANZAHL_PARAMETER = "Anzahl der Parameter muss 1 sein";
const char* const ANZAHL_ZUSAETZLICHE_PARAMETER =
    "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein";

// Works for maps whose mapped type is a pointer, as a miss is answered with null. The maps compare
// with std::less<>, so a string_view is looked up without building a string.
template <typename Map>
auto lookup(const Map& map, std::string_view key) -> typename Map::mapped_type {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

// The one text parameter of a lookup key.
const std::string& textParameter(const std::vector<boost::any>& params, const char* countMessage,
                                 const std::string& expected) {
  // The count is tested first because front() on an empty vector is undefined.
  if (params.size() != 1) throw std::runtime_error(countMessage);
  // The pointer form of any_cast gives null on another type instead of throwing bad_any_cast. The
  // type must match exactly: a parameter holding a const char* is rejected too.
  const auto* text = boost::any_cast<std::string>(&params.front());
  if (text == nullptr) {
    throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: std::string als " + expected + ").");
  }
  return *text;
}

std::string textOrEmpty(const char* text) { return text == nullptr ? std::string() : std::string(text); }

// For example anwendung "A", datenart "B", vz 2020 and runtimeVersion "1" give "A_B_2020_1" if
// vzBasiert is set; otherwise appVersion takes the place of 2020.
std::string modelName(const MetaDatenartVZAppDaten& daten) {
  return std::string(daten.anwendung) + "_" + daten.datenart + "_" +
         (daten.vzBasiert ? std::to_string(daten.vz) : textOrEmpty(daten.appVersion)) + "_" + daten.runtimeVersion;
}

long maxUsbOf(const MetaContainer* container) {
  if (container == nullptr) return KEIN_MAX_USB;
  // any_cast does not convert numbers: only a value stored as long counts, and anything else, an
  // empty value included, is answered with KEIN_MAX_USB.
  const auto* maxUsb = boost::any_cast<long>(&container->getWert(keyText<MetaContainerKeys::KEY_MaxUSB>()));
  return maxUsb == nullptr ? KEIN_MAX_USB : *maxUsb;
}

}  // namespace

// The order of the steps matters. Fields look up their parents and sheet limits among the
// containers, the sheet index fields can be resolved only after the fields exist, and setModelKeys
// reads the container list and the index flag that buildContainers leaves behind.
MetaDatenartVZApp::MetaDatenartVZApp(const MetaDatenartVZAppDaten& daten, const MetaFeldDaten* const* feldTabellen,
                                     const MetaContainerDaten* containerTabelle, const ITableCache* tableCache)
    : name_(modelName(daten)),
      entity_(ACCEPTED),
      tableCache_(tableCache),
      periodStart_(boost::gregorian::date(static_cast<std::uint16_t>(daten.periodStartJahr), 1, 1)) {
  buildContainers(containerTabelle);
  // Container paths share this map with the unique names that buildFields adds later. Both use
  // emplace, so a container's entry stays if a field has the same text as its unique name.
  for (const MetaContainerDaten* row = containerTabelle; row != nullptr && row->pfadName != nullptr; ++row) {
    maxUsbByName_.emplace(row->pfadName, maxUsbOfTopContainer(row->pfadName));
  }
  buildFields(feldTabellen, daten.q77dv);
  for (MetaContainer* top : topContainers_) {
    const std::string& usbPath = top->getUsbIndexFieldPath();
    // The cast keeps the stored type const IMetaFeld* in both branches, so a container without a
    // sheet index field holds a null pointer of that type. A path that matches no field also ends
    // as null, yet its last segment still joins the name list below.
    top->setWert(keyText<MetaContainerKeys::KEY_USBIndexFeld>(),
                 usbPath.empty() ? static_cast<const IMetaFeld*>(nullptr) : findFeldByPath(usbPath));
    if (!usbPath.empty()) usbIndexFieldNames_.push_back(detail::lastPathSegment(usbPath));
  }
  // Runs after the last addSubContainer and addField call, when the members of each container are
  // complete.
  for (const auto& container : containers_) container->finishLists();
  setModelKeys(daten);
  // The model's own annotations are filed under the empty entity name, which keeps them apart from
  // those of containers and fields, filed under their paths.
  if (daten.annotationen != nullptr) {
    entity_.setWert(keyText<KEY_Annotation>(), annotationsOf(daten.annotationen, std::string()));
  }
  // The view is handed the finished maps. MetaFeld::check fetches it through getValidierung, so no
  // field with a format can check a value before this line has run.
  validierung_ = std::make_unique<MetaDataValidierungIntern>(*this, daten.dezimalTrenner, usbIndexFieldNames_, daten.vz,
                                                             periodStart_, maxUsbByName_, maxZeileByUniqueName_);
}

// Defaulted here and not in the header, where the owned classes are only declared: deleting
// through unique_ptr needs their complete types.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

// One pass is enough because a parent's row precedes its children. "/A/B" looks for "/A", "/A" has
// the empty prefix and becomes a top-level container, and "A" without a slash is its own prefix,
// finds no parent and throws.
void MetaDatenartVZApp::buildContainers(const MetaContainerDaten* containerTabelle) {
  for (const MetaContainerDaten* row = containerTabelle; row != nullptr && row->pfadName != nullptr; ++row) {
    const std::string path = row->pfadName;
    const Annotations annotations = annotationsOf(row->annotationen, path);
    const std::string parentPath = pathPrefix(path);
    MetaContainer* parent = nullptr;
    if (!parentPath.empty()) {
      parent = lookup(containerByPath_, parentPath);
      if (parent == nullptr) {
        throw std::runtime_error("Der Container '" + path + "' folgt keinem Container '" + parentPath +
                                 "' in der Containertabelle.");
      }
    }
    // Each container is allocated on its own, so the pointers kept in maps and parents stay valid
    // when the vector grows.
    MetaContainer& container = *containers_.emplace_back(std::make_unique<MetaContainer>(*row, annotations));
    // A repeated path leaves the first container in the map; the later one is still owned and
    // still joins its parent or the top-level list.
    containerByPath_.emplace(path, &container);
    if (parent != nullptr) {
      parent->addSubContainer(container);
      container.setMaxIndices(parent, row->maxIndex);
    } else {
      topContainers_.push_back(&container);
      topContainerByName_.emplace(detail::lastPathSegment(path), &container);
      container.setUsbIndexFieldPath(textOrEmpty(row->usbIndexFeld));
      container.setMaxIndices(nullptr, row->maxIndex);
    }
    // One non-empty list in the table is enough to set the flag, which setModelKeys publishes as
    // KEY_IndexFields.
    if (row->indexFelder != nullptr && *row->indexFelder != '\0') hasIndexFieldLists_ = true;
  }
}

// The outer list ends with a null table pointer, each table with a row whose pfadName is null.
// Containers must be complete, since parent, index data and sheet limit are taken from them.
void MetaDatenartVZApp::buildFields(const MetaFeldDaten* const* feldTabellen, bool q77dv) {
  for (const MetaFeldDaten* const* table = feldTabellen; table != nullptr && *table != nullptr; ++table) {
    for (const MetaFeldDaten* row = *table; row->pfadName != nullptr; ++row) {
      const std::string path = row->pfadName;
      const std::string uniqueName = row->uniqueName;
      const Annotations annotations = annotationsOf(row->annotationen, path);
      MetaContainer* parent = lookup(containerByPath_, pathPrefix(path));
      if (parent == nullptr) {
        throw std::runtime_error("Das Feld '" + path + "' liegt in keinem Container der Containertabelle.");
      }
      MetaFeld& field = *fields_.emplace_back(std::make_unique<MetaFeld>(*this, *row, annotations));
      // Duplicates are settled differently per map: the row number keeps its first field, while
      // path, unique name and format definition pass to the latest one.
      fieldByNumber_.emplace(row->validierung, &field);
      fieldByPath_.insert_or_assign(path, &field);
      fieldByUniqueName_.insert_or_assign(uniqueName, &field);
      formatByUniqueName_.insert_or_assign(uniqueName, field.getFormatDefinition());
      // Remembers the first path of a unique name, which findFeldEindeutig prefers. With Q77DV the
      // map stays empty.
      if (!q77dv) pathByUniqueName_.emplace(uniqueName, path);
      parent->addField(field);
      field.initIndexData(*this);
      maxUsbByName_.emplace(uniqueName, maxUsbOfTopContainer(path));
      maxZeileByUniqueName_.emplace(uniqueName, row->maxZeile);
    }
  }
}

// Readers fetch these values with any_cast, so the stored type is part of the contract. That is
// why C texts are wrapped in std::string and the container list is copied into a vector of
// interface pointers.
void MetaDatenartVZApp::setModelKeys(const MetaDatenartVZAppDaten& daten) {
  entity_.setWert(keyText<KEY_Datenart>(), std::string(daten.datenart));
  // Stored as text, the form MetaFeld::periodYear reads. With vz 0 the key is left unset and that
  // method uses its default year.
  if (daten.vz != 0) entity_.setWert(keyText<KEY_VZ>(), std::to_string(daten.vz));
  if (daten.appVersion != nullptr && *daten.appVersion != '\0') {
    entity_.setWert(keyText<KEY_AppVersion>(), std::string(daten.appVersion));
  }
  entity_.setWert(keyText<KEY_VZbasiert>(), daten.vzBasiert);
  entity_.setWert(keyText<KEY_Anwendung>(), std::string(daten.anwendung));
  entity_.setWert(keyText<KEY_Version>(), std::string(daten.version));
  entity_.setWert(keyText<KEY_BranchUrsprung>(), std::string(daten.branchUrsprung));
  entity_.setWert(keyText<KEY_Dezimaltrenner>(), daten.dezimalTrenner);
  entity_.setWert(keyText<KEY_ContainerListe>(),
                  std::vector<const IMetaContainer*>(topContainers_.begin(), topContainers_.end()));
  entity_.setWert(keyText<KEY_IndexFields>(), hasIndexFieldLists_);
  entity_.setWert(keyText<KEY_Q77DV>(), daten.q77dv);
  // Null pointers of the same type that setXMLReader and setXMLWriter store later, so a reader of
  // the key casts alike before and after registration.
  entity_.setWert(keyText<KEY_XMLReader>(), static_cast<const IXMLReader*>(nullptr));
  entity_.setWert(keyText<KEY_XMLWriter>(), static_cast<const IXMLWriter*>(nullptr));
  entity_.setWert(keyText<KEY_qXMLRootGroupLevelAsRoot>(), daten.qXMLRootGroupLevelAsRoot);
  entity_.setWert(keyText<KEY_qXMLRootElementName>(), std::string(daten.qXMLRootElementName));
  entity_.setWert(keyText<KEY_qXMLSchemaSpecificationVersion>(), std::string(daten.qXMLSchemaSpecificationVersion));
  entity_.setWert(keyText<KEY_DVLNamespace>(), std::string(daten.dvlNamespace));
  entity_.setWert(keyText<KEY_AnhaengeVersion>(), std::string(daten.anhaengeVersion));
  entity_.setWert(keyText<KEY_AnhaengeNamespace>(), std::string(daten.anhaengeNamespace));
}

MetaDatenartVZApp::Annotations MetaDatenartVZApp::annotationsOf(const AnnotationDaten* table,
                                                                const std::string& entityName) {
  Annotations annotations;
  // A repeated key keeps its last value and a null value becomes "". The result is then also
  // entered in annotationsByKey_, which serves the reverse question of who carries a given
  // annotation.
  for (const AnnotationDaten* pair = table; pair != nullptr && pair->key != nullptr; ++pair) {
    annotations.insert_or_assign(pair->key, textOrEmpty(pair->value));
  }
  for (const auto& [key, value] : annotations) annotationsByKey_[key][entityName] = value;
  return annotations;
}

// Containers and fields below one top-level container share its limit. An empty path or an unknown
// top-level name gives -2.
int MetaDatenartVZApp::maxUsbOfTopContainer(const std::string& path) const {
  return static_cast<int>(maxUsbOf(path.empty() ? nullptr : lookup(topContainerByName_, firstPathSegment(path))));
}

const boost::any& MetaDatenartVZApp::getWert(const std::string& key) const {
  if (key == KEY_MetaContainer) {
    throw std::runtime_error(
        "Fuer den Schluessel 'KEY_MetaContainer' muss ein Parameter angegeben werden. Dies erfolgt mit "
        "getWertParams().");
  }
  if (key == KEY_MetaFeld) {
    throw std::runtime_error(
        "Fuer den Schluessel 'KEY_MetaFeld' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
  }
  if (key == KEY_MetaFeldUnique) {
    throw std::runtime_error(
        "Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit "
        "getWertParams().");
  }
  return entity_.getWert(key);
}

// The keys that getWert rejects are handled before the final call, so its exceptions reach only
// callers that pass no parameters. A field or container that is not found comes back as a typed
// null pointer, an unknown annotation key as an empty boost::any.
boost::any MetaDatenartVZApp::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
  if (key == KEY_MetaFeld) return findFeld(textParameter(params, ANZAHL_PARAMETER, "Feldpfad"));
  if (key == KEY_MetaContainer) return findContainer(textParameter(params, ANZAHL_PARAMETER, "Pfadname"));
  if (key == KEY_MetaFeldUnique) return findFeldEindeutig(textParameter(params, ANZAHL_PARAMETER, "UniqueName"));
  if (key == KEY_Annotation) return entity_.getAnnotation(key, params);
  if (key == KEY_ALL_AnnotatedEntities) {
    const auto found = annotationsByKey_.find(textParameter(params, ANZAHL_ZUSAETZLICHE_PARAMETER, "Annotation key"));
    return found == annotationsByKey_.end() ? boost::any() : boost::any(found->second);
  }
  return getWert(key);
}

void MetaDatenartVZApp::setXMLReader(std::unique_ptr<const IXMLReader> reader) {
  // The entity gets the new pointer before the assignment below deletes the old reader, so it
  // never holds a pointer to a deleted one. get() also has to come before the move empties the
  // parameter.
  entity_.setWert(keyText<KEY_XMLReader>(), reader.get());
  reader_ = std::move(reader);
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<const IXMLWriter> writer) {
  entity_.setWert(keyText<KEY_XMLWriter>(), writer.get());
  writer_ = std::move(writer);
}

const ITableCache& MetaDatenartVZApp::getTableCache() const {
  if (tableCache_ == nullptr) {
    throw std::runtime_error(
        "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
        "ITableCache. This should not happen.");
  }
  return *tableCache_;
}

const IMetaContainer* MetaDatenartVZApp::findContainer(std::string_view path) const {
  return lookup(containerByPath_, path);
}

const IMetaFeld* MetaDatenartVZApp::findFeldByPath(std::string_view path) const { return lookup(fieldByPath_, path); }

const IMetaFeld* MetaDatenartVZApp::findFeldByUniqueName(std::string_view uniqueName) const {
  return lookup(fieldByUniqueName_, uniqueName);
}

const IMetaFeld* MetaDatenartVZApp::findFeldByNumber(int validierung) const {
  const auto found = fieldByNumber_.find(validierung);
  return found == fieldByNumber_.end() ? nullptr : found->second;
}

const IMetaFeld* MetaDatenartVZApp::findFeld(std::string_view pathOrUniqueName) const {
  // The empty test guards front(). An empty text is therefore looked up as a unique name.
  return !pathOrUniqueName.empty() && pathOrUniqueName.front() == '/' ? findFeldByPath(pathOrUniqueName)
                                                                      : findFeldByUniqueName(pathOrUniqueName);
}

// Differs from findFeldByUniqueName when a name repeats. If "/A/X" and later "/B/X" both carry
// "U", that method finds "/B/X", while this one finds "/A/X" without Q77DV and "/B/X" with it.
const IMetaFeld* MetaDatenartVZApp::findFeldEindeutig(std::string_view uniqueName) const {
  const auto path = pathByUniqueName_.find(uniqueName);
  return path != pathByUniqueName_.end() ? findFeldByPath(path->second) : findFeldByUniqueName(uniqueName);
}

const IFormatDefinition* MetaDatenartVZApp::findFormatDefinition(std::string_view uniqueName) const {
  return lookup(formatByUniqueName_, uniqueName);
}

std::set<std::string> MetaDatenartVZApp::getLookupTexts() const {
  std::set<std::string> texts;
  // The two field maps have the same type and share one loop; the container map has another value
  // type and needs its own.
  for (const auto* map : {&fieldByPath_, &fieldByUniqueName_}) {
    for (const auto& entry : *map) texts.insert(entry.first);
  }
  for (const auto& entry : containerByPath_) texts.insert(entry.first);
  return texts;
}

// "/A/B" gives "/A" and "/A" gives "". A text without a slash comes back whole, which
// buildContainers relies on to refuse such a path.
std::string MetaDatenartVZApp::pathPrefix(const std::string& text) {
  const auto slash = text.rfind('/');
  return slash == std::string::npos ? text : text.substr(0, slash);
}

}  // namespace kelbonrules_54_0
