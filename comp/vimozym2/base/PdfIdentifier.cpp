/*
 * Turns a block's ticket into the name of its PDF file. createPdfIdentifier picks one rule from
 * the three flags, and the caller then works through the interface without knowing which. The
 * rules based on the configured name read it through their pointer at each call.
 */
#include "comp/vimozym2/base/PdfIdentifier.hpp"

#include "comp/vimozym2/base/AnsiCodepage.hpp"
#include "util/FilePath.hpp"
#include "util/StringFunctions.hpp"

namespace vimo::zym2 {

std::string NutzdatenTicketPdfIdentifier::getIdentifier(const std::string& ticket) const {
  return ticket.empty() ? std::string(kPdfNameWithoutTicket) : ticket;
}

std::string SammeldatenPdfIdentifier::getIdentifier(const std::string& ticket) const {
  vimo::util::FilePath path(*fileName_);
  if (path.string().find("%t") != std::string::npos) {
    // The replacement runs over the whole path, directories included: "D:\%t\a_%t.pdf" with ticket
    // 4711 gives "D:\4711\a_4711.pdf".
    path = vimo::util::replaceAll(path.string(), "%t", ticket);
    return path.string();
  }
  vimo::util::FilePath directory;
  vimo::util::FilePath stem;
  vimo::util::FilePath extension;
  path.split(directory, stem, extension);
  // The file name is finished with += before it joins the directory, because /= would put a
  // separator between the pieces. An empty ticket still leaves the underscore, as in
  // "Anmeldung_.pdf".
  vimo::util::FilePath component = stem;
  component += "_";
  component += ticket;
  component += extension;
  path = directory;
  path /= component;
  return path.string();
}

std::string SammeldatenTh11PdfIdentifier::getIdentifier(const std::string& ticket) const {
  // Naming the base class switches off virtual dispatch; a plain call would come back to this
  // override and recurse without end.
  return SammeldatenPdfIdentifier::getIdentifier(toAnsiCodepage(ticket));
}

std::string FilenamePdfIdentifier::getIdentifier(const std::string&) const { return *fileName_; }

std::unique_ptr<IPdfIdentifier> PrintUtils::createPdfIdentifier(const std::string& fileName, bool namesByTicket,
                                                                bool severalBlocks, bool transferHeader11) {
  if (namesByTicket) {
    return std::make_unique<NutzdatenTicketPdfIdentifier>();
  }
  if (severalBlocks) {
    if (transferHeader11) {
      return std::make_unique<SammeldatenTh11PdfIdentifier>(fileName);
    }
    return std::make_unique<SammeldatenPdfIdentifier>(fileName);
  }
  return std::make_unique<FilenamePdfIdentifier>(fileName);
}

}  // namespace vimo::zym2
