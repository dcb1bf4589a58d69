/*
 * Keeps one idiom for the whole process, Pad until setDeviceIdiom replaces it.
 */
#include "platform/device_idiom.h"

namespace corvane::platform {

namespace {
    DeviceIdiom currentIdiom = DeviceIdiom::Pad;
}

DeviceIdiom deviceIdiom()
{
    return currentIdiom;
}

void setDeviceIdiom(DeviceIdiom idiom)
{
    currentIdiom = idiom;
}

} // namespace corvane::platform
