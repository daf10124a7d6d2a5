// The small host's request: a submitted document with its processing
// parameters, header facts and transfer header, all plain settable values.
// Thread-compatible: one request belongs to one call of the plug-in at a
// time; the plug-in writes the transfer header, the payload data and the
// DatenTeil position during its calls.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "host/IHeaderVersionInfo.hpp"
#include "host/INutzdaten.hpp"
#include "host/IProcessingParameters.hpp"
#include "host/IProcessingRequest.hpp"
#include "host/ITransferHeader.hpp"

namespace kamso::host {

// Public fields that the host fills and the getters hand out as copies, so a later change of a
// field shows only in the next query. Texts left unset stay empty, which the interface defines as
// an absent fact.
class HostHeaderVersionInfo final : public vimo::plugin2::iface::IHeaderVersionInfo {
 public:
  std::string getFileNameText() const override { return fileNameText; }
  std::string getTransmissionTime() const override { return transmissionTime; }
  std::string getHerstellerId() const override { return herstellerId; }
  std::string getTestmerker() const override { return testmerker; }
  std::string getVersion() const override { return version; }
  std::string getHashcode() const override { return hashcode; }
  std::string getVersandart() const override { return versandart; }
  // `signed` is a C++ keyword, so the field cannot bear that name.
  bool isSigned() const override { return signedTransmission; }

  std::string fileNameText;
  std::string transmissionTime;
  std::string herstellerId;
  std::string testmerker;
  // The one text with a preset; a request with the other header version needs "12" set here.
  std::string version = "11";
  std::string hashcode;
  std::string versandart;
  bool signedTransmission = false;
};

// Data flows both ways: the plug-in reads datenart and writes the recipient through the setters,
// and the host finds the last values written in the public fields.
class HostTransferHeader final : public vimo::plugin2::iface::ITransferHeader {
 public:
  std::string getDatenart() const override { return datenart; }
  void setEmpfaengerId(const std::string& id) override { empfaengerId = id; }
  void setEmpfaenger(const std::string& value) override { empfaenger = value; }

  std::string datenart;
  std::string empfaengerId;
  std::string empfaenger;
};

// Holds both headers by value, so the references handed out are valid only while this object
// lives. A copy gets headers of its own but shares the pdfTarget pointer.
class HostParameters final : public vimo::plugin2::iface::IProcessingParameters {
 public:
  // Not const, because the plug-in writes the recipient through this reference; the version info
  // is lent read-only.
  vimo::plugin2::iface::ITransferHeader& getTransferHeader() override { return transferHeader; }
  const vimo::plugin2::iface::IHeaderVersionInfo& getHeaderVersionInfo() const override { return headerVersionInfo; }
  bool isAllRules() const override { return allRules; }
  bool isPdfWanted() const override { return pdfWanted; }
  bool isVendorDependent() const override { return vendorDependent; }
  bool isHints() const override { return hints; }
  bool isReleaseDateCheck() const override { return releaseDateCheck; }
  bool isPreview() const override { return preview; }
  std::string getPdfFileName() const override { return pdfFileName; }
  std::string getFooterText() const override { return footerText; }
  // Borrowed; must outlive the parameters' use.
  const vimo::plugin2::iface::IPdfTarget* getPdfTarget() const override { return pdfTarget; }
  bool isTestCase() const override { return testCase; }

  HostTransferHeader transferHeader;
  HostHeaderVersionInfo headerVersionInfo;
  // A fresh object has allRules, hints and testCase on and the other switches off.
  bool allRules = true;
  bool pdfWanted = false;
  bool vendorDependent = false;
  bool hints = true;
  bool releaseDateCheck = false;
  bool preview = false;
  std::string pdfFileName;
  std::string footerText;
  const vimo::plugin2::iface::IPdfTarget* pdfTarget = nullptr;
  bool testCase = true;
};

// Owns the payload data handed to it.
class HostRequest final : public vimo::plugin2::iface::IProcessingRequest {
 public:
  // The only place that takes the document text; no setter replaces it later.
  explicit HostRequest(std::string xml = "") : xml_(std::move(xml)) {}

  const std::string& getXml() const override { return xml_; }
  vimo::plugin2::iface::IProcessingParameters& getParameters() override { return parameters; }
  // Lends the object without giving it up: the pointer ends with the next setNutzdaten or with the
  // request, and is null before the first one.
  vimo::plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
  // Deletes the object held so far, and null just clears it. The argument must come from new and
  // must not be the object already held, since reset would delete it and keep its dangling
  // pointer.
  void setNutzdaten(vimo::plugin2::iface::INutzdaten* nutzdaten) override { nutzdaten_.reset(nutzdaten); }
  // Stores both numbers as given, without comparing them with the length of the document. A later
  // call overwrites them, and 0 and 0 also stand for no call yet.
  void setDatenTeil(std::size_t position, std::size_t length) override {
    datenTeilPosition = position;
    datenTeilLength = length;
  }

  HostParameters parameters;
  std::size_t datenTeilPosition = 0;
  std::size_t datenTeilLength = 0;

 private:
  std::string xml_;
  // Makes the request non-copyable, so two requests cannot own the same payload data.
  std::unique_ptr<vimo::plugin2::iface::INutzdaten> nutzdaten_;
};

}  // namespace kamso::host
