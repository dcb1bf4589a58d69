/*
 * Builds the log-on form and turns its buttons into a connect request. A member's input passes the
 * form check, resets the session's user, is saved if saving is on, and then goes to the listener;
 * a guest skips the check and the saving. Showing the tab runs the other way, from the credential
 * store into the fields. Settings, storage, session and listener are pointers set from outside,
 * and each is tested before use because it may be null.
 */
#include "connection/ui/log_on_tab.h"

#include "connection/log_on_form.h"
#include "connection/saved_credentials.h"
#include "platform/qt/keychain_credential_store.h"
#include "platform/qt/localized_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane::connection::ui {

using platform::qt::localizedText;

namespace {
    // One choice of the server: radio buttons in a titled group, so a screen reader says which
    // server each is and that only one can be chosen.
    QRadioButton* segment(const QString& title, QWidget* parent)
    {
        auto* button = new QRadioButton(title, parent);
        QFont bold = button->font();
        bold.setBold(true);
        bold.setPointSize(16);
        button->setFont(bold);
        return button;
    }
} // namespace

// serverBox_ must be declared before the two segments, which take it as their parent. The plain
// segment has no title until setListener() supplies one.
LogOnTab::LogOnTab(QWidget* parent)
    : QWidget(parent)
    , nameButton_(new QLineEdit(this))
    , passwordButton_(new QLineEdit(this))
    , warningLabel_(new QLabel(this))
    , connectToDAZ_(new QPushButton(localizedText("Connect to DAZ"), this))
    , connectAsGuest_(new QPushButton(localizedText("Connect as Guest"), this))
    , passSwitch_(new QCheckBox(localizedText("Save Credentials"), this))
    , serverSegment_(new QButtonGroup(this))
    , serverBox_(new QGroupBox(localizedText("Server"), this))
    , plainSegment_(segment(QString(), serverBox_))
    , alternateSegment_(segment(localizedText("Alternate"), serverBox_))
    , textViewAd_(new QTextEdit(this))
{
    setWindowTitle(localizedText("Re-Connect"));

    serverSegment_->addButton(plainSegment_, 0);
    serverSegment_->addButton(alternateSegment_, 1);
    // Checking one button unchecks the other, so queen() needs to look at the alternate one only.
    serverSegment_->setExclusive(true);
    plainSegment_->setChecked(true);
    auto* segments = new QHBoxLayout(serverBox_);
    segments->addWidget(plainSegment_);
    segments->addWidget(alternateSegment_);
    segments->addStretch();

    auto* nameLabel = new QLabel(localizedText("Name"), this);
    nameLabel->setBuddy(nameButton_);
    auto* passwordLabel = new QLabel(localizedText("Password"), this);
    passwordLabel->setBuddy(passwordButton_);
    passwordButton_->setEchoMode(QLineEdit::Password);
    nameButton_->setAccessibleName(nameLabel->text());
    passwordButton_->setAccessibleName(passwordLabel->text());
    warningLabel_->setWordWrap(true);

    textViewAd_->setReadOnly(true);
    textViewAd_->setPlainText(
        localizedText("The Board tab's   'Options Button' has play the computer and openings "
                      "study options available off and online. And Video for members when "
                      "connected on Options.")
        + QStringLiteral("\n\n"));
    textViewAd_->setAccessibleName(localizedText("Hint"));

    auto* form = new QFormLayout;
    form->addRow(nameLabel, nameButton_);
    form->addRow(passwordLabel, passwordButton_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(connectToDAZ_);
    buttons->addWidget(connectAsGuest_);
    auto* layout = new QVBoxLayout(this);
    // The form sits 30 points lower than the top of the tab.
    layout->setContentsMargins(20, 30, 20, 20);
    layout->addWidget(serverBox_);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(passSwitch_);
    layout->addWidget(warningLabel_);
    layout->addWidget(textViewAd_);
    // Tab reads the form from the top: the server choice stands above the fields, though made
    // after them.
    const std::initializer_list<QWidget*> order { plainSegment_, alternateSegment_, nameButton_,
        passwordButton_, connectToDAZ_, connectAsGuest_, passSwitch_, textViewAd_ };
    // Each call places one widget behind the one before it, so the chain is laid from front to
    // back. The loop stops at the last widget, which has no successor: eight widgets give seven
    // calls.
    for (auto it = order.begin(); it + 1 != order.end(); ++it)
        setTabOrder(*it, *(it + 1));

    connect(connectToDAZ_, &QPushButton::clicked, this, &LogOnTab::connectAction);
    connect(connectAsGuest_, &QPushButton::clicked, this, &LogOnTab::connectGuestAction);
    // The signal is clicked, not toggled: setChecked() in setSettings() does not emit it, so
    // restoring a stored "off" does not run savePassChanged() and delete the saved items.
    connect(passSwitch_, &QCheckBox::clicked, this, &LogOnTab::savePassChanged);
    connect(passwordButton_, &QLineEdit::returnPressed, this, &LogOnTab::connectAction);
}

LogOnTab::~LogOnTab() = default;

void LogOnTab::setSettings(settings::SharedSettings* settings)
{
    settings_ = settings;
    // With null settings the box keeps its present state.
    if (settings)
        passSwitch_->setChecked(settings->saveNamePass());
}

void LogOnTab::setListener(LogOnTabListener* listener)
{
    listener_ = listener;
    // The title is read once, here; a later change to it shows only when the listener is set
    // again.
    if (listener)
        plainSegment_->setText(QString::fromStdString(listener->plainDomainTitle()));
}

void LogOnTab::setCredentialStore(std::unique_ptr<platform::CredentialStore> store)
{
    credentials_ = std::move(store);
}

// The keychain store is made on first use, so a store handed over before that takes its place.
// Handing over null brings the keychain back at the next call.
platform::CredentialStore& LogOnTab::credentials()
{
    if (!credentials_)
        credentials_ = std::make_unique<platform::qt::KeychainCredentialStore>();
    return *credentials_;
}

bool LogOnTab::queen() const
{
    return alternateSegment_->isChecked();
}

// The argument is ignored: the same steps run whatever its value. The timer has this tab as its
// context, so the delayed step is dropped if the tab is destroyed first.
void LogOnTab::tabShown(bool)
{
    nameButton_->clearFocus();
    passwordButton_->clearFocus();
    // Read after the current event: the keychain answers later anyway, and the tab is shown
    // first.
    QTimer::singleShot(0, this, [this] {
        if (!settings_ || !settings_->saveNamePass())
            return;
        readSavedCredentials(credentials(),
            [self = QPointer<LogOnTab>(this)](
                const std::string& name, const std::string& password) {
                // The answer may come after the tab is gone, which leaves the QPointer null, or
                // after the user has turned saving off, so both are tested again before the fields
                // are filled.
                if (!self || !self->settings_ || !self->settings_->saveNamePass())
                    return;
                self->nameButton_->setText(QString::fromStdString(name));
                self->passwordButton_->setText(QString::fromStdString(password));
            });
    });
}

void LogOnTab::connectAction()
{
    // The text is taken as typed, without trimming, and a leading "#" stays in because the choice
    // of host depends on it. toStdString() gives UTF-8, and the password limit counts bytes: 500
    // letters "é" make 1000 bytes and are refused.
    const std::string name = nameButton_->text().toStdString();
    const std::string password = passwordButton_->text().toStdString();
    // A refused form returns before the session, the store or the listener is touched.
    if (const auto warning = logOnFormWarning(name, password)) {
        setWarning(QString::fromStdString(*warning));
        return;
    }
    // The old user name is cleared before the listener starts the new log-on, so it cannot wipe a
    // name that the new session sets.
    if (session_)
        session_->setWhoAmI("");
    // This happens at the time of the try, before the server has judged the name and password.
    if (settings_ && settings_->saveNamePass())
        saveCredentials(credentials(), name, password);
    if (listener_)
        listener_->connectClicked(name, password, queen());
}

// The form check is left out because it would turn the empty guest password away with a warning.
void LogOnTab::connectGuestAction()
{
    if (session_)
        session_->setWhoAmI("");
    if (listener_)
        listener_->connectClicked("g", "", queen());
}

// Turning saving off deletes the stored pair at once; turning it on stores nothing until the next
// connectAction(). Without settings nothing happens at all, not even the deletion.
void LogOnTab::savePassChanged(bool on)
{
    if (!settings_)
        return;
    settings_->setSaveNamePass(on);
    if (!on)
        forgetCredentials(credentials());
    // Comes after the setter, so that the new choice is part of what is saved.
    if (storage_)
        storage_->saveAllSettings();
}

void LogOnTab::setWarning(const QString& text)
{
    warningLabel_->setText(text);
}

// An empty text removes the warning of an earlier try, which connectAction() leaves standing when
// the form passes.
void LogOnTab::loggedOn()
{
    setWarning(QString());
}

// Only the warning changes; the fields keep their text, so the user can correct it and try again.
void LogOnTab::logOnRefused()
{
    setWarning(localizedText("Bad name or password"));
}

} // namespace corvane::connection::ui
