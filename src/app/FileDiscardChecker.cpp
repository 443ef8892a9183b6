#include "app/FileDiscardChecker.h"

FileDiscardChecker::FileDiscardChecker(DeviceEnvironment* env) : environment(env) {}
FileDiscardChecker::~FileDiscardChecker() = default;

int FileDiscardChecker::check(int)
{
    return goOn;
}
