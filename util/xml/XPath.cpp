#include "util/xml/XPath.hpp"

#include <algorithm>
#include <cstddef>

#include "util/TextConversion.hpp"
#include "util/xml/detail/XPathMatching.hpp"

namespace vimo::util::xml {

namespace {

XPathMatch matchFrom(const XPath& pattern, std::size_t i, const XPath& path, std::size_t j) {
  if (j == path.size()) {
    return i == pattern.size() ? FullMatch : NoMatch;
  }
  if (i == pattern.size()) {
    return PrefixMatch;
  }
  const XPathStep& want = pattern[i];
  const XPathStep& have = path[j];
  if (want.kind == XPathStep::Descendant) {
    return std::max({matchFrom(pattern, i, path, j + 1), matchFrom(pattern, i + 1, path, j + 1),
                     matchFrom(pattern, i + 1, path, j)});
  }
  if (have.kind == XPathStep::Descendant) {
    return std::max({matchFrom(pattern, i + 1, path, j), matchFrom(pattern, i + 1, path, j + 1),
                     matchFrom(pattern, i, path, j + 1)});
  }
  return detail::stepMatches(want, have) ? matchFrom(pattern, i + 1, path, j + 1) : NoMatch;
}

}  // namespace

XPath parseXPath(const std::string& text) {
  XPath steps;
  if (text == "/") {
    return steps;
  }
  std::size_t start = 0;
  if (!text.empty() && text.front() == '/') {
    start = 1;
  }
  while (start < text.size()) {
    const std::size_t slash = std::min(text.find('/', start), text.size());
    if (slash == start) {
      steps.push_back(XPathStep{"", -1, XPathStep::Descendant});
    } else {
      steps.push_back(parseXPathStep(text.substr(start, slash - start)));
    }
    start = slash + 1;
  }
  return steps;
}

XPathStep parseXPathStep(const std::string& segment) {
  if (!segment.empty() && segment.front() == '@') {
    return XPathStep{segment.substr(1), -1, XPathStep::Attribute};
  }
  const std::size_t open = segment.find('[');
  const std::size_t close = open == std::string::npos ? open : segment.find(']', open);
  if (close == std::string::npos) {
    return XPathStep{segment, -1, XPathStep::Element};
  }
  const int position = fromString<int>(segment.substr(open + 1, close - open - 1));
  return XPathStep{segment.substr(0, open), position, XPathStep::Element};
}

XPathMatch matchXPath(const XPath& pattern, const XPath& path) { return matchFrom(pattern, 0, path, 0); }

bool detail::stepMatches(const XPathStep& want, const XPathStep& have) {
  return (want.index == -1 || have.index == -1 || want.index == have.index) && want.kind == have.kind &&
         want.name == have.name;
}

XPathMatch detail::matchXPathAfter(const XPath& pattern, const XPath& path, std::size_t matched) {
  return matchFrom(pattern, matched, path, matched);
}

bool isFullMatch(const XPath& pattern, const XPath& path) { return matchXPath(pattern, path) == FullMatch; }

std::string xpathToString(const XPath& steps) {
  std::string text;
  for (const XPathStep& step : steps) {
    switch (step.kind) {
      case XPathStep::Element:
        text.append("/").append(step.name);
        if (step.index != -1) {
          text.append("[").append(toString<long long>(step.index)).append("]");
        }
        break;
      case XPathStep::Attribute:
        text.append("/@").append(step.name);
        break;
      case XPathStep::Descendant:
        text += "//";
        break;
    }
  }
  return text;
}

}  // namespace vimo::util::xml
