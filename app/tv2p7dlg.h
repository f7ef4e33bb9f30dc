#ifndef TV2P7DLG_H
#define TV2P7DLG_H

#include "app/conversionproject.h"
#include "app/pictureconversion.h"

#include <QDataStream>
#include <QDialog>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QItemGroup;
class QLineEdit;
class Ui_TV2P7Dlg;

// The conversion dialog: it holds the project of its conversion, whose
// context takes the rows into the message table, and runs the road of one
// conversion from its start button.
class TV2P7Dlg : public QDialog, public ConversionProject, public MessageSink
{
    Q_OBJECT
public:
    explicit TV2P7Dlg(QWidget *parent = nullptr);
    ~TV2P7Dlg() override;

    // A row of the message table.
    void addMessage(const QString &text, int level) override;
    void resetMessages();

    // Removes a folder with everything inside it; nothing above it.
    bool removeFolder(const QString &path);

    void pickSourceArchive(int kind);

    // Project file (projectfile.cpp). saveProject answers false when nothing
    // or not all of the project could be written.
    bool saveProject(const QString &path, int saveMarker);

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

    QString mLastFolder;
    QMap<QString, QString> mPictureMap;
    bool mRenderVectorPictures = false;
    // Threads the pack step converts pictures on; 1 converts them one after
    // another on this thread. The result is the same either way.
    int mPictureThreads = PictureConversion::defaultThreadCount();
    Ui_TV2P7Dlg *ui = nullptr;
    QString mWorkFilePath;

protected:
    void closeEvent(QCloseEvent *event) override;
    void setProgress(int value) override;
    void showOpenFailure() override;
    void showUnsupportedModel(const QString &model) override;

private slots:
    void on_Btn_sourceFileInfo_clicked();
    void on_Btn_close_clicked();
    void on_Btn_change_clicked();
    void on_Btn_newFile_clicked();
    void on_Btn_sourceFile_clicked();

private:
    void showPickedPath(const QString &path, QLineEdit *lineEdit);
};

extern TV2P7Dlg *gMainDlg;

#endif // TV2P7DLG_H
