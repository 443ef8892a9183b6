/*
 * Loads the page-access settings from an XML file in the user settings folder. The constructor
 * first rewrites the file with defaults when it is missing, unreadable, has the wrong root or
 * lacks a usable version. It then reads the access address for the current language and the list
 * of domain items. readFrom clears both results before parsing, so a bad document leaves them
 * empty.
 */
#include "gui/LicensePageAccessController.h"

#include "base/CZQBResource.h"
#include "base/ForeignXml.h"
#include "base/SettingsXml.h"
#include "base/UserFolders.h"

namespace
{
using settings_xml::addValue;
using settings_xml::firstChild;
using settings_xml::valueAttribute;
constexpr const char* versionTag = "LicensePageInformationVersion";
constexpr const char* japaneseUrlTag = "AccessURL-ja";
constexpr const char* englishUrlTag = "AccessURL-en";
constexpr const char* domainsTag = "ShowInEditorDomains";
constexpr const char* itemTag = "Item";
} // namespace

LicensePageAccessController::LicensePageAccessController()
{
    const auto file = getSettingsFile();
    if (needsDefaults(file))
        writeDefaults(file);
    readFrom(file, getLocalisedText("Common_Language"));
}

juce::File LicensePageAccessController::getSettingsFile()
{
    auto folder = tessary_editor::platform::UserFolders::getSettingsFolder();
    if (!folder.isDirectory())
        folder.createDirectory();
    return folder.getChildFile(fileName);
}

bool LicensePageAccessController::needsDefaults(const juce::File& file)
{
    // An empty path, or a folder in the file's place, also counts as needing defaults, though
    // writeDefaults then refuses the folder case.
    if (file.getFullPathName().isEmpty() || file.isDirectory() || !file.existsAsFile())
        return true;
    const auto document = foreign_xml::parse(file);
    if (document == nullptr || document->getTagName() != rootTag)
        return true;
    const auto* version = firstChild(*document, versionTag);
    // getIntValue reads the leading digits and gives 0 for no number.
    return version == nullptr || version->getStringAttribute(valueAttribute).getIntValue() < 0;
}

std::unique_ptr<juce::XmlElement> LicensePageAccessController::createDefaultXml()
{
    auto root = std::make_unique<juce::XmlElement>(rootTag);
    // Version 0 is the lowest value that needsDefaults accepts.
    addValue(*root, versionTag, "0");
    addValue(*root, japaneseUrlTag, defaultJapaneseUrl);
    addValue(*root, englishUrlTag, defaultEnglishUrl);
    root->createNewChildElement(domainsTag)
        ->createNewChildElement(itemTag)
        ->setAttribute(valueAttribute, defaultHost);
    return root;
}

bool LicensePageAccessController::writeDefaults(const juce::File& file)
{
    if (file.getFullPathName().isEmpty() || file.isDirectory())
        return false;
    // An existing file is deleted first; when deleting fails, nothing is written.
    if (file.existsAsFile() && !file.deleteFile())
        return false;
    // The library's default format: XML header, 60-column wrapping, CR LF.
    return createDefaultXml()->writeTo(file);
}

void LicensePageAccessController::readFrom(const juce::File& file, const juce::String& languageCode)
{
    std::unique_ptr<juce::XmlElement> document;
    if (file.existsAsFile())
        document = foreign_xml::parse(file);
    readFrom(document.get(), languageCode);
}

void LicensePageAccessController::readFrom(const juce::XmlElement* document, const juce::String& languageCode)
{
    accessUrl.clear();
    showInEditorDomains.clear();
    if (document == nullptr || document->getTagName() != rootTag)
        return;

    // Only "ja" selects the Japanese address; any other code, the empty one included, uses the
    // English one.
    const juce::String urlTag = languageCode == "ja" ? japaneseUrlTag : englishUrlTag;
    if (const auto* url = firstChild(*document, urlTag))
        accessUrl = url->getStringAttribute(valueAttribute);

    if (const auto* domains = firstChild(*document, domainsTag))
        settings_xml::readItems(*domains, itemTag, showInEditorDomains);
}
