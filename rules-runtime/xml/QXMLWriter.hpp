// The data writer: writes the values of one data block back as a payload
// document in the order of the model.
#pragma once

#include <string>

#include "rules-runtime/core/IXMLWriter.hpp"

namespace kelbonrules_54_0 {

class IMetaDatenartVZApp;

// One element per written value, nested in the groups of its path; each
// level in the model's order (values before groups, fields as their
// container's "FelderListe", groups as its "ContainerListe", repetitions by
// number); wrapped in the model's root element with namespace and version;
// then the attachments part ("Anhaenge"). The payload reader reads the
// document back to the same values.
//
// Holds only the model and serves any number of writes, on several threads
// at once when the model and the data may be read concurrently.
class QXMLWriter : public IXMLWriter {
 public:
  // The model annotation whose presence makes the writer write RABE data.
  static constexpr const char* kRabeAnnotation = "RABE_DV";
  // The name of the attachments group.
  static constexpr const char* kAttachmentsName = "Anhaenge";
  // The schema specification version (like the empty one) with which the
  // attachments group is written itself; under any other the inner
  // attachments group is written in its place.
  static constexpr const char* kFlatAttachmentsVersion = "1.8";

  // The model is borrowed and must outlive the writer. A model whose "Q77DV"
  // is false throws std::invalid_argument "The given IMetaDatenartVZApp must
  // not correspond to an H model."; an unset "Q77DV" boost::bad_any_cast.
  explicit QXMLWriter(const IMetaDatenartVZApp& model);
  ~QXMLWriter() override;

  // The document of daten's values (UTF-8, no XML declaration, no line
  // breaks). daten is required and must outlive the call; rabeDaten may be
  // null and is used only when the model carries the annotation
  // kRabeAnnotation; userData has no effect on the text.
  //
  // Values are written through the escape table (& " ' < >) when
  // parameter.escapeValues is set and unchanged otherwise; attribute values
  // (namespace, version, RABE and reference identifiers) always through the
  // table. Entries that name a container and transient fields are left out.
  //
  // Throws std::invalid_argument, before daten is read, for a non-null
  // zusatzDaten ("The parameter 'zusatzDaten' must be empty or null.") and
  // then for a non-empty parameter.vorsatz ("The parameter 'vorsatz' inside
  // the parameter 'parameter' must be empty."); while collecting, for an
  // entry the model does not know ("The field identifier '<name>' is not
  // modelled in the meta data."), one without indices ("The field identifier
  // '<name>' has no indices.") and a group path that names no container
  // ("The group '<path>' is not modelled in the meta data."); and when below
  // one parent the repetitions of an element are not numbered 1 to n, each
  // once ("The given data contains gaps (see <full name>)."). Indices whose
  // counts differ so that they cannot be ordered throw std::out_of_range
  // "invalid vector subscript". Failures of the model's key access pass
  // unchanged. Nothing is returned on failure.
  std::string write(IDaten* daten, const ZusatzDaten& zusatzDaten, IRabeDaten* rabeDaten,
                    const WriteParameter& parameter, void* userData) const override;

 private:
  const IMetaDatenartVZApp* model_;
};

}  // namespace kelbonrules_54_0
