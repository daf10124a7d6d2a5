#include "host/HostDefdaten.hpp"

namespace kamso::host {

std::string HostDefdaten::getLand(int nummer, int) const {
  landQueries.push_back(nummer);
  const auto found = laender.find(nummer);
  return found == laender.end() ? std::string() : found->second;
}

bool HostDefdaten::isBundesfinanzamtsnummer(int nummer) const {
  finanzamtQueries.push_back(nummer);
  return bundesfinanzamtsnummern.contains(nummer);
}

bool HostDefdaten::isLaenderkuerzel(const std::string& kuerzel) const {
  kuerzelQueries.push_back(kuerzel);
  return laenderkuerzel.contains(kuerzel);
}

}  // namespace kamso::host
