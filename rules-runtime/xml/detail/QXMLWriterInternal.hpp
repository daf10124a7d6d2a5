// The working state of one write of the data writer: the model's settings,
// the tree of the block's values and the order lists of its groups.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/xml/detail/Entity.hpp"
#include "rules-runtime/xml/detail/EntityComparator.hpp"

namespace kelbonrules_54_0 {

class IDaten;
class IMetaDatenartVZApp;
class IRabeDaten;
struct WriteParameter;

namespace detail {

// Used once: collect, then orderAndCheck, then writeQXMLDocument. The model
// and the data are borrowed and must outlive the object. Failures of the
// model's key access (unaccepted keys: SchluesselNichtDefiniertException;
// unset values or values of another type: boost::bad_any_cast) pass
// unchanged.
class QXMLWriterInternal {
 public:
  // Reads "qXMLRootGroupLevelAsRoot", "qXMLRootElementName",
  // "AnhaengeVersion", the "Annotation" "RABE_DV" and "AppVersion", in this
  // order.
  explicit QXMLWriterInternal(const IMetaDatenartVZApp& model);
  QXMLWriterInternal(const QXMLWriterInternal&) = delete;
  QXMLWriterInternal& operator=(const QXMLWriterInternal&) = delete;
  virtual ~QXMLWriterInternal();

  // Files every entry of daten in the tree, in iterator order, leaving out
  // entries that name a container and transient fields. std::invalid_argument
  // for a name that is neither a container nor a field of the model ("The
  // field identifier '<name>' is not modelled in the meta data.") and for an
  // entry to be written without indices ("The field identifier '<name>' has
  // no indices.").
  void collect(const IDaten& daten, void* userData);

  // Sorts every level into the model's order and checks that below each
  // parent the repetitions of an element are numbered 1 to n, each once;
  // else std::invalid_argument "The given data contains gaps (see <full
  // name>)." for the first offender depth first. A group path that names no
  // container of the model throws std::invalid_argument "The group '<path>'
  // is not modelled in the meta data."; entities whose indices cannot be
  // compared throw std::out_of_range (EntityComparator).
  void orderAndCheck();

  // The document (UTF-8, no declaration, no line breaks): the main part, then
  // the attachments part. Values are escaped when parameter.escapeValues is
  // set; attribute values always are. rabeDaten may be null.
  std::string writeQXMLDocument(const IDaten& daten, const IRabeDaten* rabeDaten,
                                const WriteParameter& parameter) const;

 private:
  // Whether entries of that name are written: not for a container, nor for a
  // transient field; std::invalid_argument when the model knows neither.
  bool isWritten(const std::string& name);
  // The top-level entity of the name's first segment and that index, made
  // when missing.
  Entity& rootFor(const std::string& name, int firstIndex, void* userData);
  // The order of the children of a group path's entities, from the caches.
  EntityComparator comparatorFor(const std::string& groupPath);
  template <typename EntityPointers>
  void checkGaps(const EntityPointers& entities);

  const IMetaDatenartVZApp* model_;
  bool rootGroupLevelAsRoot_;
  std::string rootElementName_;
  std::string anhaengeVersion_;
  // Group path to the "PfadName" texts of its sub-containers, and of its
  // fields; each asked of the model once per write.
  std::map<std::string, std::vector<std::string>> containerOrderCache_;
  std::map<std::string, std::vector<std::string>> fieldOrderCache_;
  bool rabeEnabled_;
  std::string version_;
  std::map<RtInternalIdentifier, std::unique_ptr<Entity>> roots_;
  // What isWritten found for a name: the repetitions of a field share it.
  std::unordered_map<std::string, bool> writtenByName_;
  Entity* lastRoot_ = nullptr;
  // The top-level entities in document order, once orderAndCheck has run.
  std::vector<Entity*> sortedRoots_;
};

}  // namespace detail
}  // namespace kelbonrules_54_0
