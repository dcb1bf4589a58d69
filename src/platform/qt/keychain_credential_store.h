// The saved credentials in the system keychain through QtKeychain, service "CorvaneService".
// Jobs run on the main event loop; where no keychain service runs they fail, saving is skipped
// quietly and reads answer "missing". Never falls back to storing the secret in the clear.
#pragma once

#include "platform/credential_store.h"

#include <QObject>
#include <QString>

namespace corvane::platform::qt {

class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service = QStringLiteral("CorvaneService"));

    void read(std::string_view account, ReadDone done) override;
    void write(std::string_view account, std::string_view secret) override;
    void remove(std::string_view account) override;

private:
    QString service_;
    // Answers that arrive after this store is gone are dropped with it.
    QObject jobContext_;
};

} // namespace corvane::platform::qt
