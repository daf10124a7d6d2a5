// The host's view of the payload data ("Nutzdaten") the plug-in read from a
// request: the list of payload blocks and one block.
#pragma once

#include <string>

namespace vimo::plugin2::iface {

// The payload list. The request that holds it owns it and deletes it through
// this destructor.
class INutzdaten {
 public:
  virtual ~INutzdaten() = default;

  // Writes the list to the host's log.
  virtual void dump() const = 0;
};

// One payload block ("Nutzdatenblock"), owned by its list.
class INutzdatenblock {
 public:
  virtual ~INutzdatenblock() = default;

  // The block's ticket ("NutzdatenTicket").
  virtual const std::string& getTicket() const = 0;
};

// A payload block of the transfer-header generation that knows one more
// header element.
class INutzdatenblockTh12 : public INutzdatenblock {
 public:
  virtual const std::string& getNdhElement() const = 0;
  virtual void setNdhElement(const std::string& element) = 0;
};

}  // namespace vimo::plugin2::iface
