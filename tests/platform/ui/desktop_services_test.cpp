#include "platform/qt/desktop_folders.h"
#include "platform/qt/fonts.h"
#include "platform/qt/keychain_credential_store.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_dispatcher.h"
#include "platform/qt/qt_sound_player.h"
#include "platform/qt/qt_timer.h"
#include "platform/qt/qt_user_defaults.h"

#include "platform/localized.h"
#include "support/full_disk.h"
#include "support/hostile_entries.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;
using namespace corvane::platform;
using namespace std::chrono_literals;

namespace {

class TemporaryFolder {
public:
    TemporaryFolder()
        : path_(fs::temp_directory_path()
            / ("corvane-platform-" + std::to_string(std::random_device {}())))
    {
        fs::create_directories(path_);
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Runs the event loop until `done` or a generous limit; the limit only stops a broken test.
template <typename Done> bool processEventsUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name)
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment() { qunsetenv(name_); }

private:
    const char* name_;
};

TEST(QtUserDefaults, ValuesSurviveAReopenOfTheSettingsFile)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "settings.ini";
    {
        qt::QtUserDefaults defaults(file);
        defaults.setValue("ServerMainHost", "127.0.0.1");
        defaults.setInteger("fontSize", 22);
        defaults.setValue("text with/slash and blanks", "é \"quoted\"");
        defaults.setValue("removed", "x");
        defaults.removeValue("removed");
        defaults.synchronize();
    }
    qt::QtUserDefaults reopened(file);
    EXPECT_EQ(reopened.value("ServerMainHost"), "127.0.0.1");
    EXPECT_EQ(reopened.integer("fontSize"), 22);
    EXPECT_EQ(reopened.value("text with/slash and blanks"), "é \"quoted\"");
    EXPECT_EQ(reopened.value("removed"), std::nullopt);
    EXPECT_EQ(reopened.value("never stored"), std::nullopt);
}

// A settings file that cannot take changes is told, once, with the file and the reason: a folder
// in its place at once, a full disk at the write that fails.
TEST(QtUserDefaults, ASettingsFileThatCannotBeWrittenIsTold)
{
    TemporaryFolder folder;
    {
        const auto file = folder.path() / "folder.ini";
        fs::create_directory(file);
        qt::QtUserDefaults defaults(file);
        std::vector<std::string> told;
        defaults.setStorageFailureListener([&](const std::string& text) { told.push_back(text); });
        defaults.setValue("fontSize", "22");
        defaults.synchronize();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(file.string()), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("it is a folder"), std::string::npos) << told[0];
    }
    {
        const auto file = folder.path() / "full.ini";
        qt::QtUserDefaults defaults(file);
        defaults.setValue("fontSize", "22");
        defaults.synchronize();
        std::vector<std::string> told;
        defaults.setStorageFailureListener([&](const std::string& text) { told.push_back(text); });
        EXPECT_TRUE(told.empty());
        corvane::testing::FullDisk disk(file, 10);
        defaults.setValue("ServerMainHost", std::string(200, 'h'));
        defaults.synchronize();
        defaults.setValue("ServerMainPort", "5000");
        defaults.synchronize();
        ASSERT_EQ(told.size(), 1u) << "told once";
        EXPECT_NE(told[0].find(file.string()), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("will be lost"), std::string::npos) << told[0];
    }
}

// A FIFO (or anything but a regular file) where the settings file should be is never opened, as
// reading it would wait for a writer for ever: the program starts from the defaults, keeps
// changes in memory and says why, whether the file was chosen or is the user's own.
TEST(QtUserDefaults, ASettingsFileThatIsNoRegularFileStartsFromDefaultsInMemory)
{
    TemporaryFolder folder;
    const auto fifo = folder.path() / "fifo.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(folder.path() / "config" / "Corvane");
    ASSERT_EQ(
        ::mkfifo((folder.path() / "config" / "Corvane" / "Corvane Chess.ini").c_str(), 0600), 0);
    const std::pair<const char*, std::function<std::unique_ptr<qt::QtUserDefaults>()>> opens[] = {
        { "named file", [&] { return std::make_unique<qt::QtUserDefaults>(fifo); } },
        { "chosen by the environment",
            [&] {
                ScopedEnvironment chosen(
                    "CORVANE_SETTINGS_FILE", QByteArray::fromStdString(fifo.string()));
                return std::make_unique<qt::QtUserDefaults>();
            } },
        { "the user's own",
            [&] {
                ScopedEnvironment config("XDG_CONFIG_HOME",
                    QByteArray::fromStdString((folder.path() / "config").string()));
                return std::make_unique<qt::QtUserDefaults>();
            } },
    };
    for (const auto& [name, open] : opens) {
        const std::unique_ptr<qt::QtUserDefaults> defaults = open();
        std::vector<std::string> told;
        defaults->setStorageFailureListener([&](const std::string& text) { told.push_back(text); });
        ASSERT_EQ(told.size(), 1u) << name;
        EXPECT_NE(told[0].find("it is not a regular file"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(defaults->location()), std::string::npos) << told[0];
        EXPECT_EQ(defaults->value("fontSize"), std::nullopt) << name;
        defaults->setInteger("fontSize", 22);
        defaults->synchronize();
        EXPECT_EQ(defaults->integer("fontSize"), 22) << name;
        defaults->removeValue("fontSize");
        EXPECT_EQ(defaults->value("fontSize"), std::nullopt) << name;
        EXPECT_EQ(told.size(), 1u) << name << ": told once";
    }
}

std::string fileText(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), {});
}

// Runs `work` on a thread of its own and tells whether it ended within a few seconds. One that
// waits on the FIFO at `fifo` is let go (both ends opened and closed) so that the test can end.
bool endsWithoutWaiting(const std::function<void()>& work, const fs::path& fifo)
{
    std::promise<void> ended;
    std::future<void> end = ended.get_future();
    std::thread worker([&] {
        work();
        ended.set_value();
    });
    const bool ok = end.wait_for(5s) == std::future_status::ready;
    if (!ok) {
        const int both = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        end.wait_for(1s);
        ::close(both);
    }
    worker.join();
    return ok;
}

// Whatever is put in the settings file's place after the settings were read (a symbolic link, a
// hard link to a file elsewhere, a FIFO, a folder) is looked at before the next save: nothing is
// written through it or waits on it, the user is told once, and the values stay in memory until
// a save can go in again.
TEST(QtUserDefaults, AnEntryPutInTheSettingsFilesPlaceLaterIsNeverWrittenThrough)
{
    for (const corvane::testing::Hostile kind : corvane::testing::kHostileEntries) {
        const std::string name = corvane::testing::hostileName(kind);
        TemporaryFolder folder;
        const auto file = folder.path() / "settings.ini";
        std::ofstream(file) << "[General]\nfontSize=12\n";
        qt::QtUserDefaults defaults(file);
        std::vector<std::string> told;
        defaults.setStorageFailureListener([&](const std::string& text) { told.push_back(text); });
        ASSERT_EQ(defaults.integer("fontSize"), 12) << name;
        fs::remove(file);
        {
            corvane::testing::HostileEntry entry(file, kind);
            EXPECT_TRUE(endsWithoutWaiting(
                [&] {
                    defaults.setInteger("fontSize", 22);
                    defaults.synchronize();
                    defaults.setValue("ServerMainPort", "5000");
                    defaults.synchronize();
                },
                file))
                << name;
            EXPECT_TRUE(entry.untouched()) << name;
            EXPECT_EQ(told.size(), 1u) << name;
            for (const std::string& text : told) {
                EXPECT_NE(text.find(file.string()), std::string::npos) << text;
                EXPECT_NE(text.find("will be lost"), std::string::npos) << text;
            }
            EXPECT_EQ(defaults.integer("fontSize"), 22) << name;
        }
        defaults.synchronize();
        EXPECT_EQ(qt::QtUserDefaults(file).integer("fontSize"), 22) << name;
        EXPECT_EQ(qt::QtUserDefaults(file).value("ServerMainPort"), "5000") << name;
        std::error_code error;
        EXPECT_EQ(fs::hard_link_count(file, error), 1u) << name;
    }
}

// A settings file far larger than the program writes (here a sparse one of two tebibytes, at
// start or grown there since) is not read into memory, at start nor before a save, and so never
// replaced: the program goes on from what it holds, the user told once.
TEST(QtUserDefaults, ASettingsFileFarTooLargeIsNeitherReadNorReplaced)
{
    constexpr std::uintmax_t kHuge = std::uintmax_t { 2 } << 40;
    for (const bool atStart : { true, false }) {
        const std::string name = atStart ? "at start" : "grown since";
        TemporaryFolder folder;
        const auto file = folder.path() / "settings.ini";
        std::ofstream(file) << "[General]\nfontSize=12\n";
        if (atStart)
            fs::resize_file(file, kHuge);
        qt::QtUserDefaults defaults(file);
        std::vector<std::string> told;
        defaults.setStorageFailureListener([&](const std::string& text) { told.push_back(text); });
        EXPECT_EQ(defaults.integer("fontSize"), atStart ? std::nullopt : std::optional(12)) << name;
        if (!atStart)
            fs::resize_file(file, kHuge);
        defaults.setInteger("fontSize", 22);
        defaults.synchronize();
        defaults.synchronize();
        EXPECT_EQ(defaults.integer("fontSize"), 22) << name;
        ASSERT_EQ(told.size(), 1u) << name;
        EXPECT_NE(told[0].find(file.string() + ": it is too large"), std::string::npos) << told[0];
        EXPECT_EQ(fs::file_size(file), kHuge) << name;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            EXPECT_EQ(entry.path(), file) << name;
    }
}

// The file is saved whole under a temporary name: a change keeps the file's other keys, also those
// another program wrote there since it was read, and its permissions.
TEST(QtUserDefaults, ASaveKeepsWhatAnotherProgramStoredMeanwhile)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "settings.ini";
    std::ofstream(file) << "[General]\nfontSize=12\npieceType=3\n";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    qt::QtUserDefaults defaults(file);
    std::ofstream(file, std::ios::app) << "SplitBoard=1\n";
    defaults.setInteger("fontSize", 22);
    defaults.removeValue("pieceType");
    defaults.synchronize();
    EXPECT_EQ(fileText(file), "[General]\nSplitBoard=1\nfontSize=22\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(defaults.integer("SplitBoard"), 1);
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path(), file);
}

TEST(QtUserDefaults, TheUsersOwnSettingsFileIsTheOneLookedAt)
{
    TemporaryFolder folder;
    ScopedEnvironment config(
        "XDG_CONFIG_HOME", QByteArray::fromStdString((folder.path() / "config").string()));
    qt::QtUserDefaults defaults;
    EXPECT_EQ(
        defaults.location(), (folder.path() / "config" / "Corvane" / "Corvane Chess.ini").string());
}

TEST(QtUserDefaults, SettingsFileCanBeChosenByTheEnvironment)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "chosen.ini";
    ScopedEnvironment chosen("CORVANE_SETTINGS_FILE", QByteArray::fromStdString(file.string()));

    qt::QtUserDefaults defaults;
    defaults.setValue("UseChannelList", "2");
    defaults.synchronize();

    EXPECT_EQ(defaults.fileName().toStdString(), file.string());
    EXPECT_EQ(qt::QtUserDefaults(file).value("UseChannelList"), "2");
}

TEST(DesktopFolders, EnvironmentChoosesBothFoldersAndAMissingDocumentsFolderIsMade)
{
    TemporaryFolder folder;
    const auto documents = folder.path() / "new" / "Corvane Chess";
    ScopedEnvironment documentsVariable(
        "CORVANE_DOCUMENTS_DIR", QByteArray::fromStdString(documents.string()));
    ScopedEnvironment resourcesVariable("CORVANE_RESOURCES_DIR", CORVANE_RESOURCES);

    const Folders folders = qt::desktopFolders();

    EXPECT_EQ(folders.documents, documents);
    EXPECT_TRUE(fs::is_directory(documents));
    EXPECT_EQ(folders.resources, fs::path(CORVANE_RESOURCES));
}

TEST(DesktopFolders, ResourcesFallBackToTheSourceTreeForAProgramInItsBuildTree)
{
    TemporaryFolder folder;
    ScopedEnvironment documentsVariable(
        "CORVANE_DOCUMENTS_DIR", QByteArray::fromStdString(folder.path().string()));
    EXPECT_EQ(qt::desktopFolders().resources, fs::path(CORVANE_RESOURCES));
}

TEST(QtDispatcher, MainWorkRunsAfterTheCurrentEventAndBackgroundWorkOffTheMainThread)
{
    qt::QtDispatcher dispatcher;
    std::vector<int> order;
    dispatcher.postToMain([&] { order.push_back(1); });
    dispatcher.postToMain([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());

    std::atomic<bool> ranInBackground = false;
    std::atomic<bool> backOnMain = false;
    dispatcher.postToBackground([&] {
        ranInBackground = QThread::currentThread() != qApp->thread();
        dispatcher.postToMain([&] { backOnMain = QThread::currentThread() == qApp->thread(); });
    });

    EXPECT_TRUE(processEventsUntil([&] { return backOnMain.load(); }));
    EXPECT_TRUE(ranInBackground);
    EXPECT_EQ(order, std::vector<int>({ 1, 2 }));
}

TEST(QtTimer, OnceFiresOnceRepeatingFiresUntilStopped)
{
    qt::QtTimer once;
    int onceCount = 0;
    once.startOnce(1ms, [&] { ++onceCount; });
    qt::QtTimer repeating;
    int ticks = 0;
    repeating.startRepeating(1ms, [&] {
        if (++ticks == 3)
            repeating.stop();
    });

    EXPECT_TRUE(processEventsUntil([&] { return ticks == 3 && onceCount == 1; }));
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(onceCount, 1);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(repeating.isActive());
    EXPECT_FALSE(once.isActive());
}

TEST(QtSoundPlayer, NamesThatAreNotASoundFilePlayNothingAndLoadNothing)
{
    TemporaryFolder folder;
    const auto sounds = folder.path() / "sounds";
    std::filesystem::create_directories(sounds / "folder.wav");
    std::ofstream(folder.path() / "outside.wav") << "RIFF";
    std::ofstream(sounds / "move.wav") << "RIFF";
    qt::QtSoundPlayer player(folder.path());
    struct Row {
        const char* name;
        const char* sound;
    };
    const Row rows[] = {
        { "missing file", "no_such_sound.wav" },
        { "empty name", "" },
        { "file outside the folder", "../outside.wav" },
        { "absolute path", "/etc/hostname" },
        { "a folder", "folder.wav" },
        { "the folder itself", "." },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(player.fileFor(row.sound), std::nullopt) << row.name;
        player.play(row.sound);
    }
    EXPECT_EQ(player.fileFor("move.wav"), sounds / "move.wav");
    QCoreApplication::processEvents();
    EXPECT_EQ(player.loadedSounds(), 0u);
    EXPECT_EQ(player.failedSounds(), 0u);
}

TEST(QtSoundPlayer, EachNameIsLookedUpOnceHoweverOftenItPlays)
{
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "sounds");
    std::ofstream(folder.path() / "sounds" / "tell.wav") << "RIFF";
    qt::QtSoundPlayer player(folder.path());
    for (int tell = 0; tell < 500; ++tell) {
        player.play("tell.wav");
        player.play("missing.wav");
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(player.lookups(), 2u);
}

// Under a file-size limit below the audio library's shared-memory pool (a file of its own), the
// first sound still plays or stays silent, without the signal that would end the program. In a
// fresh process that has the limit and the signal's default answer.
TEST(QtSoundPlayer, ASoundUnderASmallFileSizeLimitDoesNotEndTheProgram)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1 << 20;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            qt::QtSoundPlayer player(CORVANE_RESOURCES);
            player.play("ios_tell.wav");
            processEventsUntil([&] { return player.lookups() == 1; });
            QElapsedTimer started;
            started.start();
            while (started.elapsed() < 500)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::exit(player.lookups() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(Localized, WithoutATranslationTheEnglishTextIsShown)
{
    qt::installLocalizedLookup();
    EXPECT_EQ(localized("Re-Connect"), "Re-Connect");
    EXPECT_EQ(qt::localizedText("Main View"), QStringLiteral("Main View"));
    setLocalizedLookup(nullptr);
}

TEST(Fonts, CourierIsMonospacedAndArialIsFoundEvenWhereTheyAreNotInstalled)
{
    qt::installFontSubstitutions();
    EXPECT_TRUE(QFontInfo(QFont("Courier", 12)).fixedPitch())
        << QFontInfo(QFont("Courier", 12)).family().toStdString();
    const QString sans = QFontInfo(QFont("Arial", 18)).family();
    EXPECT_TRUE(sans == "Arial" || sans == "Liberation Sans") << sans.toStdString();
}

TEST(Fonts, ControlPicturesAreDrawnFromAFontThatHasThemWhateverFontTheTextIsIn)
{
    qt::installFontSubstitutions();
    // NUL, SOH, ESC, DEL, the newline's picture and the replacement character.
    const QString pictures = QString::fromUtf8("\u2400\u2401\u241B\u2421\u2424\uFFFD");
    for (const char* family : { "Courier", "Arial", "DejaVu Sans" }) {
        QTextLayout layout(QStringLiteral("a") + pictures, QFont(family, 14));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int drawn = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont font = run.rawFont();
            for (const quint32 glyph : run.glyphIndexes()) {
                // Glyph 0 is the font's box for a character it does not have.
                EXPECT_NE(glyph, 0u)
                    << family << " falls back to " << font.familyName().toStdString();
                ++drawn;
            }
        }
        EXPECT_EQ(drawn, 1 + pictures.size()) << family;
    }
}

// What a text drawn in white on black shows: how tall its ink stands and how many of its pixels
// take the full colour of the text.
struct Ink {
    int height = 0;
    int full = 0;
};

Ink inkOf(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    int top = image.height();
    int bottom = -1;
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int level = qGray(image.pixel(x, y));
            if (level > 64) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            ink.full += level >= 230 ? 1 : 0;
        }
    }
    ink.height = bottom < top ? 0 : bottom - top + 1;
    return ink;
}

// A stand-in for a control character is read at a glance in a console or a player line: it
// stands as tall as the capitals beside it and is drawn in the text's full colour, not in thin
// lines that blur to grey.
TEST(Fonts, ControlPicturesStandAsTallAsCapitalsInTheTextsColour)
{
    qt::installFontSubstitutions();
    const struct {
        const char* name;
        int pixels;
    } sizes[] = { { "the console's 22 pixels", 22 }, { "a board's player line", 14 },
        { "the smallest console", 10 } };
    // NUL, LF, ESC and DEL.
    const QString pictures = QString::fromUtf8("\u2400\u240A\u241B\u2421");
    for (const auto& size : sizes) {
        QFont font(QStringLiteral("Courier"));
        font.setPixelSize(size.pixels);
        const Ink capital = inkOf(QStringLiteral("H"), font);
        for (const QChar picture : pictures) {
            const Ink stand = inkOf(QString(picture), font);
            const std::string what = std::string(size.name) + ", U+"
                + QString::number(picture.unicode(), 16).toStdString();
            EXPECT_GE(stand.height * 10, capital.height * 9)
                << what << ": " << stand.height << " pixels against " << capital.height;
            EXPECT_LE(stand.height * 10, capital.height * 12) << what;
            EXPECT_GE(stand.full, capital.full) << what << ": pixels in the text's colour";
        }
    }
}

} // namespace

TEST(KeychainCredentialStore, ABrokenOrMissingKeychainIsReportedAtMostOncePlainly)
{
    ::testing::internal::CaptureStderr();
    int answers = 0;
    {
        qt::KeychainCredentialStore store(QStringLiteral("CorvaneServiceTest"));
        for (const char* account : { "corvane-test-name", "corvane-test-password" })
            store.read(account, [&answers](std::optional<std::string>) { ++answers; });
        QElapsedTimer waited;
        waited.start();
        while (answers < 2 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answers, 2);
    // Where a keychain service runs, nothing is said at all.
    std::size_t lines = 0;
    for (std::size_t at = said.find("keychain"); at != std::string::npos;
         at = said.find("keychain", at + 1))
        ++lines;
    EXPECT_LE(lines, 1u) << said;
    EXPECT_EQ(said.find("Unknown error"), std::string::npos) << said;
}
