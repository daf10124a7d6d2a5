#include "rules-runtime/xml/QXMLIdentifierImpl.hpp"

#include <tuple>
#include <utility>

namespace kelbonrules_54_0 {

QXMLIdentifierImpl::QXMLIdentifierImpl(std::string name, std::vector<int> indices)
    : name_(std::move(name)), indices_(std::move(indices)) {}

QXMLIdentifierImpl::QXMLIdentifierImpl(const IIdentifier& other)
    : name_(other.getName()), indices_(other.getIndices()) {}

QXMLIdentifierImpl::~QXMLIdentifierImpl() = default;

const std::string& QXMLIdentifierImpl::getName() const { return name_; }

const std::vector<int>& QXMLIdentifierImpl::getIndices() const { return indices_; }

int QXMLIdentifierImpl::getUsb() const { return kNoUsb; }

QXMLIdentifierImpl* QXMLIdentifierImpl::clone() const { return new QXMLIdentifierImpl(*this); }

bool operator==(const QXMLIdentifierImpl& left, const QXMLIdentifierImpl& right) {
  return left.getName() == right.getName() && left.getIndices() == right.getIndices() &&
         left.getUsb() == right.getUsb();
}

bool operator<(const QXMLIdentifierImpl& left, const QXMLIdentifierImpl& right) {
  // The vector order is lexicographic, a shorter list with an equal common
  // part first; an order that ignored the length would call unequal
  // identifiers equivalent.
  const int leftUsb = left.getUsb();
  const int rightUsb = right.getUsb();
  return std::tie(left.getName(), left.getIndices(), leftUsb) < std::tie(right.getName(), right.getIndices(), rightUsb);
}

}  // namespace kelbonrules_54_0
