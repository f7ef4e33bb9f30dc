// One conversion from end to end: the start button's slot and the two steps
// that check and prepare the source and the target.

#include "pictureconversion.h"
#include "tv2p7dlg.h"
#include "ui_tv2p7dlg.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Resolved against the current directory, both here and in prepareSource's work path.
const QString WorkFolder = QStringLiteral("vqFile");

// Paths may be typed with either separator.
QString withSlashes(const QString &path)
{
    QString result = path;
    return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// A file name the target studio accepts: it ends in the extension and starts
// with a letter or digit of any script.
bool isAcceptedName(const QString &name, const QString &extension)
{
    // The first character must be a letter or digit. So "_a.lpx" is refused, and so is a work name
    // that comes out as ".vq" when the source name starts with a dot.
    return name.endsWith(extension) && !name.isEmpty() && name.at(0).isLetterOrNumber();
}

// A modal box of the road; answers whether its first button was chosen.
bool askUser(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                    const QString &okText, const QString &cancelText = QString())
{
    // A null cancelText gives a box with only an OK button. The result is true only when that
    // button was clicked.
    const QMessageBox::StandardButtons buttons =
        cancelText.isNull() ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox box(icon, title, text, buttons, parent);
    box.button(QMessageBox::Ok)->setText(okText);
    if (!cancelText.isNull())
        box.button(QMessageBox::Cancel)->setText(cancelText);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

} // namespace

void TV2P7Dlg::on_Btn_change_clicked()
{
    // Each failing step adds one failure row and returns, leaving the progress bar at the last
    // value reached.
    setProgress(0);
    resetMessages();
    QDir().mkpath(WorkFolder);
    setProgress(5);

    if (!prepareSource()) {
        addMessage(tr("转换失败"), MessageError);
        return;
    }
    setProgress(10);

    // The loaded and trimmed project is saved back over the work file, which prepareTarget then
    // packs.
    if (!loadAndTrimProject(mWorkFilePath) || !saveProject(mWorkFilePath, 1)) {
        addMessage(tr("转换失败"), MessageError);
        return;
    }
    setProgress(80);

    if (!prepareTarget()) {
        addMessage(tr("转换失败"), MessageError);
        return;
    }
    setProgress(90);
    addMessage(tr("转换完成"), MessageInfo);
    setProgress(100);
}

bool TV2P7Dlg::prepareSource()
{
    const QString source = withSlashes(ui->lineEdit_SourceFilePath->text());
    const QFileInfo sourceInfo(source);
    // The work name is the source file name up to its first dot. Example: "C:\\in\\my.proj.pjz"
    // becomes "my", so the path is the current directory, then vqFile, then "my.vq".
    mWorkFilePath = QDir::currentPath() + QLatin1Char('/') + WorkFolder + QLatin1Char('/')
        + sourceInfo.fileName().section(QLatin1Char('.'), 0, 0) + tr(".vq");

    if (source.isEmpty() || !sourceInfo.exists()) {
        askUser(this, QMessageBox::Information, tr("文件不存在"), tr("请检查路径是否正确"), tr("确定"));
        return false;
    }

    const QFileInfo workFile(mWorkFilePath);
    if (!isAcceptedName(workFile.fileName(), QStringLiteral(".vq"))) {
        askUser(this, QMessageBox::Information, tr("文件名不正确"),
                tr("请保存为“") + QStringLiteral("*.vq") + tr("”格式"), tr("确定"));
        return false;
    }

    // The work folder is normally created already by on_Btn_change_clicked. After the user agrees,
    // mkdir creates only one missing level.
    if (!workFile.dir().exists()) {
        if (!askUser(this, QMessageBox::Information, tr("路径不存在"), tr("是否创建该路径"), tr("是"), tr("取消")))
            return false;
        QDir().mkdir(workFile.path());
    }

    return unpackArchive(source, mWorkFilePath);
}

bool TV2P7Dlg::prepareTarget()
{
    // The picture output folder is emptied even when the target is refused below.
    PictureConversion::emptyOutputFolder();

    const QString target = withSlashes(ui->lineEdit_newFilePath->text());
    // An empty target path fails without a message box.
    if (target.isEmpty())
        return false;

    const QFileInfo targetInfo(target);
    if (!isAcceptedName(targetInfo.fileName(), QStringLiteral(".lpx"))) {
        askUser(this, QMessageBox::Information, tr("文件名不正确"),
                tr("请保存为“") + QStringLiteral(".lpx") + tr("”格式"), tr("确定"));
        return false;
    }

    if (!targetInfo.dir().exists()) {
        if (!askUser(this, QMessageBox::Information, tr("路径不存在"), tr("是否创建该路径"), tr("是"), tr("取消")))
            return false;
        QDir().mkdir(targetInfo.path());
    }

    if (targetInfo.exists()
        && !askUser(this, QMessageBox::Critical, tr("文件已存在"), tr("是否覆盖该文件"), tr("是"), tr("取消")))
        return false;

    return packArchive(target);
}
