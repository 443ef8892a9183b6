#pragma once

#include "base/PriorityRecursiveMutex.h"

#include <atomic>
#include <mutex>

namespace tessary_editor::orlisk
{
// Lazy creation of the module's process-wide objects: a lock of their own
// that guards creation only, the pointer read before and after taking it, and
// no second object when creation asks for itself again (that call gets null).
template <typename T> class ModuleSingleton
{
public:
    template <typename Make> T* get(Make&& make)
    {
        if (auto* existing = instance.load(std::memory_order_acquire))
            return existing;
        std::scoped_lock guard(lock);
        if (auto* existing = instance.load(std::memory_order_acquire))
            return existing;
        if (creating)
            return nullptr;
        creating = true;
        struct Done
        {
            bool& flag;
            ~Done() { flag = false; }
        } done{creating};
        T* made = make();
        instance.store(made, std::memory_order_release);
        return made;
    }

    T* peek() const { return instance.load(std::memory_order_acquire); }

    // Clears the pointer only while it still refers to object.
    void forget(T* object) { instance.compare_exchange_strong(object, nullptr); }

private:
    std::atomic<T*> instance{nullptr};
    PriorityRecursiveMutex lock;
    bool creating = false;
};
} // namespace tessary_editor::orlisk
