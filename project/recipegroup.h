#ifndef RECIPEGROUP_H
#define RECIPEGROUP_H

#include "project/addressrecord.h"
#include "project/syspropsupport.h"

#include <QDataStream>
#include <QString>
#include <QStringList>
#include <QVector>

// One recipe group: its element names and one list of element values per recipe.
class RecipeGroup
{
public:
    // Four flags, five texts, three ints, two addresses and two counts.
    static constexpr qint64 MinInlineBytes =
        4 + 5 * SysPropSupport::StringMinBytes + 3 * 4 + 2 * SysPropSupport::AddressMinBytes + 2 * 4;

    // The form the system properties embed: without mValue3 and mValue4.
    void writeInlineForm(QDataStream &stream) const;
    void readInlineForm(QDataStream &stream);

    bool mFlag1 = true;
    bool mFlag2 = false;
    bool mFlag3 = false;
    bool mFlag4 = true;
    QString mText1;
    QString mText2;
    int mValue1 = 4;
    int mValue2 = 1;
    // 0 and 2: 16-bit integers, 4: 32-bit float, any other: 32-bit integer.
    int mDataType = 0;
    AddressRecord mFirstAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
    AddressRecord mSecondAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
    QString mText3;
    QString mText4;
    QString mRegisterText = QStringLiteral("RWI0");
    QStringList mElementNames;
    QVector<QStringList> mSpareValues; // in memory only, never stored
    QVector<QStringList> mRecipeValues; // one list of element values per recipe
    int mValue3 = 0;
    int mValue4 = 1;
};

// Stand-alone form: the inline form, then mValue3 and mValue4 from data
// version 112 on.
QDataStream &operator<<(QDataStream &stream, const RecipeGroup &group);
QDataStream &operator>>(QDataStream &stream, RecipeGroup &group);

#endif // RECIPEGROUP_H
