/*
 * Keeps the project languages in two stream forms. The inline form, for the system properties,
 * holds value, count, names, second value and flag. The stand-alone operators hold count, value
 * and names, and they write and read nothing while the current data version is 111 or lower.
 */
#include "languagesettings.h"

#include "project/conversioncontext.h"
#include "project/streamio.h"
#include "project/syspropsupport.h"

LanguageSettings::LanguageSettings()
    : mNames(6)
{
    // The constructor starts the list with six empty names, and this appends the Chinese name as
    // the seventh, in English or Chinese as gEnglishUi chooses.
    mNames.append(gEnglishUi ? tr("Chinese") : tr("中文"));
}

void LanguageSettings::writeInlineForm(QDataStream &stream) const
{
    stream << qint32(mValue);
    stream << qint32(mLanguageCount);
    stream << mNames;
    stream << qint32(mValue2);
    stream << mFlag;
}

void LanguageSettings::readInlineForm(QDataStream &stream)
{
    stream >> mValue;
    stream >> mLanguageCount;
    StreamIO::readList(stream, mNames, SysPropSupport::StringMinBytes);
    stream >> mValue2;
    stream >> mFlag;
}

QDataStream &operator<<(QDataStream &stream, const LanguageSettings &settings)
{
    if (DataVersion::current() > 111) {
        stream << qint32(settings.mLanguageCount);
        stream << qint32(settings.mValue);
        stream << settings.mNames;
    }
    return stream;
}

QDataStream &operator>>(QDataStream &stream, LanguageSettings &settings)
{
    if (DataVersion::current() > 111) {
        stream >> settings.mLanguageCount;
        stream >> settings.mValue;
        StreamIO::readList(stream, settings.mNames, SysPropSupport::StringMinBytes);
    }
    return stream;
}
