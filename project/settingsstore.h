#ifndef SETTINGSSTORE_H
#define SETTINGSSTORE_H

#include <QString>
#include <QVariant>

// The program's own settings (an INI file in the user's configuration folder).
// Values that must not be compiled into the program, such as default
// passwords, are read from here; a missing key gives the stated default.
namespace SettingsStore {
QVariant value(const QString &key, const QVariant &defaultValue);
} // namespace SettingsStore

#endif // SETTINGSSTORE_H
