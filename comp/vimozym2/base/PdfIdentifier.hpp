// The rules that name the PDF file of a payload block, chosen once per print
// call (or write-access check) and asked once per block with its ticket.
#pragma once

#include <memory>
#include <string>

namespace vimo::zym2 {

// A rule that uses the configured PDF file name keeps the address it was made
// with (it does not copy the text): that text must outlive the rule. getIdentifier
// changes nothing and may be called any number of times; the file-path
// exceptions of vimo::util::FilePath pass.
class IPdfIdentifier {
 public:
  // The PDF file name for the block with the ticket (UTF-8).
  virtual std::string getIdentifier(const std::string& ticket) const = 0;
  virtual ~IPdfIdentifier() = default;
};

// The text shown as the name of a block without ticket.
inline constexpr const char* kPdfNameWithoutTicket = "Uebertragungsprotokoll";

// The ticket itself, kPdfNameWithoutTicket for an empty one; the configured
// name plays no part.
class NutzdatenTicketPdfIdentifier : public IPdfIdentifier {
 public:
  std::string getIdentifier(const std::string& ticket) const override;
};

// The configured name with the ticket built in: as a Windows path (every "/"
// a backslash), each "%t" replaced by the ticket; without "%t" the ticket
// joined to the stem by "_" before the extension ("D:\out\Anmeldung.pdf" and
// 4711 give "D:\out\Anmeldung_4711.pdf"). A "/" of the ticket becomes a
// backslash too.
class SammeldatenPdfIdentifier : public IPdfIdentifier {
 public:
  explicit SammeldatenPdfIdentifier(const std::string& fileName) : fileName_(&fileName) {}
  std::string getIdentifier(const std::string& ticket) const override;

 private:
  const std::string* fileName_;
};

// As SammeldatenPdfIdentifier with the ticket first converted into the ANSI
// code page (toAnsiCodepage), for the transfer-header version "11".
class SammeldatenTh11PdfIdentifier : public SammeldatenPdfIdentifier {
 public:
  using SammeldatenPdfIdentifier::SammeldatenPdfIdentifier;
  std::string getIdentifier(const std::string& ticket) const override;
};

// The configured name unchanged, whatever the ticket.
class FilenamePdfIdentifier : public IPdfIdentifier {
 public:
  explicit FilenamePdfIdentifier(const std::string& fileName) : fileName_(&fileName) {}
  std::string getIdentifier(const std::string& ticket) const override;

 private:
  const std::string* fileName_;
};

namespace PrintUtils {

// The rule for a print call: names by ticket first (the other flags are then
// ignored), else for more than one block the Sammeldaten rule (the Th11 one
// for transfer-header version "11"), else the file-name rule. The rule keeps
// the address of `fileName`; the caller owns the rule.
std::unique_ptr<IPdfIdentifier> createPdfIdentifier(const std::string& fileName, bool namesByTicket, bool severalBlocks,
                                                    bool transferHeader11);

}  // namespace PrintUtils

}  // namespace vimo::zym2
