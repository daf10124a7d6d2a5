/*
 * Answers Land queries from the table and records each number, found or not.
 */
#include "host/HostDefdaten.hpp"

namespace kamso::host {

std::string HostDefdaten::getLand(int nummer, int) const {
  landQueries.push_back(nummer);
  const auto found = laender.find(nummer);
  return found == laender.end() ? std::string() : found->second;
}

}  // namespace kamso::host
