#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace tessary_test
{
// A new folder (mode 0700) in the temporary folder, made at once under a name
// no other process can be given: test programs that run side by side never
// share one, nor delete each other's.
inline juce::File makeOwnTemporaryFolder(const juce::String& prefix)
{
    auto path = juce::File::getSpecialLocation(juce::File::tempDirectory)
                    .getChildFile(prefix + "-XXXXXX")
                    .getFullPathName()
                    .toStdString();
    if (::mkdtemp(path.data()) == nullptr)
        return {};
    return juce::File(juce::String(path));
}

// Sets environment variables for the life of the object and restores them after.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment()
    {
        for (auto& [name, value] : saved)
        {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

    void set(const std::string& name, const std::string& value)
    {
        remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    void unset(const std::string& name)
    {
        remember(name);
        ::unsetenv(name.c_str());
    }

private:
    void remember(const std::string& name)
    {
        if (saved.count(name) != 0)
            return;
        const char* old = std::getenv(name.c_str());
        saved[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    }

    std::map<std::string, std::optional<std::string>> saved;
};

// A fresh temporary folder used as HOME and XDG_CONFIG_HOME, removed afterwards.
class ScopedSettingsHome
{
public:
    ScopedSettingsHome()
        : folder(makeOwnTemporaryFolder("tessary-settings"))
    {
        environment.set("HOME", folder.getFullPathName().toStdString());
        environment.set("XDG_CONFIG_HOME", folder.getChildFile("config").getFullPathName().toStdString());
    }
    ~ScopedSettingsHome() { folder.deleteRecursively(); }

    juce::File settingsFolder() const
    {
        return folder.getChildFile("config").getChildFile("VEXLO TESSARY Editor");
    }

    juce::File folder;
    ScopedEnvironment environment;
};
} // namespace tessary_test
