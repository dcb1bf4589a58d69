// Selects a device idiom for one test and restores the previous one afterwards, so that grid and
// layout sizes of both idioms can be checked in one run.
#pragma once

#include "platform/device_idiom.h"

namespace corvane::session::testing {

class IdiomGuard {
public:
    explicit IdiomGuard(platform::DeviceIdiom idiom)
        : previous_(platform::deviceIdiom())
    {
        platform::setDeviceIdiom(idiom);
    }
    ~IdiomGuard() { platform::setDeviceIdiom(previous_); }
    IdiomGuard(const IdiomGuard&) = delete;
    IdiomGuard& operator=(const IdiomGuard&) = delete;

private:
    platform::DeviceIdiom previous_;
};

} // namespace corvane::session::testing
