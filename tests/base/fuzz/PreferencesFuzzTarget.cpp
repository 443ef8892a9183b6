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
    // Decoded the way a file is read at start-up, through a memory stream,
    // byte-order marks and all: text that ends early (a lone byte-order mark,
    // a cut multi-byte character) makes the toolkit's decoder look a few
    // bytes past the end, inside the stream's spare room but outside the
    // fuzzer's exact buffer.
    juce::MemoryOutputStream file;
    file.write(data, std::min<size_t>(size, INT_MAX));
    const auto document = foreign_xml::parse(file.toString());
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
