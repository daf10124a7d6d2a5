#include "cli/BlockTickets.hpp"

#include <cstddef>

#include "util/xml/XmlEntities.hpp"
#include "util/xml/XmlResultSet.hpp"

namespace kamso::cli {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The number of elements open inside the data part where the start tag of a
// block, of its header and of the ticket in that is met.
enum Level : std::size_t { kLevelBlock, kLevelHeader, kLevelTicket };

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The name of the tag whose "<" is at `at`, without its namespace prefix.
std::string_view localNameAt(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && !isXmlSpace(text[end]) && text[end] != '/' && text[end] != '>') ++end;
  const std::string_view name = text.substr(at + 1, end - at - 1);
  const std::size_t colon = name.find(':');
  return colon == npos ? name : name.substr(colon + 1);
}

// The closing ">" of the start tag whose "<" is at `at`, npos when it does
// not close. Attribute values may hold ">", never "<"; most tags have none.
std::size_t startTagEnd(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('>', at);
  if (end == npos) return npos;
  const std::string_view tag = text.substr(at, end - at);
  if (tag.find('"') == npos && tag.find('\'') == npos) return end;
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '"' || text[i] == '\'') {
      i = text.find(text[i], i + 1);
      if (i == npos) return npos;
    } else if (text[i] == '>') {
      return i;
    }
  }
  return npos;
}

// Where the markup at `at` that is no element's tag ends (past its closing
// text), or npos for one the scan does not take.
std::size_t pastOtherMarkup(std::string_view text, std::size_t at) {
  struct Markup {
    std::string_view open;
    std::string_view close;
  };
  static constexpr Markup kMarkups[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
  const std::string_view rest = text.substr(at);
  for (const Markup& markup : kMarkups) {
    if (!rest.starts_with(markup.open)) continue;
    const std::size_t close = text.find(markup.close, at + markup.open.size());
    return close == npos ? npos : close + markup.close.size();
  }
  return npos;
}

// The walk over the elements: which of the open ones count, and the raw
// ticket text of every block.
class TicketScan {
 public:
  // False where the content is not what the scan takes.
  bool run(std::string_view text) {
    std::size_t at = 0;
    while ((at = text.find('<', at)) != npos) {
      if (at + 1 >= text.size()) return false;
      if (text[at + 1] == '/') {
        const std::size_t end = text.find('>', at);
        if (end == npos || !closeElement(text, at)) return false;
        at = end + 1;
      } else if (text[at + 1] == '!' || text[at + 1] == '?') {
        at = pastOtherMarkup(text, at);
        if (at == npos) return false;
      } else {
        const std::size_t end = startTagEnd(text, at);
        if (end == npos) return false;
        openElement(text, at, text[end - 1] == '/', end + 1);
        at = end + 1;
      }
    }
    return depth_ == 0;
  }

  std::vector<std::string_view>& rawTickets() { return tickets_; }

 private:
  // The start tag at `at`; `contentStart` just past it. Only the names of
  // a block, its header and their children are looked at.
  void openElement(std::string_view text, std::size_t at, bool empty, std::size_t contentStart) {
    const bool named =
        depth_ == kLevelBlock || (inBlock_ && (depth_ == kLevelHeader || (depth_ == kLevelTicket && inHeader_)));
    const std::string_view name = named ? localNameAt(text, at) : std::string_view();
    if (depth_ == kLevelBlock) {
      inBlock_ = name == "Nutzdatenblock";
      if (inBlock_) tickets_.emplace_back();
      inHeader_ = false;
      headerSeen_ = false;
    } else if (depth_ == kLevelHeader && inBlock_) {
      inHeader_ = !headerSeen_ && name == "NutzdatenHeader";
      headerSeen_ = headerSeen_ || inHeader_;
      ticketSeen_ = false;
    } else if (depth_ == kLevelTicket && inBlock_ && inHeader_ && !ticketSeen_ && name == "NutzdatenTicket") {
      ticketSeen_ = true;
      ticketStart_ = empty ? npos : contentStart;
    }
    if (!empty) ++depth_;
  }

  // The end tag at `at`.
  bool closeElement(std::string_view text, std::size_t at) {
    if (depth_ == 0) return false;
    if (depth_ == kLevelTicket + 1 && ticketStart_ != npos) {
      tickets_.back() = text.substr(ticketStart_, at - ticketStart_);
      ticketStart_ = npos;
    }
    --depth_;
    return true;
  }

  std::size_t depth_ = 0;
  // What the open elements at the depths of a block and of its header are.
  bool inBlock_ = false;
  bool inHeader_ = false;
  bool headerSeen_ = false;
  bool ticketSeen_ = false;
  // The content start of the open ticket, npos when none is open.
  std::size_t ticketStart_ = npos;
  std::vector<std::string_view> tickets_;
};

}  // namespace

std::optional<std::vector<std::string>> readBlockTickets(std::string_view content) {
  TicketScan scan;
  if (!scan.run(content)) return std::nullopt;
  std::vector<std::string> tickets;
  tickets.reserve(scan.rawTickets().size());
  try {
    for (const std::string_view raw : scan.rawTickets()) {
      std::string ticket = vimo::util::xml::decodeXmlEntities(raw.data(), raw.size());
      vimo::util::xml::removeXmlComments(ticket);
      tickets.push_back(std::move(ticket));
    }
  } catch (const vimo::util::xml::XmlResultSet::ParseException&) {
    return std::nullopt;
  }
  return tickets;
}

}  // namespace kamso::cli
