// Writing a block of 1,000 values with the data writer over the form's model
// against reading the same block with the payload reader as the form's model
// configures it. The block is the reader's result of a generated payload,
// held in the runtime's own data; both run in the same loop, interleaved;
// "ratio" is writer time over reader time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BaselineTiming.hpp"
#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "rules-runtime/xml/QXMLReader.hpp"
#include "rules-runtime/xml/QXMLWriter.hpp"
#include "tests/support/PayloadDocument.hpp"
#include "tests/support/PayloadSinks.hpp"
#include "util/xml/XmlParserScope.hpp"

namespace {

// The library never initialises the parser; the program does, once.
const vimo::util::xml::XmlParserScope xmlParserScope;

// Reads the payload the way the form's model reads it.
void readInto(const kelbonrules_54_0::QXMLReader& reader, const std::string& payload,
              kelbonrules_54_0::DatenImpl& daten) {
  vimo::testsupport::ControlInfo control;
  vimo::testsupport::SilentLogger logger;
  std::vector<kelbonrules_54_0::ReadError> errors;
  kelbonrules_54_0::ReaderSinks sinks{&control, &daten, nullptr, nullptr, nullptr};
  reader.read(payload, &sinks, &logger, &errors);
}

void BM_DataWriterAgainstPayloadReader(benchmark::State& state) {
  const auto values = static_cast<std::size_t>(state.range(0));
  const std::string& payload = kamso::bench::documentOfSize(values, vimo::testsupport::makePayload);
  // The form allows one Kamsobogen; the writer does not check repetition
  // limits, so the payload's hundred serve as a block of 1,000 values.
  const kelbonrules_54_0::MetaDatenartVZApp model(vimo_kamso_2026::DATENART, vimo_kamso_2026::FELD_TABELLEN,
                                                  vimo_kamso_2026::CONTAINER_TABELLE, nullptr);
  const kelbonrules_54_0::QXMLReader reader("Kamso", "Anmeldungssteuern", true, "Anmeldungssteuern", false, false);
  const kelbonrules_54_0::QXMLWriter writer(model);
  kelbonrules_54_0::DatenImpl block;
  readInto(reader, payload, block);
  const kelbonrules_54_0::WriteParameter parameter;
  kamso::bench::timeAgainstBaseline(
      state, payload.size(), "writer",
      [&] {
        kelbonrules_54_0::DatenImpl daten;
        readInto(reader, payload, daten);
        benchmark::DoNotOptimize(daten);
      },
      [&]() -> std::string {
        const std::string document = writer.write(&block, nullptr, nullptr, parameter, nullptr);
        return document.size() > values * 10 ? "" : "the writer did not write every value";
      });
}

BENCHMARK(BM_DataWriterAgainstPayloadReader)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
