/*
 * Builds transfer documents as plain text and the query tree that reads them back. A document is a
 * fixed prologue, numbered blocks and a fixed epilogue, joined in that order without an XML
 * writer, so the literals must balance their tags and carry their own escapes. The query names the
 * same elements by path, so a change of the element structure has to be made in both places. The
 * output depends on nothing but the block count, which makes it repeatable.
 */
#include "tests/support/TransferDocument.hpp"

#include <string>
#include <string_view>

namespace vimo::testsupport {

namespace {

using util::xml::XPathQuery;

// Leaves "Kelbon" and "DatenTeil" open for the blocks; kEpilogue closes them in reverse order.
constexpr std::string_view kPrologue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Kelbon xmlns=\"urn:kamso:transfer:11\" version=\"11\">\n"
    "  <TransferHeader version=\"11\">\n"
    "    <Verfahren>KelbonAnmeldung</Verfahren>\n"
    "    <DatenArt>Kamso</DatenArt>\n"
    "    <Vorgang>send-Auth</Vorgang>\n"
    "    <Testmerker>700000004</Testmerker>\n"
    "    <HerstellerID>74931</HerstellerID>\n"
    "    <DatenLieferant>Musterfirma GmbH &amp; Co. KG</DatenLieferant>\n"
    "    <Datei>\n"
    "      <Verschluesselung>CMSEncryptedData</Verschluesselung>\n"
    "      <Kompression>GZIP</Kompression>\n"
    "      <TransportSchluessel/>\n"
    "    </Datei>\n"
    "  </TransferHeader>\n"
    "  <DatenTeil>\n";

constexpr std::string_view kEpilogue =
    "  </DatenTeil>\n"
    "</Kelbon>\n";

// The values from the header constants are inserted without escaping, so they must not contain "&"
// or "<". The supplier name does, and is therefore written out with its reference.
void appendBlock(std::string& out, std::size_t k) {
  const std::string n = std::to_string(k);
  // Multiplication and remainder bind before the sum, so the amount stays between 1000 and 9999,
  // four digits. Block 1 gets 1037, block 243 gets 9991, and block 244 wraps to 1028.
  const std::string amount = std::to_string(1000 + k * 37 % 9000);
  // The std::string around the version makes the chain of + work, as a literal and a character
  // pointer can't be added. The street literal is split after \x9F because the following "e" would
  // otherwise count as a further hex digit.
  out +=
      "    <Nutzdatenblock>\n"
      "      <NutzdatenHeader version=\"" +
      std::string(kHeaderVersion) +
      "\">\n"
      "        <NutzdatenTicket>" +
      n +
      "</NutzdatenTicket>\n"
      "        <Empfaenger id=\"F\">" +
      kRecipient +
      "</Empfaenger>\n"
      "        <Hersteller>\n"
      "          <ProduktName>" +
      kProductName +
      "</ProduktName>\n"
      "          <ProduktVersion>" +
      kProductVersion +
      "</ProduktVersion>\n"
      "        </Hersteller>\n"
      "        <DatenLieferant>Musterfirma GmbH &amp; Co. KG</DatenLieferant>\n"
      "        <Zusatz>\n"
      "          <Info>Block " +
      n +
      "</Info>\n"
      "          <Info>Monat 01</Info>\n"
      "        </Zusatz>\n"
      "      </NutzdatenHeader>\n"
      "      <Nutzdaten>\n"
      "        <Anmeldungssteuern xmlns=\"urn:kamso:anmeldung:2026\" art=\"Kamso\" "
      "version=\"2026\">\n"
      "          <DatenLieferant>\n"
      "            <Name>Musterfirma GmbH &amp; Co. KG</Name>\n"
      "            <Strasse>Hauptstra\xC3\x9F"
      "e 1</Strasse>\n"
      "            <PLZ>10115</PLZ>\n"
      "            <Ort>Berlin</Ort>\n"
      "          </DatenLieferant>\n"
      "          <Erstellungsdatum>20260110</Erstellungsdatum>\n"
      "          <Steuerfall>\n"
      "            <Kamsobogen>\n"
      "              <Jahr>2026</Jahr>\n"
      "              <Zeitraum>01</Zeitraum>\n"
      "              <Steuernummer>" +
      std::to_string(9198011300000 + k) +
      "</Steuernummer>\n"
      "              <Kz09>74931*Max Mustermann*030 123456*Kamso</Kz09>\n"
      "              <Kz81>" +
      amount +
      "</Kz81>\n"
      "              <Kz86>2000</Kz86>\n"
      "              <Kz66>1234,56</Kz66>\n"
      "              <Kz83>" +
      amount +
      ",44</Kz83>\n"
      "            </Kamsobogen>\n"
      "          </Steuerfall>\n"
      "        </Anmeldungssteuern>\n"
      "      </Nutzdaten>\n"
      "    </Nutzdatenblock>\n";
}

}  // namespace

// With 0 blocks the result is still well formed, with a "DatenTeil" that holds no block.
std::string makeTransferDocument(std::size_t blocks) {
  std::string out(kPrologue);
  for (std::size_t k = 1; k <= blocks; ++k) {
    appendBlock(out, k);
  }
  out += kEpilogue;
  return out;
}

// Built from the leaves up, so a node has its children before it is handed to its parent.
XPathQuery transferDocumentQuery() {
  constexpr std::size_t kAll = XPathQuery::kUnlimited;
  XPathQuery header("NutzdatenHeader", kAll);
  // The order here fixes the row numbers by which results are read, so a new value belongs at the
  // end. "Zusatz/Info" has no [1] because a block carries two such texts.
  for (const char* value :
       {"@version", "NutzdatenTicket[1]", "Empfaenger[1]", "Empfaenger[1]/@id", "Hersteller[1]/ProduktName[1]",
        "Hersteller[1]/ProduktVersion[1]", "DatenLieferant[1]", "Zusatz/Info"}) {
    header.addChild(XPathQuery(value, kAll));
  }
  XPathQuery block("/Kelbon[1]/DatenTeil[1]/Nutzdatenblock", kAll);
  block.addChild(header);
  block.addChild(XPathQuery("Nutzdaten", kAll));
  XPathQuery root;
  root.addChild(block);
  root.addChild(XPathQuery("/Kelbon[1]/DatenTeil[1]", kAll));
  return root;
}

}  // namespace vimo::testsupport
