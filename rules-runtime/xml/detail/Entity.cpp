/*
 * Builds the tree of groups and values from identifiers filed one at a time. addChild goes down
 * one path level per call, finding or making the group of that level, until the rest of the name
 * has no slash and a value child is appended. The child list owns the children, while the lookup
 * map and the pointer to the last group only refer to them. Sorting reorders the list without
 * moving the entities themselves, so those references stay valid.
 */
#include "rules-runtime/xml/detail/Entity.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/xml/detail/EntityComparator.hpp"

namespace kelbonrules_54_0::detail {

namespace {

std::string lastSegment(const std::string& fullName) {
  const std::size_t slash = fullName.rfind('/');
  return slash == std::string::npos ? fullName : fullName.substr(slash + 1);
}

}  // namespace

Entity::Entity(std::string&& fullName, std::string&& elementName, const IIdentifier* valueIdentifier,
               std::vector<int>&& indices, void* userData)
    : fullName_(std::move(fullName)),
      valueIdentifier_(valueIdentifier),
      indices_(std::move(indices)),
      userData_(userData),
      elementName_(std::move(elementName)) {
  // The order of a level and the gap check read the indices, the last one
  // above all; an entity without any would have them read past the end.
  if (indices_.empty()) {
    // The text is taken from the member, as the parameter has already been moved from.
    throw std::invalid_argument("The element '" + fullName_ + "' has no indices.");
  }
}

// std::move is only a cast here, and the target constructor takes the name by reference.
// lastSegment therefore reads the intact name, whichever argument is evaluated first.
Entity::Entity(std::string&& fullName, const IIdentifier* valueIdentifier, std::vector<int>&& indices, void* userData)
    : Entity(std::move(fullName), lastSegment(fullName), valueIdentifier, std::move(indices), userData) {}

Entity::~Entity() = default;

void Entity::addChild(const IIdentifier& identifier) {
  const std::string& name = identifier.getName();
  if (!startsWith(name, fullName_)) {
    throw std::invalid_argument("Wrong call to addChild. Fullname: '" + fullName_ + "', Child: '" + name + "'.");
  }
  // The search starts behind the slash that follows this entity's name. With "/a" here and the
  // child "/a/b/c" it starts at 3 and finds 4, so the next group is "/a/b".
  const std::size_t nextSlash = name.find('/', fullName_.size() + 1);
  if (nextSlash == std::string::npos) {
    // Appended even when an equal entry came before: the gap check then sees
    // the repetition twice and refuses the data.
    childList_.push_back(
        std::make_unique<Entity>(std::string(name), &identifier, std::vector<int>(identifier.getIndices()), userData_));
    return;
  }
  const std::vector<int>& indices = identifier.getIndices();
  // One index more than this entity has, but no more than the identifier carries: {1} here and {1,
  // 2, 3} there give the group {1, 2}.
  const std::size_t groupLevels = std::min(indices_.size() + 1, indices.size());
  groupChild(std::string_view(name).substr(0, nextSlash), std::span<const int>(indices.data(), groupLevels))
      ->addChild(identifier);
}

bool Entity::isGroup(std::string_view name, std::span<const int> indices) const {
  // A value element may bear the same name and indices, so the missing value identifier is part of
  // the test.
  return valueIdentifier_ == nullptr && fullName_ == name && std::ranges::equal(indices_, indices);
}

Entity* Entity::groupChild(std::string_view name, std::span<const int> indices) {
  if (lastGroup_ != nullptr && lastGroup_->isGroup(name, indices)) {
    return lastGroup_;
  }
  RtInternalIdentifier key(std::string(name), std::vector<int>(indices.begin(), indices.end()), INDEX_NONE);
  auto found = children_.find(key);
  if (found == children_.end()) {
    auto group = std::make_unique<Entity>(std::string(name), nullptr, std::vector<int>(indices.begin(), indices.end()),
                                          userData_);
    found = children_.emplace(std::move(key), group.get()).first;
    childList_.push_back(std::move(group));
  }
  lastGroup_ = found->second;
  return lastGroup_;
}

void Entity::sortChildren(const EntityComparator& comparator) {
  std::vector<Entity*> order;
  order.reserve(childList_.size());
  for (const auto& child : childList_) {
    order.push_back(child.get());
  }
  comparator.sort(order);
  // Nothing below throws, so every child stays owned throughout.
  for (auto& child : childList_) {
    // Ownership is given up for all slots first, because a reset on a slot still owning its child
    // would delete an entity that the new order places elsewhere.
    static_cast<void>(child.release());
  }
  for (std::size_t at = 0; at < order.size(); ++at) {
    childList_[at].reset(order[at]);
  }
}

}  // namespace kelbonrules_54_0::detail
