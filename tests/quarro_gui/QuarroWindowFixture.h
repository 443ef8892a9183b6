#pragma once

#include "quarro_gui/QuarroGuiFixture.h"

#include "quarro/gui/QuarroApplicationServices.h"
#include "quarro/gui/Quarro_Commands.h"
#include "quarro/gui/Quarro_MainComponent.h"

#include <memory>
#include <utility>

namespace tessary_test::quarro
{
using Target = q::ApplicationCommandTarget;

// The application as the window sees it: its own undo history and command
// manager, the simulated Quarro's ports as the chosen device's.
class TestApplication : public q::ApplicationServices
{
public:
    juce::UndoManager& getUndoManager() override { return undo; }
    juce::ApplicationCommandManager* getCommandManager() override { return &commands; }
    bool hasMainWindow() const override { return true; }
    void setWindowTitle(const juce::String& t) override { title = t; }
    Preferences getPreferences() const override { return preferences; }
    juce::String getDeviceInputPortName() const override { return input; }
    juce::String getDeviceOutputPortName() const override { return output; }
    juce::String takeOpenedDocumentPath() override { return std::exchange(openedPath, {}); }
    void returnToDeviceSelect() override { ++deviceSelects; }
    void requestQuit() override { ++quitRequests; }

    juce::UndoManager undo{30000, 30};
    juce::ApplicationCommandManager commands;
    Preferences preferences;
    juce::String input = "Quarro - MIDI OUT";
    juce::String output = "Quarro - MIDI IN";
    juce::String openedPath;
    juce::String title;
    int deviceSelects = 0;
    int quitRequests = 0;
};

// The Quarro main component on a window, its device chosen and identified.
class QuarroWindow : public QuarroFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    juce::UndoManager& history() { return application.undo; }
    Quarro_ProgramListComponent& programList() { return *main->programPage->programPane->list; }
    Quarro_UserListComponent& userList() { return *main->genericFXPage->userPane->list; }
    bool isEnabled(int id);
    // Until no step waits and the messages posted meanwhile have run.
    void settle();
    // Program n stored and its edit copy equal to it.
    void storeProgram(int n, const char* name, int state = q::data::Quarro_ProgramData::inStep);
    juce::String nameOf(int n);

    TestApplication application;
    std::unique_ptr<Quarro_MainComponent> main;
    std::unique_ptr<juce::DocumentWindow> window;
    juce::File folder;
};
} // namespace tessary_test::quarro
