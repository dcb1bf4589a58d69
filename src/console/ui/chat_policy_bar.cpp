#include "console/ui/chat_policy_bar.h"

#include "platform/qt/localized_text.h"

#include <QGridLayout>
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
    label->setEnabled(false);
    label->setWordWrap(true);
    auto* agree = new QPushButton(platform::qt::localizedText("Agree"), this);
    // The line and its button side by side where the bar is wide enough, the button under the
    // line where it is not.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addWidget(label, 0, 0);
    layout->addWidget(agree, 0, 1, Qt::AlignCenter);
    connect(agree, &QPushButton::pressed, this, std::move(agreeToEulaAction));
}

bool ChatPolicyBar::shownFor(
    const settings::SharedSettings& settings, const session::SessionState& session)
{
    // A guest's chat is never locked.
    return session.loggedOn() && settings.lockChat(session.guest());
}

} // namespace corvane::console::ui
