#pragma once

#include "base/CZQBSingleton.h"

#include <juce_core/juce_core.h>

// The user's settings of the classic editor. Read from the preferences file
// when created, changed in memory on the message thread, written back whole
// when destroyed.
class PreferencesData : public CZQBSingleton<PreferencesData>
{
public:
    static constexpr const char* fileName = "VEXLO TESSARY Editor Preferences.xml";
    static constexpr const char* rootTag = "TessaryEditorPreferences";

    // Reads getPreferencesFile(); a missing or damaged file leaves the defaults.
    PreferencesData();
    // Writes getPreferencesFile(); a failure is not reported.
    ~PreferencesData();

    // The preferences file in the per-user settings folder, which is created when missing.
    static juce::File getPreferencesFile();

    void resetToDefaults();
    // Defaults first, then whatever the file holds; false when it held nothing usable.
    bool loadFrom(const juce::File& file);
    bool loadFrom(const juce::XmlElement* document);
    std::unique_ptr<juce::XmlElement> createXml() const;
    bool saveTo(const juce::File& file) const;

    bool enableAutoReceive = true;
    bool warningBeforeWriting = true;
    bool midiPortManualSetting = false;
    juce::String midiInPortName;
    juce::String midiOutPortName;
    // 0 file browser, 1 control list, anything else neither.
    int lastBrowserContent = 2;
    juce::String lastFileBrowserFolder;
    juce::StringArray fileBrowserHistories;

private:
    JUCE_LEAK_DETECTOR(PreferencesData)
};
