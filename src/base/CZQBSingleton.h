#pragma once

#include "base/PriorityRecursiveMutex.h"

#include <atomic>
#include <cstdint>
#include <mutex>

// Base of the process-wide services. The first acquire creates the instance,
// the release that brings the use count back to zero deletes it; everybody
// else only reads getInstance() and copes with it being null.
//
// T derives from CZQBSingleton<T> and is default-constructible.
template <typename T> class CZQBSingleton
{
public:
    static T* acquire()
    {
        std::scoped_lock guard(lock());
        if (useCount == 0 && instance.load(std::memory_order_acquire) == nullptr)
            instance.store(new T(), std::memory_order_release);
        ++useCount;
        return instance.load(std::memory_order_acquire);
    }

    static void release()
    {
        std::scoped_lock guard(lock());
        if (useCount <= 0)
            return;
        if (--useCount == 0)
        {
            // Deleted before the pointer is cleared: code run by the destructor
            // may still reach its own service through getInstance().
            delete instance.load(std::memory_order_acquire);
            instance.store(nullptr, std::memory_order_release);
        }
    }

    // The current instance without taking a use; null before the first
    // acquire and after the last release.
    static T* getInstance() { return instance.load(std::memory_order_acquire); }

    static std::int64_t getUseCount()
    {
        std::scoped_lock guard(lock());
        return useCount;
    }

protected:
    CZQBSingleton() = default;
    ~CZQBSingleton() = default;

private:
    CZQBSingleton(const CZQBSingleton&) = delete;
    CZQBSingleton& operator=(const CZQBSingleton&) = delete;

    // A function-local static is initialised exactly once across every
    // translation unit and thread, and lives until process exit.
    static PriorityRecursiveMutex& lock()
    {
        static PriorityRecursiveMutex mutex;
        return mutex;
    }

    inline static std::int64_t useCount = 0;
    inline static std::atomic<T*> instance{nullptr};
};
