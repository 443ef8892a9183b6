#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>

// XML that comes from outside the program (clipboard text of other programs,
// settings files on disk). The toolkit's parser descends once per nested
// element, so text nested deeply enough overflows the stack; and it expands
// entities of a document type. Such text is refused before it is parsed.
namespace foreign_xml
{
// Far deeper than any document the editor reads or writes (they nest three
// levels), far shallower than what would exhaust the stack.
inline constexpr int maxDepth = 256;

// How deep the elements of the text nest, counted as the toolkit's parser
// descends, or none when the text is not a plain XML document: a document
// type, markup the parser would read differently from a well-formed reading
// or never finish reading (a processing instruction inside an element), or
// an entity other than the five predefined ones and character references.
// Scanning stops once the nesting passes limit (the result is then limit + 1).
std::optional<int> elementDepth(const juce::String& text, int limit = maxDepth);

// The document element of the text, or null when the text is refused above,
// nests deeper than maxDepth, or does not parse.
std::unique_ptr<juce::XmlElement> parse(const juce::String& text);

// The same for the whole content of a file (null when it cannot be read).
std::unique_ptr<juce::XmlElement> parse(const juce::File& file);
} // namespace foreign_xml
