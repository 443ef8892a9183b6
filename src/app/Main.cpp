#include "app/Application.h"

#include "platform/SingleInstance.h"
#include "platform/WebViewHelper.h"

#include <iostream>

// The framework's entry point, preceded by the single-instance rule: a second
// start hands its command line to the running editor and ends.
int main(int argc, char* argv[])
{
    // The web page's helper process is this program started again; it must
    // not take part in the single-instance hand-over.
    tessary_editor::platform::runWebViewHelperIfAsked(argc, argv);

    tessary_editor::platform::SingleInstance instance;
    switch (instance.claim())
    {
    case tessary_editor::platform::SingleInstance::Role::secondary:
        if (instance.sendToPrimary(tessary_editor::platform::SingleInstance::joinCommandLine(argc, argv)))
            return 0;
        std::cerr << "VEXLO TESSARY Editor is already running but did not answer" << std::endl;
        return 1;
    case tessary_editor::platform::SingleInstance::Role::primary:
        Application::setSingleInstance(&instance);
        break;
    case tessary_editor::platform::SingleInstance::Role::unavailable:
        break;
    }

    juce::JUCEApplicationBase::createInstance = &createApplicationInstance;
    const int result = juce::JUCEApplicationBase::main(argc, (const char**) argv);
    Application::setSingleInstance(nullptr);
    return result;
}
