/*
 * Exercises a stream writer that appends XML to a string owned by the caller, and compares the
 * resulting text exactly. The writer leaves a start tag open until a later operation completes it,
 * which is why attributes can follow an element call and why some tests see an unfinished tag.
 * Tests that need no layout use a second writer without indentation on the same string. Misuse has
 * to raise an exception with a fixed message.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/xml/XmlStreamWriter.hpp"

namespace vimo::util::xml {
namespace {

using namespace std::string_literals;

class XmlStreamWriterTest : public ::testing::Test {
 protected:
  std::string out;
  // Writes into the string above, which is declared first so that it is destroyed last. The last
  // argument turns indentation on.
  XmlStreamWriter writer{&out, "UTF-8", true};
};

// Runs the operation and demands an XmlStreamWriterException with exactly this message. Another
// exception type is not caught here and fails the test in the framework.
template <typename Operation>
void expectWriterError(Operation operation, const char* message) {
  try {
    operation();
    FAIL() << "no exception, expected " << message;
  } catch (const XmlStreamWriterException& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

TEST_F(XmlStreamWriterTest, IndentsWithTabsAndCrLf) {
  writer.writeStartDocument();
  writer.writeStartElement("r");
  writer.writeTextElement("a", "x");
  writer.writeStartElement("b");
  writer.writeEmptyElement("c");
  writer.writeAttribute("k", "1");
  // Closes b, not c: an empty element does not become the open element, although it still accepts
  // attributes right after its call.
  writer.writeEndElement();
  // An element started and ended without content keeps both tags, <d></d>, unlike the short form
  // of writeEmptyElement.
  writer.writeStartElement("d");
  writer.writeEndElement();
  writer.writeEndDocument();
  EXPECT_EQ(out,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r>\r\n\t<a>x</a>\r\n\t<b>\r\n\t\t<c k=\"1\"/>"
            "\r\n\t</b>\r\n\t<d></d>\r\n</r>");
}

TEST_F(XmlStreamWriterTest, WithoutIndentationTheDocumentIsOneLine) {
  XmlStreamWriter flat(&out, "ISO-8859-15", false);
  flat.writeStartDocument("1.1");
  flat.writeStartElement("r");
  flat.writeTextElement("a", "x");
  flat.writeEmptyElement("e");
  flat.writeProcessingInstruction("pi", "d");
  flat.writeEndDocument();
  EXPECT_EQ(out, "<?xml version=\"1.1\" encoding=\"ISO-8859-15\"?><r><a>x</a><e/><?pi d?></r>");
}

TEST_F(XmlStreamWriterTest, DeclaresTheDefaultNamespaceOnTheFirstElementOnly) {
  writer.setDefaultNamespace("urn:liste");
  writer.writeStartElement("r");
  writer.writeAttribute("k", "1");
  writer.writeEndElement();
  writer.writeStartElement("s");
  writer.writeEndElement();
  EXPECT_EQ(out, "<r xmlns=\"urn:liste\" k=\"1\"></r>\r\n<s></s>");
  out.clear();
  // Makes the next element declare the default namespace once more. Clearing the string did not
  // reset the writer, so that element still begins with a line break.
  writer.setDefaultNamespaceDeclared(false);
  writer.writeEmptyElement("t");
  writer.writeEndDocument();
  EXPECT_EQ(out, "\r\n<t xmlns=\"urn:liste\"/>");
}

TEST_F(XmlStreamWriterTest, PrefixesOfRegisteredNamespaces) {
  XmlStreamWriter flat(&out, "UTF-8", false);
  flat.setDefaultNamespace("urn:d");
  flat.setPrefix("p", "urn:p");
  flat.writeStartElement("urn:p", "r");
  flat.writeAttribute("urn:p", "a", "1");
  flat.writeAttribute("urn:d", "b", "2");
  flat.writeAttribute("q", "urn:unused", "c", "3");
  flat.writeAttribute("", "urn:unused", "d", "4");
  // Registering a prefix does not declare it in the output; this call writes the xmlns:p
  // attribute.
  flat.writeNamespace("p", "urn:p");
  flat.writeTextElement("urn:d", "x", "t");
  flat.writeEmptyElement("urn:p", "y");
  flat.writeEmptyElement("z", "urn:unused", "w");
  flat.writeEndDocument();
  EXPECT_EQ(out,
            "<p:r xmlns=\"urn:d\" p:a=\"1\" b=\"2\" q:c=\"3\" d=\"4\" xmlns:p=\"urn:p\"><x>t</x><p:y/>"
            "<z:w/></p:r>");
  expectWriterError([&] { flat.writeStartElement("urn:other", "r"); }, "Namensraum nicht gefunden");
  flat.setPrefix("", "urn:empty");
  expectWriterError([&] { flat.writeTextElement("urn:empty", "r", "x"); }, "Namensraum nicht gefunden");
}

TEST_F(XmlStreamWriterTest, EmptyTextGivesAnEmptyElementClosedByTheNextOperation) {
  writer.writeStartElement("r");
  writer.writeTextElement("a", "");
  // The tag is still unfinished here; "/>" is added by a later call. The empty optional text below
  // writes no element.
  EXPECT_EQ(out, "<r>\r\n\t<a");
  writer.writeOptionalTextElement("b", "");
  writer.writeOptionalTextElement("c", "y");
  writer.writeEndElement();
  EXPECT_EQ(out, "<r>\r\n\t<a/>\r\n\t<c>y</c>\r\n</r>");
}

TEST_F(XmlStreamWriterTest, EscapesCharactersAndAttributes) {
  XmlStreamWriter flat(&out, "UTF-8", false);
  flat.writeStartElement("r");
  flat.writeAttribute("k", "a<b & \"c\" 'd'>");
  flat.writeCharacters("a<b & c>d \"'\r\n");
  flat.writeCharacters(std::string("n\0l", 3));
  flat.writeCharacters("xyz", 2);
  flat.writeEndElement();
  // The s suffix keeps the zero character in the expected text; a plain literal would be compared
  // just up to it.
  EXPECT_EQ(out,
            "<r k=\"a&lt;b &amp; &quot;c&quot; 'd'&gt;\">a&lt;b &amp; c&gt;d \"'\r\n"
            "n\0lxy</r>"s);
}

TEST_F(XmlStreamWriterTest, CdataCommentsAndProcessingInstructions) {
  XmlStreamWriter flat(&out, "UTF-8", false);
  flat.writeStartElement("r");
  // A CDATA section cannot contain "]]>", so the text is split inside that mark: one section holds
  // "a]]", the next ">b".
  flat.writeCDATA("a]]>b");
  flat.writeCDATA("]]>");
  flat.writeCDATA("x]]>]]>y");
  flat.writeComment("x-->y-->");
  flat.writeComment("a--b");
  flat.writeProcessingInstruction("t", "a?>b");
  flat.writeProcessingInstruction("u");
  flat.writeEndElement();
  EXPECT_EQ(out,
            "<r><![CDATA[a]]]]><![CDATA[>b]]><![CDATA[]]]]><![CDATA[>]]>"
            "<![CDATA[x]]]]><![CDATA[>]]]]><![CDATA[>y]]>"
            "<!--x--&gt;y--&gt;--><!--a--b--><?t a?&gt;b?><?u?></r>");
}

TEST_F(XmlStreamWriterTest, RawDataDtdAndCommentsStayOnTheirLine) {
  writer.writeDTD("r");
  writer.writeStartElement("r");
  writer.writeRaw("<x/>");
  writer.writeRawData(std::string("<y/>"));
  // The length cuts off the "!". Raw text is not escaped and causes no line break before the end
  // tag.
  writer.writeRawData("<z/>!", 4);
  writer.writeComment("c");
  writer.writeEndElement();
  EXPECT_EQ(out, "<!DOCTYPE r>\r\n<r><x/><y/><z/><!--c--></r>");
}

TEST_F(XmlStreamWriterTest, MisuseRaisesAndKeepsWhatWasWritten) {
  expectWriterError([&] { writer.writeEndElement(); },
                    "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
  writer.writeStartElement("r");
  // Text completes the start tag, so the three calls below find no tag to extend.
  writer.writeCharacters("t");
  const char* noTag = "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
  expectWriterError([&] { writer.writeAttribute("k", "v"); }, noTag);
  expectWriterError([&] { writer.writeDefaultNamespace("urn:x"); }, noTag);
  expectWriterError([&] { writer.writeNamespace("p", "urn:x"); }, noTag);
  writer.writeEndElement();
  writer.writeEmptyElement("e");
  expectWriterError([&] { writer.writeEndElement(); },
                    "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
  // The refused calls left nothing behind in the text, and the writer stayed usable between them.
  EXPECT_EQ(out, "<r>t</r>\r\n<e/>");
}

TEST_F(XmlStreamWriterTest, AppendsToTheCallersText) {
  out = "kept";
  XmlStreamWriter flat(&out, "UTF-8", true);
  flat.writeStartElement("r");
  // No line break is put before the first element, although the string is not empty.
  EXPECT_EQ(out, "kept<r");
}

}  // namespace
}  // namespace vimo::util::xml
