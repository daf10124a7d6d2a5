// The XML query reader: runs a query tree over a document in memory in one
// progressive SAX pass and returns the raw slices that each node matched.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "util/xml/TransformationSet.hpp"
#include "util/xml/XPathQuery.hpp"
#include "util/xml/XmlParserContext.hpp"
#include "util/xml/XmlResultSet.hpp"
#include "util/xml/XmlSubtreeReceiver.hpp"

namespace vimo::util::xml {

// Documents nested deeper than this many elements are refused (status 3).
inline constexpr std::size_t kMaxElementDepth = 1000;

// Reading one document may hold at most kMemoryBaseBytes plus
// kMemoryPerInputByte bytes per byte of the document at once for the parse
// itself: the parser's allocations, the reader's own structures, and of the
// result what the rows the query asks for do not account for (the namespaces
// copied into matches, and a match of a node with children together with its
// list of rows while nothing inside the element matched). A document that
// needs more is refused (status 3) as soon as it does. The selected output
// (every match of a node without children, every match with matches inside,
// every row holding a match) is counted apart: it is bounded by the rows the
// query asks for, at most one match per query node and item of the document
// and no more than a node's limit. The output of a transformation is not
// counted.
inline constexpr std::size_t kMemoryBaseBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMemoryPerInputByte = 3;

// The host must have initialised the parser before the first call.
//
// Documents are outside input: a document type declaration is refused with
// status 3 before any of it is processed, so no DTD, external entity or schema
// is ever opened and entities never expand beyond the predefined ones. So are
// documents nested too deeply or needing too much memory (above), with the
// error texts "Fehler beim Einlesen der XML-Daten in Zeile L Spalte C.
// Nachricht: \"...\"" of other malformed documents.
//
// Slices are the raw bytes of the input, so the reader takes only encodings in
// which text is a run of such bytes. A UTF-8 byte-order mark is passed over
// (unless another encoding is expected): the document reads as it would
// without the mark, its offsets still counted from the input's first byte. A
// document in UTF-16 or UTF-32, shown by its mark or by the zero bytes of its
// first character, is refused before it is parsed with status 1 and the text
// "Falsches Encoding der XML-Daten: \"UTF-16LE\". Erwartetes Encoding ist
// \"UTF-8\"" (with the expected encoding), or "Nicht unterstuetztes Encoding
// der XML-Daten: \"UTF-16LE\"" (without one).
//
// Failures come back as the result's status (see XmlResultSet), with the rows
// read before a parse error kept. Exceptions: boost::bad_lexical_cast for an
// XPath with an invalid position (before anything is parsed), std::bad_alloc
// when the parser runs out of memory or the result would hold more than
// 2^32 - 1 rows, matches or lists of rows, and exceptions of the parser while
// it is set up.
//
// A failed call finishes its context: the parser cannot go on, so every later
// call with that context answers the same status and text (without rows), or
// raises the same exception, without parsing. A call that fails before it
// parses (an invalid XPath) leaves the context as it was.
//
// input: the document, which every slice of the result points into; it must
// outlive the result. stopXPath: the parse stops right after the start tag of
// the first element at that path (whose attributes are not examined); "" for
// none. context: null, or a holder that keeps the parse state for calls that
// continue the document (an empty holder gets a new context). expectedEncoding:
// the parser reads the input in it and a declaration naming another one gives
// status 1; "" for none. handOver: null, or the elements whose events go to
// its receiver as well (see XmlSubtreeReceiver); an element of a call that
// ends before its end tag is never closed.
XmlResultSet queryXml(const char* input, std::size_t length, const XPathQuery& query, const std::string& stopXPath = "",
                      std::unique_ptr<XmlParserContext>* context = nullptr, const std::string& expectedEncoding = "",
                      const XmlSubtreeHandOver* handOver = nullptr);

// queryXml that also writes to `output` (when not null) a copy of the input in
// which the contents of the elements at the paths of `transformations` are
// replaced, and records there where each replacement landed.
XmlResultSet parseXml(const char* input, std::size_t length, const XPathQuery& query,
                      TransformationSet& transformations, std::string* output, const std::string& stopXPath = "",
                      std::unique_ptr<XmlParserContext>* context = nullptr, const std::string& expectedEncoding = "",
                      const XmlSubtreeHandOver* handOver = nullptr);

// The decoded value of the first match of the path; "" when nothing matches.
// The parse stops after that match. Throws std::runtime_error "Fehler beim
// Lesen der XML-Daten (XPath: ...): ..." for a failed parse without a match
// and for an undecodable value.
std::string readXmlValue(const char* input, std::size_t length, const std::string& xpath);
std::string readXmlValue(const std::string& input, const std::string& xpath);

// The raw text of the first match of the path; "" when nothing matches.
// Throws like readXmlValue.
std::string readXmlRaw(const char* input, std::size_t length, const std::string& xpath);
std::string readXmlRaw(const std::string& input, const std::string& xpath);

// The input with the content of every element at the path replaced by the
// replacement text (not escaped). Throws std::runtime_error "Fehler beim
// Transformieren der XML-Daten (XPath: ...): ..." when the parse fails.
std::string transformXml(const char* input, std::size_t length, const std::string& xpath,
                         const std::string& replacement);
std::string transformXml(const std::string& input, const std::string& xpath, const std::string& replacement);

}  // namespace vimo::util::xml
