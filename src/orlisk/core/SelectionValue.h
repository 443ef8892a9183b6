#pragma once

#include <functional>
#include <vector>

namespace tessary_editor::orlisk
{
// One of the host's selections: an int and the listeners told of every
// setting, in registration order, also when the value did not change.
class SelectionValue
{
public:
    using Listener = std::function<void(int)>;

    explicit SelectionValue(int initial) : value(initial) {}

    int get() const { return value; }
    operator int() const { return value; }

    void set(int newValue)
    {
        value = newValue;
        // By index: a listener may append another one.
        for (std::size_t i = 0; i < listeners.size(); ++i)
        {
            auto listener = listeners[i];
            listener(value);
        }
    }

    void addListener(Listener listener) { listeners.push_back(std::move(listener)); }
    std::size_t getNumListeners() const { return listeners.size(); }

private:
    int value;
    std::vector<Listener> listeners;
};
} // namespace tessary_editor::orlisk
