// The built-in schemas: the tables hold the packed bytes of the schema files,
// every schema is well-formed with the namespaces of the form's model and the
// envelopes, and the payload schema accepts the form's valid blocks and
// refuses broken ones.
#include "resources/BuiltInSchemas.hpp"

#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "comp/vimozym2/model/ZYMErklDaten.hpp"
#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaAccessors.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "tests/support/PackedStreams.hpp"
#include "tests/support/PayloadWriter.hpp"

namespace vimo::kamso::resources {
namespace {

using kelbonrules_54_0::testing::FieldValue;
using kelbonrules_54_0::testing::FieldValues;
using kelbonrules_54_0::testing::PayloadWriter;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

// The validator is static so that the model it hands out stays valid after the call; it is built
// once, on first use.
const kelbonrules_54_0::IMetaDatenartVZApp& formModel() {
  static const vimo_kamso_2026::TQValidator_vimo_kamso_2026 validator;
  return *validator.getMeta();
}

struct SchemaRow {
  const char* uri;
  const char* file;
};

void PrintTo(const SchemaRow& row, std::ostream* out) { *out << row.uri; }

// The expected order of the table's rows, with the source file whose bytes each row must hold. The
// end row test checks that order; the others look rows up by URI.
const SchemaRow kRows[] = {
    {"vimo://Kamso-2026.xsd", "resources/Kamso-2026.xsd"},
    {"vimo://Kamso-2026-Nutzdaten.xsd", "resources/Kamso-2026-Nutzdaten.xsd"},
    {"vimo://th11/kelbon11_Kamso_2026_extern.xsd", "resources/kelbon11_Kamso_2026_extern.xsd"},
    {"vimo://th12/kelbon12_Kamso_2026_extern.xsd", "resources/kelbon12_Kamso_2026_extern.xsd"},
};

// Searches the URI table by text and throws for an unknown URI, so a misspelt one fails the test
// instead of indexing the parallel data and size tables with a wrong row.
int rowOf(const char* uri) {
  for (int row = 0; row < kBuiltInSchemaCount; ++row) {
    if (std::strcmp(kBuiltInSchemaUris[row], uri) == 0) {
      return row;
    }
  }
  throw std::invalid_argument(std::string("no built-in schema ") + uri);
}

std::string inflatedRow(int row) {
  return testsupport::inflateExactly(kBuiltInSchemaData[row], kBuiltInSchemaPackedSizes[row],
                                     kBuiltInSchemaUnpackedSizes[row]);
}

std::string inflatedSchema(const char* uri) { return inflatedRow(rowOf(uri)); }

TEST(BuiltInSchemaTables, HoldTheFourRowsThenTheEndRow) {
  std::vector<std::string> uris;
  // Walks to the null data pointer without using kBuiltInSchemaCount, so that the end mark and the
  // count are checked apart from each other.
  for (int row = 0; kBuiltInSchemaData[row] != nullptr; ++row) {
    uris.emplace_back(kBuiltInSchemaUris[row]);
  }
  EXPECT_THAT(uris, ElementsAre(kRows[0].uri, kRows[1].uri, kRows[2].uri, kRows[3].uri));
  EXPECT_EQ(kBuiltInSchemaUris[kBuiltInSchemaCount], nullptr);
  EXPECT_EQ(kBuiltInSchemaPackedSizes[kBuiltInSchemaCount], 0u);
  EXPECT_EQ(kBuiltInSchemaUnpackedSizes[kBuiltInSchemaCount], 0u);
}

class BuiltInSchemaRow : public ::testing::TestWithParam<SchemaRow> {};

TEST_P(BuiltInSchemaRow, IsAZlibStreamOfTheFilesBytes) {
  const int row = rowOf(GetParam().uri);
  ASSERT_GE(kBuiltInSchemaPackedSizes[row], 2u);
  // 78 DA is the zlib header for deflate with a 32 KB window at the highest compression level.
  // Read as one number it is 30938 = 31 * 998, the multiple of 31 that the format demands.
  EXPECT_EQ(kBuiltInSchemaData[row][0], 0x78);
  EXPECT_EQ(kBuiltInSchemaData[row][1], 0xDA);
  const std::string file = testsupport::sourceFile(GetParam().file);
  EXPECT_EQ(kBuiltInSchemaUnpackedSizes[row], file.size());
  EXPECT_EQ(inflatedRow(row), file);
}

INSTANTIATE_TEST_SUITE_P(Rows, BuiltInSchemaRow, ::testing::ValuesIn(kRows));

// --- Parsing with Xerces -----------------------------------------------------

std::u16string wide(const std::string& text) {
  // transcode allocates the buffer, so it is copied and then given back with release. The
  // conversion goes through the local code page, which is enough for the ASCII names passed here.
  XMLCh* transcoded = xercesc::XMLString::transcode(text.c_str());
  std::u16string result(transcoded);
  xercesc::XMLString::release(&transcoded);
  return result;
}

// The way back, with the same ownership of the buffer. The text must not be null, as the string is
// built from the result unchecked.
std::string narrow(const XMLCh* text) {
  char* transcoded = xercesc::XMLString::transcode(text);
  std::string result(transcoded);
  xercesc::XMLString::release(&transcoded);
  return result;
}

// Keeps errors and fatal errors as text, so that a test can require an empty list or a non-empty
// one. resetErrors does nothing, so the messages of several runs of one parser add up; a test that
// needs an empty list takes a new Parser. Warnings are dropped.
class CollectingErrors : public xercesc::ErrorHandler {
 public:
  void warning(const xercesc::SAXParseException&) override {}
  void error(const xercesc::SAXParseException& e) override { messages.push_back(narrow(e.getMessage())); }
  void fatalError(const xercesc::SAXParseException& e) override { messages.push_back(narrow(e.getMessage())); }
  void resetErrors() override {}

  std::vector<std::string> messages;
};

// A parser without DTDs or external entities that keeps parse errors.
struct Parser {
  // The handler is set in the body, when both members exist. The parser keeps just the address, so
  // errors has to stay where it is.
  Parser() {
    parser.setErrorHandler(&errors);
    // Without namespace processing the nodes have no local name or namespace URI, and the lookups
    // by namespace below would find nothing.
    parser.setDoNamespaces(true);
    parser.setDisableDefaultEntityResolution(true);
    parser.setLoadExternalDTD(false);
    parser.setSkipDTDValidation(true);
  }

  void parse(const std::string& text) {
    // The source refers to the caller's bytes without copying them, so text must live until parse
    // returns. "memory" merely names the source in messages.
    const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "memory");
    parser.parse(source);
  }

  xercesc::XercesDOMParser parser;
  CollectingErrors errors;
};

// An attribute that is absent comes back as an empty string, the same as an empty one;
// hasAttribute tells them apart.
std::string attribute(const xercesc::DOMElement* element, const char* name) {
  return narrow(element->getAttribute(wide(name).c_str()));
}

// The values of one attribute of every element of the schema namespace with
// this local name.
std::vector<std::string> schemaElementAttributes(const xercesc::DOMDocument& document, const char* localName,
                                                 const char* name) {
  std::vector<std::string> values;
  const xercesc::DOMNodeList* elements =
      document.getElementsByTagNameNS(wide(kSchemaNamespace).c_str(), wide(localName).c_str());
  // The list is in document order, which the ElementsAre checks below rely on.
  for (XMLSize_t i = 0; i < elements->getLength(); ++i) {
    values.push_back(attribute(static_cast<const xercesc::DOMElement*>(elements->item(i)), name));
  }
  return values;
}

// The envelope namespaces: the one of transfer header 11 as the reader
// knows it, that of version 12 on the same host.
std::string envelopeNamespace11() { return vimo::zym2::getEnvelopeNamespaceTh11(); }
std::string envelopeNamespace12() {
  // Cuts the 21 characters of path11 off the end and appends the new path: host +
  // "/kelbonxml/schema/v11" becomes host + "/kelbon/kelbonxml/v12". The end is cut by length and
  // not compared, so the version 11 namespace has to end in that path.
  const std::string v11 = envelopeNamespace11();
  const std::string path11 = "/kelbonxml/schema/v11";
  return v11.substr(0, v11.size() - path11.size()) + "/kelbon/kelbonxml/v12";
}

TEST(BuiltInSchemaText, EveryOneIsAWellFormedSchemaDocument) {
  for (const SchemaRow& row : kRows) {
    SCOPED_TRACE(row.uri);
    // A new parser for each row, as messages would otherwise carry over.
    Parser parser;
    parser.parse(inflatedSchema(row.uri));
    EXPECT_THAT(parser.errors.messages, IsEmpty());
    const xercesc::DOMElement* root = parser.parser.getDocument()->getDocumentElement();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(narrow(root->getNamespaceURI()), kSchemaNamespace);
    EXPECT_EQ(narrow(root->getLocalName()), "schema");
  }
}

TEST(BuiltInSchemaText, PayloadSchemasUseTheNamespaceOfTheFormsModel) {
  const std::string formNamespace = kelbonrules_54_0::getDVLNamespace(formModel());
  Parser payload;
  payload.parse(inflatedSchema("vimo://Kamso-2026.xsd"));
  const xercesc::DOMElement* root = payload.parser.getDocument()->getDocumentElement();
  EXPECT_EQ(attribute(root, "targetNamespace"), formNamespace);
  EXPECT_EQ(attribute(root, "xmlns"), formNamespace);
  EXPECT_EQ(attribute(root, "elementFormDefault"), "qualified");

  Parser wrapper;
  wrapper.parse(inflatedSchema("vimo://Kamso-2026-Nutzdaten.xsd"));
  const xercesc::DOMDocument& document = *wrapper.parser.getDocument();
  // A schema without a target namespace takes on that of the schema that includes it. That lets
  // both envelopes include this one wrapper and find NutzdatenCType in their own namespace.
  EXPECT_FALSE(document.getDocumentElement()->hasAttribute(wide("targetNamespace").c_str()));
  EXPECT_THAT(schemaElementAttributes(document, "import", "namespace"), ElementsAre(formNamespace));
  EXPECT_THAT(schemaElementAttributes(document, "import", "schemaLocation"), ElementsAre("vimo://Kamso-2026.xsd"));
  EXPECT_THAT(schemaElementAttributes(document, "complexType", "name"), ElementsAre("NutzdatenCType"));
}

struct EnvelopeCase {
  const char* uri;
  // A function and not a string, so that the namespace is fetched when the test runs and not while
  // the cases are built during static initialisation.
  std::string (*targetNamespace)();
  std::vector<std::string> includes;
  std::vector<std::string> attributes;
};

void PrintTo(const EnvelopeCase& envelope, std::ostream* out) { *out << envelope.uri; }

class EnvelopeSchema : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeSchema, IncludesItsHeadersAndTheWrapperInItsNamespace) {
  Parser parser;
  parser.parse(inflatedSchema(GetParam().uri));
  const xercesc::DOMDocument& document = *parser.parser.getDocument();
  EXPECT_EQ(attribute(document.getDocumentElement(), "targetNamespace"), GetParam().targetNamespace());
  EXPECT_EQ(schemaElementAttributes(document, "include", "schemaLocation"), GetParam().includes);
  EXPECT_EQ(schemaElementAttributes(document, "attribute", "name"), GetParam().attributes);
  // Names and types are read from the same elements in the same order. Kelbon and Nutzdatenblock
  // have no type attribute, hence the two empty strings in the second list.
  const std::vector<std::string> elements = schemaElementAttributes(document, "element", "name");
  EXPECT_THAT(elements,
              ElementsAre("Kelbon", "TransferHeader", "DatenTeil", "Nutzdatenblock", "NutzdatenHeader", "Nutzdaten"));
  EXPECT_THAT(schemaElementAttributes(document, "element", "type"),
              ElementsAre("", "TransferHeaderCType", "DatenTeilCType", "", "NutzdatenHeaderCType", "NutzdatenCType"));
}

// The third member lists the includes, the fourth the names of declared attributes: none for
// version 11, Id for version 12.
INSTANTIATE_TEST_SUITE_P(Versions, EnvelopeSchema,
                         ::testing::Values(EnvelopeCase{"vimo://th11/kelbon11_Kamso_2026_extern.xsd",
                                                        &envelopeNamespace11,
                                                        {"vimo://th11/th000011_extern.xsd", "vimo://th11/ndh000011.xsd",
                                                         "vimo://Kamso-2026-Nutzdaten.xsd"},
                                                        {}},
                                           EnvelopeCase{
                                               "vimo://th12/kelbon12_Kamso_2026_extern.xsd",
                                               &envelopeNamespace12,
                                               {"vimo://th12/header/th12_externeKunden.xsd",
                                                "vimo://th12/header/ndh12.xsd", "vimo://Kamso-2026-Nutzdaten.xsd"},
                                               {"Id"}}));

// --- The payload schema against payloads -----------------------------------

std::string rootAttributes() {
  return " xmlns=\"" + kelbonrules_54_0::getDVLNamespace(formModel()) + "\" version=\"2026\"";
}

// The parse errors of the document under the payload schema, loaded from
// its packed stream and required of the document.
std::vector<std::string> payloadSchemaErrors(const std::string& document) {
  // One parser for schema and document: it keeps the loaded grammar and collects the messages of
  // both.
  Parser parser;
  const std::string schema = inflatedSchema("vimo://Kamso-2026.xsd");
  const xercesc::MemBufInputSource schemaSource(reinterpret_cast<const XMLByte*>(schema.data()), schema.size(),
                                                "vimo://Kamso-2026.xsd");
  // Validation is switched on before the grammar loads. Val_Always validates a document even where
  // it names no grammar itself, which is the case here: rootAttributes gives no schemaLocation.
  parser.parser.setDoSchema(true);
  parser.parser.setValidationSchemaFullChecking(true);
  parser.parser.setValidationScheme(xercesc::XercesDOMParser::Val_Always);
  parser.parser.setHandleMultipleImports(true);
  // The last argument puts the grammar into the parser's cache, where useCachedGrammarInParse
  // below lets the document find it by its namespace.
  if (parser.parser.loadGrammar(schemaSource, xercesc::Grammar::SchemaGrammarType, true) == nullptr) {
    return {"the schema does not load"};
  }
  // Loading can return a grammar and still report errors, so the list is checked before the
  // document adds its own.
  EXPECT_THAT(parser.errors.messages, IsEmpty()) << "in the schema";
  parser.parser.useCachedGrammarInParse(true);
  parser.parse(document);
  return parser.errors.messages;
}

struct ValidBlock {
  const char* name;
  FieldValues (*values)();
};

void PrintTo(const ValidBlock& block, std::ostream* out) { *out << block.name; }

class PayloadSchemaAccepts : public ::testing::TestWithParam<ValidBlock> {};

TEST_P(PayloadSchemaAccepts, TheFormsValidBlock) {
  // The document is built from the form's model and checked against the schema, so a difference
  // between the two in names or formats shows here.
  const std::string document = PayloadWriter(formModel(), GetParam().values()).document(rootAttributes());
  EXPECT_THAT(payloadSchemaErrors(document), IsEmpty()) << document;
}

// Without a name generator GoogleTest numbers these cases; the names hold spaces, which test names
// may not, and appear through PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Blocks, PayloadSchemaAccepts,
    ::testing::Values(ValidBlock{"advance return", &kelbonrules_54_0::testing::validAdvanceReturn},
                      ValidBlock{"extension", &kelbonrules_54_0::testing::validExtension},
                      ValidBlock{"special advance payment", &kelbonrules_54_0::testing::validSpecialAdvancePayment},
                      ValidBlock{"advance return with hints", &kelbonrules_54_0::testing::advanceReturnWithManyHints}));

// One change to the valid advance return that the schema must refuse.
struct BrokenBlock {
  const char* name;
  std::string path;
  std::string value;
};

void PrintTo(const BrokenBlock& block, std::ostream* out) { *out << block.name; }

class PayloadSchemaRefuses : public ::testing::TestWithParam<BrokenBlock> {};

TEST_P(PayloadSchemaRefuses, TheBrokenValue) {
  FieldValues values = kelbonrules_54_0::testing::validAdvanceReturn();
  // Goes to the front, ahead of a value that the valid block may already hold for the same path.
  values.insert(values.begin(), {GetParam().path, GetParam().value});
  const std::string document = PayloadWriter(formModel(), values).document(rootAttributes());
  EXPECT_THAT(payloadSchemaErrors(document), Not(IsEmpty())) << document;
}

using namespace kelbonrules_54_0::testing::kamso;

// 20261310 is year, month and day with month 13; the tax number has 13 digits; 61 characters
// exceed the name's limit; E2 84 A2 is the sign U+2122. The case names become part of the test
// names here, so they are made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Values, PayloadSchemaRefuses,
    ::testing::Values(BrokenBlock{"PeriodOutsideTheEnumeration", BOGEN + "/Zeitraum", "13"},
                      BrokenBlock{"WholeAmountWithLeadingZero", BOGEN + "/Kz81", "0120"},
                      BrokenBlock{"WholeAmountWithCents", BOGEN + "/Kz81", "120.00"},
                      BrokenBlock{"WholeAmountOfFourteenDigits", BOGEN + "/Kz81", "12345678901234"},
                      BrokenBlock{"CentAmountWithOneDecimal", BOGEN + "/Kz36", "12.5"},
                      BrokenBlock{"NegativeAmountWhereNoneIsAllowed", BOGEN + "/Kz37", "-1.00"},
                      BrokenBlock{"YesFieldWithZero", BOGEN + "/Kz10", "0"},
                      BrokenBlock{"DateWithoutPoints", BOGEN + "/Kz70", "01052026"},
                      BrokenBlock{"CreationDateWithMonth13", ROOT + "/Erstellungsdatum", "20261310"},
                      BrokenBlock{"TaxNumberWithoutTheZero", BOGEN + "/Steuernummer", "2812134567890"},
                      BrokenBlock{"BusinessIdWithoutCountry", BOGEN + "/WIdNr", "12345678901"},
                      BrokenBlock{"PostcodeOfFourDigits", BERATER + "/PLZ", "2410"},
                      BrokenBlock{"HouseNumberWithLetters", BERATER + "/Hausnummer", "17a"},
                      BrokenBlock{"NameOverItsLength", MANDANT + "/Name", std::string(61, 'x')},
                      BrokenBlock{"CharacterOutsideTheSet", MANDANT + "/Name", "Petersen \xE2\x84\xA2"},
                      BrokenBlock{"ReasonOutsideTheEnumeration", BOGEN + "/Kz500", "5"}),
    [](const ::testing::TestParamInfo<BrokenBlock>& test) { return std::string(test.param.name); });

class PayloadSchemaRefusesTheRoot : public ::testing::TestWithParam<const char*> {};

TEST_P(PayloadSchemaRefusesTheRoot, WithoutTheFixedVersion) {
  // The block and the namespace are those that PayloadSchemaAccepts passes with; the version is
  // the one difference, missing in one case and wrong in the other. The parameter is appended
  // behind the closing quote and brings its own leading space.
  const std::string attributes = " xmlns=\"" + kelbonrules_54_0::getDVLNamespace(formModel()) + "\"" + GetParam();
  const std::string document =
      PayloadWriter(formModel(), kelbonrules_54_0::testing::validAdvanceReturn()).document(attributes);
  EXPECT_THAT(payloadSchemaErrors(document), Not(IsEmpty())) << document;
}

INSTANTIATE_TEST_SUITE_P(Attributes, PayloadSchemaRefusesTheRoot, ::testing::Values("", " version=\"2025\""));

}  // namespace
}  // namespace vimo::kamso::resources
