/*
 * Compares, writes and reads the descriptive record of a project. The seven texts go out with no
 * count, so the stored layout fixes their number at seven. The reader follows the writer's order
 * exactly, reading the two colours through StreamIO::color.
 */
#include "projectinfo.h"

#include "project/streamio.h"

bool operator==(const ProjectInfo &a, const ProjectInfo &b)
{
    // Every member takes part in the comparison.
    return a.mText1 == b.mText1 && a.mProjectName == b.mProjectName && a.mText2 == b.mText2
        && a.mText3 == b.mText3 && a.mTexts == b.mTexts && a.mText4 == b.mText4
        && a.mColor1 == b.mColor1 && a.mColor2 == b.mColor2 && a.mNumber1 == b.mNumber1
        && a.mText5 == b.mText5 && a.mFlag1 == b.mFlag1 && a.mFlag2 == b.mFlag2
        && a.mNumber2 == b.mNumber2;
}

QDataStream &operator<<(QDataStream &stream, const ProjectInfo &info)
{
    stream << info.mText1;
    stream << info.mProjectName;
    stream << info.mText2;
    stream << info.mText3;
    for (const QString &text : info.mTexts)
        stream << text;
    stream << info.mText4;
    stream << info.mColor1 << info.mColor2;
    stream << info.mNumber1;
    stream << info.mText5;
    // The two flags follow each other, then the second number ends the record.
    stream << info.mFlag1 << info.mFlag2;
    stream << info.mNumber2;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ProjectInfo &info)
{
    info = ProjectInfo();
    stream >> info.mText1;
    stream >> info.mProjectName;
    stream >> info.mText2;
    stream >> info.mText3;
    for (QString &text : info.mTexts)
        stream >> text;
    stream >> info.mText4;
    stream >> StreamIO::color(info.mColor1) >> StreamIO::color(info.mColor2);
    stream >> info.mNumber1;
    stream >> info.mText5;
    stream >> info.mFlag1 >> info.mFlag2;
    stream >> info.mNumber2;
    return stream;
}
