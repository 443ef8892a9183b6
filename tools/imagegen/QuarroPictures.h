#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

// The Quarro window's pictures: its title lettering, device picture, About
// picture, tab ends and the routing diagrams. Each is handed to `add` with its
// name, size and drawing.
using QuarroPictureDrawing = std::function<void(juce::Graphics&, int, int)>;
void forEachQuarroPicture(const std::function<void(const juce::String&, int, int, QuarroPictureDrawing)>& add,
                          juce::Typeface::Ptr typeface);
