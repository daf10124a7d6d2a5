// The data writer over the form's own model, built from its generated
// tables: a block read as the form's model reads payloads is written in the
// form's order and reads back to the same values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/core/IXMLWriter.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "rules-runtime/xml/QXMLWriter.hpp"
#include "tests/support/ReaderTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::Config;
using ::testing::IsEmpty;
using testing::ReadSinks;

// Takes a copy, so the sink's own list keeps the order in which the values were read.
std::vector<std::string> sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST(FormModelWriterTest, WritesABlockInTheFormsOrderThatReadsBack) {
  MetaDatenartVZApp model(vimo_kamso_2026::DATENART, vimo_kamso_2026::FELD_TABELLEN, vimo_kamso_2026::CONTAINER_TABELLE,
                          nullptr);
  // The writer must be set before the model is asked for it by name in the next statement.
  model.setXMLWriter(std::make_unique<QXMLWriter>(model));
  // any_cast matches the exact type, const included; a value stored as another pointer type would
  // throw here.
  const auto* writer = boost::any_cast<const IXMLWriter*>(model.getWert("XMLWriter"));

  ReadSinks first;
  // The elements deliberately stand in another order than the form's: Steuerfall before
  // DatenLieferant, Kamsobogen before Berater, Kz81 before Jahr.
  first.read(Config::MetaModel,
             "<Anmeldungssteuern version=\"2026\"><EOP><Transferaufgabe>send</Transferaufgabe></EOP><Steuerfall>"
             "<Kamsobogen><Kz81>100</Kz81><Jahr>2026</Jahr></Kamsobogen><Berater><Name>B &amp; C</Name></Berater>"
             "</Steuerfall><DatenLieferant><Name>L</Name></DatenLieferant><Erstellungsdatum>20260105"
             "</Erstellungsdatum></Anmeldungssteuern>");
  // Only the values are handed over, not first.control.
  const std::string document = writer->write(&first.daten, nullptr, nullptr, {}, nullptr);

  // Besides the new order, the document gains the default namespace of the Datenart, and the
  // ampersand that was decoded on reading is escaped again.
  EXPECT_EQ(document, std::string("<Anmeldungssteuern xmlns=\"") + vimo_kamso_2026::DATENART.dvlNamespace +
                          "\" version=\"2026\"><Erstellungsdatum>20260105</Erstellungsdatum><DatenLieferant><Name>L"
                          "</Name></DatenLieferant><Steuerfall><Berater><Name>B &amp; C</Name></Berater><Kamsobogen>"
                          "<Jahr>2026</Jahr><Kz81>100</Kz81></Kamsobogen></Steuerfall><EOP><Transferaufgabe>send"
                          "</Transferaufgabe></EOP></Anmeldungssteuern>");
  ReadSinks second;
  second.read(Config::MetaModel, document);
  EXPECT_THAT(second.errors, IsEmpty());
  // Compared after sorting, because the second read meets the same values in the form's order.
  EXPECT_EQ(sorted(second.daten.values), sorted(first.daten.values));
  // The version is an attribute of the root and arrives in the control sink, so the comparison of
  // the values does not cover it.
  EXPECT_EQ(second.control.version, "2026");
}

}  // namespace
}  // namespace kelbonrules_54_0
