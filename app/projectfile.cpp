// The project file: header, data version, model name, the property records,
// the screens, the start-up screen, the macros, the project information and
// the screen-number map.

#include "projectfile.h"
#include "tv2p7dlg.h"

#include "project/dataversion.h"
#include "project/projectinfo.h"
#include "project/projectproperties.h"
#include "project/streamio.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>

namespace ProjectFile {

QString versionTag(int version)
{
    switch (version) {
    case 114:
        // Version 114 is tagged V_3.1, versions 115 and 118 are tagged V_2.1, and every other
        // version is tagged V_3.0.
        return QStringLiteral("V_3.1");
    case 115:
    case 118:
        return QStringLiteral("V_2.1");
    default:
        return QStringLiteral("V_3.0");
    }
}

QString shortModelName(const QString &modelDescription)
{
    const int bracket = modelDescription.indexOf(QLatin1Char('('));
    // For example, "ABC-7 (x)" gives "ABC-7 ", keeping the space before the bracket.
    return bracket < 0 ? modelDescription : modelDescription.left(bracket);
}

QMap<qint32, qint32> screenNumberMap(const QVector<ZelDrawScene *> &scenes)
{
    QMap<qint32, qint32> map;
    for (int index = 0; index < scenes.size(); ++index) {
        // Screen types are cut to 8 bits, so 256 counts as 0. Keys run from 0 over screens of type
        // 0 or 1 only; for example, types 0, 2 and 1 give {0:0, 1:2}.
        const quint8 type = quint8(scenes.at(index)->mScreenType);
        if (type == 0 || type == 1)
            map.insert(map.size(), index);
    }
    return map;
}

bool hasStartupScreen(int version, const ProjectProperties &properties)
{
    // Versions up to 101 never write a start-up screen record.
    return version > 101 && properties.mStartupPictureEnabled && !properties.mStartupPicture.isEmpty();
}

} // namespace ProjectFile

bool TV2P7Dlg::saveProject(const QString &path, int saveMarker)
{
    // The target holds at most this many screens; a larger project is not
    // written at all rather than cut short.
    if (mScenes.size() > ProjectFile::MaxScreens) {
        QMessageBox::warning(this, QString(), tr("保存工程出错"));
        return false;
    }

    const QFileInfo target(path);
    // QDir::mkdir creates only the last folder level, not missing parents.
    if (!target.absoluteDir().exists())
        QDir().mkdir(target.absolutePath());

    QFile file(path);
    // Truncate ensures a shorter project leaves none of the previous file's bytes behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "save file error !";
        QMessageBox::warning(this, tr("保存文件出错"), tr("请检查路径是否正确或者规范"));
        return false;
    }

    // Older sources are promoted to DataVersion::Saved in the context itself, which
    // hasStartupScreen then reads while the fields are written.
    if (mContext.mSourceVersion <= 113) {
        mContext.mSourceVersion = DataVersion::Saved;
        mContext.mVersion = DataVersion::Saved;
    }

    ProjectStream stream(&file);
    writeProjectFields(stream, DataVersion::Saved, saveMarker);

    // Success needs the stream, the flush and the file to report no error.
    const bool written = stream.status() == QDataStream::Ok && file.flush() && file.error() == QFile::NoError;
    file.close();
    if (!written)
        qDebug() << "save file error !";
    return written;
}

void ConversionProject::writeProjectFields(QDataStream &stream, int statedVersion, int saveMarker)
{
    const ConversionContext::Scope scope(mContext);
    stream << tr("MorvaneStudio") + QStringLiteral("-V1.0.2");
    stream << qint32(statedVersion);
    stream << ProjectFile::shortModelName(mProjectProperties->mModelDescription);
    stream << *mProjectProperties;
    stream << *mSysProp;

    // The count covers only mScenes; the start-up screen record follows outside it.
    stream << qint32(mScenes.size());
    for (ZelDrawScene *scene : qAsConst(mScenes))
        saveScene(&stream, scene);

    if (ProjectFile::hasStartupScreen(mContext.mVersion, *mProjectProperties)) {
        // A project whose start-up screen the source did not store still
        // needs the record the reader will look for.
        ZelDrawScene emptyScreen;
        saveScene(&stream, mStartupScene ? mStartupScene : &emptyScreen);
    }

    writeMacroList(stream);
    stream << qint32(saveMarker);
    stream << *mProjectInfo;
    stream << ProjectFile::screenNumberMap(mScenes);
}

void ConversionProject::writeMacroList(QDataStream &stream)
{
    // At most MaxMacros macros are written, while every macro variable is.
    const int macroCount = qMin(ProjectFile::MaxMacros, mMacros.size());
    stream << qint32(macroCount);
    for (int i = 0; i < macroCount; ++i)
        stream << mMacros.at(i);

    stream << qint32(mMacroVariables.size());
    for (const MacroVariable &variable : qAsConst(mMacroVariables))
        stream << variable;
}

void ConversionProject::readMacroList(QDataStream &stream)
{
    // Clearing first means a count that fails to read leaves both lists empty.
    mMacros.clear();
    mMacroVariables.clear();

    qint32 macroCount = 0;
    if (!StreamIO::readCount(stream, macroCount, MacroRecord::MinStreamBytes))
        return;
    // Only the first MaxMacros macros are kept, with a warning.
    if (macroCount > ProjectFile::MaxMacros)
        mContext.addMessage(tr("Lumetra 宏指令编辑器最多支持50条宏指令，删除多余条数，只保留前50条"), MessageWarning);
    // Every stored macro is read so the stream stays in step.
    for (qint32 i = 0; i < macroCount && stream.status() == QDataStream::Ok; ++i) {
        MacroRecord macro;
        stream >> macro;
        if (i < ProjectFile::MaxMacros)
            mMacros.append(macro);
    }
    // A broken stream stops reading before the variables, leaving the macros read so far in place.
    if (stream.status() != QDataStream::Ok)
        return;

    StreamIO::readList(stream, mMacroVariables, MacroVariable::MinStreamBytes);
}
