// Reading the work file into the model, and the rules that trim it for the
// target studio: every change adds one message row.

#include "conversionproject.h"
#include "pictureconversion.h"
#include "projectfile.h"

#include "project/projectinfo.h"
#include "project/projectproperties.h"
#include "project/streamio.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"

#include <QDir>
#include <QFile>
#include <QGraphicsItem>

namespace {

// Source panels the target has a model for: tried in order; a row matches by
// the stored short model name, by the source name inside the model, or by
// the size code inside the model.
struct ModelMapping {
    const char *sourceName;
    const char *sizeCode;
    const char *targetModel;
};
// The first matching row wins, and the size code is a plain substring test on the model text. So a
// model text holding the second row's size code, and no earlier row's name or code, takes the
// second row's target model.
const ModelMapping ModelMappings[] = {
    {"TRX024", "024", "BNQ024"},
    {"TRX028", "028", "BNQ028"},
    {"TRX032", "032", "BNQ032"},
    {"TRX035", "035", "BNQ035"},
};

// These limits match the numbers in the message rows of trimProjectProperties and
// trimSystemProperties, so change both together.
constexpr int MaxGlobalMacros = 6;
constexpr int MaxInitMacros = 6;
constexpr int MaxProtectLevels = 3;
constexpr int MaxDigitalAlarms = 32;

// Screen record with every text and list empty: rectangle, two colours, mode,
// pattern, picture, two flags, point, type, name, number, flag, entry count,
// two flags, three ints, item count.
constexpr qint64 MinScreenRecordBytes = 32 + 2 * 11 + 4 + 4 + 4 + 2 + 8 + 1 + 2 * 4 + 1 + 4 + 2 + 3 * 4 + 4;
// Per tag: the 4-byte param, the address record and the name's 4-byte length, in the order
// readTrailingTables reads them.
constexpr qint64 MinAddressTagBytes = 4 + AddressRecord::MinStreamBytes + 4;
// Two 32-bit values per pair. It is also the byte count skipped for each pair.
constexpr qint64 ScreenMapPairBytes = 8;

bool isOk(const QDataStream &stream)
{
    return stream.status() == QDataStream::Ok;
}

template <typename List>
bool keepFirst(List &list, int count)
{
    // Returns true only when the list was cut. A list of exactly count items gives no message;
    // eight macros with a count of 6 are cut to six and give true.
    if (list.size() <= count)
        return false;
    list.resize(count);
    return true;
}

} // namespace

bool ConversionProject::loadAndTrimProject(const QString &workFilePath)
{
    // Emptied before the open, so a file that cannot be opened still leaves the folder empty.
    PictureConversion::emptyOutputFolder();

    QFile file(workFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        showOpenFailure();
        return false;
    }
    return loadAndTrimProject(file);
}

bool ConversionProject::loadAndTrimProject(QIODevice &workFile)
{
    const ConversionContext::Scope scope(mContext);
    ProjectStream stream(&workFile);

    QString shortModel;
    if (!readProjectHeader(stream, shortModel))
        return false;
    if (!mapPanelModel(shortModel))
        return false;

    // The records are read in file order: header, properties, system properties, screens, macros,
    // trailing tables. Each trim only changes records already read and never reads from the
    // stream.
    setProgress(20);
    trimProjectProperties();

    setProgress(30);
    stream >> *mSysProp;
    if (!isOk(stream))
        return false;
    trimSystemProperties();

    setProgress(40);
    if (!readScreens(stream))
        return false;

    setProgress(50);
    readMacroList(stream);
    if (!isOk(stream))
        return false;
    // The output folder is made before the trailing tables are read.
    QDir().mkpath(PictureConversion::OutputFolder);
    readTrailingTables(stream);
    if (!isOk(stream))
        return false;

    setProgress(60);
    // A file with no screens fails only after every record has been read. Control removal runs
    // only on a fully read project.
    if (mScenes.isEmpty())
        return false;
    removeUnsupportedControls();

    setProgress(70);
    return true;
}

bool ConversionProject::readProjectHeader(QDataStream &stream, QString &shortModel)
{
    qint32 version = 0;
    stream >> mHeader >> version;
    // Both versions start as the file's own number, and mVersionTag is derived from it.
    mContext.mVersion = version;
    mContext.mSourceVersion = version;
    mVersionTag = ProjectFile::versionTag(version);

    stream >> shortModel;
    stream >> *mProjectProperties;
    // One status check covers the header, version, short model and properties.
    if (!isOk(stream))
        return false;

    mSourceModel = mProjectProperties->mModel;
    // Orientation 1 takes the horizontal text; any other value takes the vertical one.
    mOrientationText = qint16(mProjectProperties->mOrientation) == 1 ? tr("水平") : tr("垂直");
    return true;
}

bool ConversionProject::mapPanelModel(const QString &shortModel)
{
    const QString model = mProjectProperties->mModel;
    for (const ModelMapping &mapping : ModelMappings) {
        const QString sourceName = QLatin1String(mapping.sourceName);
        if (shortModel == sourceName || model.contains(sourceName) || model.contains(QLatin1String(mapping.sizeCode))) {
            const QString targetModel = QLatin1String(mapping.targetModel);
            mContext.addMessage(tr("原始组态型号为：") + model + tr("，现转换为Lumetra的型号：") + targetModel, MessageWarning);
            mProjectProperties->mModel = targetModel;
            return true;
        }
    }
    // With no matching row, the model text is left as read and the dialog hook reports it.
    mContext.addMessage(tr("转换失败"), MessageError);
    showUnsupportedModel(model);
    return false;
}

void ConversionProject::trimProjectProperties()
{
    ProjectProperties &properties = *mProjectProperties;
    if (keepFirst(properties.mGlobalMacros, MaxGlobalMacros))
        mContext.addMessage(tr("Lumetra 全局宏最多支持6条，删除多余条数，只保留前6条"), MessageWarning);
    if (keepFirst(properties.mInitMacros, MaxInitMacros))
        mContext.addMessage(tr("Lumetra 初始化宏最多支持6条，删除多余条数，只保留前6条"), MessageWarning);

    const bool firstPortHasDevice = !properties.mPorts.isEmpty() && !properties.mPorts.first().mDevices.isEmpty();
    // Empty when there are no ports or the first port has no device.
    mFirstProtocol = firstPortHasDevice ? properties.mPorts.first().mDevices.first().mProtocol : QStringLiteral("");

    // Only the devices of the second port are cleared, and the port itself stays. There is a row
    // only when it had devices.
    if (properties.mPorts.size() > 1 && !properties.mPorts[1].mDevices.isEmpty()) {
        properties.mPorts[1].mDevices.clear();
        mContext.addMessage(tr("Lumetra 不支持COM2，删除COM2下的协议。转换完成后，请调整组态控件地址"), MessageError);
    }
}

void ConversionProject::trimSystemProperties()
{
    sysProp &system = *mSysProp;

    if (!system.mDataCollection.isEmpty()) {
        system.mDataCollection.clear();
        mContext.addMessage(tr("Lumetra 不支持数据采集，删除数据采集功能"), MessageError);
    }
    if (!system.mRecipes.isEmpty()) {
        system.mRecipes.clear();
        mContext.addMessage(tr("Lumetra 不支持配方，删除配方功能"), MessageError);
    }
    if (keepFirst(system.hmiProtect.vProtectData, MaxProtectLevels))
        mContext.addMessage(tr("Lumetra HMI保护最大支持3级，删除多余级数，只保留前3级"), MessageWarning);
    if (!system.mDataTransfer.isEmpty()) {
        system.mDataTransfer.clear();
        mContext.addMessage(tr("Lumetra 不支持资料传输，删除资料传输"), MessageError);
    }

    DigitalAlarmSettings &digital = system.mDigitalAlarms;
    // Example: with 2 texts per alarm, 64 texts are kept. A count of 40 with 80 texts becomes a
    // count of 32 with 64 texts. A negative texts-per-alarm value gives 0, so any alarm text is
    // cut.
    const qint64 keptTexts = qMax<qint64>(0, qint64(MaxDigitalAlarms) * digital.mTextsPerAlarm);
    if (digital.mCount > MaxDigitalAlarms || digital.mAlarms.size() > keptTexts) {
        digital.mCount = qMin(digital.mCount, MaxDigitalAlarms);
        keepFirst(digital.mAlarms, int(qMin<qint64>(keptTexts, digital.mAlarms.size())));
        mContext.addMessage(tr("Lumetra 数位报警最大支持32条，删除多余条数，只保留前32条"), MessageWarning);
    }

    if (!system.mConditionAlarms.mAlarms.isEmpty()) {
        system.mConditionAlarms.mAlarms.clear();
        mContext.addMessage(tr("Lumetra 不支持条件报警，删除条件报警"), MessageError);
    }

    LanguageSettings &languages = system.mLanguageSettings;
    // Names left without a language count are cleared silently; there is a row only when the count
    // was at least 1.
    if (languages.mLanguageCount >= 1 || !languages.mNames.isEmpty()) {
        const bool usedLanguages = languages.mLanguageCount >= 1;
        languages.mLanguageCount = 0;
        languages.mNames.clear();
        if (usedLanguages)
            mContext.addMessage(tr("Lumetra 不支持多语言，删除其他语言，只保留中文"), MessageWarning);
    }

    auto clearFlag = [this](bool &flag, const QString &row) {
        if (!flag)
            return;
        flag = false;
        mContext.addMessage(row, MessageError);
    };
    clearFlag(system.mHmiStatus.mRecipeNumberEnabled, tr("Lumetra HMI状态不支持当前配方序号，删除当前配方序号功能"));
    clearFlag(system.mPlcControl.mChangeRecipeEnabled, tr("Lumetra 不支持PLC控制-控制更改配方，删除控制更改配方功能"));
    clearFlag(system.mPlcControl.mWriteRecipeEnabled, tr("Lumetra 不支持PLC控制-控制写入配方，删除控制写入配方功能"));
    // The password is blanked before clearFlag resets the flag this test reads.
    if (system.mUploadPasswordEnabled)
        system.mUploadPassword = QString();
    clearFlag(system.mUploadPasswordEnabled, tr("Lumetra 不支持上载功能，删除上载密码"));
    clearFlag(system.mUploadEnabled, tr("Lumetra 不支持使能上载，删除使能上载功能"));
}

bool ConversionProject::readScreens(QDataStream &stream)
{
    // The screens and the start-up screen of an earlier conversion go first,
    // so nothing of that project is saved with this one.
    releaseScenes();

    qint32 screenCount = 0;
    if (!StreamIO::readCount(stream, screenCount, MinScreenRecordBytes))
        return false;
    for (qint32 i = 0; i < screenCount; ++i) {
        // Appended before loading, so a scene whose read fails is still in mScenes and is freed by
        // releaseScenes or the destructor.
        auto *scene = new ZelDrawScene(nullptr);
        mScenes.append(scene);
        loadScene(&stream, scene);
        if (!isOk(stream))
            return false;
        const QList<QGraphicsItem *> topItems = scene->topLevelItems();
        // mTopZ takes the z value of the first item the scene lists, or 0 for an empty screen.
        scene->mTopZ = topItems.isEmpty() ? 0.0 : topItems.first()->zValue();
    }

    // A startup screen is read only when hasStartupScreen says so; its read failure is caught by
    // the status return below.
    if (ProjectFile::hasStartupScreen(mContext.mVersion, *mProjectProperties)) {
        mStartupScene = new ZelDrawScene(nullptr);
        loadScene(&stream, mStartupScene);
    }
    return isOk(stream);
}

void ConversionProject::readTrailingTables(QDataStream &stream)
{
    qint32 saveMarker = 0;
    // Read only to move past it; the value is not kept.
    stream >> saveMarker;
    if (!mProjectInfo)
        mProjectInfo = new ProjectInfo;
    stream >> *mProjectInfo;

    // The screen-number map is rebuilt by every save; its pairs are skipped.
    qint32 pairCount = 0;
    if (!StreamIO::readCount(stream, pairCount, ScreenMapPairBytes))
        return;
    stream.skipRawData(int(pairCount * ScreenMapPairBytes));

    // Files of the first format end here, and so do the files this program
    // writes: it never writes the address-tag table.
    QVector<AddressTag> &tags = mProjectProperties->mTrailingAddressTags;
    // Cleared first, so tags from an earlier load never survive a file that has none.
    tags.clear();
    if (mHeader == ProjectFile::FirstFormatHeader || stream.atEnd())
        return;
    qint32 tagCount = 0;
    if (!StreamIO::readCappedCount(stream, tagCount, ProjectFile::MaxAddressTags, MinAddressTagBytes))
        return;
    // The loop stops at the first failed read, and the caller's status check then fails the load.
    for (qint32 i = 0; i < tagCount && isOk(stream); ++i) {
        AddressTag tag;
        stream >> tag.mParam >> tag.mAddress >> tag.mName;
        tags.append(tag);
    }
}
