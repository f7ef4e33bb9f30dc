/*
 * Serialises the system-properties record to and from a QDataStream and builds the defaults a new
 * record starts with. The stream operators walk fixed sections in one order, each written by a
 * helper and read back by its mirror, and fields added later are gated on the data version.
 * Writing tests DataVersion::current(); reading tests current() for most gates but
 * DataVersion::source() for the condition-alarm flag and the last section. Counted lists are read
 * through StreamIO::readList or readCount, each given the fewest bytes one entry can take. A read
 * that leaves the stream Ok ends by calling upgradeOldVersion on the digital alarms.
 */
#include "sysprop.h"

#include "project/dataversion.h"
#include "project/settingsstore.h"
#include "project/streamio.h"
#include "project/syspropsupport.h"

#include <QDebug>


// Every other field takes its in-class default; only the level passwords are looked up, so each
// new record, including the fresh one operator>> starts from, reads the settings store once per
// level.
sysProp::sysProp()
    : mLevelPasswords(defaultLevelPasswords())
{
    // The sub-records start with one entry in some lists; a new project has none.
    mDigitalAlarms.mAlarms.clear();
    mDigitalAlarms.mFirstScreens.clear();
    mDigitalAlarms.mSecondScreens.clear();
    mConditionAlarms.mAlarms.clear();
    // Clearing the protection list here means that when readProtectLevels returns early on a bad
    // count, the list is empty rather than seeded.
    hmiProtect.vProtectData.clear();
    mLanguageSettings.mNames.clear();
}

// Builds one entry per level from 1 to LevelCount: it reads the key UserLevels/LevelNPassword and
// falls back to the built-in entry at N-1. For example, level 3 reads UserLevels/Level3Password
// and falls back to builtInPasswords[2]. The result is always LevelCount long, with index 0 for
// level 1.
QVector<QString> sysProp::defaultLevelPasswords()
{
    // Kept in the settings so a site can choose its own; these are the values
    // the studio gives a new project.
    static const char *const builtInPasswords[LevelCount] = {"8302", "9147", "9375", "9263",
                                                             "9581", "8935", "8671", "9702"};
    QVector<QString> passwords;
    for (int level = 1; level <= LevelCount; ++level) {
        const QString key = QStringLiteral("UserLevels/Level%1Password").arg(level);
        const QString builtIn = QString::fromLatin1(builtInPasswords[level - 1]);
        passwords.append(SettingsStore::value(key, builtIn).toString());
    }
    return passwords;
}

namespace {

// Each writer has its reader twin below, field for field.

void writeGeneral(QDataStream &stream, const sysProp &record)
{
    // The order here is the stream format, and readGeneral reads the same fields in the same
    // order, so adding or moving a field must change both. Ints go out as qint32 so their width on
    // the stream is fixed.
    stream << record.mText1;
    stream << record.mText2;
    stream << record.mText3;
    stream << record.mFlag1;
    stream << record.mScreenName1;
    stream << qint32(record.mValue1);
    stream << qint32(record.mValue2);
    stream << record.mFlag2;
    stream << record.mFlag3;
    stream << record.mFlag4;
    stream << record.mFlag5;
    stream << record.mScreenName2;
    stream << record.mScreenName3;
    stream << qint32(record.mValue3);
    stream << qint32(record.mValue4);
    stream << record.mUploadFlag1;
    stream << record.mUploadEnabled;
    stream << record.mUploadFlag3;
    stream << record.mUploadPasswordEnabled;
    stream << record.mUploadPassword;
    stream << record.mUploadNumber;
    // QDataStream writes the vector as its element count followed by each string.
    stream << record.mLevelPasswords;
    stream << record.mText4;
    stream << record.mBlockA;
    stream << record.mBlockB;
}

void writeRecipesAndCollection(QDataStream &stream, const sysProp &record)
{
    // Each group list is a qint32 count followed by each group's inline form; the reader takes
    // both back with the groups' MinInlineBytes.
    stream << qint32(record.mRecipes.size());
    for (const RecipeGroup &group : record.mRecipes)
        group.writeInlineForm(stream);
    stream << qint32(record.mDataCollection.size());
    for (const CollectGroup &group : record.mDataCollection)
        group.writeInlineForm(stream);
}

void writeAlarms(QDataStream &stream, const sysProp &record, int version)
{
    // mOption exists only from data version 107. Below that, neither side touches the stream for
    // it, and the reader sets it to 0.
    if (version > 106)
        stream << qint32(record.mDigitalAlarms.mOption);
    record.mDigitalAlarms.writeHead(stream);
    record.mConditionAlarms.writeHead(stream);
}

void writeBindingsAndProtection(QDataStream &stream, const sysProp &record)
{
    stream << record.mHmiStatus;
    stream << record.mPlcControl;
    stream << record.mAddressGroups;
    stream << record.mFlag6;
    stream << record.mText5;
    stream << record.hmiProtect;
    stream << record.mDataTransfer;
}

// Languages and the alarm fields of data version 112 (with the condition
// alarms' flag of 113 inside).
void writeLanguagesAndAlarmLayout(QDataStream &stream, const sysProp &record, int version)
{
    record.mLanguageSettings.writeInlineForm(stream);
    stream << qint32(record.mDigitalAlarms.mValue2);
    stream << qint32(record.mDigitalAlarms.mTextsPerAlarm);
    stream << qint32(record.mConditionAlarms.mValue3);
    stream << qint32(record.mConditionAlarms.mValue4);
    // The second screen list goes out before the first, and readLanguagesAndAlarmLayout keeps that
    // order.
    stream << record.mDigitalAlarms.mSecondScreens;
    stream << record.mDigitalAlarms.mFirstScreens;
    if (version > 112)
        stream << record.mConditionAlarms.mFlag;
}

// The fields of data version 113.
void writeFlagsAndLastValue(QDataStream &stream, const sysProp &record)
{
    stream << record.mDigitalAlarms.mFlag;
    // Only the groups' last flags follow their count; readCollectionFlags uses that count to bring
    // the group list to size.
    stream << qint32(record.mDataCollection.size());
    for (const CollectGroup &group : record.mDataCollection)
        stream << group.mLastFlag;
    stream << qint32(record.mValue5);
}

void readGeneral(QDataStream &stream, sysProp &record)
{
    stream >> record.mText1;
    stream >> record.mText2;
    stream >> record.mText3;
    stream >> record.mFlag1;
    stream >> record.mScreenName1;
    stream >> record.mValue1;
    stream >> record.mValue2;
    stream >> record.mFlag2;
    stream >> record.mFlag3;
    stream >> record.mFlag4;
    stream >> record.mFlag5;
    stream >> record.mScreenName2;
    stream >> record.mScreenName3;
    stream >> record.mValue3;
    stream >> record.mValue4;
    stream >> record.mUploadFlag1;
    stream >> record.mUploadEnabled;
    stream >> record.mUploadFlag3;
    stream >> record.mUploadPasswordEnabled;
    stream >> record.mUploadPassword;
    stream >> record.mUploadNumber;
    // Passes StringMinBytes as the smallest size one stored string can take.
    StreamIO::readList(stream, record.mLevelPasswords, SysPropSupport::StringMinBytes);
    stream >> record.mText4;
    stream >> record.mBlockA;
    stream >> record.mBlockB;
}

void readRecipesAndCollection(QDataStream &stream, sysProp &record)
{
    // Each lambda reads one group in place, and MinInlineBytes is the least one group can occupy
    // on the stream.
    StreamIO::readList(stream, record.mRecipes, RecipeGroup::MinInlineBytes,
                       [](QDataStream &s, RecipeGroup &group) { group.readInlineForm(s); });
    StreamIO::readList(stream, record.mDataCollection, CollectGroup::MinInlineBytes,
                       [](QDataStream &s, CollectGroup &group) { group.readInlineForm(s); });
}

void readAlarms(QDataStream &stream, sysProp &record, int version)
{
    if (version > 106)
        stream >> record.mDigitalAlarms.mOption;
    else
        record.mDigitalAlarms.mOption = 0;
    record.mDigitalAlarms.readHead(stream);
    record.mConditionAlarms.readHead(stream);
}

void readProtectLevels(QDataStream &stream, HmiProtectSettings &protect)
{
    // hmiProtect is written with its own operator<<, but it is read here field by field: the
    // enabled flag, then a count checked against ProtectEntry::MinStreamBytes, then the entries.
    stream >> protect.mEnabled;
    qint32 count = 0;
    // On a failed count the entries stay as the constructor left them, empty.
    if (!StreamIO::readCount(stream, count, ProtectEntry::MinStreamBytes))
        return;
    qDebug() << "-------sysProp load::hmiProtect.vProtectData size------------" << count;
    SysPropSupport::readEntries(stream, protect.vProtectData, count);
}

void readBindingsAndProtection(QDataStream &stream, sysProp &record)
{
    stream >> record.mHmiStatus;
    stream >> record.mPlcControl;
    stream >> record.mAddressGroups;
    stream >> record.mFlag6;
    stream >> record.mText5;
    readProtectLevels(stream, record.hmiProtect);
    StreamIO::readList(stream, record.mDataTransfer, DataTransferEntry::MinStreamBytes);
}

void readLanguagesAndAlarmLayout(QDataStream &stream, sysProp &record)
{
    record.mLanguageSettings.readInlineForm(stream);
    stream >> record.mDigitalAlarms.mValue2;
    stream >> record.mDigitalAlarms.mTextsPerAlarm;
    stream >> record.mConditionAlarms.mValue3;
    stream >> record.mConditionAlarms.mValue4;
    StreamIO::readList(stream, record.mDigitalAlarms.mSecondScreens, SysPropSupport::StringMinBytes);
    StreamIO::readList(stream, record.mDigitalAlarms.mFirstScreens, SysPropSupport::StringMinBytes);
    // This gate tests the version of the source, not DataVersion::current() as the gate of this
    // whole section in operator>> does.
    if (DataVersion::source() > 112)
        stream >> record.mConditionAlarms.mFlag;
}

// The flag list states its own group count; the groups are brought to it,
// keeping those read before (new groups up to CollectGroup::MaxFlagGroups).
void readCollectionFlags(QDataStream &stream, QVector<CollectGroup> &groups)
{
    // readCount is given one byte per entry, the size of a stored bool.
    qint32 count = 0;
    if (!StreamIO::readCount(stream, count, 1))
        return;
    // A count below both the current size and MaxFlagGroups shrinks the list. For example, with 5
    // groups read and a count of 3, the size becomes qMin(3, qMax(5, MaxFlagGroups)) = 3.
    groups.resize(qMin(count, qMax(groups.size(), CollectGroup::MaxFlagGroups)));
    // The loop still consumes all count flags, so the stream stays aligned; flags past the list's
    // size are read and dropped.
    for (qint32 i = 0; i < count; ++i) {
        bool flag = false;
        stream >> flag;
        if (i < groups.size())
            groups[i].mLastFlag = flag;
    }
}

void readFlagsAndLastValue(QDataStream &stream, sysProp &record)
{
    stream >> record.mDigitalAlarms.mFlag;
    readCollectionFlags(stream, record.mDataCollection);
    stream >> record.mValue5;
}

} // namespace

QDataStream &operator<<(QDataStream &stream, const sysProp &record)
{
    // The version is taken once, so every gate in one write agrees.
    const int version = DataVersion::current();
    writeGeneral(stream, record);
    writeRecipesAndCollection(stream, record);
    writeAlarms(stream, record, version);
    writeBindingsAndProtection(stream, record);
    if (version > 111)
        writeLanguagesAndAlarmLayout(stream, record, version);
    if (version > 112)
        writeFlagsAndLastValue(stream, record);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, sysProp &record)
{
    // Because reading starts from a fresh record, a field the data version does not carry keeps
    // its constructor default.
    record = sysProp();
    readGeneral(stream, record);
    readRecipesAndCollection(stream, record);
    readAlarms(stream, record, DataVersion::current());
    readBindingsAndProtection(stream, record);
    if (DataVersion::current() > 111)
        readLanguagesAndAlarmLayout(stream, record);
    if (DataVersion::source() > 112)
        readFlagsAndLastValue(stream, record);
    // A damaged read skips the upgrade, so a partly read record is not reshaped.
    if (stream.status() == QDataStream::Ok)
        record.mDigitalAlarms.upgradeOldVersion();
    return stream;
}

// Below data version 113 nothing is written, and readVersionedInt leaves the caller's int as it
// was, so callers keep their default.
void writeVersionedInt(QDataStream &stream, int value)
{
    if (DataVersion::current() > 112)
        stream << qint32(value);
}

void readVersionedInt(QDataStream &stream, int &value)
{
    if (DataVersion::current() > 112)
        stream >> value;
}
