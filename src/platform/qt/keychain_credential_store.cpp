/*
 * Each operation builds a job with makeJob(), connects its finished signal, starts it and returns
 * before the keychain has answered. A read later hands its text or nullopt to the callback; a
 * write or removal has no callback, so its failure shows only in the log.
 */
#include "platform/qt/keychain_credential_store.h"

#include "platform/system_log.h"

#include <qt6keychain/keychain.h>

#include <set>
#include <string>

namespace corvane::platform::qt {

namespace {
    QString toQString(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    template <typename Job> Job* makeJob(const QString& service, std::string_view account)
    {
        auto* job = new Job(service);
        // The job deletes itself after finishing, so nothing here frees it.
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(toQString(account));
        return job;
    }

    // Where no keychain service runs, every job fails the same way: that is said once, plainly,
    // and any other failure once for each distinct reason.
    void logFailure(QKeychain::Job* job)
    {
        const auto error = job->error();
        // A missing entry is an ordinary answer, not a failure worth logging.
        if (error == QKeychain::NoError || error == QKeychain::EntryNotFound)
            return;
        const bool noService
            = error == QKeychain::NoBackendAvailable || error == QKeychain::OtherError;
        const std::string note = noService
            ? "no keychain service: names and passwords are not saved"
            : "keychain: " + job->errorString().toStdString();
        // Lives as long as the process and is shared by all stores: three failures with the same
        // note give one log line.
        static std::set<std::string> said;
        if (said.insert(note).second)
            systemLog(note);
    }
} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service)
    : service_(std::move(service))
{
}

void KeychainCredentialStore::read(std::string_view account, ReadDone done)
{
    auto* job = makeJob<QKeychain::ReadPasswordJob>(service_, account);
    // With jobContext_ as the context, destroying the store disconnects the handler, and done is
    // then never called. Callers cannot tell a missing entry from a failed read, as both give
    // nullopt.
    QObject::connect(job, &QKeychain::Job::finished, &jobContext_,
        [job, done = std::move(done)](QKeychain::Job*) {
            logFailure(job);
            if (job->error() == QKeychain::NoError)
                done(job->textData().toStdString());
            else
                done(std::nullopt);
        });
    job->start();
}

void KeychainCredentialStore::write(std::string_view account, std::string_view secret)
{
    auto* job = makeJob<QKeychain::WritePasswordJob>(service_, account);
    // The text is copied into the job here, so the caller's buffer need not outlive this call.
    job->setTextData(toQString(secret));
    QObject::connect(job, &QKeychain::Job::finished, &jobContext_, logFailure);
    job->start();
}

void KeychainCredentialStore::remove(std::string_view account)
{
    auto* job = makeJob<QKeychain::DeletePasswordJob>(service_, account);
    QObject::connect(job, &QKeychain::Job::finished, &jobContext_, logFailure);
    job->start();
}

} // namespace corvane::platform::qt
