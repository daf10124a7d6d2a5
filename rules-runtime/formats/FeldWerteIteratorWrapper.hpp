// The tracing wrapper through which the formal check walks a block's data.
#pragma once

#include <memory>
#include <string>

namespace kelbonrules_54_0 {

class IDatenIterator;
class IIdentifier;
class ILogger;

// Walks the entries of a block ("Feldwerte": field values) through an owned
// iterator and writes a trace line per step when the logger asks for traces.
// The logger may be null (then nothing is logged) and must outlive the
// wrapper. One wrapper serves one walk on one thread.
class FeldWerteIteratorWrapper {
 public:
  // Takes over the iterator; it must not be null for hasNext, current and
  // next. Traces "Neuer FeldWerteIteratorWrapper fuer iterator @<address>".
  FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);
  virtual ~FeldWerteIteratorWrapper();

  FeldWerteIteratorWrapper(const FeldWerteIteratorWrapper&) = delete;
  FeldWerteIteratorWrapper& operator=(const FeldWerteIteratorWrapper&) = delete;

  bool hasNext() const;
  // The identifier of the current entry (owned by the data). Past the end it
  // logs the failure at error level and throws std::runtime_error "Es wird
  // versucht das aktuelle Element fuer den FeldWerteIterator @<address>
  // abzufragen, aber dieser iterator ist nicht gueltig.".
  const IIdentifier* current() const;
  // The value of the current entry, read at the cursor without a lookup and
  // without a trace; only while hasNext() is true.
  std::string currentWert() const;
  void next();

 private:
  ILogger* logger_;
  std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace kelbonrules_54_0
