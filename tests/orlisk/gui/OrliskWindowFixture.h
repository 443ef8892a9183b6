/*
 * Builds the real main component on top of the base fixture, with window services that open real
 * progress windows and record their titles. SetUp runs the base setup first, then installs the
 * services and preferences and acquires the message engine. Only then does it build the component
 * and read the host. TearDown destroys the component before the engine is released.
 */
#pragma once

#include "orlisk/OrliskFixture.h"
#include "orlisk/gui/OrliskDeviceCommunicationProgress.h"
#include "orlisk/gui/Orlisk_MainComponent.h"
#include "base/MessageEngine.h"

namespace orlisk_test
{
// The application's services with the real progress window and a command manager.
class WindowServices : public TestServices
{
public:
    WindowServices() { withCommands = true; }

    // Records the title, starts the window's thread, and keeps a non-owning pointer while the
    // caller owns the window.
    std::unique_ptr<ProgressDisplay> showProgress(const juce::String& title, std::function<double()> poll) override
    {
        progressTitles.add(title);
        auto window = std::make_unique<OrliskDeviceCommunicationProgress>(title, std::move(poll));
        window->launchThread();
        lastWindow = window.get();
        return window;
    }

    OrliskDeviceCommunicationProgress* lastWindow = nullptr;
};

class OrliskWindowFixture : public OrliskFixture
{
protected:
    void SetUp() override
    {
        OrliskFixture::SetUp();
        // Installed before the component is built, so the component sees these services from the
        // start.
        ApplicationServices::set(&windowServices);
        windowServices.preferences.available = true;
        windowServices.preferences.warningBeforeWriting = false;
        MessageEngine::acquire();
        main = std::make_unique<Orlisk_MainComponent>();
        host = ApplicationHost::getInstance();
    }

    void TearDown() override
    {
        main.reset();
        MessageEngine::release();
        OrliskFixture::TearDown();
    }

    WindowServices windowServices;
    std::unique_ptr<Orlisk_MainComponent> main;
    TemporaryFolder folder;
};
} // namespace orlisk_test
