// The form's validation (checkAll of its validator) over blocks of the form's
// fields: the input chooses the rule kind, which fields are present, each
// value and each occurrence's repetition and Usb. A run must end without an exception, give
// the same findings when repeated, and report every finding with its key and
// text on a field of the form.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/core/IApplikationsBed.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "tests/fuzz/FuzzCheck.hpp"
#include "tests/support/CopyingErgebnis.hpp"
#include "tests/support/FakeDefdaten.hpp"
#include "tests/support/RecordingLogger.hpp"
#include "util/Utf8String.hpp"

namespace {

namespace rt = kelbonrules_54_0;
using rt::testing::CopiedFinding;

const vimo_kamso_2026::TQValidator_vimo_kamso_2026& validator() {
  static const vimo_kamso_2026::TQValidator_vimo_kamso_2026 instance;
  return instance;
}

void collectFields(const rt::IMetaContainer& container, std::vector<std::string>& paths) {
  for (const auto* field :
       boost::any_cast<const std::vector<const rt::IMetaFeld*>&>(container.getWert("FelderListe"))) {
    paths.push_back(boost::any_cast<const std::string&>(field->getWert("PfadName")));
  }
  for (const auto* sub :
       boost::any_cast<const std::vector<const rt::IMetaContainer*>&>(container.getWert("ContainerListe"))) {
    collectFields(*sub, paths);
  }
}

// Every field path of the form's model, sorted, so that a field's number
// does not depend on the model's order.
const std::vector<std::string>& fieldPaths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> out;
    for (const auto* container : boost::any_cast<const std::vector<const rt::IMetaContainer*>&>(
             validator().getMeta()->getWert("ContainerListe"))) {
      collectFields(*container, out);
    }
    std::sort(out.begin(), out.end());
    return out;
  }();
  return paths;
}

struct Occurrence {
  std::string path;
  std::vector<int> indices;
  int usb = rt::INDEX_NONE;
  std::string value;
};

// Reads a decimal number (at most four digits) at `at`; false when there is
// none.
bool number(std::string_view text, std::size_t& at, int& value) {
  const std::size_t start = at;
  value = 0;
  while (at < text.size() && at - start < 4 && text[at] >= '0' && text[at] <= '9')
    value = value * 10 + (text[at++] - '0');
  return at > start;
}

// One occurrence per line "N[.A[.B]][@U]=value": N numbers the field (modulo
// the number of fields), A is its last repetition index and B the one before
// (1 when not given), U its Usb (none when not given). Lines of another shape
// and values that are not UTF-8 (the payload reader hands the rules UTF-8
// only) are passed over.
std::vector<Occurrence> blockOf(std::string_view text) {
  const std::vector<std::string>& paths = fieldPaths();
  std::vector<Occurrence> block;
  while (!text.empty() && block.size() < 300) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    std::size_t at = 0;
    int field = 0;
    if (!number(line, at, field)) continue;
    Occurrence occurrence;
    occurrence.path = paths[static_cast<std::size_t>(field) % paths.size()];
    occurrence.indices.assign(static_cast<std::size_t>(std::count(occurrence.path.begin(), occurrence.path.end(), '/')),
                              1);
    for (std::size_t level = 1; level <= 2 && at < line.size() && line[at] == '.'; ++level) {
      int index = 0;
      ++at;
      if (!number(line, at, index) || level > occurrence.indices.size()) break;
      occurrence.indices[occurrence.indices.size() - level] = index;
    }
    if (at < line.size() && line[at] == '@') {
      ++at;
      const bool negative = at < line.size() && line[at] == '-';
      if (negative) ++at;
      if (!number(line, at, occurrence.usb)) continue;
      if (negative) occurrence.usb = -occurrence.usb;
    }
    if (at >= line.size() || line[at] != '=') continue;
    occurrence.value = std::string(line.substr(at + 1));
    if (!vimo::util::utf8str::isValidUtf8(occurrence.value)) continue;
    block.push_back(std::move(occurrence));
  }
  return block;
}

std::vector<CopiedFinding> run(const std::vector<Occurrence>& block, std::int32_t regelart) {
  rt::DatenImpl daten;
  for (const Occurrence& occurrence : block) {
    const rt::RtExternalIdentifier identifier(std::string(occurrence.path), std::vector<int>(occurrence.indices),
                                              occurrence.usb);
    daten.addWert(&identifier, occurrence.value);
  }
  rt::testing::FakeDefdaten defdaten = rt::testing::oneStateDefdaten();
  rt::Kontrolldaten kontrolldaten;
  kontrolldaten.defdatenSteuernummer = &defdaten;
  kontrolldaten.pruefzeitpunkt = boost::posix_time::ptime(boost::gregorian::date(2026, 5, 15));
  kontrolldaten.regelart = regelart;
  const rt::ApplikationsBedRegistry conditions;
  rt::testing::CopyingErgebnis ergebnis;
  rt::testing::RecordingLogger logger;
  validator().checkAll(&daten, conditions, &ergebnis, kontrolldaten, &logger);
  return ergebnis.findings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the rule kind; the block follows.
  static constexpr std::int32_t kRegelarten[] = {rt::REGELART_FEHLER, rt::REGELART_HINWEISE, rt::REGELART_KEINE,
                                                 rt::REGELART_ALLE};
  const std::int32_t regelart = kRegelarten[data[0] % 4];
  const std::vector<Occurrence> block = blockOf(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

  const std::vector<CopiedFinding> findings = run(block, regelart);
  FUZZ_CHECK(run(block, regelart) == findings);
  static const std::set<std::string> known(fieldPaths().begin(), fieldPaths().end());
  for (const CopiedFinding& finding : findings) {
    FUZZ_CHECK(!finding.name.empty() && !finding.key.empty() && !finding.text.empty());
    FUZZ_CHECK(known.count(finding.occurrence.getName()) != 0);
  }
  return 0;
}
