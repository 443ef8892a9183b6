/*
 * Forwards a model picture lookup by name to the shared image resources.
 */
#include "framework/ModelImages.h"

#include "base/ImageResourceManager.h"

juce::Image getModelImage(const juce::String& name)
{
    return getResourceImage(name);
}
