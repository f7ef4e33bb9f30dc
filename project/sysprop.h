#ifndef SYSPROP_H
#define SYSPROP_H

#include "project/addressgroupsettings.h"
#include "project/collectgroup.h"
#include "project/conditionalarmsettings.h"
#include "project/datatransferentry.h"
#include "project/digitalalarmsettings.h"
#include "project/hmiprotectsettings.h"
#include "project/hmistatussettings.h"
#include "project/languagesettings.h"
#include "project/plccontrolsettings.h"
#include "project/recipegroup.h"
#include "project/settingsblock.h"

#include <QDataStream>
#include <QString>
#include <QVector>

// System properties: the project-wide panel settings stored after the project
// properties (general values, upload, user-level passwords, recipes, data
// collection, alarms, status and control bindings, protection, data transfer
// and languages).
class sysProp
{
public:
    // Every list starts empty: no recipes, groups, alarms, protection levels,
    // transfer entries or languages.
    sysProp();

    static constexpr int LevelCount = 8;
    // The passwords a new project gives the eight user levels, from the
    // program's settings.
    static QVector<QString> defaultLevelPasswords();

    QString mText1;
    QString mText2;
    QString mText3 = QStringLiteral("");
    bool mFlag1 = false;
    QString mScreenName1;
    int mValue1 = 1;
    int mValue2 = 10;
    bool mFlag2 = false;
    bool mFlag3 = true;
    bool mFlag4 = false;
    bool mFlag5 = false;
    QString mScreenName2;
    QString mScreenName3;
    int mValue3 = 1;
    int mValue4 = 1;
    bool mUploadFlag1 = false;
    bool mUploadEnabled = false;
    bool mUploadFlag3 = false;
    bool mUploadPasswordEnabled = false;
    QString mUploadPassword;
    QString mUploadNumber; // decimal digits
    QVector<QString> mLevelPasswords; // level 1 first, decimal digits each
    QString mText4;
    SettingsBlock mBlockA;
    SettingsBlock mBlockB;
    QVector<RecipeGroup> mRecipes;
    QVector<CollectGroup> mDataCollection;
    DigitalAlarmSettings mDigitalAlarms;
    ConditionAlarmSettings mConditionAlarms;
    HmiStatusSettings mHmiStatus;
    PlcControlSettings mPlcControl;
    AddressGroupSettings mAddressGroups;
    bool mFlag6 = false;
    QString mText5;
    HmiProtectSettings hmiProtect;
    QVector<DataTransferEntry> mDataTransfer;
    LanguageSettings mLanguageSettings;
    int mValue5 = 0;
};

// The record in the project file. Fields added over time are written and read
// by the dialog's data version; the fields of data version 113 are read by the
// version of the source, and a source older than 112 has its digital alarms
// upgraded. Reading starts from a new record, so nothing of a project read
// before survives. A damaged block marks the stream ReadCorruptData.
QDataStream &operator<<(QDataStream &stream, const sysProp &record);
QDataStream &operator>>(QDataStream &stream, sysProp &record);

// A single int stored from data version 113 on; below it neither touches the
// stream nor the int.
void writeVersionedInt(QDataStream &stream, int value);
void readVersionedInt(QDataStream &stream, int &value);

#endif // SYSPROP_H
