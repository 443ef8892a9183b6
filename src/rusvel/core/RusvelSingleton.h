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

#include <atomic>
#include <mutex>

namespace tessary_editor::rusvel
{
// The instance pointer of a module singleton: created on first use under its
// own lock, published atomically; a call made from inside the creation on the
// same thread gets null instead of a second object. T befriends this.
template <typename T> class LockedInstance
{
public:
    static T* get()
    {
        if (auto* existing = pointer.load(std::memory_order_acquire))
            return existing;
        std::scoped_lock guard(lock);
        if (auto* existing = pointer.load(std::memory_order_acquire))
            return existing;
        if (creating)
            return nullptr;
        creating = true;
        auto* made = new T();
        pointer.store(made, std::memory_order_release);
        creating = false;
        return made;
    }

    // From the destructor: forgets the instance if it is this one.
    static void forget(T* self)
    {
        T* expected = self;
        pointer.compare_exchange_strong(expected, nullptr);
    }

    static T* peek() { return pointer.load(std::memory_order_acquire); }
    static std::recursive_mutex& getLock() { return lock; }

private:
    static inline std::atomic<T*> pointer{nullptr};
    static inline std::recursive_mutex lock;
    static inline thread_local bool creating = false;
};
} // namespace tessary_editor::rusvel
