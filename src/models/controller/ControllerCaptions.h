#pragma once

#include "models/controller/ControllerFormPage.h"

// Where a caption of a page or a global tab stands in its area; Align::layout
// follows leftByLayout.
juce::Justification captionJustification(ControllerFormPage::Align align, bool leftByLayout);
