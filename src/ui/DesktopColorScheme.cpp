/*
 * Follows the desktop's light or dark preference through the freedesktop settings portal over
 * D-Bus and turns a dark preference into an application palette. A DesktopColorScheme reads the
 * portal's color-scheme setting once, without waiting, and then listens for SettingChanged. Both
 * paths decode the value with colorSchemeFromPortalValue and pass it to setScheme, which emits
 * schemeChanged only when the scheme really changes. followDesktopColorScheme connects that signal
 * to QGuiApplication::setPalette, and paletteForScheme chooses between darkPalette and the
 * platform's own palette.
 */
#include "ui/DesktopColorScheme.hpp"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

namespace corvane::ui {

namespace {

// The portal's bus name, object path and interface, then the group and key of the setting;
// settingChanged ignores any signal whose group and key differ from the last two.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// The portal's Read answers with the value wrapped in a variant inside the reply's own variant.
QVariant unwrapped(QVariant value) {
    // Peels at most four layers of QDBusVariant, so a value nested deeper comes back still wrapped
    // and reads as no preference.
    for (int depth = 0; depth < 4 && value.canConvert<QDBusVariant>(); ++depth) {
        value = qvariant_cast<QDBusVariant>(value).variant();
    }
    return value;
}

bool isLight(const QPalette& palette) {
    // Lightness runs from 0 to 1; a window colour at 0.5 or above counts as light.
    return palette.color(QPalette::Active, QPalette::Window).lightnessF() >= 0.5;
}

}  // namespace

ColorScheme colorSchemeFromPortalValue(const QVariant& value) {
    const QVariant inner = unwrapped(value);
    // Only integer types get through, so a string, double or bool is no preference even when it
    // would convert to 1 or 2: the string "1" gives noPreference, while an unsigned 1 gives dark.
    switch (inner.typeId()) {
        case QMetaType::UInt:
        case QMetaType::Int:
        case QMetaType::UShort:
        case QMetaType::Short:
        case QMetaType::UChar:
        case QMetaType::ULongLong:
        case QMetaType::LongLong: break;
        default: return ColorScheme::noPreference;
    }
    switch (inner.toLongLong()) {
        case 1: return ColorScheme::dark;
        case 2: return ColorScheme::light;
        default: return ColorScheme::noPreference;
    }
}

DesktopColorScheme::DesktopColorScheme(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus) {
    // With no bus there is neither a read nor a listener, so the scheme stays noPreference and
    // schemeChanged is never emitted.
    if (!bus_.isConnected()) return;
    // The string-based SLOT form lets the portal signal's arguments be matched against the slot's
    // QString, QString, QDBusVariant parameters.
    bus_.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << appearanceGroup << colorSchemeKey;
    // The Read call times out after 2000 milliseconds; the watcher is parented to this object and
    // deletes itself once it has finished.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // No portal, or one without the setting: the platform's palette stands.
        if (reply.isError()) return;
        setScheme(colorSchemeFromPortalValue(reply.value().variant()));
    });
}

void DesktopColorScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group != appearanceGroup || key != colorSchemeKey) return;
    setScheme(colorSchemeFromPortalValue(value.variant()));
}

void DesktopColorScheme::setScheme(ColorScheme scheme) {
    // Returning on an unchanged scheme keeps a read reply and a change signal that agree from
    // setting the palette twice.
    if (scheme == scheme_) return;
    scheme_ = scheme;
    emit schemeChanged();
}

QPalette darkPalette() {
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor base(0x1f, 0x1f, 0x1f);
    const QColor text(0xee, 0xee, 0xee);
    const QColor disabledText(0x80, 0x80, 0x80);
    const QColor highlight(0x35, 0x84, 0xe4);
    // Every role is set for the active, inactive and disabled groups alike, except that the
    // disabled group gets muted text and highlight colours.
    QPalette palette(window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
        palette.setColor(group, QPalette::Text, disabled ? disabledText : text);
        palette.setColor(group, QPalette::PlaceholderText, QColor(0x8c, 0x8c, 0x8c));
        palette.setColor(group, QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
        palette.setColor(group, QPalette::ButtonText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Highlight, disabled ? QColor(0x4a, 0x4a, 0x4a) : highlight);
        palette.setColor(group, QPalette::HighlightedText, disabled ? disabledText : QColor(Qt::white));
        palette.setColor(group, QPalette::Link, QColor(0x78, 0xae, 0xed));
        palette.setColor(group, QPalette::LinkVisited, QColor(0xb0, 0x8c, 0xe6));
        palette.setColor(group, QPalette::ToolTipBase, QColor(0x38, 0x38, 0x38));
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
        palette.setColor(group, QPalette::Midlight, QColor(0x40, 0x40, 0x40));
        palette.setColor(group, QPalette::Mid, QColor(0x30, 0x30, 0x30));
        palette.setColor(group, QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
        palette.setColor(group, QPalette::Shadow, QColor(0x0d, 0x0d, 0x0d));
    }
    return palette;
}

std::optional<QPalette> paletteForScheme(ColorScheme scheme, const QPalette& platform) {
    // A dark platform palette is kept as it is, and a light preference or no preference never
    // overrides anything.
    if (scheme == ColorScheme::dark && isLight(platform)) return darkPalette();
    return std::nullopt;
}

void followDesktopColorScheme() {
    followDesktopColorScheme(QDBusConnection::sessionBus());
}

void followDesktopColorScheme(const QDBusConnection& bus) {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // With no GUI application (none at all, or a plain QCoreApplication) nothing is followed; the
    // follower is parented to the application, so it lives as long as the application does.
    if (!application) return;
    auto* follower = new DesktopColorScheme(bus, application);
    // The platform's palette as it was before this set any: what a light preference returns to.
    const QPalette platform = QGuiApplication::palette();
    QObject::connect(follower, &DesktopColorScheme::schemeChanged, application, [follower, platform] {
        const std::optional<QPalette> palette = paletteForScheme(follower->scheme(), platform);
        // An empty palette hands every colour back to the platform.
        QGuiApplication::setPalette(palette ? *palette : QPalette());
    });
}

}  // namespace corvane::ui
