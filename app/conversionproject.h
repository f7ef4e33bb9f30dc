#ifndef CONVERSIONPROJECT_H
#define CONVERSIONPROJECT_H

#include "project/conversioncontext.h"
#include "project/macrorecord.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class ProjectInfo;
class ProjectProperties;
class QIODevice;
class sysProp;
class ZelDrawScene;

// The project of one conversion as the converter holds it, with the context
// its records reach, and the steps that read, trim and write it. The
// conversion dialog is one and shows what happens; the fuzzers read projects
// through a bare one, without any widget, its rows kept in its context.
class ConversionProject
{
    Q_DECLARE_TR_FUNCTIONS(TV2P7Dlg)
public:
    ConversionProject();
    virtual ~ConversionProject();
    ConversionProject(const ConversionProject &) = delete;
    ConversionProject &operator=(const ConversionProject &) = delete;

    ConversionContext &context() { return mContext; }

    // Archive container (archivecontainer.cpp): the project block and the
    // picture block of a ".pjz" or ".lpx" archive.
    void writeProjectBlock(const QString &projectFilePath, QDataStream &stream);
    void writePictureBlock(const QStringList &picturePaths, QDataStream &stream);
    bool unpackArchive(const QString &sourcePath, const QString &workFilePath);
    bool readProjectBlock(const QString &workFilePath, QDataStream &stream);
    void readPictureBlock(QDataStream &stream);

    // Reads the work file into the model and trims it for the target
    // (loadandtrim.cpp); false stops the conversion.
    bool loadAndTrimProject(const QString &workFilePath);
    bool loadAndTrimProject(QIODevice &workFile);

    // The fields of the project file in their order (projectfile.cpp); the
    // writers of the records follow the context's version, the file states
    // statedVersion.
    void writeProjectFields(QDataStream &stream, int statedVersion, int saveMarker);
    void writeMacroList(QDataStream &stream);
    void readMacroList(QDataStream &stream);

    // Compiles the download record of every control of the screens into
    // "compile/ControlPara.dat", emptied first (controlcompile.cpp); not part
    // of a conversion. False when a record could not be written.
    bool compileControls();

    // Control removal pass (controlremoval.cpp).
    void removeUnsupportedControls();
    bool registerItemId(int id, bool listValid);

    QVector<MacroRecord> mMacros;
    ProjectInfo *mProjectInfo = nullptr;
    QList<int> mItemIds;
    QVector<ZelDrawScene *> mScenes;
    ZelDrawScene *mStartupScene = nullptr;
    ProjectProperties *mProjectProperties = nullptr;
    sysProp *mSysProp = nullptr;
    QString mVersionTag;
    QString mSourceModel;
    QString mFirstProtocol;
    QString mOrientationText;
    QString mHeader;
    QVector<MacroVariable> mMacroVariables;

protected:
    // What the dialog shows of the load; nothing without one.
    virtual void setProgress(int value) { Q_UNUSED(value); }
    virtual void showOpenFailure() {}
    virtual void showUnsupportedModel(const QString &model) { Q_UNUSED(model); }

    void releaseScenes();

    // Current from the construction to the end; filled as the conversion goes.
    ConversionContext mContext;

private:
    bool readProjectHeader(QDataStream &stream, QString &shortModel);
    bool mapPanelModel(const QString &shortModel);
    void trimProjectProperties();
    void trimSystemProperties();
    bool readScreens(QDataStream &stream);
    void readTrailingTables(QDataStream &stream);
};

#endif // CONVERSIONPROJECT_H
