#pragma once

#include "base/PriorityRecursiveMutex.h"

#include <atomic>
#include <mutex>

namespace tessary_editor::quarro
{
// The lock and instance pointer behind one of the module's lazily made
// singletons. A request made while the instance is being built (its own
// constructor asking for it) gets null rather than a second instance.
template <typename T> class QuarroSingletonHolder
{
public:
    T* get()
    {
        if (auto* existing = instance.load(std::memory_order_acquire))
            return existing;
        std::scoped_lock guard(lock);
        return getWithoutChecking();
    }

    // For callers that already hold the lock.
    T* getWithoutChecking()
    {
        if (auto* existing = instance.load(std::memory_order_acquire))
            return existing;
        if (creating)
            return nullptr;
        creating = true;
        try
        {
            T* made = new T();
            instance.exchange(made, std::memory_order_acq_rel);
        }
        catch (...)
        {
            creating = false;
            throw;
        }
        creating = false;
        return instance.load(std::memory_order_acquire);
    }

    // The instance without creating it.
    T* peek() const { return instance.load(std::memory_order_acquire); }

    // Called by the instance's destructor.
    void clear(T* leaving)
    {
        T* expected = leaving;
        instance.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
    }

    PriorityRecursiveMutex& getLock() { return lock; }

private:
    PriorityRecursiveMutex lock;
    std::atomic<T*> instance{nullptr};
    bool creating = false;
};
} // namespace tessary_editor::quarro
