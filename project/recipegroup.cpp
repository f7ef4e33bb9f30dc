/*
 * Writes and reads a recipe group in two forms: the inline form the system properties embed, and
 * the stand-alone form, which adds the last two ints when the current data version is above 111.
 * Writer and reader of each form list the fields in one order, and both test
 * DataVersion::current(), so they must run under the same version.
 */
#include "project/dataversion.h"
#include "recipegroup.h"

#include "project/streamio.h"

void RecipeGroup::writeInlineForm(QDataStream &stream) const
{
    stream << mFlag1;
    stream << mFlag2;
    stream << mFlag3;
    stream << mFlag4;
    stream << mText1;
    stream << mText2;
    stream << qint32(mValue1);
    stream << qint32(mValue2);
    stream << qint32(mDataType);
    stream << mFirstAddress;
    stream << mSecondAddress;
    stream << mText3;
    stream << mText4;
    stream << mRegisterText;
    stream << mRecipeValues;
    stream << mElementNames;
}

void RecipeGroup::readInlineForm(QDataStream &stream)
{
    stream >> mFlag1;
    stream >> mFlag2;
    stream >> mFlag3;
    stream >> mFlag4;
    stream >> mText1;
    stream >> mText2;
    stream >> mValue1;
    stream >> mValue2;
    stream >> mDataType;
    stream >> mFirstAddress;
    stream >> mSecondAddress;
    stream >> mText3;
    stream >> mText4;
    stream >> mRegisterText;
    // A recipe takes at least a four-byte count, so a recipe count beyond the remaining bytes over
    // four marks the stream corrupt before anything is allocated.
    StreamIO::readList(stream, mRecipeValues, 4, StreamIO::readStringList);
    StreamIO::readStringList(stream, mElementNames);
}

QDataStream &operator<<(QDataStream &stream, const RecipeGroup &group)
{
    group.writeInlineForm(stream);
    if (DataVersion::current() > 111) {
        stream << qint32(group.mValue3);
        stream << qint32(group.mValue4);
    }
    return stream;
}

QDataStream &operator>>(QDataStream &stream, RecipeGroup &group)
{
    group.readInlineForm(stream);
    if (DataVersion::current() > 111) {
        stream >> group.mValue3;
        stream >> group.mValue4;
    }
    return stream;
}
