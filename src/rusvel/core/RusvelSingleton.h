#pragma once

#include <algorithm>
#include <vector>

namespace tessary_editor::rusvel
{
// Base of the module's message-thread singletons; each derived class keeps
// its own instance pointer and getInstance.
template <typename T> class Rusvel_Singleton
{
public:
    virtual ~Rusvel_Singleton() = default;
};

// An observer list in registration order; observers are not owned.
template <typename Observer> class Rusvel_ListenerHolder
{
public:
    virtual ~Rusvel_ListenerHolder() = default;

    void addListener(Observer* observer) { listeners.push_back(observer); }
    void removeListener(Observer* observer)
    {
        if (auto it = std::find(listeners.begin(), listeners.end(), observer); it != listeners.end())
            listeners.erase(it);
    }
    int getNumListeners() const { return int(listeners.size()); }

protected:
    template <typename Call> void callListeners(Call&& call)
    {
        const size_t count = listeners.size();
        for (size_t i = 0; i < count && i < listeners.size(); ++i)
            call(*listeners[i]);
    }

    std::vector<Observer*> listeners;
};
} // namespace tessary_editor::rusvel
