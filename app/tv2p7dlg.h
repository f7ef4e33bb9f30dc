#ifndef TV2P7DLG_H
#define TV2P7DLG_H

#include "project/addressrecord.h"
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

// Level of a message row of the conversion dialog.
enum MessageLevel {
    MessageInfo = 0,
    MessageWarning = 1, // a value limited or adjusted
    MessageError = 2    // a feature removed, or the conversion failed
};

// The conversion dialog, and the context of one conversion: it owns the
// project model and offers the services every record and item reaches through
// gMainDlg (message rows, colour text, data files, the data version).
class TV2P7Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TV2P7Dlg(QWidget *parent = nullptr);
    ~TV2P7Dlg() override;

    void addMessage(const QString &text, int level);
    void resetMessages();

    static QString colorToText(const QColor &color);
    static QColor colorFromText(const QString &text);

    // Writes length bytes of data to path, replacing the file or appending to it.
    bool writeDataFile(const char *data, int length, const QString &path, bool truncate);

    static AddressRecord defaultTrendAddress(bool bit);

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
    // The path under which a picture stored in a control is used here.
    QString resolvePicturePath(const QString &path, int lookKind) const;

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
    int mVersion = 0;
    int mSourceVersion = 0;
    QString mHeader;
    QVector<MacroVariable> mMacroVariables;
    // Names that stand for addresses; address texts equal to one are kept as
    // they are when an address is recomposed. Nothing fills it yet.
    QMap<QString, QString> mAddressNames;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_Btn_sourceFileInfo_clicked();
    void on_Btn_close_clicked();
    void on_Btn_change_clicked();
    void on_Btn_newFile_clicked();
    void on_Btn_sourceFile_clicked();

private:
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
extern bool gEnglishUi;

#endif // TV2P7DLG_H
