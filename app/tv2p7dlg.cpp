/*
 * Builds the window side of the conversion dialog. The constructor lays out the form, makes this
 * dialog the sink of its project's context and registers it as gMainDlg, which the information
 * dialog reads. Messages from the context become coloured rows of the table, and progress values
 * go to the progress bar. resetMessages empties the table before a run. The source and target
 * pickers share mLastFolder, so each one opens where the last pick was made.
 */
#include "tv2p7dlg.h"

#include "projectinfodlg.h"
#include "ui_tv2p7dlg.h"

#include "project/projectproperties.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPalette>

// Set by each constructor and cleared only by the destructor of the dialog it points to; null
// while no dialog exists.
TV2P7Dlg *gMainDlg = nullptr;

// The button pictures live in the library; a static library's resources are
// registered by hand.
static void registerResources()
{
    // A function-local static is initialised once, so the resources are registered at most once
    // however many dialogs are made.
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
}

TV2P7Dlg::TV2P7Dlg(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_TV2P7Dlg)
{
    registerResources();
    ui->setupUi(this);
    setWindowTitle(tr("工程转换工具"));
    setFixedSize(size());
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    mContext.setMessageSink(this);
    gEnglishUi = false;
    gMainDlg = this;

    QTableWidget *table = ui->Table_msgList;
    table->verticalHeader()->hide();
    table->horizontalHeader()->hide();
    table->setShowGrid(false);
    // Rows are 20 pixels high; Qt 5 would raise them to the header's minimum.
    table->verticalHeader()->setMinimumSectionSize(20);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QPalette palette = ui->m_progress->palette();
    palette.setBrush(QPalette::Text, QBrush(Qt::blue));
    ui->m_progress->setPalette(palette);
    ui->m_progress->setStyleSheet(QStringLiteral(
        "QProgressBar{background:white;} QProgressBar::chunk{border-radius:6px;background:rgb(0, 255, 127)}"));
}

TV2P7Dlg::~TV2P7Dlg()
{
    // The context is unhooked first, so no message or progress value can reach the form after ui
    // is deleted on the next line.
    mContext.setMessageSink(nullptr);
    delete ui;
    // A later dialog may have taken the global, so it is cleared only while it still names this
    // one.
    if (gMainDlg == this)
        gMainDlg = nullptr;
}

void TV2P7Dlg::addMessage(const QString &text, int level)
{
    QTableWidget *table = ui->Table_msgList;
    // Before the first reset the table has no column to hold the row.
    if (table->columnCount() == 0)
        table->setColumnCount(1);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, 20);

    auto *item = new QTableWidgetItem(text);
    // Warnings get brown text and errors red; any other level, MessageInfo included, keeps the
    // default text on a white background.
    switch (level) {
    case MessageWarning:
        item->setForeground(QColor(170, 85, 0));
        break;
    case MessageError:
        item->setForeground(QColor(255, 0, 0));
        break;
    default:
        item->setBackground(Qt::white);
        break;
    }
    table->setItem(row, 0, item);
    // Making the new row current scrolls the table to the latest message.
    table->setCurrentCell(row, 0);
}

void TV2P7Dlg::setProgress(int value)
{
    ui->m_progress->setValue(value);
}

void TV2P7Dlg::showOpenFailure()
{
    QMessageBox box(QMessageBox::Information, tr("打开文件失败"), tr("请确认文件是否存在！"), QMessageBox::NoButton, this);
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.exec();
}

void TV2P7Dlg::showUnsupportedModel(const QString &model)
{
    QMessageBox::critical(this, tr("转换失败"), tr("当前型号为：") + model + tr("。不支持3.5寸以上型号转换，请先调整组态型号"));
}

void TV2P7Dlg::resetMessages()
{
    QTableWidget *table = ui->Table_msgList;
    // The width is read before clearing, so the one column can be set to span the whole table
    // again.
    const int width = table->width();
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(1);
    table->setColumnWidth(0, width);
    addMessage(tr("开始转换..."), MessageInfo);
}

bool TV2P7Dlg::removeFolder(const QString &path)
{
    // An empty path is refused because QDir would take it as the current folder and empty that.
    if (path.isEmpty())
        return false;
    QDir folder(path);
    if (!folder.exists())
        return true;

    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::Drives
                                                       | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link is removed as a link: following it would empty a folder
        // somewhere else.
        if (entry.isDir() && !entry.isSymLink())
            removeFolder(entry.absoluteFilePath());
        else
            folder.remove(entry.fileName());
    }
    // The answer is only whether this last rmdir succeeded; it fails while anything is left
    // inside, so one entry that could not be removed makes it false.
    return QDir().rmdir(folder.absolutePath());
}

void TV2P7Dlg::pickSourceArchive(int kind)
{
    // Kind 0 offers .pjz archives and every other kind offers *.zel. Unlike the pickers below, it
    // starts in the current folder and leaves mLastFolder as it was.
    const QString filter = kind == 0 ? tr("压缩文件 (*") + QStringLiteral(".pjz") + QStringLiteral(")")
                                     : QStringLiteral("*.zel");
    const QString path = QFileDialog::getOpenFileName(this, tr("选择要转换的文件"), QDir::currentPath(), filter);
    if (!path.isEmpty())
        ui->lineEdit_SourceFilePath->setText(path);
}

void TV2P7Dlg::showPickedPath(const QString &path, QLineEdit *lineEdit)
{
    if (path.isEmpty())
        return;
    // The folder keeps its trailing slash: "C:/work/a.pjz" gives "C:/work/". The file dialogs
    // answer with '/' separators, while the field shows the platform's own.
    mLastFolder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    lineEdit->setText(QDir::toNativeSeparators(path));
}

void TV2P7Dlg::on_Btn_sourceFile_clicked()
{
    const QString filter = tr("源文件 (*") + QStringLiteral(".pjz") + QStringLiteral(" )");
    showPickedPath(QFileDialog::getOpenFileName(this, tr("选择要转换的文件"), mLastFolder, filter),
                   ui->lineEdit_SourceFilePath);
}

void TV2P7Dlg::on_Btn_newFile_clicked()
{
    // With DontConfirmOverwrite, an existing target is picked without asking.
    showPickedPath(QFileDialog::getSaveFileName(this, tr("选择要存储的位置"), mLastFolder, tr("转换后文件 (*.lpx)"),
                                                nullptr, QFileDialog::DontConfirmOverwrite),
                   ui->lineEdit_newFilePath);
}

void TV2P7Dlg::on_Btn_sourceFileInfo_clicked()
{
    projectInfoDlg dialog(this);
    dialog.exec();
}

void TV2P7Dlg::on_Btn_close_clicked()
{
    close();
}

void TV2P7Dlg::closeEvent(QCloseEvent *event)
{
    Q_UNUSED(event);
    close();
}

// Both loops run to the end, so the values are those of the last device of the last port that has
// devices. With no device, kind 0 is empty and kind 1 gives "[]D0". A device named PLC1 with bit
// true gives "[PLC1]X0". mProjectProperties must be set.
QString TV2P7Dlg::defaultDeviceAddressText(int kind, bool bit) const
{
    QString deviceName;
    QString brand;
    for (const PortRecord &port : qAsConst(mProjectProperties->mPorts)) {
        for (const DeviceRecord &device : port.mDevices) {
            deviceName = device.mName;
            brand = device.mBrand;
        }
    }
    if (kind == 0)
        return brand;
    if (kind == 1)
        return QStringLiteral("[") + deviceName + (bit ? QStringLiteral("]X0") : QStringLiteral("]D0"));
    return QString();
}
