/*
 * Gives access to the host's logger and lends out one string stream per thread for composing
 * texts. The logger factory is kept, while the logger itself is asked for anew at each statement.
 * Each successful takeClassicStream needs a returnClassicStream on the same thread, because until
 * then further takes there answer null.
 */
#include "comp/vimozym2/base/HostLog.hpp"

#include "host/HostFactories.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;

iface::IHostLogger* hostLogger() {
  static const iface::LoggerFactory factory = iface::factoryById<iface::LoggerFactory>(iface::kFactoryLogger);
  return factory == nullptr ? nullptr : factory();
}

void hostLog(int level, const std::string& text) {
  if (iface::IHostLogger* logger = hostLogger()) {
    logger->log(level, text);
  }
}

bool isHostLogEnabled(int level) {
  const iface::IHostLogger* logger = hostLogger();
  return logger != nullptr && logger->isEnabled(level);
}

namespace detail {

namespace {

struct ClassicStream {
  // A new stream takes the global locale, which may group digits and write 1234 as "1.234".
  ClassicStream() { stream.imbue(std::locale::classic()); }
  std::ostringstream stream;
  bool inUse = false;
};

ClassicStream& threadClassicStream() {
  thread_local ClassicStream shared;
  return shared;
}

}  // namespace

std::ostringstream* takeClassicStream() {
  ClassicStream& shared = threadClassicStream();
  if (shared.inUse) {
    return nullptr;
  }
  shared.inUse = true;
  return &shared.stream;
}

void returnClassicStream(std::ostringstream& stream) {
  // Back to what a new stream in the classic locale starts with.
  stream.str(std::string());
  stream.clear();
  // Setting the text leaves the format alone, so a std::hex from one text would otherwise show up
  // in the thread's next one.
  stream.flags(std::ios_base::skipws | std::ios_base::dec);
  stream.width(0);
  stream.precision(6);
  stream.fill(' ');
  threadClassicStream().inUse = false;
}

}  // namespace detail

}  // namespace vimo::zym2
