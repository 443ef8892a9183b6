#include "base/fuzz/PreferencesFuzzTarget.h"

#include "base/ForeignXml.h"
#include "base/PreferencesData.h"
#include "support/FuzzSupport.h"

#include <algorithm>
#include <climits>

namespace tessary_editor::fuzz
{
int runPreferencesInput(PreferencesData& preferences, const uint8_t* data, size_t size)
{
    // Decoded as a file is read at start-up, byte-order marks and all.
    const auto document =
        foreign_xml::parse(juce::String::createStringFromData(data, (int) std::min<size_t>(size, INT_MAX)));
    if (!preferences.loadFrom(document.get()))
        return 0;

    // Written and read again, the settings stay what they were.
    const auto written = preferences.createXml();
    const auto again = juce::XmlDocument::parse(written->toString());
    if (again == nullptr || !preferences.loadFrom(again.get()) ||
        !preferences.createXml()->isEquivalentTo(written.get(), false))
        __builtin_trap();
    return 1;
}
} // namespace tessary_editor::fuzz

#if defined(TESSARY_FUZZ_TARGET_preferences)
#include "support/ScopedEnvironment.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tessary_test::fuzz::muteReaders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The preferences object reads and makes its folder under a settings
    // home of the fuzzer's own, removed at exit; it is never destroyed, so
    // it never writes.
    static tessary_test::ScopedSettingsHome home;
    static auto* preferences = new PreferencesData();
    tessary_editor::fuzz::runPreferencesInput(*preferences, data, size);
    return 0;
}
#endif
