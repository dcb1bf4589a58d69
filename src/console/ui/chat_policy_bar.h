// The Main View's chat-policy bar: "Agree to EUlA to Unlock Chat" with an "Agree" button that
// opens the agreement. It is shown exactly while a member is logged on with chat still locked;
// a guest never sees it.
#pragma once

#include "session/session_state.h"
#include "settings/shared_settings.h"

#include <QWidget>

#include <functional>

namespace corvane::console::ui {

class ChatPolicyBar : public QWidget {
    Q_OBJECT
public:
    ChatPolicyBar(QWidget* parent, std::function<void()> agreeToEulaAction);

    static bool shownFor(
        const settings::SharedSettings& settings, const session::SessionState& session);
    void updateHidden(
        const settings::SharedSettings& settings, const session::SessionState& session)
    {
        setVisible(shownFor(settings, session));
    }
};

} // namespace corvane::console::ui
