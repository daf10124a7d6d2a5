// Generated transfer documents and the query tree that the plug-in frame runs
// over them, for tests and benchmarks.
#pragma once

#include <cstddef>
#include <string>

#include "util/xml/XPathQuery.hpp"

namespace vimo::testsupport {

// A well-formed transfer document in UTF-8: root "Kelbon" with a transfer
// header and a "DatenTeil" of `blocks` "Nutzdatenblock" elements. Block k
// (from 1) has the ticket "k", an "Empfaenger" with id "F", the header values
// below, two "Zusatz/Info" texts and a "Nutzdaten" payload of an advance
// return whose amounts depend on k.
std::string makeTransferDocument(std::size_t blocks);

// Header values that every block of makeTransferDocument carries.
inline constexpr const char* kHeaderVersion = "11";
inline constexpr const char* kRecipient = "9198";
inline constexpr const char* kProductName = "Kamso Pruefprogramm";
inline constexpr const char* kProductVersion = "43.4.4";
// Written with a reference in the document.
inline constexpr const char* kDataSupplier = "Musterfirma GmbH & Co. KG";

// The reader's query over a transfer document. Row 0 of the root: every
// "Nutzdatenblock", with row 0 the "NutzdatenHeader" (its rows 0 to 7 the
// header values "@version", "NutzdatenTicket[1]", "Empfaenger[1]",
// "Empfaenger[1]/@id", "Hersteller[1]/ProduktName[1]",
// "Hersteller[1]/ProduktVersion[1]", "DatenLieferant[1]", "Zusatz/Info") and
// row 1 the "Nutzdaten"; row 1 of the root: the "DatenTeil".
util::xml::XPathQuery transferDocumentQuery();

}  // namespace vimo::testsupport
