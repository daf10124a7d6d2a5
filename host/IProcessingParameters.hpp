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
  virtual bool isAllRules() const = 0;
  virtual bool isPdfWanted() const = 0;
  virtual bool isVendorDependent() const = 0;
  virtual bool isHints() const = 0;
  virtual bool isReleaseDateCheck() const = 0;
  virtual bool isPreview() const = 0;
  virtual std::string getPdfFileName() const = 0;
  virtual std::string getFooterText() const = 0;
  // Null when the output goes to a file named by the plug-in.
  virtual const IPdfTarget* getPdfTarget() const = 0;
  virtual bool isTestCase() const = 0;

 protected:
  ~IProcessingParameters() = default;
};

}  // namespace vimo::plugin2::iface
