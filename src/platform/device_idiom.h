// Which geometry and font table a screen uses. The desktop reports the tablet ("pad") idiom;
// tests may select the phone idiom to exercise the other table.
#pragma once

namespace corvane::platform {

enum class DeviceIdiom { Phone, Pad };

DeviceIdiom deviceIdiom();
void setDeviceIdiom(DeviceIdiom idiom);
inline bool isPad()
{
    return deviceIdiom() == DeviceIdiom::Pad;
}

} // namespace corvane::platform
