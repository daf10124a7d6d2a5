// Logging through the host: the one access to the host's logger, the levels
// the library writes at, and the composition of log texts.
#pragma once

#include <locale>
#include <sstream>
#include <string>

#include "host/IHostLogger.hpp"

namespace vimo::zym2 {

// The host's levels as the library uses them.
inline constexpr int kLogTrace = 0;    // the rules runtime's trace lines only
inline constexpr int kLogDetail = 1;   // steps, dumps, reader progress
inline constexpr int kLogInfo = 2;     // service entry points, switched-off checks
inline constexpr int kLogWarning = 3;  // an anomaly after which the operation goes on
inline constexpr int kLogError = 4;    // a failure that ends an operation or skips an item

// The host's logger for one statement, or null. The logger factory is looked
// up once per process, on the first call: a host that offers none then stays
// without log for the life of the library. Never throws; thread-safe.
vimo::plugin2::iface::IHostLogger* hostLogger();

// Hands the finished line to the host's logger; without logger nothing
// happens. The library adds no prefix, time or line end.
void hostLog(int level, const std::string& text);

// The line of the parts (see classicText) handed to the host's logger; the
// text is only composed when there is a logger to take it.
template <typename... Parts>
void hostLogText(int level, const Parts&... parts);

// Whether there is a host logger and it wants lines of the level.
bool isHostLogEnabled(int level);

// The parts written one after the other into a stream in the classic locale
// (numbers without grouping, "." as decimal point), as every log text is
// composed.
template <typename... Parts>
std::string classicText(const Parts&... parts);

namespace detail {

// The stream of this thread that classicText writes into, empty and in its
// initial format, and null while a text is being composed on the thread
// (a part that composes a text of its own): making and imbuing a stream
// costs more than most texts written into it.
std::ostringstream* takeClassicStream();
void returnClassicStream(std::ostringstream& stream);

}  // namespace detail

template <typename... Parts>
std::string classicText(const Parts&... parts) {
  if (std::ostringstream* shared = detail::takeClassicStream()) {
    struct Return {
      std::ostringstream& stream;
      ~Return() { detail::returnClassicStream(stream); }
    } giveBack{*shared};
    (*shared << ... << parts);
    return shared->str();
  }
  std::ostringstream text;
  text.imbue(std::locale::classic());
  (text << ... << parts);
  return text.str();
}

template <typename... Parts>
void hostLogText(int level, const Parts&... parts) {
  if (vimo::plugin2::iface::IHostLogger* logger = hostLogger()) {
    logger->log(level, classicText(parts...));
  }
}

}  // namespace vimo::zym2
