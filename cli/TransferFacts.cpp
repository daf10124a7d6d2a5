#include "cli/TransferFacts.hpp"

#include "util/ResultCodes.hpp"
#include "util/xml/XmlQueryReader.hpp"

namespace kamso::cli {

namespace {

using vimo::util::xml::XmlResultSet;
using vimo::util::xml::XPathQuery;

// Rows of the query's root, in the order they are added.
enum Row : std::size_t { kRowDatenArt, kRowVersion, kRowHerstellerId, kRowTestmerker, kRowBlock };
// The row of the ticket within the match of a block.
constexpr std::size_t kRowTicket = 0;

// Where the header read ends: the transfer header comes before it.
constexpr const char* kDatenTeilPath = "/Kelbon[1]/DatenTeil[1]";

// The rows of the transfer header, each limited to its first match.
XPathQuery headerQuery() {
  XPathQuery root;
  root.addChild(XPathQuery("/Kelbon[1]/TransferHeader[1]/DatenArt[1]", 1));
  root.addChild(XPathQuery("/Kelbon[1]/TransferHeader[1]/@version", 1));
  root.addChild(XPathQuery("/Kelbon[1]/TransferHeader[1]/HerstellerID[1]", 1));
  root.addChild(XPathQuery("/Kelbon[1]/TransferHeader[1]/Testmerker[1]", 1));
  return root;
}

const XPathQuery& transferHeaderQuery() {
  static const XPathQuery query = headerQuery();
  return query;
}

const XPathQuery& transferFactsQuery() {
  static const XPathQuery query = [] {
    XPathQuery block("/Kelbon[1]/DatenTeil[1]/Nutzdatenblock", XPathQuery::kUnlimited);
    block.addChild(XPathQuery("NutzdatenHeader[1]/NutzdatenTicket[1]", 1));
    XPathQuery root = headerQuery();
    root.addChild(block);
    return root;
  }();
  return query;
}

// The facts of a result of either query; the tickets when it has their row.
int factsOf(const XmlResultSet& result, bool withTickets, TransferFacts& facts, std::string& reason) {
  if (result.hasError()) {
    reason = "not a readable XML document: " + result.getErrorText();
    return vimo::util::VIMO_IO_PARSE_FEHLER;
  }
  try {
    facts.datenart = result.getValue(kRowDatenArt);
    facts.version = result.getValue(kRowVersion);
    facts.herstellerId = result.getValue(kRowHerstellerId);
    facts.testmerker = result.getValue(kRowTestmerker);
    facts.tickets.clear();
    // Blocks are counted by their elements: a block without a ticket is one too.
    if (withTickets) {
      for (const XmlResultSet& block : result.getSubResults(kRowBlock))
        facts.tickets.push_back(block.getValue(kRowTicket));
    }
  } catch (const XmlResultSet::ParseException& error) {
    reason = std::string("not a readable transfer document: ") + error.what();
    return vimo::util::VIMO_IO_PARSE_FEHLER;
  }
  if (facts.datenart.empty()) {
    reason = "not a transfer document: no TransferHeader with a DatenArt";
    return vimo::util::VIMO_TRANSFER_ERR_XML_THEADER;
  }
  return vimo::util::VIMO_OK;
}

}  // namespace

int readTransferFacts(const std::string& xml, TransferFacts& facts, std::string& reason) {
  return factsOf(vimo::util::xml::queryXml(xml.data(), xml.size(), transferFactsQuery()), true, facts, reason);
}

int readTransferHeader(const std::string& xml, TransferFacts& facts, std::string& reason) {
  return factsOf(vimo::util::xml::queryXml(xml.data(), xml.size(), transferHeaderQuery(), kDatenTeilPath), false, facts,
                 reason);
}

}  // namespace kamso::cli
