// The runtime's model of one data kind and assessment period of a form.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/MetaEntity.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/formats/ITableCacheProvider.hpp"
#include "rules-runtime/meta/MetaDatenartVZAppDaten.hpp"
#include "rules-runtime/meta/MetaFeldDaten.hpp"

namespace kelbonrules_54_0 {

class IFormatDefinition;
class IMetaContainer;
class IMetaFeld;
class IXMLReader;
class IXMLWriter;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;

// The model of a data kind ("Datenart") and assessment period ("VZ"): its
// settings, containers and fields, built from the generated tables, with
// lookups by path, unique name and row number, the sheet ("Usb") limits, the
// annotations and the validation view through which the checks query it.
// It owns every container, field (with its format definition), the payload
// reader, the data writer and the view. Built once; once the generated code
// has registered reader and writer and set the allowed characters it is only
// read, by any number of threads, without locks.
class MetaDatenartVZApp : public IMetaDatenartVZApp, public ITableCacheProvider, public MetaDatenartVZAppKeys {
 public:
  // Builds the model from the data-kind record, a null-terminated list of
  // field tables (may be null), the container table (may be null: no
  // containers) and the table cache (may be null: none; borrowed, it must
  // outlive the model). The tables are borrowed and must outlive the model.
  // A container or field whose parent container is not in the table before
  // it throws std::runtime_error naming its path; a period start year outside
  // 1400 to 9999 throws std::out_of_range; exceptions of the format
  // definitions pass. A constructor that throws frees what it built.
  MetaDatenartVZApp(const MetaDatenartVZAppDaten& daten, const MetaFeldDaten* const* feldTabellen,
                    const MetaContainerDaten* containerTabelle, const ITableCache* tableCache);
  ~MetaDatenartVZApp() override;

  MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
  MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

  const std::set<std::string>& getKeys() const override { return entity_.getKeys(); }
  // Anwendung_Datenart_(VZ or AppVersion)_runtime version.
  const std::string& getName() const override { return name_; }
  // "MetaContainer", "MetaFeld" and "MetaFeldEindeutig" need a parameter and
  // throw std::runtime_error asking for getWertParams; any other key is the
  // entity's (an unaccepted key throws SchluesselNichtDefiniertException).
  const boost::any& getWert(const std::string& key) const override;
  // "MetaFeld" (path or unique name), "MetaContainer" (path) and
  // "MetaFeldEindeutig" (unique name) take one text and answer the
  // const IMetaFeld* or const IMetaContainer*, null when there is none;
  // "Annotation" one annotation of the model; "ALL_AnnotatedEntities" with
  // an annotation key the map of entity names (container or field path, ""
  // for the model) to their values, empty when no entity carries it. A wrong
  // parameter count or type throws std::runtime_error. Any other key: a copy
  // of getWert.
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;

  // Register the payload reader and the data writer ("XMLReader",
  // "XMLWriter"); the model owns them from then on, replacing (and
  // deleting) an earlier one.
  void setXMLReader(std::unique_ptr<const IXMLReader> reader);
  void setXMLWriter(std::unique_ptr<const IXMLWriter> writer);

  // The generated table cache; std::runtime_error when there is none.
  const ITableCache& getTableCache() const override;

  // Lookups that answer null for a name the model lacks and never throw.
  const IMetaContainer* findContainer(std::string_view path) const;
  const IMetaFeld* findFeldByPath(std::string_view path) const;
  const IMetaFeld* findFeldByUniqueName(std::string_view uniqueName) const;
  const IMetaFeld* findFeldByNumber(int validierung) const;
  // As the "MetaFeld" request: a text beginning with '/' is a path, any
  // other text a unique name.
  const IMetaFeld* findFeld(std::string_view pathOrUniqueName) const;
  // As the "MetaFeldEindeutig" request.
  const IMetaFeld* findFeldEindeutig(std::string_view uniqueName) const;
  // The format definition of the field with this unique name; null when
  // there is none.
  const IFormatDefinition* findFormatDefinition(std::string_view uniqueName) const;
  // Every text the lookups above know: field paths, unique names and
  // container paths, each once.
  std::set<std::string> getLookupTexts() const;

  // The validation view, owned by the model.
  MetaDataValidierungIntern& getValidierung() { return *validierung_; }
  const MetaDataValidierungIntern& getValidierung() const { return *validierung_; }

  // The text before its last '/'; the whole text when it has none.
  static std::string pathPrefix(const std::string& text);

 private:
  using Annotations = std::map<std::string, std::string>;

  void buildContainers(const MetaContainerDaten* containerTabelle);
  void buildFields(const MetaFeldDaten* const* feldTabellen, bool q77dv);
  void setModelKeys(const MetaDatenartVZAppDaten& daten);
  Annotations annotationsOf(const AnnotationDaten* table, const std::string& entityName);
  int maxUsbOfTopContainer(const std::string& path) const;

  std::string name_;
  MetaEntity entity_;
  const ITableCache* tableCache_;
  // Every container and field built, also those whose path repeats and so
  // stays out of the lookup maps.
  std::vector<std::unique_ptr<MetaContainer>> containers_;
  std::vector<std::unique_ptr<MetaFeld>> fields_;
  std::unique_ptr<const IXMLReader> reader_;
  std::unique_ptr<const IXMLWriter> writer_;
  std::map<std::string, const IFormatDefinition*, std::less<>> formatByUniqueName_;  // a later field replaces
  std::map<std::string, MetaContainer*, std::less<>> containerByPath_;               // the first wins
  std::vector<MetaContainer*> topContainers_;
  std::map<std::string, MetaContainer*, std::less<>> topContainerByName_;  // the first wins
  bool hasIndexFieldLists_ = false;
  std::vector<std::string> usbIndexFieldNames_;
  std::map<int, const MetaFeld*> fieldByNumber_;                           // the first wins
  std::map<std::string, const MetaFeld*, std::less<>> fieldByPath_;        // a later field replaces
  std::map<std::string, const MetaFeld*, std::less<>> fieldByUniqueName_;  // a later field replaces
  std::map<std::string, std::string, std::less<>> pathByUniqueName_;       // only without Q77DV; the first wins
  boost::posix_time::ptime periodStart_;
  std::map<std::string, int> maxUsbByName_;          // -2: no limit; the first wins
  std::map<std::string, int> maxZeileByUniqueName_;  // the first wins
  // Annotation key to entity name to value.
  std::map<std::string, Annotations> annotationsByKey_;
  std::unique_ptr<MetaDataValidierungIntern> validierung_;
};

}  // namespace kelbonrules_54_0
