#pragma once

#include "base/PriorityRecursiveMutex.h"

#include <atomic>
#include <mutex>

namespace tessary_editor::gui_core
{
// Lazy creation of a process-wide factory: an unlocked read first, then the
// recursive lock; a nested first use during creation gets null instead of a
// second instance.
template <typename T> class FactorySingleton
{
public:
    // The one holder for T's factory.
    static FactorySingleton& shared()
    {
        static FactorySingleton holder;
        return holder;
    }

    template <typename Make> T* get(Make make)
    {
        if (auto* existing = instance.load(std::memory_order_acquire))
            return existing;
        std::scoped_lock guard(lock);
        if (auto* existing = instance.load(std::memory_order_acquire))
            return existing;
        if (creating)
            return nullptr;
        creating = true;
        T* made = make();
        instance.store(made, std::memory_order_release);
        creating = false;
        return made;
    }

    // Called by the destructor: a later request makes a fresh instance.
    void forget(T* dying)
    {
        std::scoped_lock guard(lock);
        T* expected = dying;
        instance.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
    }

private:
    PriorityRecursiveMutex lock;
    std::atomic<T*> instance{nullptr};
    bool creating = false;
};
} // namespace tessary_editor::gui_core
