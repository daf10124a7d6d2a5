// The query view of the form model that the checks and the engine use.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/core/LegalSequenceNode.hpp"

namespace kelbonrules_54_0 {

class IFormatDefinition;
class IMetaFeld;
struct FieldRecord;
class FieldRecordIndex;

// The model's validation view ("Validierung"), queried with plain texts: a
// path ('/'-separated, beginning with '/') names a field or a container; a
// unique name is a field's "UniqueName"; a container path names a container.
// Results returned by reference or pointer point into the model and live as
// long as it. The view is set up while the model is built (the two setters)
// and then only read, from any thread, without locks. Lookups that must find
// a field or container throw std::invalid_argument for a name the model
// lacks; the queries documented as answering "absent" never throw.
class IMetaDataValidierung {
 public:
  virtual ~IMetaDataValidierung() = default;

  // The allowed code points: an ascending array read as inclusive (low, high)
  // pairs. Not copied: the array must outlive the model.
  virtual void setLegalCharRanges(const std::uint32_t* begin, const std::uint32_t* end) = 0;
  // Takes over the root's children and flag, replacing the previous tree.
  // Must not run while other threads read the tree.
  virtual void setLegalSequences(LegalSequenceNode root) = 0;
  // (begin, end) of the allowed ranges; both null until set.
  virtual std::pair<const std::uint32_t*, const std::uint32_t*> getLegalCharRanges() const = 0;
  // The root of the allowed-sequence tree; without children until set.
  virtual const LegalSequenceNode& getLegalSequences() const = 0;

  // The last path segments of the sheet-number ("Usb") index fields.
  virtual const std::vector<std::string>* getUsbIndexFieldNames() const = 0;
  // Start of the assessment period, 1 January at 00:00.
  virtual const boost::posix_time::ptime* getPeriodStart() const = 0;

  // The model's settings. getVZ and getAppVersion throw boost::bad_any_cast
  // when the model has no such text.
  virtual const std::string& getAnwendung() const = 0;
  virtual const std::string& getDatenart() const = 0;
  virtual bool isVZbasiert() const = 0;
  virtual const std::string& getVZ() const = 0;
  virtual const std::string& getAppVersion() const = 0;
  virtual const std::string& getVersion() const = 0;
  // The internal decimal separator.
  virtual char getDezimalTrenner() const = 0;
  // The period year when the model is period-based, else 2000.
  virtual int getPeriodYear() const = 0;

  // The path of the field with this unique name, else of the container with
  // this path; std::invalid_argument when neither exists.
  virtual std::string getPfadName(const std::string& uniqueNameOrContainerPath) const = 0;
  // The unique name of the field with this path or unique name; a container
  // path answers itself; std::invalid_argument when neither exists.
  virtual std::string getUniqueName(const std::string& pathOrUniqueName) const = 0;
  // Whether a field has this path or unique name; never throws.
  virtual bool isFeld(const std::string& pathOrUniqueName) const = 0;
  // Whether a container has this path; never throws.
  virtual bool isContainer(const std::string& text) const = 0;

  // "MaxIndices": one maximum per repeated level, outermost container first,
  // the field's own row limit last. The field must not be null.
  virtual const std::vector<long>& getMaxIndices(const IMetaFeld* field) const = 0;
  // As getMaxIndices; std::invalid_argument for an unknown unique name.
  virtual const std::vector<long>& getMaxIndicesByUniqueName(const std::string& uniqueName) const = 0;
  // The container's "MaxIndices"; std::invalid_argument for an unknown path.
  virtual const std::vector<long>& getContainerMaxIndices(const std::string& containerPath) const = 0;
  // The field's row in the generated field table; std::invalid_argument for
  // an unknown unique name.
  virtual int getValidierungNumber(const std::string& uniqueName) const = 0;
  // Whether a field has this unique name (a path answers false); never throws.
  virtual bool isUniqueName(const std::string& text) const = 0;
  virtual bool isNotQ77DV() const = 0;

  // The container's index fields; std::invalid_argument for an unknown path.
  virtual const std::vector<const IMetaFeld*>* getIndexFields(const std::string& containerPath) const = 0;
  // Whether the field is an index field; false for an unknown name.
  virtual bool isIndexField(const std::string& uniqueName) const = 0;
  // Whether any container lists index fields.
  virtual bool hasIndexFields() const = 0;
  // Whether the field is mandatory by itself; the field must exist.
  virtual bool isExplicitlyMandatory(const std::string& pathOrUniqueName) const = 0;
  // The field with this path or unique name; std::invalid_argument "The set
  // of fields does not contain <name>." when there is none.
  virtual const IMetaFeld* getMetaFeld(const std::string& pathOrUniqueName) const = 0;

  // Unique names of the container's fields together with the paths of its
  // sub-containers; empty for an unknown path.
  virtual std::set<std::string> getContainerEntries(const std::string& containerPath) const = 0;
  // Paths of the container's sub-containers; empty for an unknown path.
  virtual std::set<std::string> getSubContainerPaths(const std::string& containerPath) const = 0;
  // Unique names of the container's fields; empty for an unknown path.
  virtual std::set<std::string> getFieldUniqueNames(const std::string& containerPath) const = 0;

  // The sheet limit of the top-level container of the name; -2 when there
  // is none or the name is unknown.
  virtual int getMaxUSBByName(const std::string& containerPathOrUniqueName) const = 0;
  // The field's format definition; null when absent.
  virtual const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const = 0;
  // The field's row limit; 0 for an unknown name.
  virtual int getMaxZeile(const std::string& uniqueName) const = 0;
  // The mandatory-field message of the field; the field must exist.
  virtual std::string getMandatoryText(const std::string& pathOrUniqueName) const = 0;
  // Whether the model switches the allowed-character test off.
  virtual bool isLegalCharCheckDeactivated() const = 0;

  // The view's record of the text: the answers of the queries above for it,
  // gathered when the model was built (FieldRecord). Null when the view keeps
  // no record for the text (this default keeps none); the caller then builds
  // one from the queries. Never throws.
  virtual const FieldRecord* findFieldRecord(std::string_view /*text*/) const { return nullptr; }
  // The same records by interned text (FieldRecordIndex): a record found
  // there is the one findFieldRecord answers for its text. Null when the view
  // keeps no such index (this default keeps none); callers then ask
  // findFieldRecord. Never throws.
  virtual const FieldRecordIndex* fieldRecordIndex() const { return nullptr; }
};

}  // namespace kelbonrules_54_0
