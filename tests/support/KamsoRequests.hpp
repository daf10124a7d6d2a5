// Transfer documents of whole advance returns and the small host's objects
// around one data-processing request, for the form's pipeline and service.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comp/vimozym2/base/HostSettingKeys.hpp"
#include "host/HostContext.hpp"
#include "host/HostErgebnis.hpp"
#include "host/HostRequest.hpp"
#include "host/HostSettings.hpp"
#include "tests/support/FieldValues.hpp"
#include "tests/support/HostMasterData.hpp"
#include "tests/support/TransferDocument.hpp"

namespace vimo::kamso::testing {

// The children of the root of `values` (every path below "/Anmeldungssteuern",
// each element once, in the order of first appearance) as XML text.
inline std::string payloadElements(const kelbonrules_54_0::testing::FieldValues& values) {
  struct Node {
    std::string text;
    std::vector<std::string> order;
    std::map<std::string, std::unique_ptr<Node>> children;
  };
  Node root;
  for (const auto& entry : values) {
    Node* node = &root;
    std::size_t start = entry.path.find('/', 1);
    while (start != std::string::npos) {
      const std::size_t end = entry.path.find('/', start + 1);
      const std::string name = entry.path.substr(start + 1, end == std::string::npos ? end : end - start - 1);
      auto& child = node->children[name];
      if (child == nullptr) {
        child = std::make_unique<Node>();
        node->order.push_back(name);
      }
      node = child.get();
      start = end;
    }
    node->text = entry.value;
  }
  std::string out;
  const auto write = [&out](const auto& self, const Node& node) -> void {
    for (const std::string& name : node.order) {
      const Node& child = *node.children.at(name);
      out += "<" + name + ">";
      for (const char c : child.text) {
        out += c == '&' ? std::string("&amp;") : c == '<' ? std::string("&lt;") : std::string(1, c);
      }
      self(self, child);
      out += "</" + name + ">";
    }
  };
  write(write, root);
  return out;
}

// The generated transfer document with one block per payload (tickets "1",
// "2", ...), each block's root holding the payload's elements, and every
// recipient the tax office 2812 of oneStateMasterData.
inline std::string transferDocumentOf(const std::vector<kelbonrules_54_0::testing::FieldValues>& payloads) {
  std::string document = testsupport::makeTransferDocument(payloads.size());
  std::size_t at = 0;
  for (const auto& payload : payloads) {
    const std::size_t open = document.find('>', document.find("<Anmeldungssteuern", at)) + 1;
    const std::size_t close = document.find("</Anmeldungssteuern>", open);
    const std::string elements = payloadElements(payload);
    document.replace(open, close - open, elements);
    at = open + elements.size();
  }
  const std::string recipient = std::string(">") + testsupport::kRecipient + "<";
  for (std::size_t found = document.find(recipient); found != std::string::npos; found = document.find(recipient)) {
    document.replace(found, recipient.size(), ">2812<");
  }
  return document;
}

// Replaces the first `from` of the text after the position of `after`.
inline std::string replacedAfter(std::string text, const std::string& after, const std::string& from,
                                 const std::string& to) {
  const std::size_t found = text.find(from, text.find(after));
  text.replace(found, from.size(), to);
  return text;
}

// The host's side of one request of Datenart "Kamso" in a test case, with a
// reference date after the returns' period.
struct KamsoRequest {
  explicit KamsoRequest(std::string document) : request(std::move(document)) {
    settings.setString(vimo::zym2::testDateSettingKey(), "20260601120000");
    request.parameters.transferHeader.datenart = "Kamso";
    request.parameters.testCase = true;
    // The maker whose number the returns' Kz09 carry.
    request.parameters.headerVersionInfo.herstellerId = "74931";
  }

  ::kamso::host::HostSettings settings;
  ::kamso::host::ContextRecord record;
  ::kamso::host::HostRequest request;
  testsupport::HostMasterData master = testsupport::oneStateMasterData();
  ::kamso::host::HostErgebnis sink;
};

}  // namespace vimo::kamso::testing
