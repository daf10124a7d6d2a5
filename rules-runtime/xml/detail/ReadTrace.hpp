// The read trace: the payload reader's summary of what a block holds after a
// read, written to the log as one line.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

class IDaten;
class IIdentifier;
class ISteuerungsInformation;

namespace detail {

// "/[usb]" followed by one "/segment[index]" per path level. Identifiers
// whose index count fits neither the segments nor the pair (first, last)
// give one step per position of the longer list, empty where a list ends.
std::string traceIdentifierText(const IIdentifier& identifier);

// "Ergebnis des qXML-Readers (art_version): " followed by a one-line document
// that names every entry of daten in iterator order (values are not
// written, nothing is escaped). When building it throws a std::exception,
// the line names the exception instead. Other exceptions pass.
std::string readTraceLine(const ISteuerungsInformation& steuerungsInformation, const IDaten& daten);

}  // namespace detail
}  // namespace kelbonrules_54_0
