/*
 * Renders the entries of a data container as one line of text for the log. readTraceLine puts a
 * head from art and version in front of the text of traceDocument, which writes one field element
 * per entry that the iterator yields. The path in such an element comes from traceIdentifierText,
 * which joins segments and indices through appendStep. The functions keep no state between calls.
 */
#include "rules-runtime/xml/detail/ReadTrace.hpp"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/ISteuerungsInformation.hpp"
#include "rules-runtime/values/RuntimeConstants.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/xml/QXMLIdentifierImpl.hpp"

namespace kelbonrules_54_0::detail {

namespace {

void appendStep(std::string& text, const std::string& segment, const std::string& index) {
  text += '/';
  text += segment;
  text += '[';
  text += index;
  text += ']';
}

std::string traceDocument(const std::string& art, const std::string& version, const IDaten& daten) {
  std::string document =
      DEBUG_TESTFALL_BEGIN + art + "-" + version + "\" " + DEBUG_METHOD_CHECK_ALL + DEBUG_DATEN_BEGIN;
  // The unique_ptr deletes the iterator also when an entry throws halfway through the loop.
  const std::unique_ptr<IDatenIterator> entries(daten.createIterator());
  while (entries->hasNext()) {
    document += DEBUG_FELD_BEGIN + traceIdentifierText(*entries->getIdentifier()) + DEBUG_EMPTY_ELEMENT_END;
    entries->next();
  }
  document += DEBUG_DATEN_END + DEBUG_ERGEBNIS_BEGIN + DEBUG_ERGEBNIS_END + DEBUG_TESTFALL_END;
  return document;
}

}  // namespace

std::string traceIdentifierText(const IIdentifier& identifier) {
  const std::string& name = identifier.getName();
  const std::vector<int>& indices = identifier.getIndices();
  std::vector<std::string> segments;
  split(name, '/', segments);
  segments.erase(segments.begin());
  const std::size_t k = segments.size();
  const std::size_t n = indices.size();
  const int usb = identifier.getUsb();
  std::string text = "/[" + (usb == QXMLIdentifierImpl::kNoUsb ? std::string() : std::to_string(usb)) + "]";
  // Catches what the two regular layouts below do not cover. With segments a, b and indices 1, 2,
  // 3 the loop gives "/a[1]/b[2]/[3]".
  if (name.empty() || n < 2 || k < 2 || (n != k && n != 2)) {
    for (std::size_t i = 0; i < std::max(k, n); ++i) {
      appendStep(text, i < k ? segments[i] : std::string(), i < n ? std::to_string(indices[i]) : std::string());
    }
  } else if (n == k) {
    for (std::size_t i = 0; i < k; ++i) {
      appendStep(text, segments[i], std::to_string(indices[i]));
    }
  } else {
    // Two indices over a longer path: they belong to its first and last level.
    for (std::size_t i = 0; i < k; ++i) {
      // Segments a, b, c with indices 1 and 2 become "/a[1]/b[]/c[2]".
      appendStep(text, segments[i], i == 0 ? std::to_string(indices[0]) : i + 1 == k ? std::to_string(indices[1]) : "");
    }
  }
  return text;
}

std::string readTraceLine(const ISteuerungsInformation& steuerungsInformation, const IDaten& daten) {
  const std::string art = steuerungsInformation.getArt();
  const std::string version = steuerungsInformation.getVersion();
  // Built ahead of the try block so that the catch can use it too; a half-built document is
  // dropped with traceDocument's local string.
  const std::string head = DEBUG_READER_RESULT_BEGIN + art + "_" + version + "): ";
  try {
    return head + traceDocument(art, version, daten);
  } catch (const std::exception& e) {
    return head + DEBUG_OUTPUT_FAILED + e.what();
  }
}

}  // namespace kelbonrules_54_0::detail
