/*
 * Checks that the blocks of a collected request belong together by measuring the later ones
 * against the first. CheckSammeldaten does the pairing and leaves the judgement to the comparisons
 * it owns; runSequence merges their codes. CompareContent sets two header texts side by side,
 * while CompareBundesland first turns each recipient into a Land, with the help of the master data
 * for tax offices.
 */
#include "comp/vimozym2/checks/CheckSammeldaten.hpp"

#include <optional>

#include <boost/lexical_cast.hpp>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/RequestNutzdaten.hpp"
#include "comp/vimozym2/model/detail/EmpfaengerLand.hpp"
#include "util/ResultCodes.hpp"
#include "util/TextConversion.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;
using namespace vimo::util;

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The block's Land; none when a tax office's prefix is no number.
std::optional<std::string> landOf(const ZYMDaten& block, const ProcessingContext& context) {
  if (block.getEmpfaengerId() != detail::kEmpfaengerIdFinanzamt) {
    return block.getEmpfaenger();
  }
  int nummer = 0;
  try {
    // For the tax office "2801" the prefix is "28" and the master data are asked for number 28. A
    // prefix that is no number throws here and becomes "no Land" instead of leaving the step as an
    // exception.
    nummer = fromString<int>(detail::finanzamtPraefix(block.getEmpfaenger()));
  } catch (const boost::bad_lexical_cast&) {
    return std::nullopt;
  }
  return context.getDefdatenService().getLand(nummer, detail::kLandAbfrageFinanzamt);
}

}  // namespace

int CheckSammeldaten::execute(iface::IProcessingRequest& request, const ProcessingContext& context,
                              iface::IHostErgebnis&) {
  const ZYMNutzdatenListe* liste = requireOwnNutzdaten(request);
  if (liste == nullptr) {
    return VIMO_GLOBAL_ILLEGAL_STATE;
  }
  if (liste->size() == 0) {
    return VIMO_GLOBAL_INTERNER_FEHLER;
  }
  hostLog(kLogDetail, "Beginne Sammeldaten-Checks");
  const ZYMDaten& first = liste->at(0);
  // Step i compares block 0 with block i + 1: three blocks give the pairs 0-1 and 0-2, a single
  // block gives none. The subtraction relies on the empty list having been refused above.
  const int merged = runSequence(
      liste->size() - 1, [&](std::size_t i) { return comparisons_->compare(context, first, liste->at(i + 1)); });
  hostLog(kLogDetail, classicText("Beende Sammeldaten-Checks, Rueckgabe: ", errorCodeName(merged)));
  return merged;
}

int CheckSammeldaten::countByClassName(const std::string& name) const {
  // typeid(*this) yields the dynamic type, so an object of a derived class is counted under that
  // class's name.
  return comparisons_->countByClassName(name) + countIfClassName(typeid(*this), name);
}

int CompareContent::compare(const ProcessingContext&, const ZYMDaten& first, const ZYMDaten& other) {
  // The getter is a member pointer, so both texts surely come from the same header field.
  const std::string a = (first.*getter_)();
  const std::string b = (other.*getter_)();
  if (a == b) {
    return VIMO_OK;
  }
  hostLog(kLogError, classicText("Die angegebenen Werte ", quoted(a), " und: ", quoted(b), " in ", name_,
                                 " sind nicht einheitlich"));
  return errorCode_;
}

int CompareBundesland::compare(const ProcessingContext& context, const ZYMDaten& first, const ZYMDaten& other) {
  const std::optional<std::string> firstLand = landOf(first, context);
  // The second lookup is skipped when the first block has no Land, as the comparison is already
  // void.
  const std::optional<std::string> otherLand = firstLand ? landOf(other, context) : std::nullopt;
  if (!firstLand || !otherLand) {
    hostLog(kLogError, classicText("Ein angegebender Empfaenger ist nicht numerisch (", first.getEmpfaenger(),
                                   "\" oder: \"", other.getEmpfaenger(), ")"));
    // Not comparable is not treated as different: if block 0 has the bad prefix, each comparison
    // with it logs the line and answers VIMO_OK.
    return VIMO_OK;
  }
  if (*firstLand == *otherLand) {
    return VIMO_OK;
  }
  hostLog(kLogError, classicText("Die angegebenen Werte ", quoted(first.getEmpfaenger()), " und: ",
                                 quoted(other.getEmpfaenger()), " im Empfaenger gehoeren nicht zum selben Bundesland"));
  return errorCode_;
}

}  // namespace vimo::zym2
