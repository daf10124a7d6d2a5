// The fields that the plug-in's message texts name, as a reader of the form
// knows them. Texts hold a field as the placeholder '$<field path>$', which
// the host is to replace; the kamso program replaces it by the field's
// Kennzahl (code number on the form) and form line from the form's field
// model, or by its short path where the model has neither.
#pragma once

#include <string>
#include <string_view>

namespace kamso::cli {

// How a reader knows the field at `path` (with or without repetition indices,
// from the document root or from the payload root): "Kennzahl 81, Zeile 13",
// "Kennzahl 9" or "Zeile 1" where the model gives them, else the field's
// container and name, "Kamsobogen/Steuernummer" (a repetition other than the
// first as "[2]"). A field with a Kennzahl per repetition shows none. Never
// throws but std::bad_alloc; thread-safe.
std::string fieldLabel(std::string_view path);

// The text with every placeholder '$<path>$' replaced by '<fieldLabel(path)>'
// (the quotes stay); other text, and a "'$" without its closing "$'", stays
// as it is.
std::string withFieldLabels(std::string_view text);

}  // namespace kamso::cli
