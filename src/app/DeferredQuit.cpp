/*
 * request quits at once when busy reports false or no busy check was given. Otherwise it starts a
 * 250 ms timer whose callback calls request again. Once the editor is free, it stops the timer
 * before calling quit, so quit runs only once.
 */
#include "app/DeferredQuit.h"

DeferredQuit::DeferredQuit(std::function<bool()> isBusy, std::function<void()> quit)
    : busy(std::move(isBusy)), quitNow(std::move(quit))
{
}

DeferredQuit::~DeferredQuit()
{
    stopTimer();
}

void DeferredQuit::request()
{
    if (busy && busy())
    {
        startTimer(retryIntervalMs);
        return;
    }
    stopTimer();
    if (quitNow)
        quitNow();
}

void DeferredQuit::timerCallback()
{
    request();
}
