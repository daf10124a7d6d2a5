/*
 * Passes each step of a walk on to the owned iterator and, around it, writes trace lines that name
 * the iterator by its address. The cursor lives in that iterator alone, so current and currentWert
 * read the same entry until next moves on.
 */
#include "rules-runtime/formats/FeldWerteIteratorWrapper.hpp"

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules-runtime/core/IDatenIterator.hpp"
#include "rules-runtime/core/ILogger.hpp"

namespace kelbonrules_54_0 {

namespace {

std::string addressText(const void* address) {
  std::ostringstream text;
  text << address;
  return text.str();
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), iterator_(std::move(iterator)) {
  if (logger_ != nullptr && logger_->isTraceEnabled()) {
    // Reads the member, because the parameter is already null after the move.
    logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + addressText(iterator_.get()));
  }
}

// Defined here, where IDatenIterator is complete, as the unique_ptr needs for deleting it.
FeldWerteIteratorWrapper::~FeldWerteIteratorWrapper() = default;

bool FeldWerteIteratorWrapper::hasNext() const { return iterator_->hasNext(); }

const IIdentifier* FeldWerteIteratorWrapper::current() const {
  if (iterator_->hasNext()) {
    const IIdentifier* identifier = iterator_->getIdentifier();
    if (logger_ != nullptr && logger_->isTraceEnabled()) {
      logger_->trace("Aktuelles Element des FeldWerteIterators @" + addressText(iterator_.get()) + " liefert <" +
                     addressText(identifier) + ">.");
    }
    return identifier;
  }
  // Built whatever the log level, since the exception carries the same text.
  const std::string message = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                              addressText(iterator_.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
  if (logger_ != nullptr && logger_->isErrorEnabled()) logger_->error(message);
  throw std::runtime_error(message);
}

std::string FeldWerteIteratorWrapper::currentWert() const { return iterator_->getWert(); }

void FeldWerteIteratorWrapper::next() {
  // The level is asked first so that no address text is built for a walk without traces.
  if (logger_ != nullptr && logger_->isTraceEnabled()) {
    logger_->trace("FeldWerteIterator @" + addressText(iterator_.get()) + " wird weitergeschaltet.");
  }
  iterator_->next();
}

}  // namespace kelbonrules_54_0
