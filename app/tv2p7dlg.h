#ifndef TV2P7DLG_H
#define TV2P7DLG_H

#include "project/addressrecord.h"
#include "project/conversioncontext.h"
#include "project/macrorecord.h"

#include <QColor>
#include <QDataStream>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

class ProjectInfo;
class QItemGroup;
class ProjectProperties;
class sysProp;
class ZelDrawScene;
class QLineEdit;
class Ui_TV2P7Dlg;

// The conversion dialog: it owns the project model and the context of its
// conversion, through which records and items reach the data version, the
// project's settings and the message table.
class TV2P7Dlg : public QDialog, public MessageSink
{
    Q_OBJECT
public:
    explicit TV2P7Dlg(QWidget *parent = nullptr);
    ~TV2P7Dlg() override;

    ConversionContext &context() { return mContext; }

    // A row of the message table.
    void addMessage(const QString &text, int level) override;
    void resetMessages();

    // Removes a folder with everything inside it; nothing above it.
    bool removeFolder(const QString &path);

    void pickSourceArchive(int kind);

    // Archive container (archivecontainer.cpp): the project block and the
    // picture block of a ".pjz" or ".lpx" archive.
    void writeProjectBlock(const QString &projectFilePath, QDataStream &stream);
    void writePictureBlock(const QStringList &picturePaths, QDataStream &stream);
    bool unpackArchive(const QString &sourcePath, const QString &workFilePath);
    bool readProjectBlock(const QString &workFilePath, QDataStream &stream);
    void readPictureBlock(QDataStream &stream);

    // Project file (projectfile.cpp). saveProject answers false when nothing
    // or not all of the project could be written.
    bool saveProject(const QString &path, int saveMarker);
    // The fields of the project file in their order; the writers of the
    // records follow mVersion, the file states statedVersion.
    void writeProjectFields(QDataStream &stream, int statedVersion, int saveMarker);
    void writeMacroList(QDataStream &stream);
    void readMacroList(QDataStream &stream);

    // Reads the work file into the model and trims it for the target
    // (loadandtrim.cpp); false stops the conversion.
    bool loadAndTrimProject(const QString &workFilePath);

    // Control removal pass (controlremoval.cpp).
    void removeUnsupportedControls();
    bool registerItemId(int id, bool listValid);

    // Picture conversion (pictureconversion.cpp): the picture at path, made
    // into a file in "resource" at the size it is shown; null when no file is
    // at path, empty when it could not be converted.
    QString convertPicture(const QString &path, const QSizeF &targetSize);

    // Pack step (packstep.cpp): converts the pictures, saves the project into
    // "compile/prj.bin" and writes the target archive; false when the project
    // or the archive could not be written.
    bool packArchive(const QString &targetPath);
    void convertControlPictures(QItemGroup *item, QMap<QString, QString> *restoreMap);
    void restoreControlPictures(QItemGroup *item, QMap<QString, QString> *restoreMap);

    // Conversion road (conversionroad.cpp).
    bool prepareSource();
    bool prepareTarget();

    // Default address text of the project's last device: kind 0 its maker,
    // kind 1 "[name]X0" (bit) or "[name]D0"; other kinds an empty text.
    QString defaultDeviceAddressText(int kind, bool bit) const;

    QVector<MacroRecord> mMacros;
    ProjectInfo *mProjectInfo = nullptr;
    QList<int> mItemIds;
    QVector<ZelDrawScene *> mScenes;
    ZelDrawScene *mStartupScene = nullptr;
    ProjectProperties *mProjectProperties = nullptr;
    sysProp *mSysProp = nullptr;
    QString mLastFolder;
    QMap<QString, QString> mPictureMap;
    bool mRenderVectorPictures = false;
    QString mVersionTag;
    QString mSourceModel;
    QString mFirstProtocol;
    QString mOrientationText;
    Ui_TV2P7Dlg *ui = nullptr;
    QString mWorkFilePath;
    QString mHeader;
    QVector<MacroVariable> mMacroVariables;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_Btn_sourceFileInfo_clicked();
    void on_Btn_close_clicked();
    void on_Btn_change_clicked();
    void on_Btn_newFile_clicked();
    void on_Btn_sourceFile_clicked();

private:
    // Current from the dialog's construction to its end; the dialog fills it
    // as the conversion goes.
    ConversionContext mContext;

    bool readProjectHeader(QDataStream &stream, QString &shortModel);
    bool mapPanelModel(const QString &shortModel);
    void trimProjectProperties();
    void trimSystemProperties();
    bool readScreens(QDataStream &stream);
    void readTrailingTables(QDataStream &stream);
    void setProgress(int value);
    void showPickedPath(const QString &path, QLineEdit *lineEdit);
    void releaseScenes();
};

extern TV2P7Dlg *gMainDlg;

#endif // TV2P7DLG_H
