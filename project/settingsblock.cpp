/*
 * Writes and reads a settings block in one fixed order, every int as a qint32. The reader does not
 * reset the block; each field is overwritten in turn.
 */
#include "settingsblock.h"

QDataStream &operator<<(QDataStream &stream, const SettingsBlock &block)
{
    stream << block.mText1;
    stream << block.mText2;
    stream << qint32(block.mValue);
    stream << block.mText3;
    stream << block.mText4;
    for (int number : block.mNumbers)
        stream << qint32(number);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, SettingsBlock &block)
{
    stream >> block.mText1;
    stream >> block.mText2;
    stream >> block.mValue;
    stream >> block.mText3;
    stream >> block.mText4;
    for (int &number : block.mNumbers)
        stream >> number;
    return stream;
}
