#ifndef SETTINGSBLOCK_H
#define SETTINGSBLOCK_H

#include <QDataStream>
#include <QString>

// A block of general texts and numbers, held twice by the system properties
// and carried through unchanged.
class SettingsBlock
{
public:
    static constexpr int NumberCount = 11;
    static constexpr qint64 MinStreamBytes = 4 * 4 + 4 + NumberCount * 4;

    QString mText1;
    QString mText2;
    int mValue = 0;
    QString mText3;
    QString mText4;
    int mNumbers[NumberCount] = {};
};

QDataStream &operator<<(QDataStream &stream, const SettingsBlock &block);
QDataStream &operator>>(QDataStream &stream, SettingsBlock &block);

#endif // SETTINGSBLOCK_H
