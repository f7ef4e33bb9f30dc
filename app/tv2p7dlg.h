#ifndef TV2P7DLG_H
#define TV2P7DLG_H

#include "project/addressrecord.h"
#include "project/macrorecord.h"

#include <QColor>
#include <QDataStream>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class ProjectInfo;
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
    void showPickedPath(const QString &path, QLineEdit *lineEdit);
    void releaseScenes();
};

extern TV2P7Dlg *gMainDlg;
extern bool gEnglishUi;

#endif // TV2P7DLG_H
