// Reading a transfer document into payload blocks: the document's data part
// with the XML query reader, each block's Nutzdaten with the rules runtime's
// payload reader.
#pragma once

#include <cstddef>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "host/IPluginContext.hpp"
#include "host/IProcessingRequest.hpp"
#include "host/IProgressReporter.hpp"
#include "rules-runtime/core/IXMLReader.hpp"

namespace vimo::zym2 {

// The progress phase of reading the blocks.
inline constexpr int kProgressPhaseLesen = vimo::plugin2::iface::kProgressPhaseRead;

// Calls on several threads may run at once, each with a request and a reader
// of its own. Reads the request's document ("Kelbon", its "DatenTeil" and
// every "Nutzdatenblock" in it) into one block per Nutzdatenblock and, on
// success, hands the list to the request (setNutzdaten) and returns 0. The
// DatenTeil position is handed to the request as soon as it is found, before
// any block is read. Every read failure is a result code with a German
// level-4 log line, and leaves the request without a payload list:
// - VIMO_IO_PARSE_FEHLER: the document is not well-formed or refused by the
//   query reader (document type declarations, too deep nesting, too much
//   memory), it has no Nutzdatenblock, a header value cannot be decoded, a
//   block has no Nutzdaten, or readXml fails with it;
// - VIMO_IO_DATENTEILNOTFOUND: no "/Kelbon[1]/DatenTeil[1]";
// - VIMO_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE: a block with two or more
//   Nutzdaten elements;
// - VIMO_IO_FEHLER: `reader` is null (noticed at the first block);
// - what readXml returns otherwise.
// Exceptions: std::bad_alloc, and those of other than runtime-error kind
// (std::invalid_argument of an identifier without indices) pass through;
// everything read so far is destroyed on the way. With `qxml` the blocks are
// ZYMEErklDaten that also take the RABE data and the private Kennnummern of
// the read. The host must have initialised the XML parser. `context` is only
// passed on to the host's factories. With a QXMLReader, each payload is read
// from the events of the document's own parse wherever that reads exactly as
// readXml of its text (see QXMLEventRead), and from its text otherwise; what
// a read leaves, logs and answers is the same either way.
[[nodiscard]] int readNutzdaten(vimo::plugin2::iface::IPluginContext* context,
                                vimo::plugin2::iface::IProcessingRequest& request,
                                const kelbonrules_54_0::IXMLReader* reader, bool qxml);

// Reads the Nutzdaten text of block n (from 1) at [position, position +
// length), in place, with the reader's `session` into `block`, then sets the block's reader map, its
// Anhaenge, Nutzdaten version and art from the read. Returns 0, or with a
// level-4 log line: VIMO_IO_PARSE_FEHLER for a parse error of the reader
// (kelbonrules_54_0::XMLException) or for read errors it reported (one line
// per error); VIMO_GLOBAL_UNKNOWN for any other std::runtime_error (an empty
// text). Values read before a failure stay in the block. std::bad_alloc and
// exceptions of other kinds pass through.
[[nodiscard]] int readXml(vimo::plugin2::iface::IPluginContext* context, const char* position, std::size_t length,
                          std::size_t n, kelbonrules_54_0::IXMLReadSession& session, ZYMDaten& block, bool qxml);

}  // namespace vimo::zym2
