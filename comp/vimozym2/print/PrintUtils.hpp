// The print operation's helpers: the page description, the print of every
// payload block of a request and the label of a print template.
#pragma once

#include <cstddef>
#include <string>

#include "host/IDefdatenService.hpp"
#include "host/IPluginContext.hpp"
#include "host/IProcessingRequest.hpp"
#include "host/print/IPdfRenderer.hpp"
#include "host/print/ObjectFactory.hpp"

namespace kelbonrules_54_0 {
class ITQValidator;
}  // namespace kelbonrules_54_0

namespace vimo::zym2 {
class PrintFactsTable;
}  // namespace vimo::zym2

namespace vimo::zym2::PrintUtils {

// What describes one print template: its four texts, in this order, and the
// size of its unpacked text.
struct PrintTemplateRecord {
  std::string version;               // "6.0"
  std::string veranlagungszeitraum;  // "2026"
  std::string datenart;              // "Kamso"
  std::string fileName;              // "2026_kamso.xml"
  std::size_t unpackedSize = 0;
};

// Fills `out` with the page description. The host setting of the external
// template (printTemplateSettingKey) is used when it holds one: a text that
// contains "<?xml" is the template itself; any other text is a path, which is
// only ever read, and only when it names a regular file; a path naming
// nothing, a directory or a file that cannot be read leaves the setting's
// text in `out` (the renderer then refuses it). Only without a non-empty
// setting is the built-in template inflated from `packed` into `out`, which
// then has `unpackedSize` bytes whatever zlib answers; the answer is false
// exactly when that inflation fails. Each failure on the way is logged at
// level 4. Throws the status error of vimo::util::FilePath::status when the
// system cannot tell what the path names.
bool getPageDescription(vimo::plugin2::iface::IPluginContext& context, const unsigned char* packed,
                        std::size_t packedSize, std::size_t unpackedSize, std::string& out);
// The same with the unpacked size of the record.
bool getPageDescription(vimo::plugin2::iface::IPluginContext& context, const unsigned char* packed,
                        std::size_t packedSize, const PrintTemplateRecord& record, std::string& out);

// Prints every payload block of the request into its PDF through the renderer,
// one render call per block in list order, stopping at the first failure: 0,
// the renderer's code, or VIMO_GLOBAL_UNKNOWN when the request holds no payload
// list of the library's own or the render call raised a std::exception (logged
// with its text). Exceptions while the PDF name or a block's print data are
// made pass to the caller. Everything borrowed; the validator gives the print
// data the form's model, and `facts` (may be null) that model's print facts
// read once for the process.
[[nodiscard]] int createPdfs(vimo::plugin2::iface::IPluginContext& context,
                             vimo::plugin2::iface::IProcessingRequest& request, vimo::print2::IPdfRenderer& renderer,
                             vimo::print2::ObjectFactory& factory,
                             const vimo::plugin2::iface::IDefdatenService* defdaten,
                             const vimo::print2::ProcessingInfoList& processingInfo, const std::string& pageDescription,
                             const kelbonrules_54_0::ITQValidator* validator, const PrintFactsTable* facts = nullptr);

// The label of a print template: its file name, "*" and its version.
std::string druckvorlageInformation(const std::string& fileName, const std::string& version);
// The label of the record's template: its fourth text (the file name), "*"
// and its first text (the version).
std::string druckvorlageInformation(const PrintTemplateRecord& record);

}  // namespace vimo::zym2::PrintUtils
