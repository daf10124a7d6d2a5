/*
 * Validates the receipt references of a payload block in stages, from the cheap and general to the
 * single field. execute first settles whether such data are admitted by pipeline, test marker and
 * model, then checks the two ids that belong to the block as a whole. After that it feeds the
 * iterator's entries one by one to a ReferenzIdWalk, which asks the model about the field and its
 * section and remembers what it has seen. The first code other than 0 ends the whole check, so
 * later stages can rely on the earlier ones having passed.
 */
#include "comp/vimozym2/checks/CheckRabeDaten.hpp"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <boost/any.hpp>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/checks/RabeFormats.hpp"
#include "host/IHeaderVersionInfo.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/IRabeDatenIterator.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/xml/QXMLWriter.hpp"
#include "util/CharacterTable.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {

namespace {

using kelbonrules_54_0::IMetaContainer;
using kelbonrules_54_0::IMetaDatenartVZApp;
using kelbonrules_54_0::IMetaFeld;
using ModelKeys = kelbonrules_54_0::MetaDatenartVZAppKeys;

// The range from '!' to '~' is ASCII 0x21 to 0x7E, so the blank is excluded as well as control
// characters.
constexpr char kFirstPrintable = '!';
constexpr char kLastPrintable = '~';

// The presence of the annotation is what counts: the model is asked for it by name, and an answer
// that is not empty means yes, whatever it holds.
bool hasAnnotation(const auto& entity, const char* annotation) {
  return !entity.getWertParams(std::string(ModelKeys::KEY_Annotation), {boost::any(std::string(annotation))}).empty();
}

// An answer of another type counts as no answer.
template <typename Entity>
const Entity* lookUp(const IMetaDatenartVZApp& meta, std::string_view key, const std::string& path) {
  try {
    // any_cast needs the exact pointer type. An empty answer and one holding a non-const Entity*
    // both throw and end as nullptr, which callers report as an internal error.
    return boost::any_cast<const Entity*>(meta.getWertParams(std::string(key), {boost::any(path)}));
  } catch (const boost::bad_any_cast&) {
    return nullptr;
  }
}

std::string blockText(const ZYMDaten& block) { return "Nutzdatenblock \"" + block.getTicket() + "\""; }

int internalError(const char* message) {
  hostLog(kLogError, message);
  return vimo::util::VIMO_GLOBAL_INTERNER_FEHLER;
}

int referenzIdNotAllowed(const std::string& path) {
  hostLog(kLogDetail, classicText("RabeDaten: Fuer das Feld \"", path, "\" darf keine ReferenzId angegeben werden."));
  return vimo::util::VIMO_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT;
}

int checkVerifikationsId(const ZYMDaten& block, const std::string& id) {
  // An id of 250 bytes passes and one of 251 is refused. An empty id passes this test and the loop
  // below, so the VerifikationsId is optional.
  if (id.size() > kMaxVerifikationsIdLength) {
    hostLog(kLogDetail, classicText("RabeDaten: VerifikationsId in ", blockText(block), " enthaelt zu viele Zeichen"));
    return vimo::util::VIMO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG;
  }
  for (const char c : id) {
    // Bytes above 0x7F are refused whether char is signed or not: as negative values they lie
    // below '!', as positive ones above '~'.
    if (c < kFirstPrintable || c > kLastPrintable) {
      hostLog(kLogDetail,
              classicText("RabeDaten: VerifikationsId in ", blockText(block), " enthaelt unerlaubte Zeichen"));
      return vimo::util::VIMO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG;
    }
  }
  return 0;
}

// The walk over the ReferenzIds of one block, with the sections already
// passed and the ReferenzIds already seen.
class ReferenzIdWalk {
 public:
  // Stores references to the model and the block, so the walk must not outlive either. A new walk
  // is needed for each block, since ReferenzIds are compared within one block.
  ReferenzIdWalk(const IMetaDatenartVZApp& meta, const ZYMDaten& block) : meta_(meta), block_(block) {}

  int check(const kelbonrules_54_0::IIdentifier& identifier, const std::string& referenzId) {
    const std::string field = formatIdentifier(identifier);
    std::string errorText;
    if (!isUuidV4(referenzId, errorText)) {
      hostLog(kLogDetail, classicText("RabeDaten: ", blockText(block_), ", ReferenzID von Feld \"", field,
                                      "\" ist nicht im UUID-Format: ", errorText));
      return vimo::util::VIMO_IO_READER_RABE_REFERENZID_UNGUELTIG;
    }
    // Looks up the field the ReferenzId is attached to in the block itself; an empty value means
    // there is nothing for the receipt to prove.
    if (block_.getWert(&identifier).empty()) {
      hostLog(kLogDetail, classicText("RabeDaten: ", blockText(block_), ", fuer das Feld \"", field,
                                      "\" wurde eine ReferenzId aber kein Wert angegeben."));
      return vimo::util::VIMO_IO_READER_RABE_REFERENZID_UNGUELTIG;
    }
    if (const int code = checkPlace(identifier); code != 0) {
      return code;
    }
    // Lower case makes two spellings of one UUID collide, such as "AB..." and "ab...". As the last
    // test it records just ids that passed all the others.
    if (!seen_.insert(vimo::util::utf8str::toLower(referenzId)).second) {
      hostLog(kLogDetail,
              classicText("RabeDaten: Der ", blockText(block_), " enthaelt mehrfach vorkommende ReferenzIDs"));
      return vimo::util::VIMO_IO_READER_RABE_REFERENZIDS_NICHT_EINDEUTIG;
    }
    return 0;
  }

 private:
  // Whether the model admits a ReferenzId on the field and its section.
  int checkPlace(const kelbonrules_54_0::IIdentifier& identifier) {
    const std::string sectionName = firstPathElement(identifier);
    if (sectionName.empty()) {
      return internalError("Name des Vordrucks konnte nicht bestimmt werden");
    }
    const std::string& path = identifier.getName();
    // Containers are looked up by a path with a leading slash: a first path element "A" becomes
    // "/A".
    const std::string section = "/" + sectionName;
    // Ten ReferenzIds in one section cost one container lookup. Just sections that passed are
    // remembered; a refused one needs no entry, because its code ends the walk.
    if (!passedSections_.contains(section)) {
      const auto* container = lookUp<IMetaContainer>(meta_, ModelKeys::KEY_MetaContainer, section);
      if (container == nullptr) {
        return internalError("Kann nicht auf Metacontainer zugreifen");
      }
      if (hasAnnotation(*container, kKeineRabeFelderAnnotation)) {
        return referenzIdNotAllowed(path);
      }
      passedSections_.insert(section);
    }
    // Asked anew for each ReferenzId, because a field can forbid one even though its section
    // allows them.
    const auto* field = lookUp<IMetaFeld>(meta_, ModelKeys::KEY_MetaFeld, path);
    if (field == nullptr) {
      return internalError("Kann nicht auf Metafeld zugreifen");
    }
    return hasAnnotation(*field, kKeineRabeFelderAnnotation) ? referenzIdNotAllowed(path) : 0;
  }

  const IMetaDatenartVZApp& meta_;
  const ZYMDaten& block_;
  std::set<std::string> passedSections_;
  std::set<std::string> seen_;
};

}  // namespace

CheckRabeDaten::CheckRabeDaten(const IMetaDatenartVZApp& meta, bool allowed, bool checkTestMarker,
                               std::string testMarkers)
    : meta_(&meta), allowed_(allowed), checkTestMarker_(checkTestMarker), testMarkers_(std::move(testMarkers)) {}

int CheckRabeDaten::execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
                            const ProcessingContext&, vimo::plugin2::iface::IHostErgebnis&) {
  const ZYMRabeDaten& rabe = block.getRabeDaten();
  if (rabe.isEmpty()) {
    return 0;
  }
  // A pipeline that does not allow the data refuses them whatever the test marker is; the marker
  // list matters just when both flags are set.
  if (!allowed_ ||
      (checkTestMarker_ && !isInPipeList(parameters.getHeaderVersionInfo().getTestmerker(), testMarkers_))) {
    hostLog(kLogError,
            "Fuer diese Kombination von Datenart und Testmerker duerfen keine RABE-bezogenen Angaben gemacht werden");
    return vimo::util::VIMO_IO_READER_RABE_FEHLER;
  }
  // Here the annotation is sought on the model as a whole and must be present, while the one
  // sought on containers and fields in checkPlace must be absent.
  if (!hasAnnotation(*meta_, kelbonrules_54_0::QXMLWriter::kRabeAnnotation)) {
    hostLog(kLogError, "Fuer diese Datenart duerfen keine RABE-bezogenen Angaben gemacht werden");
    return vimo::util::VIMO_IO_READER_RABE_FEHLER;
  }
  const std::string rabeId = rabe.getRabeId();
  // Tested ahead of the format so that a missing RabeId gets its own code instead of counting as
  // badly formatted.
  if (rabeId.empty()) {
    hostLog(kLogDetail,
            classicText("RabeDaten: ", blockText(block), " enthaelt RABE-bezogene Angaben, aber keine RabeId"));
    return vimo::util::VIMO_IO_READER_KEINE_RABEID;
  }
  if (!isValidRabeId(rabeId)) {
    hostLog(kLogDetail, classicText("RabeDaten: Ungueltig formatierte RabeId in ", blockText(block)));
    return vimo::util::VIMO_IO_READER_RABEID_UNGUELTIG;
  }
  if (const int code = checkVerifikationsId(block, rabe.getVerifikationsId()); code != 0) {
    return code;
  }
  ReferenzIdWalk walk(*meta_, block);
  // createIterator hands over ownership, and the unique_ptr frees the iterator on the early return
  // too.
  const std::unique_ptr<kelbonrules_54_0::IRabeDatenIterator> entries(rabe.createIterator());
  for (; entries->hasNext(); entries->next()) {
    // The identifier names the field and the entry's value is the ReferenzId, not the content of
    // the field. The identifier is dereferenced untested, so the iterator must supply one for each
    // entry.
    if (const int code = walk.check(*entries->getIdentifier(), entries->getWert()); code != 0) {
      return code;
    }
  }
  return 0;
}

}  // namespace vimo::zym2
