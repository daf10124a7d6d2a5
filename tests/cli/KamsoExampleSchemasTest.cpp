// The bundled examples against the schemas a host validates them with: the
// ones `kamso schema` serves and the header schemas the small host supplies,
// resolved by their vimo:// URIs through an XML catalog, checked by xmllint.
// Each example is valid but for what it means to break.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/ExitCodes.hpp"
#include "host/HostSchemas.hpp"
#include "tests/cli/KamsoProgram.hpp"

namespace kamso::cli {
namespace {

namespace fs = std::filesystem;
using ::kamso::testing::runCommand;
using ::testing::ElementsAreArray;
using testing::examplesDir;
using testing::readFileText;
using testing::runKamso;
using testing::writeText;

constexpr std::string_view kScheme = "vimo://";

// Every schema under its URI's path below one folder, and a catalog that
// maps the URIs there.
class SchemaFolder {
 public:
  SchemaFolder() {
    const testing::ProgramRun list = runKamso("schema", folder_.path());
    EXPECT_EQ(list.exitCode, kExitNoErrors) << list.err;
    std::istringstream uris(list.out);
    for (std::string uri; std::getline(uris, uri);) {
      const testing::ProgramRun schema = runKamso("schema " + ::kamso::testing::quoted(uri), folder_.path());
      EXPECT_EQ(schema.exitCode, kExitNoErrors) << uri << ": " << schema.err;
      store(uri, schema.out);
    }
    for (const std::string_view uri : host::hostSchemaUris())
      store(std::string(uri), std::string(*host::hostSchema(uri)));
    writeText(catalog(),
              "<?xml version=\"1.0\"?>\n"
              "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
              "  <rewriteURI uriStartString=\"vimo://\" rewritePrefix=\"file://" +
                  root().string() +
                  "/\"/>\n"
                  "  <rewriteSystem systemIdStartString=\"vimo://\" rewritePrefix=\"file://" +
                  root().string() + "/\"/>\n</catalog>\n");
  }

  fs::path root() const { return folder_.path() / "schemas"; }
  fs::path catalog() const { return folder_.path() / "catalog.xml"; }
  fs::path file(const std::string& uri) const { return root() / uri.substr(kScheme.size()); }

 private:
  void store(const std::string& uri, const std::string& text) const {
    ASSERT_TRUE(uri.starts_with(kScheme)) << uri;
    ASSERT_FALSE(text.empty()) << uri;
    fs::create_directories(file(uri).parent_path());
    writeText(file(uri), text);
  }

  ::kamso::testing::TemporaryFolder folder_;
};

struct ValidityCase {
  std::string name;
  std::function<std::string()> document;
  std::string envelope;
  // The elements xmllint finds invalid, in document order.
  std::vector<std::string> invalid;
};

void PrintTo(const ValidityCase& c, std::ostream* out) { *out << c.name; }

class KamsoExampleSchemasTest : public ::testing::TestWithParam<ValidityCase> {
 protected:
  static void SetUpTestSuite() { schemas_ = std::make_unique<SchemaFolder>(); }
  static void TearDownTestSuite() { schemas_.reset(); }

  static std::unique_ptr<SchemaFolder> schemas_;
  ::kamso::testing::TemporaryFolder folder_;
};

std::unique_ptr<SchemaFolder> KamsoExampleSchemasTest::schemas_;

TEST_P(KamsoExampleSchemasTest, IsValidButForWhatItMeansToBreak) {
  const ValidityCase& c = GetParam();
  const fs::path document = folder_.path() / "doc.xml";
  writeText(document, c.document());
  const auto result =
      runCommand("XML_CATALOG_FILES=" + ::kamso::testing::quoted(schemas_->catalog().string()) +
                 " xmllint --noout --nonet --schema " + ::kamso::testing::quoted(schemas_->file(c.envelope).string()) +
                 " " + ::kamso::testing::quoted(document.string()) + " 2>&1");
  static const std::regex invalidElement(": element ([A-Za-z0-9_]+): Schemas validity error");
  std::vector<std::string> invalid;
  for (std::sregex_iterator match(result.output.begin(), result.output.end(), invalidElement), end; match != end;
       ++match) {
    invalid.push_back((*match)[1].str());
  }
  EXPECT_THAT(invalid, ElementsAreArray(c.invalid)) << result.output;
  // Every schema compiled and every error is one of the elements above.
  const std::size_t lines = static_cast<std::size_t>(std::count(result.output.begin(), result.output.end(), '\n'));
  EXPECT_EQ(lines, c.invalid.size() + 1) << result.output;
  EXPECT_THAT(result.output, ::testing::EndsWith(c.invalid.empty() ? " validates\n" : " fails to validate\n"));
}

std::function<std::string()> example(const std::string& name) {
  return [name] { return readFileText(examplesDir() / (name + ".xml")); };
}

// valid.xml as a transfer document of the header version 12: that
// envelope's namespace, version and the data part's required Id.
std::string validOfVersion12() {
  std::string text = readFileText(examplesDir() / "valid.xml");
  const auto replace = [&text](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  replace("/kelbonxml/schema/v11\"", "/kelbon/kelbonxml/v12\"");
  replace("<TransferHeader version=\"11\">", "<TransferHeader version=\"12\">");
  replace("<NutzdatenHeader version=\"11\">", "<NutzdatenHeader version=\"12\">");
  replace("<DatenTeil>", "<DatenTeil Id=\"D1\">");
  return text;
}

const std::string kEnvelope11 = "vimo://th11/kelbon11_Kamso_2026_extern.xsd";

INSTANTIATE_TEST_SUITE_P(
    Examples, KamsoExampleSchemasTest,
    ::testing::Values(ValidityCase{"valid", example("valid"), kEnvelope11, {}},
                      ValidityCase{"hints", example("hints"), kEnvelope11, {}},
                      // The wrong check digit of the tax number is no matter of the schema.
                      ValidityCase{"errors", example("errors"), kEnvelope11, {"Kz81"}},
                      ValidityCase{"extension", example("extension"), kEnvelope11, {}},
                      ValidityCase{"specialpayment", example("special-payment"), kEnvelope11, {}},
                      ValidityCase{"manyblocks", example("many-blocks"), kEnvelope11, {}},
                      ValidityCase{
                          "validOfVersion12", validOfVersion12, "vimo://th12/kelbon12_Kamso_2026_extern.xsd", {}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace kamso::cli
