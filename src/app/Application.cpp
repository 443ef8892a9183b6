#include "app/Application.h"

void Application::initialise(const juce::String&) {}
void Application::shutdown() {}
