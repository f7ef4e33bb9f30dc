/*
 * Opens the user-scope INI settings afresh on each call; a missing key gives defaultValue.
 */
#include "settingsstore.h"

#include <QSettings>

namespace SettingsStore {

QVariant value(const QString &key, const QVariant &defaultValue)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("PjzToLpx"),
                       QStringLiteral("converter"));
    return settings.value(key, defaultValue);
}

} // namespace SettingsStore
