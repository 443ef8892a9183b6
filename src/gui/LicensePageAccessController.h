#pragma once

#include "base/CZQBSingleton.h"

#include <juce_core/juce_core.h>

// Where the maker's information page lives and which web domains may be shown
// inside the editor. Kept in a small per-user XML file that is created with
// defaults when it is missing, damaged or of a negative version, and read once
// when the service is created. Message thread only.
class LicensePageAccessController : public CZQBSingleton<LicensePageAccessController>
{
public:
    static constexpr const char* fileName = "VEXLO TESSARY Editor LicenseAccessURL.xml";
    static constexpr const char* rootTag = "LicensePageAccessURL";

    // Defaults written to a new file. The page is only ever fetched over https.
    static constexpr const char* defaultHost = "www.vexlo-tessary.example";
    static constexpr const char* defaultJapaneseUrl = "https://www.vexlo-tessary.example/index.php?hl=ja";
    static constexpr const char* defaultEnglishUrl = "https://www.vexlo-tessary.example/index.php?hl=en";

    // Creates the default file when needed, then reads it for the language
    // of the loaded string table.
    LicensePageAccessController();
    ~LicensePageAccessController() = default;

    // The settings file in the per-user settings folder, which is created when missing.
    static juce::File getSettingsFile();

    // True when file is to be (re)written with the defaults.
    static bool needsDefaults(const juce::File& file);
    static std::unique_ptr<juce::XmlElement> createDefaultXml();
    // Replaces file by the default document; false when that failed.
    static bool writeDefaults(const juce::File& file);

    // Reads the address for the language ("ja" takes the Japanese address,
    // anything else the English one) and the domains. A file without the
    // right root leaves the address empty and the list empty.
    void readFrom(const juce::File& file, const juce::String& languageCode);
    void readFrom(const juce::XmlElement* document, const juce::String& languageCode);

    const juce::String& getAccessUrl() const { return accessUrl; }
    const juce::StringArray& getShowInEditorDomains() const { return showInEditorDomains; }

private:
    juce::String accessUrl;
    juce::StringArray showInEditorDomains;

    JUCE_LEAK_DETECTOR(LicensePageAccessController)
};
