#include "console/ui/chat_policy_bar.h"

#include "platform/qt/localized_text.h"

#include <QLabel>
#include <QPushButton>

namespace corvane::console::ui {

ChatPolicyBar::ChatPolicyBar(QWidget* parent, std::function<void()> agreeToEulaAction)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* label = new QLabel(QStringLiteral("Agree to EUlA to Unlock Chat"), this);
    label->setGeometry(10, 10, 240, 30);
    label->setEnabled(false);
    auto* agree = new QPushButton(platform::qt::localizedText("Agree"), this);
    agree->setGeometry(100, 50, 50, 30);
    connect(agree, &QPushButton::pressed, this, std::move(agreeToEulaAction));
}

bool ChatPolicyBar::shownFor(const settings::SharedSettings& settings)
{
    return settings.loggedOn() && settings.lockChat() && !settings.guest();
}

} // namespace corvane::console::ui
