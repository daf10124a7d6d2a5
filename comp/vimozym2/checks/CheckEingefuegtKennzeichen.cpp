/*
 * Walks the entries of a block, looks up how the form's model marks each path and refuses the
 * block when an inserted field turns up. execute drives the iterator and asks markings_, which is
 * given markingOf as the way to question the model. Marked and unknown fields do not end the walk,
 * so the log names them all; a broken iterator or a failing model ends it at once.
 */
#include "comp/vimozym2/checks/CheckEingefuegtKennzeichen.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/any.hpp>

#include "comp/vimozym2/base/HostLog.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"
#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {

namespace {

using kelbonrules_54_0::MetaDatenartVZAppKeys;
using kelbonrules_54_0::MetaFeldKeys;

using Marking = CheckEingefuegtKennzeichen::Marking;

Marking markingOf(const kelbonrules_54_0::IMetaDatenartVZApp& meta, const std::string& path) {
  const boost::any answer = meta.getWertParams(std::string(MetaDatenartVZAppKeys::KEY_MetaFeld), {boost::any(path)});
  // The answer must hold exactly this pointer type, or the cast throws boost::bad_any_cast. A null
  // pointer inside it is the regular sign that the model has no field for the path.
  const auto* field = boost::any_cast<const kelbonrules_54_0::IMetaFeld*>(answer);
  if (field == nullptr) {
    return Marking::unknown;
  }
  const auto& marker =
      boost::any_cast<const std::string&>(field->getWert(std::string(MetaFeldKeys::KEY_EingefuegtKennzeichen)));
  // The comparison is exact: an empty text or a lower-case "j" counts as not inserted.
  return marker == "J" || marker == "P" ? Marking::inserted : Marking::none;
}

}  // namespace

int CheckEingefuegtKennzeichen::execute(vimo::plugin2::iface::IProcessingParameters&, ZYMDaten& block,
                                        const ProcessingContext&, vimo::plugin2::iface::IHostErgebnis&) {
  bool inserted = false;
  // The unique_ptr destroys the iterator on the early returns inside the loop as well.
  const std::unique_ptr<kelbonrules_54_0::IDatenIterator> entries(block.createIterator());
  // Asked once per block: a cast per entry would cost what it saves.
  const auto* paths = dynamic_cast<const kelbonrules_54_0::IInternedNameCursor*>(entries.get());
  for (; entries->hasNext(); entries->next()) {
    const kelbonrules_54_0::IIdentifier* identifier = entries->getIdentifier();
    if (identifier == nullptr) {
      hostLog(kLogError, "Daten-Iterator liefert einen ungueltigen Identifier");
      return vimo::util::VIMO_GLOBAL_INTERNER_FEHLER;
    }
    const std::string& path = identifier->getName();
    Marking marking = Marking::none;
    // Only std::runtime_error becomes a result code. boost::bad_any_cast derives from
    // std::bad_cast, so it gets past this handler and leaves execute.
    try {
      marking =
          markings_.get(path, internedPathAt(paths), [&](const std::string& text) { return markingOf(*meta_, text); });
    } catch (const std::runtime_error& error) {
      hostLog(kLogError, classicText("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", path,
                                     "\" : ", error.what()));
      return vimo::util::VIMO_GLOBAL_INTERNER_FEHLER;
    }
    if (marking == Marking::inserted) {
      hostLog(kLogError, classicText("Nutzdaten enthalten das Feld \"", path,
                                     "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\""));
      inserted = true;
    } else if (marking == Marking::unknown) {
      hostLog(kLogWarning, classicText("Unbekanntes Feld \"", path,
                                       "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht "
                                       "korrekt aufgebaut."));
    }
  }
  // Reached only when the walk came to its end. A marked field followed by a null identifier
  // therefore answers VIMO_GLOBAL_INTERNER_FEHLER, and the marked field shows in the log alone.
  return inserted ? vimo::util::VIMO_IO_READER_UNERWARTETE_ELEMENTE : 0;
}

}  // namespace vimo::zym2
