/*
 * Holds the editor's settings as plain fields and maps them to and from an XML file that has one
 * element per setting, each with a Value attribute. The constructor loads from getPreferencesFile,
 * other code changes the fields directly, and the destructor writes the whole set back. Each load
 * resets to the defaults first, so a setting missing from the file takes its default rather than
 * an earlier value.
 */
#include "base/PreferencesData.h"

#include "base/ForeignXml.h"
#include "base/SettingsXml.h"
#include "base/UserFolders.h"

namespace
{
using settings_xml::addValue;
using settings_xml::firstChild;
using settings_xml::valueAttribute;

bool readBool(const juce::XmlElement& root, const char* key, bool fallback)
{
    auto* element = firstChild(root, key);
    if (element == nullptr || !element->hasAttribute(valueAttribute))
        return fallback;
    // Only the first non-blank character counts: "TRUE", "yes" and "1" read as true, while "0",
    // "no", "off" and an empty value read as false.
    const auto first = element->getStringAttribute(valueAttribute).trimStart()[0];
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}

juce::String readText(const juce::XmlElement& root, const char* key, const juce::String& fallback)
{
    auto* element = firstChild(root, key);
    if (element == nullptr || !element->hasAttribute(valueAttribute))
        return fallback;
    // An element that has an empty Value yields an empty string, not the fallback.
    return element->getStringAttribute(valueAttribute);
}

juce::String boolText(bool value)
{
    return value ? "true" : "false";
}
} // namespace

PreferencesData::PreferencesData()
{
    loadFrom(getPreferencesFile());
}

PreferencesData::~PreferencesData()
{
    saveTo(getPreferencesFile());
}

juce::File PreferencesData::getPreferencesFile()
{
    auto folder = tessary_editor::platform::UserFolders::getSettingsFolder();
    // Creating the folder here gives the destructor's write a folder to put the file in.
    if (!folder.isDirectory())
        folder.createDirectory();
    return folder.getChildFile(fileName);
}

void PreferencesData::resetToDefaults()
{
    enableAutoReceive = true;
    warningBeforeWriting = true;
    midiPortManualSetting = false;
    midiInPortName.clear();
    midiOutPortName.clear();
    lastBrowserContent = 2;
    lastFileBrowserFolder.clear();
    fileBrowserHistories.clear();
}

bool PreferencesData::loadFrom(const juce::File& file)
{
    resetToDefaults();
    // A missing file still leaves every field at its default, and the call reports false.
    if (!file.existsAsFile())
        return false;
    auto document = foreign_xml::parse(file);
    return loadFrom(document.get());
}

bool PreferencesData::loadFrom(const juce::XmlElement* document)
{
    resetToDefaults();
    // The root tag must match exactly; any other document keeps the defaults and returns false.
    if (document == nullptr || document->getTagName() != rootTag)
        return false;

    const auto& root = *document;
    enableAutoReceive = readBool(root, "EnableAutoReceive", enableAutoReceive);
    warningBeforeWriting = readBool(root, "WarningBeforeWriting", warningBeforeWriting);
    midiPortManualSetting = readBool(root, "MidiPortManualSetting", midiPortManualSetting);
    midiInPortName = readText(root, "MidiInPortName", midiInPortName);
    midiOutPortName = readText(root, "MidiOutPortName", midiOutPortName);
    if (auto* element = firstChild(root, "LastBrowserContent");
        element != nullptr && element->hasAttribute(valueAttribute))
        lastBrowserContent = element->getStringAttribute(valueAttribute).getIntValue();
    lastFileBrowserFolder = readText(root, "LastFileBrowserFolder", lastFileBrowserFolder);

    if (auto* histories = firstChild(root, "FileBrowserHistories"))
        settings_xml::readItems(*histories, "Item", fileBrowserHistories);
    return true;
}

std::unique_ptr<juce::XmlElement> PreferencesData::createXml() const
{
    auto root = std::make_unique<juce::XmlElement>(rootTag);
    // Booleans are written as "true" or "false", which readBool reads back by their first letter.
    addValue(*root, "EnableAutoReceive", boolText(enableAutoReceive));
    addValue(*root, "WarningBeforeWriting", boolText(warningBeforeWriting));
    addValue(*root, "MidiPortManualSetting", boolText(midiPortManualSetting));
    addValue(*root, "MidiInPortName", midiInPortName);
    addValue(*root, "MidiOutPortName", midiOutPortName);
    addValue(*root, "LastBrowserContent", juce::String(lastBrowserContent));
    addValue(*root, "LastFileBrowserFolder", lastFileBrowserFolder);
    auto* histories = root->createNewChildElement("FileBrowserHistories");
    // Each history entry becomes an Item element with a Value attribute, the shape that readItems
    // reads back.
    for (auto& entry : fileBrowserHistories)
        histories->createNewChildElement("Item")->setAttribute(valueAttribute, entry);
    return root;
}

bool PreferencesData::saveTo(const juce::File& file) const
{
    // The standard header, CR LF line ends and 60-column wrapping are the
    // library's defaults; it writes a temporary file and renames it over the
    // old one, so a failed write keeps the previous preferences.
    return createXml()->writeTo(file);
}
