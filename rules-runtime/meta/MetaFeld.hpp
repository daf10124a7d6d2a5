// The meta description of one field of a form.
#pragma once

#include <map>
#include <memory>
#include <cstdint>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaEntity.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/meta/MetaFeldDaten.hpp"
#include "rules-runtime/core/Lazy.hpp"

namespace kelbonrules_54_0 {

class DarstellungsKonverter;
class IFormatDefinition;
class IMetaContainer;
class MetaDatenartVZApp;
class RtExternalIdentifier;

// A value is formally invalid for the given presentation settings
// ("formal ungueltig"); thrown by MetaFeld::convert. Copyable.
class FormalUngueltigException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The answer of the "Validierung" request for the field kinds that need
// tax-number master data when none is given: the value was not checked.
enum class ValidType : int {
  OHNE_STAMMDATEN_NICHT_GEPRUEFT = 0,
};

// A field of the form: answers the field keys, owns the field's format
// definition and answers the format's keys through it, converts values
// between their internal and displayed form, checks single values and maps
// occurrences to their Sachbereich (subject-area code) and Kennzahl (code
// number on the form). Built and owned by the model of its data kind, which
// must outlive it; afterwards only read, by any number of threads at once.
// A few properties are computed on first request, each once under its own
// flag. A field without format definition (a type code without format)
// answers the format's keys with the empty value, converts nothing and
// counts every value as valid.
class MetaFeld : public IMetaFeld, public MetaFeldKeys {
 public:
  // Builds the format definition from the record's type code (exceptions of
  // its constructor pass) and sets the keys of the record. The record and
  // its Sachbereich/Kennzahl records are borrowed and must outlive the field.
  MetaFeld(MetaDatenartVZApp& model, const MetaFeldDaten& daten, const std::map<std::string, std::string>& annotations);
  ~MetaFeld() override;

  MetaFeld(const MetaFeld&) = delete;
  MetaFeld& operator=(const MetaFeld&) = delete;

  // The format definition, still owned by the field; null for none.
  const IFormatDefinition* getFormatDefinition() const { return format_.get(); }

  // Sets "MaxIndices" and "SbKz"; called once by the model after the field
  // joined its container. Throws std::runtime_error when the field has
  // Sachbereich/Kennzahl records and more repeated levels than a record has
  // indices.
  void initIndexData(const MetaDatenartVZApp& model);

  const std::set<std::string>& getKeys() const override { return entity_.getKeys(); }
  // The last segment of the path.
  const std::string& getName() const override;
  // "DezimalTrenner" is the model's "Dezimaltrenner"; "IndexFieldRequired4SbKzQuery"
  // the reference index field (const IMetaFeld*, null when none); the
  // format's keys come from the format definition, except that an
  // enumeration answers "Fehlertext" (its text or catalogue text 97) and
  // "MinLaenge"/"MaxLaenge" (the shortest and longest value, int) itself and
  // a free text its meta lengths (int); "EnumerationCategoryValues" is an
  // empty map for every field but an enumeration. Any other key is the
  // entity's: an unaccepted key throws SchluesselNichtDefiniertException.
  const boost::any& getWert(const std::string& key) const override;
  const std::string& getSbKzKennzahl(const std::vector<long>& indices, const std::string& referenzWert) const override;
  // "Validierung" with the value text (and optionally the tax-number master
  // data, const IDefdatenSteuernummer*): true for a valid value; a
  // ValidType without check for the tax-number kinds when no master data is
  // given; std::runtime_error "Der Wert '<v>' ist fuer das Feld '<path>'
  // nicht gueltig." for an invalid one. "MinLaenge"/"MaxLaenge" with one
  // DarstellungsInformation for date and yes kinds: the length of the
  // displayed form (int). "Annotation" with the annotation key. Any other
  // key: a copy of getWert. Parameter errors throw std::runtime_error.
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;
  const std::string& getSbKzSachbereich(const std::vector<long>& indices,
                                        const std::string& referenzWert) const override;
  // The value checked in its source form and converted by the format; an
  // unchecked free text and a field without format give it back unchanged.
  // Throws FormalUngueltigException "Der Wert '<v>' ist mit der gegebenen
  // Darstellungsinformation formal ungueltig: <finding>" for a value the
  // format rejects, UngueltigeDarstellungsInformationException for invalid
  // settings.
  std::string convert(const std::string& value, const DarstellungsInformation* presentation, bool toDisplay,
                      const IDefdatenSteuernummer* masterData) const override;

  // The field's top-level container: the container of the path up to its
  // second '/'; null when the path is empty or names none.
  const IMetaContainer* getTopContainer() const;

 private:
  using SbKzTable = std::map<std::vector<long>, std::pair<std::string, std::string>>;

  const boost::any& formatWert(const std::string& key) const;
  const std::string& feldtyp() const;
  const std::string& text(const std::string& key) const;
  int periodYear() const;
  const std::pair<std::string, std::string>& sbKz(const std::vector<long>& indices,
                                                  const std::string& referenzWert) const;
  boost::any validate(const std::vector<boost::any>& params) const;
  int displayLength(const std::string& key, const DarstellungsInformation& presentation) const;
  // The text of the format's finding for the value, "" when it is valid.
  std::string checkOneValue(const std::string& value, const DarstellungsKonverter& konverter,
                            const IDefdatenSteuernummer* masterData) const;
  // The format's check over throw-away data, result sink and logger, with
  // reporting on: its result and the text of its first finding.
  std::pair<std::int32_t, std::string> check(const std::string& value, const DarstellungsKonverter& konverter,
                                             const IDefdatenSteuernummer* masterData,
                                             const RtExternalIdentifier& identifier) const;

  Lazy<std::pair<boost::any, boost::any>> enumerationLengths_;  // maximum, minimum
  Lazy<boost::any> enumerationFehlertext_;
  Lazy<boost::any> stringMinLaenge_;
  Lazy<boost::any> stringMaxLaenge_;
  Lazy<boost::any> enumerationCategoryValues_;
  Lazy<boost::any> referenceIndexField_;

  MetaDatenartVZApp* app_;
  std::unique_ptr<IFormatDefinition> format_;
  MetaEntity entity_;
  std::span<const SbKzZuordnung> sbKzZuordnungen_;
};

}  // namespace kelbonrules_54_0
