#include "framework/ModelImages.h"

#include "gui/ImageResourceManager.h"

juce::Image getModelImage(const juce::String& name)
{
    return getResourceImage(name);
}
