#include "platform/qt/fonts.h"

#include "platform/system_log.h"

#include <QFont>
#include <QFontDatabase>

namespace corvane::platform::qt {

void installFontSubstitutions()
{
    // Substitutes are consulted only when the family itself is missing, so a machine that has
    // Arial or Courier keeps them.
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // An application font joins the fallbacks every font looks in for a character it lacks.
    static const int controlPictures
        = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/corvane-control-pictures.ttf"));
    if (controlPictures < 0)
        systemLog("the font of control pictures could not be loaded");
}

} // namespace corvane::platform::qt
