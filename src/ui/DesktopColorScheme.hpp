#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QPalette>

#include <optional>

namespace corvane::ui {

// The desktop's light or dark preference as the freedesktop settings portal publishes it (the
// "color-scheme" key of "org.freedesktop.appearance": 0 no preference, 1 dark, 2 light).
enum class ColorScheme { noPreference, dark, light };

// The scheme a "color-scheme" value stands for; anything but 1 or 2 is no preference.
ColorScheme colorSchemeFromPortalValue(const QVariant& value);

// Follows the portal's colour scheme on `bus`: asks for it once without waiting for the answer,
// then listens for its changes. Some desktops (GNOME) publish their dark preference only there, so
// Qt's own palette stays light under a dark desktop. With no portal the scheme stays
// `noPreference`.
class DesktopColorScheme : public QObject {
    Q_OBJECT

public:
    explicit DesktopColorScheme(const QDBusConnection& bus, QObject* parent = nullptr);

    ColorScheme scheme() const { return scheme_; }

signals:
    void schemeChanged();

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void setScheme(ColorScheme scheme);

    QDBusConnection bus_;
    ColorScheme scheme_ = ColorScheme::noPreference;
};

// A dark palette for a desktop that prefers dark but gives the application a light one.
QPalette darkPalette();

// The palette the application should set for `scheme` when its own (the platform's) palette is
// `platform`: the dark palette when the desktop prefers dark and `platform` is light; otherwise
// none, and the platform's palette stands.
std::optional<QPalette> paletteForScheme(ColorScheme scheme, const QPalette& platform);

// Makes the application's palette follow the portal on `bus` (the session bus by default) for as
// long as the application runs. Call once, after the application object exists.
void followDesktopColorScheme();
void followDesktopColorScheme(const QDBusConnection& bus);

}  // namespace corvane::ui
