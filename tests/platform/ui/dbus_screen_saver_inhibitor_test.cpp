// The screen saver inhibition against a private session bus started for the test, with a
// stand-in for the desktop's org.freedesktop.ScreenSaver service on it.
#include "platform/qt/dbus_screen_saver_inhibitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace corvane::platform::qt {
namespace {

    // Hands out cookies and remembers which are still held.
    class FakeScreenSaver : public QObject {
        Q_OBJECT
        Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
    public:
        // Cookies handed out and not yet given back. It starts empty, so a test that waits for it
        // to be empty must first see that an Inhibit call arrived.
        std::set<uint> held;
        int inhibitCalls = 0;
        QString lastApplication;

    public slots:
        // Slots are exported by name and signature, so the bus sees a call that takes two strings
        // and returns an unsigned 32-bit cookie. Changing a parameter type changes what callers
        // can reach.
        uint Inhibit(const QString& application, const QString&)
        {
            ++inhibitCalls;
            lastApplication = application;
            // The count goes up before use: from 40, the first cookie is 41 and the next 42.
            held.insert(++lastCookie_);
            return lastCookie_;
        }
        // An unknown cookie erases nothing, so handing back the wrong one leaves the set filled
        // and the waiting test fails.
        void UnInhibit(uint cookie) { held.erase(cookie); }

    private:
        uint lastCookie_ = 40;
    };

    class DBusScreenSaverInhibitorTest : public ::testing::Test {
    protected:
        // A skip or a failed assertion here keeps the test body from running, but TearDown still
        // runs.
        void SetUp() override
        {
            const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
            if (daemon.isEmpty())
                GTEST_SKIP() << "dbus-daemon is not installed";
            // Without forking, the daemon stays this process's child, so killing it in TearDown
            // ends the bus. With tmpdir the daemon picks the socket name itself, so the real
            // address has to be read from its standard output.
            bus_.start(daemon,
                { QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1"),
                    QStringLiteral("--address=unix:tmpdir=/tmp") });
            ASSERT_TRUE(bus_.waitForStarted(5000));
            ASSERT_TRUE(QTest::qWaitFor([this] { return bus_.canReadLine(); }, 5000));
            address_ = QString::fromUtf8(bus_.readLine()).trimmed();
        }

        void TearDown() override
        {
            // Qt keeps connections by name for the whole process. Dropping them lets the next test
            // open "desktop" and "program" again on its own bus instead of getting the old ones.
            for (const QString& name : connectionNames_)
                QDBusConnection::disconnectFromBus(name);
            if (bus_.state() != QProcess::NotRunning) {
                bus_.kill();
                bus_.waitForFinished(5000);
            }
        }

        QDBusConnection connect(const QString& name)
        {
            connectionNames_ << name;
            return QDBusConnection::connectToBus(address_, name);
        }

        // Puts the fake service on the bus.
        void offerService()
        {
            QDBusConnection desktop = connect(QStringLiteral("desktop"));
            ASSERT_TRUE(desktop.isConnected());
            // The object is registered before the service name, so whoever finds the name on the
            // bus also finds the object behind it.
            ASSERT_TRUE(desktop.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"),
                &service, QDBusConnection::ExportAllSlots));
            ASSERT_TRUE(desktop.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        }

        FakeScreenSaver service;

    private:
        QProcess bus_;
        QString address_;
        QStringList connectionNames_;
    };

    TEST_F(DBusScreenSaverInhibitorTest, InhibitsAndHandsBack)
    {
        offerService();
        DBusScreenSaverInhibitor inhibitor(connect(QStringLiteral("program")));
        inhibitor.setInhibited(true);
        EXPECT_TRUE(inhibitor.inhibited());
        // The fake service and the inhibitor share this thread, so the call and its answer only
        // get through while the event loop runs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return inhibitor.held(); }, 5000));
        EXPECT_EQ(service.held.size(), 1u);
        EXPECT_FALSE(service.lastApplication.isEmpty());

        inhibitor.setInhibited(true);
        inhibitor.setInhibited(false);
        EXPECT_FALSE(inhibitor.inhibited());
        EXPECT_TRUE(QTest::qWaitFor([&] { return service.held.empty(); }, 5000));
        EXPECT_EQ(service.inhibitCalls, 1) << "asking twice asks the desktop once";
    }

    TEST_F(DBusScreenSaverInhibitorTest, AWithdrawnRequestIsHandedBackWhenItsAnswerComes)
    {
        offerService();
        DBusScreenSaverInhibitor inhibitor(connect(QStringLiteral("program")));
        inhibitor.setInhibited(true);
        // No events are processed between the two requests, so the cookie is still unknown when
        // the first is withdrawn.
        inhibitor.setInhibited(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return service.inhibitCalls == 1; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return service.held.empty(); }, 5000));
        EXPECT_FALSE(inhibitor.held());
    }

    TEST_F(DBusScreenSaverInhibitorTest, AnInhibitionHeldAtTheEndIsHandedBack)
    {
        offerService();
        {
            DBusScreenSaverInhibitor inhibitor(connect(QStringLiteral("program")));
            inhibitor.setInhibited(true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return inhibitor.held(); }, 5000));
        }
        // The inhibitor is gone by now; the wait lets the service receive what its destruction
        // sent.
        EXPECT_TRUE(QTest::qWaitFor([&] { return service.held.empty(); }, 5000));
    }

    TEST_F(DBusScreenSaverInhibitorTest, WithoutTheServiceOnlyTheRequestIsRemembered)
    {
        DBusScreenSaverInhibitor inhibitor(connect(QStringLiteral("program")));
        inhibitor.setInhibited(true);
        // Nothing signals that no answer will come, so a fixed pause gives a wrong one time to
        // show.
        QTest::qWait(200);
        EXPECT_TRUE(inhibitor.inhibited());
        EXPECT_FALSE(inhibitor.held());
    }

    TEST(DBusScreenSaverInhibitor, WithoutABusOnlyTheRequestIsRemembered)
    {
        DBusScreenSaverInhibitor inhibitor(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/corvane-bus"), QStringLiteral("nowhere")));
        inhibitor.setInhibited(true);
        EXPECT_TRUE(inhibitor.inhibited());
        EXPECT_FALSE(inhibitor.held());
        inhibitor.setInhibited(false);
        EXPECT_FALSE(inhibitor.inhibited());
        QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
    }

} // namespace
} // namespace corvane::platform::qt

#include "dbus_screen_saver_inhibitor_test.moc"
