#ifndef PROJECTINFO_H
#define PROJECTINFO_H

#include <QColor>
#include <QDataStream>
#include <QString>

#include <array>

// The descriptive record of a project. The conversion uses the project name,
// which names the picture folder "Picture/" + name; every other member is
// carried from the source to the target unchanged.
class ProjectInfo
{
public:
    QString mText1;
    QString mProjectName;
    QString mText2;
    QString mText3;
    std::array<QString, 7> mTexts;
    QString mText4;
    QColor mColor1; // invalid until read
    QColor mColor2;
    qint32 mNumber1 = 0;
    QString mText5;
    bool mFlag1 = false;
    bool mFlag2 = false;
    qint32 mNumber2 = 0;
};

bool operator==(const ProjectInfo &a, const ProjectInfo &b);
inline bool operator!=(const ProjectInfo &a, const ProjectInfo &b) { return !(a == b); }

QDataStream &operator<<(QDataStream &stream, const ProjectInfo &info);
// Starts from a new record, so nothing of a previously read project remains.
QDataStream &operator>>(QDataStream &stream, ProjectInfo &info);

#endif // PROJECTINFO_H
