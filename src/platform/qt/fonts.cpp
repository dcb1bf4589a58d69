#include "platform/qt/fonts.h"

#include <QFont>

namespace corvane::platform::qt {

void installFontSubstitutions()
{
    // Substitutes are consulted only when the family itself is missing, so a machine that has
    // Arial or Courier keeps them.
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace corvane::platform::qt
