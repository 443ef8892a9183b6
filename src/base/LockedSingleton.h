#pragma once

#include "base/PriorityRecursiveMutex.h"

#include <atomic>
#include <mutex>

namespace tessary_editor
{
// Lazy creation of a process-wide object: an unlocked read first, then a
// recursive, priority-inheriting lock of its own that guards creation only;
// a nested first use during creation gets null instead of a second instance.
template <typename T> class LockedSingleton
{
public:
    // The one holder for T.
    static LockedSingleton& shared()
    {
        static LockedSingleton holder;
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
        struct Done
        {
            bool& flag;
            ~Done() { flag = false; }
        } done{creating};
        T* made = make();
        instance.store(made, std::memory_order_release);
        return made;
    }

    // The instance when there is one, without making it.
    T* peek() const { return instance.load(std::memory_order_acquire); }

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
} // namespace tessary_editor
