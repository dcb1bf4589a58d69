#include "platform/qt/localized_text.h"

#include "platform/localized.h"

#include <QCoreApplication>
#include <string>

namespace corvane::platform::qt {

namespace {
    // One translation context for the whole program: the keys are the English texts themselves.
    constexpr const char* context = "Corvane";
} // namespace

QString localizedText(std::string_view english)
{
    const std::string key(english);
    return QCoreApplication::translate(context, key.c_str());
}

void installLocalizedLookup()
{
    setLocalizedLookup(
        [](std::string_view english) { return localizedText(english).toStdString(); });
}

} // namespace corvane::platform::qt
