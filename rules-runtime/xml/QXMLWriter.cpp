/*
 * Checks the model once at construction and the arguments at each write, then leaves the document
 * to a QXMLWriterInternal. Each write makes its own, so concurrent writes share only the borrowed
 * model. The three steps depend on their order: collecting comes first, ordering and checking need
 * the collected entries, and the text is written last, so data refused by the check yields no
 * document.
 */
#include "rules-runtime/xml/QXMLWriter.hpp"

#include <stdexcept>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/xml/detail/QXMLWriterInternal.hpp"

namespace kelbonrules_54_0 {

QXMLWriter::QXMLWriter(const IMetaDatenartVZApp& model) : model_(&model) {
  if (!boost::any_cast<bool>(model.getWert(std::string(MetaDatenartVZAppKeys::KEY_Q77DV)))) {
    throw std::invalid_argument("The given IMetaDatenartVZApp must not correspond to an H model.");
  }
}

QXMLWriter::~QXMLWriter() = default;

std::string QXMLWriter::write(IDaten* daten, const ZusatzDaten& zusatzDaten, IRabeDaten* rabeDaten,
                              const WriteParameter& parameter, void* userData) const {
  if (zusatzDaten != nullptr) {
    throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
  }
  if (!parameter.vorsatz.empty()) {
    throw std::invalid_argument("The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
  }
  detail::QXMLWriterInternal internal(*model_);
  internal.collect(*daten, userData);
  internal.orderAndCheck();
  return internal.writeQXMLDocument(*daten, rabeDaten, parameter);
}

}  // namespace kelbonrules_54_0
