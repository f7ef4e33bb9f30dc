#ifndef PROJECTPROPERTIES_H
#define PROJECTPROPERTIES_H

#include "project/portrecord.h"
#include "project/propertyentries.h"

#include <QColor>
#include <QDataStream>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// The project-wide settings: panel model and screen, language slots, ports and
// devices, start-up and global macros, the user table, named addresses, the
// start-up picture, and option values the system only stores and reproduces.
class ProjectProperties
{
public:
    // Lists the property block stores with their full size and at most this
    // many entries.
    static constexpr int MaxAuxEntries = 5;
    static constexpr int MaxInitMacros = 64;
    static constexpr int MaxGlobalMacros = 128;
    static constexpr int UserCount = 8;
    // The most languages the controls keep texts for. The language count and
    // the name list are stored numbers (the count a short, the names as many
    // as the file holds), while a project the studio writes has six language
    // slots and its language table seven names (the slots and Chinese); past
    // this, per-language tables would grow with a number no project holds.
    static constexpr int MaxLanguages = 16;

    ProjectProperties();

    // The language slots (mLanguageCount) and the named languages (entries of
    // mLanguages) as the controls size their per-language tables by them:
    // from 0 to MaxLanguages. The stored values are kept as they are.
    int languageSlots() const;
    int namedLanguages() const;

    // Password a new project gives its user number ordinal (1 to 8). Read once
    // from the program's settings, so no password is compiled in as such.
    static QString defaultUserPassword(int ordinal);

    // General group.
    qint8 mLeadByte = 0;
    // Positions 4 to 7 and 17 to 29 are flags (0 or 1), the others small values.
    std::array<qint8, 34> mOptions{};
    qint32 mNumber1 = 800;
    qint32 mNumber2 = 600;
    qint32 mNumber3 = 0;
    QString mText1;
    QString mText2;
    QString mText3;
    QString mText4 = QStringLiteral("");
    QString mModelDescription = QStringLiteral("");
    QString mText5 = QStringLiteral("");
    QString mText6 = QStringLiteral("");
    QString mIpAddress = QStringLiteral("0.0.0.0");
    QString mIpPort = QStringLiteral("8000");
    QStringList mTextList;
    QColor mColor1 = QColor(0, 0, 0);
    QColor mColor2 = QColor(255, 0, 0);
    std::array<UserEntry, UserCount> mUsers;
    QStringList mTextStyle;

    // Panel group.
    QString mModel = QStringLiteral("");
    qint32 mOrientation = 1; // 1 horizontal, any other value vertical
    std::array<QString, 9> mPanelTexts;
    qint32 mScreenWidth = 800;
    qint32 mScreenHeight = 480;
    QString mModelNote = QStringLiteral("");
    qint16 mLanguageCount = 6;
    qint16 mLanguageValue = 0;
    QVector<QString> mLanguages;

    // Lists and start-up picture.
    QVector<PortRecord> mPorts; // position 0 COM1, position 1 COM2
    QVector<AuxEntry> mAuxEntries;
    QVector<InitMacroEntry> mInitMacros;
    QVector<GlobalMacroEntry> mGlobalMacros;
    // Filled by the project file's trailing table only; never saved.
    QVector<AddressTag> mTrailingAddressTags;
    QVector<AddressTag> mAddressTags;
    bool mStartupPictureEnabled = false;
    QString mStartupPicture;
    qint16 mStartupPictureOption = 0;
};

bool operator==(const ProjectProperties &a, const ProjectProperties &b);
inline bool operator!=(const ProjectProperties &a, const ProjectProperties &b) { return !(a == b); }

// The property block of the project file; fields added over time follow the
// data version of the current conversion.
QDataStream &operator<<(QDataStream &stream, const ProjectProperties &properties);
// Starts from the start values, so nothing of a previously read project remains.
QDataStream &operator>>(QDataStream &stream, ProjectProperties &properties);

#endif // PROJECTPROPERTIES_H
