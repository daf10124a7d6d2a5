// Every table that the library builds on first use, first used by sixteen
// threads at once. Each test runs in a process of its own, so the first use
// races here; the thread sanitizer build reports any unguarded access.
#include <atomic>
#include <functional>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "comp/vimozym2/print/FormatterRegistry.hpp"
#include "comp/vimozym2/print/PropertyPublisherAttendant.hpp"
#include "host/print/DataItemSetViMoData2.hpp"
#include "rules-runtime/api/detail/MessageTemplate.hpp"
#include "rules-runtime/values/DatumMitFormat.hpp"
#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/DefaultFehlerLookup.hpp"
#include "rules-runtime/values/LegalTime.hpp"
#include "rules-runtime/values/PatternCache.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/values/RuntimeClock.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"
#include "util/CharacterTable.hpp"

namespace {

using namespace kelbonrules_54_0;

// What one table answers to a fixed set of questions, written out as text, so
// that every thread's answers can be compared with the main thread's.
struct Probe {
  const char* table;
  // Must give the same text on each call as long as the clock stands still, because the answers
  // are compared between rounds and between threads.
  std::function<std::string()> answers;
};

std::string patternCacheAnswers() {
  std::ostringstream out;
  for (const std::string expression : {"[0-9]{5}", "([A-Z]{2})[0-9]+", "[a-z]*-[0-9]{2}", "(ab|cd){2,3}"}) {
    const Pattern& pattern = compileCachedPattern(expression);
    for (const std::string subject : {"12345", "DE123", "abc-12", "abcdab", ""}) {
      out << PatternMatcher(pattern, subject).matches();
    }
    // The address goes into the text on purpose. If two threads had each built an entry for the
    // same expression, their match results would agree but their addresses would not.
    out << '@' << &pattern << ' ';
  }
  return out.str();
}

std::string errorCatalogueAnswers() {
  std::ostringstream out;
  // Both ends of the range are included, and a line break after each text keeps neighbouring texts
  // from running together.
  for (int id = RUNTIME_FORMAL_ERROR_FIRST; id <= RUNTIME_FORMAL_ERROR_LAST; ++id) {
    out << defaultFehlerLookup.getText(id) << '\n';
  }
  out << defaultFehlerLookup.getText("ungueltigeSteuernummer", 1001) << '\n'
      << defaultFehlerLookup.getText("ungueltigeIBAN", 601) << '\n';
  return out.str();
}

std::string vatRegistryAnswers() {
  // A valid national part per country; with its last digit changed it fails.
  const std::pair<const char*, std::string> parts[] = {
      {"AT", "U12345675"}, {"BE", "0123456749"},  {"DE", "123456788"},  {"DK", "88146328"},
      {"EL", "123456783"}, {"IT", "12345671205"}, {"PL", "1234567819"}, {"PT", "123456789"},
  };
  std::ostringstream out;
  const UstIdNrValidatorRegistry& registry = UstIdNrValidatorRegistry::getInstance();
  for (const auto& [code, part] : parts) {
    const IUstIdNrValidator* validator = registry.getValidator(code);
    std::string changed = part;
    // Makes sure the last digit really changes: a final 0 becomes 1 and any other digit becomes 0.
    // "123456788" turns into "123456780".
    changed.back() = changed.back() == '0' ? '1' : '0';
    // The pointer is used right after the lookup, so a country added to the table above has to be
    // one the registry knows. A working check prints 1 for the given part and 0 for the changed
    // one.
    out << code << '@' << validator << ':' << validator->isValid(part) << validator->isValid(changed) << ' ';
  }
  out << (registry.getValidator("ZZ") == nullptr) << registry.getWIdNrValidator()->isValid("012345678");
  return out.str();
}

std::string characterTableAnswers() {
  using namespace vimo::util::utf8str;
  std::ostringstream out;
  // A \x escape swallows all hex digits behind it. In these literals it is followed by another
  // escape, a space, the letter t or the end, and a new text has to keep to that.
  for (const std::string text :
       {"Müller-Lüdenscheidt", "Straße 1 a", "e\xcc\x81t\xc3\xa9", "\xe2\x82\xac 5,00", "\x01"}) {
    out << containsOnlyAllowedCharacters(text, true) << containsOnlyAllowedCharacters(text, false) << toUpper(text)
        << '|' << toLower(text) << '\n';
  }
  return out.str();
}

std::string datePatternAnswers() {
  std::ostringstream out;
  const std::pair<const char*, const char*> dates[] = {{"24.12.2026", "dd.MM.yyyy"},
                                                       {"20261224", "yyyyMMdd"},
                                                       {"1.2.2026", "d.M.yyyy"},
                                                       {"2026-12-24T23:59:30", "yyyy-MM-dd'T'HH:mm:ss"},
                                                       {"12/2026", "MM/yyyy"}};
  for (const auto& [text, pattern] : dates) {
    const boost::posix_time::ptime time = parseDatumStrict(DatumMitFormat(text, pattern));
    // Formats the parsed time with the same pattern again, so that both directions, reading and
    // writing, are used with each of the five patterns.
    out << boost::posix_time::to_iso_string(time) << ' ' << formatDatum(time, pattern) << ' ';
  }
  return out.str();
}

std::string messageTemplateAnswers() {
  std::ostringstream out;
  for (const std::string text : {"Die Felder '$Kz35@-2@1@1@1@1$' und '$Kz36@-2@1@1@1@1$' sind gemeinsam einzugeben.",
                                 "Zeile $#3+1$ von $Menge@-2@1@e@1.Wert$ ($$)", "Ohne Parameter."}) {
    const detail::MessageTemplate& pieces = detail::messageTemplate(text);
    for (const detail::TemplatePiece& piece : pieces) {
      // For each piece the text and three flags are written. The flags tell which optional parts
      // were recognised, which is enough to notice a template that was taken apart differently.
      out << piece.text << '|' << piece.parameter.has_value() << piece.selector.has_value()
          << piece.fixedOccurrence.has_value() << ' ';
    }
    // As with the patterns, the address shows whether all threads were given the same parsed
    // template.
    out << '@' << &pieces << '\n';
  }
  return out.str();
}

std::string clockAnswers() {
  // Reads the clock twice, once as UTC time and once as local date. The two parts can fall on
  // different days, which the last check of the test uses.
  return boost::posix_time::to_iso_string(currentUtcTime()) + ' ' + boost::gregorian::to_iso_string(currentLocalDate());
}

std::string formatterRegistryAnswers() {
  using vimo::print2::businesslogic::formatter::FieldContext;
  using vimo::print2::businesslogic::formatter::FormatterRegistry;
  std::ostringstream out;
  vimo::print2::FormatState state;
  for (const std::string type : {"Zahl", "GeldBetragMitCent", "Datum", "Länderkürzel", "String"}) {
    // The context below gets a bare pointer to this field, so the field is declared first and
    // lives until the context is gone.
    const auto field = vimo::print2::makeIntrusive<vimo::print2::DataField>(vimo::print2::DataFieldInfo{
        .wert = "1234567", .datumsformat = "TTMM", .feldformat = type, .anzahlNachkommastellen = 2});
    const FieldContext context(field.get(), &state, "2026", nullptr);
    const auto& formatter = FormatterRegistry::instance().getFormatter(type);
    std::string second;
    // format() fills second while the line is being written. This works because << evaluates its
    // left side first since C++17; in a plain function call the order of the arguments would be
    // open.
    out << formatter.format(&context, &second) << '|' << second << '@' << &formatter << ' ';
  }
  return out.str();
}

std::string publishNameAnswers() {
  using vimo::print2::DataItemSetViMoData2;
  vimo::print2::PropertyPublisherAttendant attendant;
  attendant.getConfigVariables()->setStringVariable(vimo::print2::kVarExportModus, "mapping");
  attendant.initialize();
  std::ostringstream out;
  for (const std::string& name :
       {DataItemSetViMoData2::getPropertyWert(), DataItemSetViMoData2::getPropertyIndex() + "3",
        DataItemSetViMoData2::getPropertyFeldformat(), std::string("Fremd")}) {
    std::string published;
    // The published name is an output argument, written by the call and then printed in the same
    // expression, again relying on the left side of << being evaluated first.
    out << attendant.getPublishName(name, published) << published << ' ';
  }
  return out.str();
}

const std::vector<Probe>& probes() {
  // Building this list stores functions without calling them, so no table is touched yet and the
  // first use is left to the threads.
  static const std::vector<Probe> all = {
      {"pattern cache", patternCacheAnswers},        {"error catalogue", errorCatalogueAnswers},
      {"VAT-ID registry", vatRegistryAnswers},       {"character table", characterTableAnswers},
      {"date-pattern cache", datePatternAnswers},    {"runtime clock", clockAnswers},
      {"message templates", messageTemplateAnswers}, {"formatter registry", formatterRegistryAnswers},
      {"publish names", publishNameAnswers},
  };
  return all;
}

TEST(LazyTablesTest, SixteenThreadsFirstUseEveryTableAtOnce) {
  constexpr std::size_t kThreads = 16;
  constexpr int kRounds = 20;
  const boost::posix_time::ptime summer = boost::posix_time::time_from_string("2026-07-01 22:30:00");
  // Fixes the time before any thread starts. With the real clock the answers would differ from
  // round to round and the comparison would be meaningless.
  ScopedUtcTimeOverride clock(summer);
  const std::size_t count = probes().size();

  // One place more than there are threads: the main thread takes the last one, so nobody gets past
  // the latch until all sixteen threads exist.
  std::latch start(kThreads + 1);
  std::atomic<std::size_t> running{kThreads};
  // Given its full size up front, so the threads never resize anything. Each one writes to its own
  // row and needs no lock.
  std::vector<std::vector<std::string>> answers(kThreads, std::vector<std::string>(count));
  // A vector of int and not of bool, since vector<bool> packs several flags together and threads
  // writing to neighbouring elements would then race.
  std::vector<int> changedAnswers(kThreads, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    // The index is captured by value because the loop variable changes while the threads are
    // already running. The rest is captured by reference and outlives the threads, which are
    // joined below.
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int round = 0; round < kRounds; ++round) {
        // Threads start at different tables, so that every table has
        // several first users at once.
        for (std::size_t i = 0; i < count; ++i) {
          // With nine probes, threads 0 and 9 both start at the pattern cache and threads 1 and 10
          // both at the error catalogue. The remainder lets each thread go round the whole list
          // from its own start.
          const std::size_t probe = (i + t) % count;
          std::string given = probes()[probe].answers();
          if (round == 0) {
            // The first round's answer, given while tables may still be under construction, is the
            // one kept. Later rounds are compared with it, so a table that changes after its first
            // use is noticed.
            answers[t][probe] = std::move(given);
          } else if (given != answers[t][probe]) {
            // Counted per thread and checked after the join, which keeps test assertions out of
            // the threads.
            ++changedAnswers[t];
          }
        }
      }
      // Comes last in the thread, so the main thread keeps writing to the clock for as long as any
      // thread may still read it.
      running.fetch_sub(1);
    });
  }
  // The main thread arrives here after all threads have been created, which makes the first uses
  // fall together as closely as possible.
  start.arrive_and_wait();
  // The clock's writers run alongside its readers; the time stays the same.
  while (running.load() > 0) {
    // Writes the value that is already set: a real write for the thread sanitizer to watch, but no
    // change in any answer.
    clock.set(summer);
    // Adds a nested override that lasts for one pass of the loop, so its beginning and its end are
    // also exercised against the readers.
    const ScopedUtcTimeOverride inner(summer);
    std::this_thread::yield();
  }
  // After the joins the main thread can read answers and changedAnswers without a lock.
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(changedAnswers, std::vector<int>(kThreads, 0));
  for (std::size_t probe = 0; probe < count; ++probe) {
    // Asked again in the main thread, after the race. As some answers contain addresses, equality
    // also means that the threads were given the very objects still in use now.
    const std::string expected = probes()[probe].answers();
    for (std::size_t t = 0; t < kThreads; ++t) {
      EXPECT_EQ(answers[t][probe], expected) << probes()[probe].table << ", thread " << t;
    }
  }
  // At 22:30 UTC in summer it is already 00:30 in Germany, two hours ahead, so the local date is
  // one day later than the UTC date. The check also shows that the loop's overrides have left the
  // outer time in place.
  EXPECT_EQ(clockAnswers(), "20260701T223000 20260702");
}

}  // namespace
