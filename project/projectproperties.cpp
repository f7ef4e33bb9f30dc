/*
 * Defines the project-wide property block: its defaults, its comparison and its stream layout. The
 * option array is streamed through four position tables, one as flags and three as raw values,
 * with other fields between them, and the reader walks the same tables in the same order. Capped
 * lists are written with their full size but at most cap entries and read through a bounded count.
 * Fields added by later formats are written and read only when DataVersion::current() says the
 * format has them. A read that fails at a list stops there, leaving the remaining fields at their
 * defaults.
 */
#include "projectproperties.h"

#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/settingsstore.h"
#include "project/streamio.h"

namespace {

// Smallest stored entries of the property block's lists.
constexpr qint64 MinLanguageBytes = 4;
// 12 + 5 * 2 + 4 + 7 * 4 + 2 * 4 = 62 bytes.
constexpr qint64 MinAuxEntryBytes = 12 + 5 * 2 + 4 + 7 * 4 + 2 * 4;
constexpr qint64 MinInitMacroBytes = 2 * 4;
// 8 + 4 + 1 + 4 + 24 + 4 + 4 = 49 bytes; an address tag needs 32 and an init macro 8.
constexpr qint64 MinGlobalMacroBytes = 2 * 4 + 4 + 1 + 4 + 24 + 4 + 4;
constexpr qint64 MinAddressTagBytes = 4 + 24 + 4;

// mOptions positions in the order of the block's four groups.
constexpr int FlagPositions[] = {22, 4, 5, 17, 7, 21, 23, 6, 19, 18, 24, 25, 26, 27, 28, 29, 20};
// The four tables together name each position from 0 to 33 exactly once, 17 as flags and 17 as
// values, so every option is stored once; a position listed twice or left out would shift or drop
// values.
constexpr int FirstBytePositions[] = {0, 11, 3, 9, 10, 15, 14, 16};
constexpr int SecondBytePositions[] = {8, 2, 12, 13, 1};
constexpr int ThirdBytePositions[] = {30, 31, 32, 33};

// The constructor sets each listed position to 1; position 3 gets 10 there instead.
constexpr int OptionsSetByDefault[] = {2, 5, 10, 12, 13, 17, 23, 26, 27, 28, 29, 33};

// The start-up picture fields exist from format 102 on.
bool hasStartupPicture()
{
    return DataVersion::current() > 101;
}

// The global macro flag exists from format 111 on.
bool hasGlobalMacroFlag()
{
    return DataVersion::current() > 110;
}

// The built-in rule for a new user's password: the user's ordinal, four times.
QString derivedUserPassword(int ordinal)
{
    // Only the last digit of the ordinal is used: user 3 gets "3333", user 10 "0000".
    return QString(4, QChar(QLatin1Char('0' + ordinal % 10)));
}

template <std::size_t N>
void writeOptionFlags(QDataStream &stream, const ProjectProperties &properties, const int (&positions)[N])
{
    // Any non-zero value is stored as true, so a flag position reads back as 1: a 10 there would
    // come back as 1.
    for (int position : positions)
        stream << bool(properties.mOptions[position] != 0);
}

template <std::size_t N>
void readOptionFlags(QDataStream &stream, ProjectProperties &properties, const int (&positions)[N])
{
    for (int position : positions) {
        bool flag = false;
        stream >> flag;
        properties.mOptions[position] = flag ? 1 : 0;
    }
}

template <std::size_t N>
void writeOptionBytes(QDataStream &stream, const ProjectProperties &properties, const int (&positions)[N])
{
    // The values are streamed at the element type of mOptions, so that type's width sets the
    // stored size.
    for (int position : positions)
        stream << properties.mOptions[position];
}

template <std::size_t N>
void readOptionBytes(QDataStream &stream, ProjectProperties &properties, const int (&positions)[N])
{
    for (int position : positions)
        stream >> properties.mOptions[position];
}

// A capped list: its full size, then at most cap entries.
template <typename Entry>
void writeCappedList(QDataStream &stream, const QVector<Entry> &list, int cap)
{
    // The full size is written even when the cap cuts the entries: 40 entries with a cap of 32
    // write 40, then 32 entries.
    stream << qint32(list.size());
    for (int i = 0; i < list.size() && i < cap; ++i)
        stream << list.at(i);
}

template <typename Entry>
bool readCappedList(QDataStream &stream, QVector<Entry> &list, int cap, qint64 minEntryBytes)
{
    // Emptied first, so on failure the list holds only the entries read before it.
    list.clear();
    qint32 kept = 0;
    if (!StreamIO::readCappedCount(stream, kept, cap, minEntryBytes))
        return false;
    // The loop also stops as soon as the stream fails, and the result reports whether every entry
    // came through.
    for (qint32 i = 0; i < kept && stream.status() == QDataStream::Ok; ++i) {
        Entry entry;
        stream >> entry;
        list.append(entry);
    }
    return stream.status() == QDataStream::Ok;
}

bool readGlobalMacros(QDataStream &stream, QVector<GlobalMacroEntry> &macros)
{
    const bool ok = readCappedList(stream, macros, ProjectProperties::MaxGlobalMacros, MinGlobalMacroBytes);
    // Before format 111, every entry's flag is cleared after reading; the read result is returned
    // either way.
    if (!hasGlobalMacroFlag()) {
        for (GlobalMacroEntry &entry : macros)
            entry.mFlag = false;
    }
    return ok;
}

} // namespace

ProjectProperties::ProjectProperties()
{
    for (int position : OptionsSetByDefault)
        mOptions[position] = 1;
    // Position 3 is a value position, so it keeps 10 through a write and read.
    mOptions[3] = 10;

    // User k is named "userk", gets the password for ordinal k and has levels 0 to k-1 set: user 3
    // has levels 0, 1 and 2.
    for (int index = 0; index < UserCount; ++index) {
        const int ordinal = index + 1;
        UserEntry &user = mUsers[index];
        user.mName = QStringLiteral("user") + QString::number(ordinal);
        user.mPassword = defaultUserPassword(ordinal);
        for (int level = 0; level < ordinal; ++level)
            user.mLevels[level] = true;
    }

    mTextStyle = QStringList{QStringLiteral("0"), QStringLiteral("255+255+255"), QStringLiteral("0+0+0"),
                             QStringLiteral("宋体"),  QStringLiteral("10"),          QStringLiteral("0"),
                             QStringLiteral("0"),   QStringLiteral("0")};
    for (QString &text : mPanelTexts)
        text = QStringLiteral("");
    // The single starting language name follows the interface-language flag.
    mLanguages.append(gEnglishUi ? QStringLiteral("Chinese") : QStringLiteral("中文"));
}

int ProjectProperties::languageSlots() const
{
    // The stored count is clamped to 0..MaxLanguages, so a negative count gives 0.
    return qBound(0, int(mLanguageCount), MaxLanguages);
}

int ProjectProperties::namedLanguages() const
{
    return qBound(0, mLanguages.size(), MaxLanguages);
}

QString ProjectProperties::defaultUserPassword(int ordinal)
{
    // The list is built once, on the first call, from the settings store with the derived password
    // as each default, so later changes to those settings are not seen while the program runs.
    static const QStringList passwords = [] {
        QStringList list;
        for (int k = 1; k <= UserCount; ++k) {
            const QString key = QStringLiteral("ProjectProperties/defaultUserPassword%1").arg(k);
            list.append(SettingsStore::value(key, derivedUserPassword(k)).toString());
        }
        return list;
    }();
    // Ordinals outside 1..UserCount skip the settings and use the derived rule.
    if (ordinal < 1 || ordinal > UserCount)
        return derivedUserPassword(ordinal);
    return passwords.at(ordinal - 1);
}

bool operator==(const ProjectProperties &a, const ProjectProperties &b)
{
    return a.mLeadByte == b.mLeadByte && a.mOptions == b.mOptions && a.mNumber1 == b.mNumber1
        && a.mNumber2 == b.mNumber2 && a.mNumber3 == b.mNumber3 && a.mText1 == b.mText1
        && a.mText2 == b.mText2 && a.mText3 == b.mText3 && a.mText4 == b.mText4
        && a.mModelDescription == b.mModelDescription && a.mText5 == b.mText5 && a.mText6 == b.mText6
        && a.mIpAddress == b.mIpAddress && a.mIpPort == b.mIpPort && a.mTextList == b.mTextList
        && a.mColor1 == b.mColor1 && a.mColor2 == b.mColor2 && a.mUsers == b.mUsers
        && a.mTextStyle == b.mTextStyle && a.mModel == b.mModel && a.mOrientation == b.mOrientation
        && a.mPanelTexts == b.mPanelTexts && a.mScreenWidth == b.mScreenWidth
        && a.mScreenHeight == b.mScreenHeight && a.mModelNote == b.mModelNote
        && a.mLanguageCount == b.mLanguageCount && a.mLanguageValue == b.mLanguageValue
        && a.mLanguages == b.mLanguages && a.mPorts == b.mPorts && a.mAuxEntries == b.mAuxEntries
        && a.mInitMacros == b.mInitMacros && a.mGlobalMacros == b.mGlobalMacros
        && a.mTrailingAddressTags == b.mTrailingAddressTags && a.mAddressTags == b.mAddressTags
        && a.mStartupPictureEnabled == b.mStartupPictureEnabled
        && a.mStartupPicture == b.mStartupPicture
        && a.mStartupPictureOption == b.mStartupPictureOption;
}

QDataStream &operator<<(QDataStream &stream, const ProjectProperties &properties)
{
    stream << properties.mLeadByte;
    stream << properties.mModel;
    stream << properties.mModelNote;
    stream << properties.mOrientation;
    for (const QString &text : properties.mPanelTexts)
        stream << text;
    stream << properties.mScreenWidth << properties.mScreenHeight;
    stream << properties.mLanguageCount << properties.mLanguageValue;
    // The language names go out with their full count; the reader gives 4 bytes as the smallest
    // name.
    stream << qint32(properties.mLanguages.size());
    for (const QString &language : properties.mLanguages)
        stream << language;
    // The option tables are interleaved with the numbers: flags, first values, numbers 2 and 1,
    // second values, number 3, third values.
    writeOptionFlags(stream, properties, FlagPositions);
    writeOptionBytes(stream, properties, FirstBytePositions);
    stream << properties.mNumber2 << properties.mNumber1;
    writeOptionBytes(stream, properties, SecondBytePositions);
    stream << properties.mNumber3;
    writeOptionBytes(stream, properties, ThirdBytePositions);
    stream << properties.mText1 << properties.mText2 << properties.mText3 << properties.mText5
           << properties.mText4 << properties.mModelDescription;
    stream << properties.mTextList;
    stream << properties.mText6 << properties.mIpAddress << properties.mIpPort;
    stream << properties.mColor1 << properties.mColor2;
    stream << properties.mTextStyle;
    for (const UserEntry &user : properties.mUsers)
        stream << user;
    writeCappedList(stream, properties.mAuxEntries, ProjectProperties::MaxAuxEntries);
    writeCappedList(stream, properties.mInitMacros, ProjectProperties::MaxInitMacros);
    writeCappedList(stream, properties.mGlobalMacros, ProjectProperties::MaxGlobalMacros);
    writePortList(stream, properties.mPorts);
    // The address tags are written with their full count, not capped.
    stream << qint32(properties.mAddressTags.size());
    for (const AddressTag &tag : properties.mAddressTags)
        stream << tag;
    // The start-up fields close the block only for formats that have them; the reader makes the
    // same check.
    if (hasStartupPicture()) {
        stream << properties.mStartupPictureEnabled;
        stream << properties.mStartupPicture;
        stream << properties.mStartupPictureOption;
    }
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ProjectProperties &properties)
{
    // Starting from defaults means any field after a failed list read keeps its default, as do the
    // start-up fields of an older format.
    properties = ProjectProperties();
    stream >> properties.mLeadByte;
    stream >> properties.mModel;
    stream >> properties.mModelNote;
    stream >> properties.mOrientation;
    for (QString &text : properties.mPanelTexts)
        stream >> text;
    stream >> properties.mScreenWidth >> properties.mScreenHeight;
    stream >> properties.mLanguageCount >> properties.mLanguageValue;
    // A false list read ends the whole read here; the later fields keep their defaults.
    if (!StreamIO::readList(stream, properties.mLanguages, MinLanguageBytes))
        return stream;
    readOptionFlags(stream, properties, FlagPositions);
    readOptionBytes(stream, properties, FirstBytePositions);
    stream >> properties.mNumber2 >> properties.mNumber1;
    readOptionBytes(stream, properties, SecondBytePositions);
    stream >> properties.mNumber3;
    readOptionBytes(stream, properties, ThirdBytePositions);
    stream >> properties.mText1 >> properties.mText2 >> properties.mText3 >> properties.mText5
        >> properties.mText4 >> properties.mModelDescription;
    if (!StreamIO::readStringList(stream, properties.mTextList))
        return stream;
    stream >> properties.mText6 >> properties.mIpAddress >> properties.mIpPort;
    stream >> StreamIO::color(properties.mColor1) >> StreamIO::color(properties.mColor2);
    if (!StreamIO::readStringList(stream, properties.mTextStyle))
        return stream;
    for (UserEntry &user : properties.mUsers)
        stream >> user;
    // The lists are read in write order and the chain short-circuits: the first one that fails
    // skips the rest and the start-up fields.
    if (!readCappedList(stream, properties.mAuxEntries, ProjectProperties::MaxAuxEntries, MinAuxEntryBytes)
        || !readCappedList(stream, properties.mInitMacros, ProjectProperties::MaxInitMacros, MinInitMacroBytes)
        || !readGlobalMacros(stream, properties.mGlobalMacros)
        || !readPortList(stream, properties.mPorts)
        || !StreamIO::readList(stream, properties.mAddressTags, MinAddressTagBytes))
        return stream;
    if (hasStartupPicture()) {
        stream >> properties.mStartupPictureEnabled;
        stream >> properties.mStartupPicture;
        stream >> properties.mStartupPictureOption;
    }
    return stream;
}
