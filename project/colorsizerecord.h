#ifndef COLORSIZERECORD_H
#define COLORSIZERECORD_H

#include <QColor>
#include <QDataStream>
#include <QString>

// A text with a colour and a size. Kept with the system property records for
// its stream form; no project record holds one.
class ColorSizeRecord
{
public:
    QString mText1;
    QColor mColor = QColor(Qt::gray);
    int mWidth = 240;
    int mHeight = 180;
    int mValue1 = 0;
    int mValue2 = 0;
    bool mFlags[4] = {false, false, false, false};
    QString mText2;
};

QDataStream &operator<<(QDataStream &stream, const ColorSizeRecord &record);
QDataStream &operator>>(QDataStream &stream, ColorSizeRecord &record);

#endif // COLORSIZERECORD_H
