// The streaming XML writer driven by a sequence of operations, and the round
// trip of texts through the writer and the query reader: whatever text and
// attribute value the writer escapes, the reader decodes back unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzCheck.hpp"
#include "util/Utf8String.hpp"
#include "util/xml/XmlParserScope.hpp"
#include "util/xml/XmlQueryReader.hpp"
#include "util/xml/XmlStreamWriter.hpp"

namespace {

using vimo::util::xml::XmlStreamWriter;
using vimo::util::xml::XmlStreamWriterException;

// The bounds 4 and 2 in runOperations are the last indices of kNames and kUris. A new entry is not
// drawn until its bound is raised, and removing one without lowering the bound reads past the
// array.
const char* const kNames[] = {"r", "a", "p:b", "Nutzdaten", ""};
const char* const kUris[] = {"urn:kamso:a", "urn:kamso:b", ""};

// Applies drawn operations to one writer in whatever order they come. A refused call is caught
// inside the loop, so the next operation meets the writer in the state the refusal left. Each turn
// draws at least one byte, which ends the loop. The output is not compared with anything; only
// crashes and exceptions other than XmlStreamWriterException count.
void runOperations(FuzzedDataProvider& input) {
  std::string output;
  // The writer gets a pointer to output, which is declared first and therefore outlives it.
  XmlStreamWriter writer(&output, input.ConsumeBool() ? "UTF-8" : "ISO-8859-15", input.ConsumeBool());
  while (input.remaining_bytes() > 0) {
    const std::string name = kNames[input.ConsumeIntegralInRange<int>(0, 4)];
    const std::string uri = kUris[input.ConsumeIntegralInRange<int>(0, 2)];
    try {
      // The cases cover 0 to 20, so default stands for 21 alone. A new operation needs both a case
      // and a higher upper bound.
      switch (input.ConsumeIntegralInRange<int>(0, 21)) {
        case 0:
          writer.writeStartDocument();
          break;
        case 1:
          writer.writeStartElement(name);
          break;
        case 2:
          writer.writeStartElement(uri, name);
          break;
        case 3:
          writer.writeEmptyElement(name);
          break;
        case 4:
          writer.writeEmptyElement(uri, name);
          break;
        case 5:
          // The drawn text ends at 64 bytes or earlier at a backslash followed by another
          // character, which leaves bytes for further operations.
          writer.writeTextElement(name, input.ConsumeRandomLengthString(64));
          break;
        case 6:
          writer.writeOptionalTextElement(uri, name, input.ConsumeRandomLengthString(64));
          break;
        case 7:
          writer.writeEndElement();
          break;
        case 8:
          writer.writeEndDocument();
          break;
        case 9:
          writer.writeAttribute(name, input.ConsumeRandomLengthString(64));
          break;
        case 10:
          writer.writeAttribute(uri, name, input.ConsumeRandomLengthString(64));
          break;
        case 11:
          writer.writeDefaultNamespace(uri);
          break;
        case 12:
          // Binds the prefix that the name "p:b" uses, so that name turns up both with and without
          // a declaration before it.
          writer.writeNamespace("p", uri);
          break;
        case 13:
          writer.writeCharacters(input.ConsumeRandomLengthString(64));
          break;
        case 14:
          writer.writeCDATA(input.ConsumeRandomLengthString(64));
          break;
        case 15:
          writer.writeComment(input.ConsumeRandomLengthString(64));
          break;
        case 16:
          writer.writeProcessingInstruction(name, input.ConsumeRandomLengthString(64));
          break;
        case 17:
          writer.writeRaw(input.ConsumeRandomLengthString(16));
          break;
        case 18:
          writer.setDefaultNamespace(uri);
          break;
        case 19:
          writer.setDefaultNamespaceDeclared(input.ConsumeBool());
          break;
        case 20:
          writer.setPrefix(input.ConsumeBool() ? "p" : "", uri);
          break;
        default:
          writer.writeDTD(name);
          break;
      }
    } catch (const XmlStreamWriterException&) {
    }
  }
}

// Text the parser reads as character data: UTF-8 of XML characters.
bool isXmlText(const std::string& text) {
  // The library's check lets overlong forms pass; the parser does not.
  if (!vimo::fuzz::isShortestUtf8(text)) {
    // Has to come before the loop, so that nextCodePoint only sees text that passed this check.
    return false;
  }
  // The loop has no step of its own: nextCodePoint moves position past the sequence it reads. An
  // empty text skips the loop and is accepted.
  for (std::size_t position = 0; position < text.size();) {
    const auto cp = vimo::util::utf8str::nextCodePoint(position, text);
    // Tab, line feed and carriage return are the only characters below 0x20 that XML 1.0 allows;
    // 0x0B, for example, is turned down.
    if ((cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0xFFFE || cp == 0xFFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
  }
  return true;
}

// Writes value as an attribute of r and text as the content of its child v, then reads both back.
// Input that XML cannot carry is skipped, as no escaping could bring it through.
void roundTrip(const std::string& value, const std::string& text, bool indent) {
  if (!isXmlText(value) || !isXmlText(text)) {
    return;
  }
  // Must stay alive and unchanged while result is in use, because the slices of a result point
  // into the document.
  std::string doc;
  XmlStreamWriter writer(&doc, "UTF-8", indent);
  writer.setDefaultNamespace("urn:kamso:a");
  writer.writeStartDocument();
  writer.writeStartElement("r");
  writer.writeAttribute("k", value);
  writer.writeTextElement("v", text);
  // The element r is still open here, so the document is only well-formed if this call closes it.
  writer.writeEndDocument();
  // The order of the addChild calls fixes the rows: row 0 answers /r/@k and row 1 answers /r/v.
  vimo::util::xml::XPathQuery query;
  query.addChild(vimo::util::xml::XPathQuery("/r/@k", 1));
  query.addChild(vimo::util::xml::XPathQuery("/r/v", 1));
  const auto result = vimo::util::xml::queryXml(doc.data(), doc.size(), query, "", nullptr, "UTF-8");
  FUZZ_CHECK(!result.hasError());
  // Exactly one value is expected even when it is empty: a vector with one empty string, not an
  // empty vector. With indent set, the text must also come back without added white space.
  FUZZ_CHECK(result.getValues(0) == std::vector<std::string>{value});
  FUZZ_CHECK(result.getValues(1) == std::vector<std::string>{text});
}

}  // namespace

// Called once before the first input. The scope is static because a plain local would end as soon
// as this function returns.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The library never initialises the parser; the target does, for the process.
  static const vimo::util::xml::XmlParserScope xmlParserScope;
  return 0;
}

// The last byte chooses the branch, odd for a round trip, and the byte before it sets indent. The
// input "ab\.cd" followed by the bytes 0 and 1 gives value "ab", text "cd" and no indentation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  if (input.ConsumeBool()) {
    const bool indent = input.ConsumeBool();
    // Drawn into a local first, because the order in which function arguments are evaluated is
    // unspecified and value and text would otherwise compete for the same bytes.
    const std::string value = input.ConsumeRandomLengthString(256);
    roundTrip(value, input.ConsumeRemainingBytesAsString(), indent);
  } else {
    runOperations(input);
  }
  return 0;
}
