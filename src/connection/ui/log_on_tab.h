// The Re-Connect tab (tab 0), shown first at launch: the log-on form. It checks the form, keeps
// or deletes the saved name and password in the keychain, and hands name, password and server
// choice to its listener, the Main View, which connects. "Connect as Guest" logs on as "g" with
// an empty password and leaves the form and the keychain alone. The password field is a real
// password field; every control is named for screen readers by the text it shows.
#pragma once

#include "connection/ui/log_on_tab_news.h"
#include "platform/credential_store.h"
#include "platform/tab_controller.h"
#include "session/session_state.h"
#include "settings/settings_storage.h"
#include "settings/shared_settings.h"

#include <QWidget>

#include <memory>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace corvane::connection::ui {

class LogOnTabListener {
public:
    virtual ~LogOnTabListener() = default;
    // `name` as typed ("#" rule and all), `alternate` when "Alternate" is chosen.
    virtual void connectClicked(
        const std::string& name, const std::string& password, bool alternate)
        = 0;
    // The text the server choice shows for the default server.
    virtual std::string plainDomainTitle() const = 0;
};

class LogOnTab : public QWidget, public platform::TabController, public LogOnTabNews {
    Q_OBJECT
public:
    explicit LogOnTab(QWidget* parent = nullptr);
    ~LogOnTab() override;

    settings::SharedSettings* settings() const { return settings_; }
    void setSettings(settings::SharedSettings* settings);
    void setStorage(settings::SettingsStorage* storage) { storage_ = storage; }
    // The connection's session, whose user a new log-on forgets until the server names one.
    void setSession(session::SessionState* session) { session_ = session; }
    LogOnTabListener* listener() const { return listener_; }
    void setListener(LogOnTabListener* listener);
    // The keychain unless a test hands another store.
    void setCredentialStore(std::unique_ptr<platform::CredentialStore> store);

    // Fills in the saved name and password when saving is on and both are usable.
    void tabShown(bool) override;

    void connectAction();
    void connectGuestAction();
    void savePassChanged(bool on);
    void setWarning(const QString& text);
    // The server's answer to the log-on.
    void loggedOn() override;
    void logOnRefused() override;

    QLineEdit* nameButton() const { return nameButton_; }
    QLineEdit* passwordButton() const { return passwordButton_; }
    QLabel* warningLabel() const { return warningLabel_; }
    QPushButton* connectToDAZ() const { return connectToDAZ_; }
    QPushButton* connectAsGuest() const { return connectAsGuest_; }
    QCheckBox* passSwitch() const { return passSwitch_; }
    QRadioButton* alternateSegment() const { return alternateSegment_; }
    bool queen() const;

private:
    platform::CredentialStore& credentials();

    settings::SharedSettings* settings_ = nullptr;
    settings::SettingsStorage* storage_ = nullptr;
    session::SessionState* session_ = nullptr;
    LogOnTabListener* listener_ = nullptr;
    std::unique_ptr<platform::CredentialStore> credentials_;
    QLineEdit* nameButton_;
    QLineEdit* passwordButton_;
    QLabel* warningLabel_;
    QPushButton* connectToDAZ_;
    QPushButton* connectAsGuest_;
    QCheckBox* passSwitch_;
    QButtonGroup* serverSegment_;
    QGroupBox* serverBox_;
    QRadioButton* plainSegment_;
    QRadioButton* alternateSegment_;
    QTextEdit* textViewAd_;
};

} // namespace corvane::connection::ui
