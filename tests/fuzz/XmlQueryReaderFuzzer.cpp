// The XML query reader over arbitrary documents: the frame's query, a query
// with descendant steps, limits and nested nodes, a stop path with a context
// that a second call continues, a transforming parse and the one-value
// readers. Every slice of a result must lie inside the document.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzCheck.hpp"
#include "tests/support/TransferDocument.hpp"
#include "util/xml/XmlParserScope.hpp"
#include "util/xml/XmlQueryReader.hpp"

namespace {

using vimo::util::xml::TransformationSet;
using vimo::util::xml::XmlParserContext;
using vimo::util::xml::XmlResultSet;
using vimo::util::xml::XPathQuery;

struct Document {
  const char* data;
  std::size_t size;
};

void requireInside(const Document& doc, XmlResultSet::Slice slice) {
  // An empty slice may sit right after the last byte.
  FUZZ_CHECK(slice.data() >= doc.data && slice.data() + slice.size() <= doc.data + doc.size);
}

// Reads everything a caller can read from the result, down to `depth` levels
// of sub-results.
void readAll(const Document& doc, const XmlResultSet& result, int depth) {
  (void)result.getErrorText();
  // Past the last row every accessor answers its "no row" result.
  for (std::size_t row = 0; row < 8; ++row) {
    for (const XmlResultSet::Slice slice : result.getRaws(row)) {
      requireInside(doc, slice);
    }
    for (std::size_t k = 0; k < result.getCount(row); ++k) {
      const char* data = nullptr;
      std::size_t length = 0;
      if (result.getElementRaw(row, k, data, length)) {
        requireInside(doc, XmlResultSet::Slice(data, length));
      }
    }
    (void)result.getNamespaces(row);
    try {
      (void)result.getValue(row);
      (void)result.getValues(row);
    } catch (const XmlResultSet::ParseException&) {
    }
    if (depth > 0) {
      for (const XmlResultSet& sub : result.getSubResults(row)) {
        readAll(doc, sub, depth - 1);
      }
      readAll(doc, result.getSubResult(row), depth - 1);
    }
  }
}

bool sameSlices(const std::vector<XmlResultSet::Slice>& a, const std::vector<XmlResultSet::Slice>& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].data() != b[i].data() || a[i].size() != b[i].size()) {
      return false;
    }
  }
  return true;
}

// The same rows, slices at the same places, down to `depth` levels.
bool sameResult(const XmlResultSet& a, const XmlResultSet& b, int depth) {
  if (a.getStatus() != b.getStatus() || a.getErrorText() != b.getErrorText()) {
    return false;
  }
  for (std::size_t row = 0; row < 8; ++row) {
    if (a.getXPath(row) != b.getXPath(row) || !sameSlices(a.getRaws(row), b.getRaws(row)) ||
        a.getNamespaces(row) != b.getNamespaces(row)) {
      return false;
    }
    const std::vector<XmlResultSet> subA = a.getSubResults(row);
    const std::vector<XmlResultSet> subB = b.getSubResults(row);
    if (subA.size() != subB.size()) {
      return false;
    }
    for (std::size_t i = 0; depth > 0 && i < subA.size(); ++i) {
      if (!sameResult(subA[i], subB[i], depth - 1)) {
        return false;
      }
    }
  }
  return true;
}

XPathQuery mixedQuery() {
  XPathQuery root;
  root.addChild(XPathQuery("//", XPathQuery::kUnlimited));
  root.addChild(XPathQuery("//a", 2));
  root.addChild(XPathQuery("r/@k", XPathQuery::kUnlimited));
  root.addChild(XPathQuery("/r/a[2]", 1));
  XPathQuery block("//b", XPathQuery::kUnlimited);
  block.addChild(XPathQuery("c", XPathQuery::kUnlimited));
  block.addChild(XPathQuery("@k", 1));
  block.addChild(XPathQuery("//", 3));
  root.addChild(block);
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The library never initialises the parser; the target does, for the process.
  static const vimo::util::xml::XmlParserScope xmlParserScope;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  // The first byte chooses the calls, so that each run parses only once or
  // twice; the document follows.
  const std::uint8_t mode = data[0];
  const Document doc{reinterpret_cast<const char*>(data) + 1, size - 1};
  static const XPathQuery frameQuery = vimo::testsupport::transferDocumentQuery();
  static const XPathQuery mixed = mixedQuery();

  switch (mode % 5) {
    case 0: {
      const XmlResultSet result = vimo::util::xml::queryXml(doc.data, doc.size, frameQuery, "", nullptr, "UTF-8");
      readAll(doc, result, 3);
      // A stop path makes the reader look at every element instead of
      // passing over the subtrees where nothing can match: same answer.
      FUZZ_CHECK(
          sameResult(result, vimo::util::xml::queryXml(doc.data, doc.size, frameQuery, "/x/x", nullptr, "UTF-8"), 3));
      break;
    }
    case 1:
      readAll(doc, vimo::util::xml::queryXml(doc.data, doc.size, mixed), 3);
      break;
    case 2: {
      std::unique_ptr<XmlParserContext> context;
      readAll(doc, vimo::util::xml::queryXml(doc.data, doc.size, mixed, "/r/b", &context), 3);
      readAll(doc, vimo::util::xml::queryXml(doc.data, doc.size, mode & 8 ? frameQuery : mixed, "", &context), 3);
      readAll(doc, vimo::util::xml::queryXml(doc.data, doc.size, mixed, "", &context), 1);
      break;
    }
    case 3: {
      TransformationSet transformations;
      transformations.addStatic("/r/a", "X");
      transformations.addStatic("//c", "");
      std::string output;
      const XmlResultSet transformed = vimo::util::xml::parseXml(doc.data, doc.size, mixed, transformations, &output);
      readAll(doc, transformed, 1);
      // A parse that replaced nothing copies the document unchanged.
      FUZZ_CHECK(transformed.hasError() || !transformations.getResults(0).empty() ||
                 !transformations.getResults(1).empty() || output == std::string(doc.data, doc.size));
      break;
    }
    default:
      for (const char* xpath : {"/r/a", "//@k", "Kelbon/DatenTeil"}) {
        try {
          (void)vimo::util::xml::readXmlValue(doc.data, doc.size, xpath);
          (void)vimo::util::xml::readXmlRaw(doc.data, doc.size, xpath);
        } catch (const std::runtime_error&) {
        }
      }
      break;
  }
  return 0;
}
