#include "util/xml/XPath.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "util/TextConversion.hpp"
#include "util/xml/detail/XPathMatching.hpp"

namespace vimo::util::xml {

namespace {

bool isDescendant(const XPathStep& step) { return step.kind == XPathStep::Descendant; }

// The best result of m(i, j) over the states (pattern step i, path step j)
// reachable from (i, j): (i, path end) gives FullMatch when i is the pattern
// end and NoMatch otherwise, (pattern end, j) gives PrefixMatch. A descendant
// step on either side may take a path step and stay, take it and end, or end
// without taking one. The states are visited one pattern step after the
// other, each at most once, so a match costs at most steps times depth and no
// recursion, whatever the nesting.
XPathMatch matchFrom(const XPath& pattern, std::size_t i, const XPath& path, std::size_t j) {
  const std::size_t patternEnd = pattern.size();
  const std::size_t pathEnd = path.size();
  // One to one while neither side has a descendant step: a single state.
  while (i < patternEnd && j < pathEnd && !isDescendant(pattern[i]) && !isDescendant(path[j])) {
    if (!detail::stepMatches(pattern[i], path[j])) {
      return NoMatch;
    }
    ++i;
    ++j;
  }
  if (j == pathEnd) {
    return i == patternEnd ? FullMatch : NoMatch;
  }
  if (i == patternEnd) {
    return PrefixMatch;
  }
  // reached[j]: state (i, j) of the current pattern step is reachable;
  // next[j] the same for step i + 1. Only [low, high] can be set.
  std::vector<unsigned char> reached(pathEnd + 1, 0);
  std::vector<unsigned char> next(pathEnd + 1, 0);
  reached[j] = 1;
  std::size_t low = j;
  std::size_t high = j;
  for (; i < patternEnd; ++i) {
    std::size_t nextLow = pathEnd + 1;
    std::size_t nextHigh = 0;
    const auto mark = [&](std::size_t at) {
      next[at] = 1;
      nextLow = std::min(nextLow, at);
      nextHigh = std::max(nextHigh, at);
    };
    for (std::size_t at = low; at <= high && at < pathEnd; ++at) {
      if (!reached[at]) {
        continue;
      }
      reached[at] = 0;
      if (isDescendant(pattern[i]) || isDescendant(path[at])) {
        // Staying on step i reaches (i, at + 1), which this loop visits next.
        reached[at + 1] = 1;
        high = std::max(high, at + 1);
        mark(at);
        mark(at + 1);
      } else if (detail::stepMatches(pattern[i], path[at])) {
        mark(at + 1);
      }
    }
    // (i, path end) is NoMatch for i before the pattern end: dropped.
    reached[pathEnd] = 0;
    if (nextLow > nextHigh) {
      return NoMatch;
    }
    reached.swap(next);
    low = nextLow;
    high = nextHigh;
  }
  if (reached[pathEnd]) {
    return FullMatch;
  }
  return low < pathEnd ? PrefixMatch : NoMatch;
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
