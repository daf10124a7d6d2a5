/*
 * Builds the payload as one string, leaf after leaf, opening a group at every tenth leaf and
 * closing it at its last.
 */
#include "tests/support/PayloadDocument.hpp"

namespace vimo::testsupport {

std::string makePayload(std::size_t leaves) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<Anmeldungssteuern xmlns=\"urn:kamso:anmeldung:2026\" art=\"Kamso\" version=\"2026\">\n"
      "  <Steuerfall>\n";
  for (std::size_t leaf = 0; leaf < leaves; ++leaf) {
    const std::size_t field = leaf % kPayloadLeavesPerGroup;
    if (field == 0) {
      out += "    <Kamsobogen>\n";
    }
    out += "      <";
    out += kPayloadFields[field];
    out += '>';
    // The product is reduced before the sum, so amounts keep four digits: leaf 244 gives 9028 %
    // 9000 + 1000 = 1028.
    out += std::to_string(1000 + leaf * 37 % 9000);
    out += ",44</";
    out += kPayloadFields[field];
    out += ">\n";
    if (field + 1 == kPayloadLeavesPerGroup || leaf + 1 == leaves) {
      out += "    </Kamsobogen>\n";
    }
  }
  out +=
      "  </Steuerfall>\n"
      "</Anmeldungssteuern>\n";
  return out;
}

}  // namespace vimo::testsupport
