#pragma once

#include <pthread.h>

// A recursive mutex with priority inheritance, so a MIDI or scan thread that
// holds it is not starved by lower-priority work while the message thread waits.
// Meets the Lockable requirements, so std::scoped_lock and std::unique_lock work.
class PriorityRecursiveMutex
{
public:
    PriorityRecursiveMutex()
    {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
        pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT);
        pthread_mutex_init(&mutex, &attributes);
        pthread_mutexattr_destroy(&attributes);
    }

    ~PriorityRecursiveMutex() { pthread_mutex_destroy(&mutex); }

    PriorityRecursiveMutex(const PriorityRecursiveMutex&) = delete;
    PriorityRecursiveMutex& operator=(const PriorityRecursiveMutex&) = delete;

    void lock() { pthread_mutex_lock(&mutex); }
    bool try_lock() { return pthread_mutex_trylock(&mutex) == 0; }
    void unlock() { pthread_mutex_unlock(&mutex); }

private:
    pthread_mutex_t mutex;
};
