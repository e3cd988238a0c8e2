// The window's palette following the desktop's light or dark preference, read from a stand-in
// settings portal on a private message bus.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <utility>

#include "ui/DesktopColorScheme.hpp"

using corvane::ui::ColorScheme;
using corvane::ui::DesktopColorScheme;

namespace {

// A message bus of the test's own, run by dbus-daemon for as long as the object lives.
class PrivateBus {
public:
    // Writes a session-bus config to the temporary folder that listens on a Unix socket there,
    // uses EXTERNAL authentication and allows any send, receive or name ownership. It then starts
    // dbus-daemon in the foreground and reads the first line it prints as the address. If the
    // folder, the file, the start or the first output (each wait up to 5 s) fails, it returns
    // early and address() stays empty, which init() checks.
    PrivateBus() {
        if (!folder_.isValid()) return;
        const QString config = folder_.filePath("bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write("<busconfig><type>session</type><listen>unix:tmpdir=" + QFile::encodeName(folder_.path()) +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
                   "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>");
        file.close();
        daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config,
                                                      QStringLiteral("--print-address"), QStringLiteral("--nofork")});
        if (!daemon_.waitForStarted(5000)) return;
        if (!daemon_.waitForReadyRead(5000)) return;
        // --print-address ends the address with a newline, which trimmed() removes so the string
        // can be passed to connectToBus as it is.
        address_ = QString::fromUtf8(daemon_.readLine().trimmed());
    }
    // Kills the daemon and waits up to 5 s for it, so no bus process outlives the test; cleanup()
    // disconnects the client and portal connections before this runs.
    ~PrivateBus() {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    // One object owns the daemon's lifetime; the QProcess and QTemporaryDir members could not be
    // copied in any case.
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const QString& address() const { return address_; }

private:
    // Declared before daemon_, so the folder exists before the constructor body uses its path and
    // is destroyed only after the daemon was killed.
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};

}  // namespace

// The stand-in portal: answers Read as the real one does (the value in a variant inside the
// reply's variant), or with the portal's error when it has no such setting, and sends
// SettingChanged when the test emits it.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // The name must be the one the portal's own connection was opened under ("portal" in the
    // tests), because Read sends its error replies through that named connection.
    explicit FakeSettingsPortal(QString connectionName) : connectionName_(std::move(connectionName)) {}

    // Returned by Read wrapped twice, as a QDBusVariant inside the reply's QDBusVariant; tests set
    // it before registering the object, e.g. uint 1 for dark.
    QVariant colorScheme = QVariant::fromValue(uint(0));
    // When false, every Read, including color-scheme, gets the NotFound error instead of a value.
    bool knowsColorScheme = true;

public slots:
    // QtDBus passes the incoming call as the trailing QDBusMessage argument, which lets the slot
    // reply with an error. Only the appearance group's color-scheme key is answered with a value.
    QDBusVariant Read(const QString& group, const QString& key, const QDBusMessage& message) {
        if (knowsColorScheme && group == "org.freedesktop.appearance" && key == "color-scheme") {
            return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme)));
        }
        // A delayed reply stops QtDBus from sending the slot's return value, so the caller
        // receives only the error sent next, and the empty value returned below is discarded.
        message.setDelayedReply(true);
        QDBusConnection(connectionName_)
            .send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                           QStringLiteral("Requested setting not found")));
        return {};
    }

signals:
    // Exported through ExportAllSignals, so emitting it from the test sends the signal on the
    // private bus, where the object under test listens.
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    QString connectionName_;
};

// init() and cleanup() run around each test, so every test has its own bus, a fresh portal object
// and new named connections.
class DesktopColorSchemeTests : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateBus> bus_;
    // Created by init() but registered on the bus only by the tests that want a portal; the others
    // run with no portal service at all.
    std::unique_ptr<FakeSettingsPortal> portal_;

    // The named "client" connection is the one handed to the code under test; cleanup()
    // disconnects it by name, so the next test's connectToBus opens a new connection to the new
    // bus.
    QDBusConnection client() { return QDBusConnection::connectToBus(bus_->address(), "client"); }

private slots:
    // Fails the test at once when dbus-daemon is not on the path, and again when the daemon gave
    // no address, rather than letting later D-Bus calls time out.
    void init() {
        QVERIFY2(!QStandardPaths::findExecutable("dbus-daemon").isEmpty(),
                 "dbus-daemon is needed (scripts/setup.sh installs it)");
        bus_ = std::make_unique<PrivateBus>();
        QVERIFY(!bus_->address().isEmpty());
        portal_ = std::make_unique<FakeSettingsPortal>("portal");
    }
    // Connections are dropped before the portal object and bus are destroyed, so no connection
    // still refers to a deleted object or a killed daemon.
    void cleanup() {
        QDBusConnection::disconnectFromBus("client");
        QDBusConnection::disconnectFromBus("portal");
        portal_.reset();
        bus_.reset();
    }

    // 0, 1 and 2 map to no preference, dark and light; another number or a string gives no
    // preference, and one extra level of QDBusVariant nesting is unwrapped.
    void portalValues_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("scheme");
        QTest::newRow("no preference") << QVariant::fromValue(uint(0)) << int(ColorScheme::noPreference);
        QTest::newRow("dark") << QVariant::fromValue(uint(1)) << int(ColorScheme::dark);
        QTest::newRow("light") << QVariant::fromValue(uint(2)) << int(ColorScheme::light);
        QTest::newRow("unknown number") << QVariant::fromValue(uint(7)) << int(ColorScheme::noPreference);
        QTest::newRow("a string") << QVariant(QStringLiteral("1")) << int(ColorScheme::noPreference);
        QTest::newRow("nested") << QVariant::fromValue(QDBusVariant(QVariant::fromValue(uint(1))))
                                << int(ColorScheme::dark);
    }
    void portalValues() {
        QFETCH(QVariant, value);
        QFETCH(int, scheme);
        // The enum is compared as int because the data column stores ints.
        QCOMPARE(int(corvane::ui::colorSchemeFromPortalValue(value)), scheme);
    }

    // Dark only when the desktop asks for it and the platform's palette is light.
    void paletteForTheScheme() {
        // A palette built from one light colour stands for a light platform; the dark palette must
        // have a dark window with light text.
        const QPalette light(QColor("#efefef"));
        const QPalette dark = corvane::ui::darkPalette();
        QVERIFY(dark.color(QPalette::Window).lightnessF() < 0.5);
        QVERIFY(dark.color(QPalette::WindowText).lightnessF() > 0.5);
        QCOMPARE(corvane::ui::paletteForScheme(ColorScheme::dark, light), std::optional<QPalette>(dark));
        QCOMPARE(corvane::ui::paletteForScheme(ColorScheme::light, light), std::nullopt);
        QCOMPARE(corvane::ui::paletteForScheme(ColorScheme::noPreference, light), std::nullopt);
        // A desktop already dark (its own dark palette) is left as it is.
        QCOMPARE(corvane::ui::paletteForScheme(ColorScheme::dark, QPalette(QColor("#202020"))), std::nullopt);
    }

    // The portal answers dark (1). The follower still reports no preference right after
    // construction because its read is asynchronous, and QTRY_COMPARE spins the event loop until
    // the reply arrives.
    void readsTheSchemeAndFollowsItsChanges() {
        portal_->colorScheme = QVariant::fromValue(uint(1));
        QDBusConnection portalBus = QDBusConnection::connectToBus(bus_->address(), "portal");
        QVERIFY(portalBus.registerObject("/org/freedesktop/portal/desktop", portal_.get(),
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(portalBus.registerService("org.freedesktop.portal.Desktop"));

        DesktopColorScheme follower(client());
        QCOMPARE(follower.scheme(), ColorScheme::noPreference);  // the answer comes later
        QTRY_COMPARE(follower.scheme(), ColorScheme::dark);

        // The spy is created after the initial dark answer, so only changes from SettingChanged
        // are counted.
        QSignalSpy changed(&follower, &DesktopColorScheme::schemeChanged);
        emit portal_->SettingChanged("org.freedesktop.appearance", "color-scheme",
                                     QDBusVariant(QVariant::fromValue(uint(2))));
        QTRY_COMPARE(follower.scheme(), ColorScheme::light);
        QCOMPARE(changed.count(), 1);

        // Other settings, and the same value again, change nothing.
        emit portal_->SettingChanged("org.freedesktop.appearance", "accent-color",
                                     QDBusVariant(QVariant::fromValue(uint(1))));
        // This repeat of light is sent before the change to no preference, so once that change is
        // seen, the earlier signals were already handled; a count of 2 proves the accent-color
        // change and the repeat emitted nothing.
        emit portal_->SettingChanged("org.freedesktop.appearance", "color-scheme",
                                     QDBusVariant(QVariant::fromValue(uint(2))));
        emit portal_->SettingChanged("org.freedesktop.appearance", "color-scheme",
                                     QDBusVariant(QVariant::fromValue(uint(0))));
        QTRY_COMPARE(follower.scheme(), ColorScheme::noPreference);
        QCOMPARE(changed.count(), 2);
    }

    // The application's palette turns dark with the desktop and back, leaving no colour of its own.
    void theApplicationPaletteFollows() {
        // The platform palette must be light, or a dark desktop would leave the application
        // palette unchanged and the test could not see a change.
        const QColor platformWindow = QGuiApplication::palette().color(QPalette::Window);
        QVERIFY(platformWindow.lightnessF() >= 0.5);
        portal_->colorScheme = QVariant::fromValue(uint(1));
        QDBusConnection portalBus = QDBusConnection::connectToBus(bus_->address(), "portal");
        QVERIFY(portalBus.registerObject("/org/freedesktop/portal/desktop", portal_.get(),
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(portalBus.registerService("org.freedesktop.portal.Desktop"));

        // The result is watched on the application palette, not on an object, since the call wires
        // the portal's scheme to the whole application.
        corvane::ui::followDesktopColorScheme(client());
        QTRY_COMPARE(QGuiApplication::palette().color(QPalette::Window),
                     corvane::ui::darkPalette().color(QPalette::Window));
        emit portal_->SettingChanged("org.freedesktop.appearance", "color-scheme",
                                     QDBusVariant(QVariant::fromValue(uint(0))));
        QTRY_COMPARE(QGuiApplication::palette().color(QPalette::Window), platformWindow);
        // An equal resolve mask shows that no role is left explicitly set, so the palette was
        // reset to the platform's rather than overwritten with copied colours.
        QCOMPARE(QGuiApplication::palette().resolveMask(), QPalette().resolveMask());
    }

    // No service is registered, so the read fails; the 200 ms wait lets the error reply arrive
    // before the check.
    void withoutAPortalTheSchemeStaysUnset() {
        DesktopColorScheme follower(client());
        QTest::qWait(200);
        QCOMPARE(follower.scheme(), ColorScheme::noPreference);

        // A connection name that was never opened must not break construction, and the scheme
        // stays unset.
        DesktopColorScheme unconnected(QDBusConnection(QStringLiteral("no such connection")));
        QCOMPARE(unconnected.scheme(), ColorScheme::noPreference);
    }

    void aPortalWithoutTheSettingLeavesTheSchemeUnset() {
        // The portal answers the color-scheme read with NotFound, and that error must leave the
        // scheme at no preference.
        portal_->knowsColorScheme = false;
        QDBusConnection portalBus = QDBusConnection::connectToBus(bus_->address(), "portal");
        QVERIFY(portalBus.registerObject("/org/freedesktop/portal/desktop", portal_.get(),
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(portalBus.registerService("org.freedesktop.portal.Desktop"));
        DesktopColorScheme follower(client());
        QTest::qWait(200);
        QCOMPARE(follower.scheme(), ColorScheme::noPreference);
    }
};

// QTEST_MAIN creates the application object that QGuiApplication::palette and the
// palette-following test need; the .moc include builds the meta-object code for the Q_OBJECT
// classes in this file.
QTEST_MAIN(DesktopColorSchemeTests)
#include "DesktopColorSchemeTests.moc"
