// The parameters with which the host asks for a request to be processed or
// printed.
#pragma once

#include <string>

namespace vimo::plugin2::iface {

class IHeaderVersionInfo;
class ITransferHeader;

// Where the host wants printed output to go instead of a PDF file of its own
// name; the plug-in only tests whether there is one.
class IPdfTarget {
 public:
  virtual ~IPdfTarget() = default;
};

// Owned by the host request; the plug-in borrows it for one call.
class IProcessingParameters {
 public:
  virtual ITransferHeader& getTransferHeader() = 0;
  virtual const IHeaderVersionInfo& getHeaderVersionInfo() const = 0;
  // With isHints true: true runs every rule, false only the hint rules.
  virtual bool isAllRules() const = 0;
  // True when the blocks are to be printed into PDF files (whose write access
  // the processing checks first); false without a print.
  virtual bool isPdfWanted() const = 0;
  // With isReleaseDateCheck true: false switches the release-date checks
  // off, true keeps them unless the software maker is exempt from them.
  virtual bool isVendorDependent() const = 0;
  // False runs the error rules only (isAllRules is not asked then).
  virtual bool isHints() const = 0;
  // True lets isVendorDependent and the software maker decide about the
  // release-date checks; false keeps them.
  virtual bool isReleaseDateCheck() const = 0;
  // True for a preview print, whose file name says so.
  virtual bool isPreview() const = 0;
  virtual std::string getPdfFileName() const = 0;
  virtual std::string getFooterText() const = 0;
  // Null when the output goes to a file named by the plug-in.
  virtual const IPdfTarget* getPdfTarget() const = 0;
  // True for a test case: a test identification number is no error then, and
  // a test date in the settings replaces today's date. False for a real case,
  // whose processing a test date in the settings stops.
  virtual bool isTestCase() const = 0;

 protected:
  ~IProcessingParameters() = default;
};

}  // namespace vimo::plugin2::iface
