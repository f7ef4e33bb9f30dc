/*
 * Tests the conversion dialog TV2P7Dlg on its own, with a fresh dialog and temporary folder from
 * init that cleanup deletes, so no state carries from one test to the next. Data-driven tests
 * check the form's widgets, geometry, style sheets and compiled-in button pictures. Other tests
 * drive the message table through resetMessages, addMessage and the free reportMessage, run
 * removeFolder on real temporary folders, and click buttons that open modal dialogs. Each modal is
 * answered through a ModalAnswerer whose callback or button press is registered before the click
 * that opens it.
 */
#include "support/modalanswerer.h"

#include "app/tv2p7dlg.h"

#include <QtTest>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

class TestConversionDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formWidgets_data();
    void formWidgets();
    void dialogSetUp();
    void buttonPicturesAreCompiledIn_data();
    void buttonPicturesAreCompiledIn();

    void messageRowColoursByLevel_data();
    void messageRowColoursByLevel();
    void rowBeforeTheFirstResetIsKept();
    void resetMessagesStartsAFreshTable();
    void recordsReachTheDialogsContext();

    void removeFolderRemovesFolderAndNothingAbove();
    void removeFolderLeavesLinkedFoldersAlone();
    void removeFolderEdgeCases();

    void sourceInformationShowsTheFourTexts();
    void pickersFillLineEditsAndRememberFolder();
    void cancelledPickerChangesNothing();

    void closeButtonClosesTheDialog();

private:
    // Created anew in init and deleted in cleanup. Tests read and set its members, such as
    // mLastFolder and the four information texts, directly.
    TV2P7Dlg *mDialog = nullptr;
    // Scratch folder for the removeFolder and picker tests. QTemporaryDir deletes it and its
    // contents when it is destroyed.
    QTemporaryDir *mTempDir = nullptr;
};

// Runs once, before any test creates a dialog, so every file dialog the pickers open is Qt's own
// widget dialog.
void TestConversionDialog::initTestCase()
{
    // Qt's own file dialog, whatever platform theme the machine has, so the
    // test can fill it in.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestConversionDialog::init()
{
    // After construction gMainDlg points at this new dialog, as dialogSetUp checks, so every test
    // sees the globals of its own instance.
    mDialog = new TV2P7Dlg;
    mTempDir = new QTemporaryDir;
    QVERIFY(mTempDir->isValid());
}

void TestConversionDialog::cleanup()
{
    // Nulling both pointers means a later step can never reach a dialog or folder that has already
    // been deleted.
    delete mDialog;
    mDialog = nullptr;
    delete mTempDir;
    mTempDir = nullptr;
}

// One row per child widget of the form: its object name, exact class, geometry relative to the
// dialog, label or button text, style sheet, and whether it sets its own font.
void TestConversionDialog::formWidgets_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<bool>("ownFont");

    QTest::newRow("label") << "label" << "QLabel" << QRect(10, 20, 181, 30) << "源工程pjz压缩文件" << "" << true;
    QTest::newRow("label_2") << "label_2" << "QLabel" << QRect(10, 70, 181, 30) << "新工程lpx压缩文件" << "" << true;
    QTest::newRow("source path") << "lineEdit_SourceFilePath" << "QLineEdit" << QRect(199, 20, 531, 30) << ""
                                 << "" << false;
    QTest::newRow("target path") << "lineEdit_newFilePath" << "QLineEdit" << QRect(199, 70, 531, 30) << "" << ""
                                 << false;
    QTest::newRow("source browse") << "Btn_sourceFile" << "QPushButton" << QRect(750, 20, 93, 35) << "浏览..."
                                   << "border-image: url(:/Logo/image/sourceBtn.png);" << true;
    QTest::newRow("target browse") << "Btn_newFile" << "QPushButton" << QRect(750, 70, 93, 35) << "浏览..."
                                   << "border-image: url(:/Logo/image/newBtn.png);" << true;
    QTest::newRow("source info") << "Btn_sourceFileInfo" << "QPushButton" << QRect(450, 485, 120, 35)
                                 << "源工程信息" << "border-image: url(:/Logo/image/Btn2.png);" << true;
    QTest::newRow("start") << "Btn_change" << "QPushButton" << QRect(610, 485, 93, 35) << "开始转换"
                           << "border-image: url(:/Logo/image/Btn3.png);" << true;
    QTest::newRow("close") << "Btn_close" << "QPushButton" << QRect(750, 485, 93, 35) << "关闭"
                           << "border-image: url(:/Logo/image/Btn4.png);" << true;
    QTest::newRow("message table") << "Table_msgList" << "QTableWidget" << QRect(10, 120, 841, 321) << "" << ""
                                   << false;
    // The style sheet "*" means the sheet is not compared here; dialogSetUp checks the progress
    // bar's sheet in full.
    QTest::newRow("progress") << "m_progress" << "QProgressBar" << QRect(10, 450, 841, 23) << "" << "*" << false;
}

void TestConversionDialog::formWidgets()
{
    QFETCH(QString, objectName);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QString, styleSheet);
    QFETCH(bool, ownFont);

    // findChild also searches grandchildren, so the parentWidget check is what proves the widget
    // sits directly on the dialog and that its geometry is in dialog coordinates.
    QWidget *widget = mDialog->findChild<QWidget *>(objectName);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), mDialog);
    // Compares the exact class name, so a subclass of the expected widget fails here.
    QCOMPARE(QString(widget->metaObject()->className()), className);
    // QTEST reads the "geometry" column by name, so that value is never fetched into a variable.
    QTEST(widget->geometry(), "geometry");
    // Text is compared only for labels and buttons; the empty text in the line edit, table and
    // progress rows is never read.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    if (styleSheet != "*")
        QCOMPARE(widget->styleSheet(), styleSheet);
    // Rows with ownFont false skip the font check, so they pass with whatever font they inherit.
    if (ownFont) {
        QCOMPARE(widget->font().family(), QString("微软雅黑"));
        QCOMPARE(widget->font().pointSize(), 12);
    }
}

// Checks the state right after construction: globals, a fixed 859 x 530 size (equal minimum and
// maximum), the same placeholder in all four information texts, no remembered folder and no
// start-up scene.
void TestConversionDialog::dialogSetUp()
{
    QCOMPARE(gMainDlg, mDialog);
    QCOMPARE(gEnglishUi, false);
    QCOMPARE(mDialog->objectName(), QString("TV2P7Dlg"));
    QCOMPARE(mDialog->windowTitle(), QString("工程转换工具"));
    QCOMPARE(mDialog->minimumSize(), QSize(859, 530));
    QCOMPARE(mDialog->maximumSize(), QSize(859, 530));
    const Qt::WindowFlags flags = mDialog->windowFlags();
    // Masking with WindowType_Mask separates the window type from the hint bits, so the hints
    // tested below cannot disturb the Dialog comparison.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // All four texts start with the same placeholder until a conversion has read a project.
    for (const QString &text : {mDialog->mVersionTag, mDialog->mSourceModel, mDialog->mFirstProtocol,
                                mDialog->mOrientationText})
        QCOMPARE(text, QString("未知：请先转换工程"));
    QVERIFY(mDialog->mLastFolder.isEmpty());
    QVERIFY(!mDialog->mStartupScene);

    auto *table = mDialog->findChild<QTableWidget *>("Table_msgList");
    QVERIFY(table->verticalHeader()->isHidden());
    QVERIFY(table->horizontalHeader()->isHidden());
    QVERIFY(!table->showGrid());
    // The table starts with no rows and no columns; the single column appears only after
    // resetMessages, as resetMessagesStartsAFreshTable shows.
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->columnCount(), 0);
    QCOMPARE(table->textElideMode(), Qt::ElideRight);
    QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(table->horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);

    auto *progress = mDialog->findChild<QProgressBar *>("m_progress");
    QCOMPARE(progress->value(), 0);
    QCOMPARE(progress->alignment(), Qt::AlignCenter);
    // Only the Inactive group of the Text role is compared; the other palette groups are not
    // checked.
    QCOMPARE(progress->palette().color(QPalette::Inactive, QPalette::Text), QColor(Qt::blue));
    QCOMPARE(progress->styleSheet(), QString("QProgressBar{background:white;} "
                                             "QProgressBar::chunk{border-radius:6px;background:rgb(0, 255, 127)}"));
}

// The pictures' own pixel sizes, not the button sizes. For example, the 50 x 50 source picture is
// stretched onto a 93 x 35 button by the border-image rule.
void TestConversionDialog::buttonPicturesAreCompiledIn_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("source") << ":/Logo/image/sourceBtn.png" << QSize(50, 50);
    QTest::newRow("target") << ":/Logo/image/newBtn.png" << QSize(50, 50);
    QTest::newRow("info") << ":/Logo/image/Btn2.png" << QSize(120, 35);
    QTest::newRow("start") << ":/Logo/image/Btn3.png" << QSize(120, 35);
    QTest::newRow("close") << ":/Logo/image/Btn4.png" << QSize(120, 35);
}

void TestConversionDialog::buttonPicturesAreCompiledIn()
{
    QFETCH(QString, path);
    // A ":/" path is read from the Qt resource system, so a null image means the picture was not
    // compiled into the binary.
    QImage image(path);
    QVERIFY(!image.isNull());
    QTEST(image.size(), "size");
}

// Expected item roles per level. Info, and a level the dialog does not know (5 here), get a white
// background and no foreground. Warning and error get a foreground colour and no background. An
// empty QVariant means the role is not set at all.
void TestConversionDialog::messageRowColoursByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QVariant>("foreground");
    QTest::addColumn<QVariant>("background");
    QTest::newRow("info") << int(MessageInfo) << QVariant() << QVariant(QBrush(Qt::white));
    QTest::newRow("warning") << int(MessageWarning) << QVariant(QBrush(QColor(170, 85, 0))) << QVariant();
    QTest::newRow("error") << int(MessageError) << QVariant(QBrush(QColor(255, 0, 0))) << QVariant();
    QTest::newRow("unknown level") << 5 << QVariant() << QVariant(QBrush(Qt::white));
}

// resetMessages puts its start row at index 0, so the message under test lands in row 1, which
// must also be 20 high and become the current row.
void TestConversionDialog::messageRowColoursByLevel()
{
    QFETCH(int, level);
    QFETCH(QVariant, foreground);
    QFETCH(QVariant, background);

    mDialog->resetMessages();
    mDialog->addMessage("Lumetra 测试", level);
    auto *table = mDialog->findChild<QTableWidget *>("Table_msgList");
    QCOMPARE(table->rowCount(), 2);
    QTableWidgetItem *item = table->item(1, 0);
    QCOMPARE(item->text(), QString("Lumetra 测试"));
    QCOMPARE(item->data(Qt::ForegroundRole), foreground);
    QCOMPARE(item->data(Qt::BackgroundRole), background);
    QCOMPARE(table->rowHeight(1), 20);
    QCOMPARE(table->currentRow(), 1);
}

// The table starts with no columns (see dialogSetUp), yet a message added before any resetMessages
// still becomes a readable item in row 0.
void TestConversionDialog::rowBeforeTheFirstResetIsKept()
{
    mDialog->addMessage("Lumetra 早", MessageWarning);
    auto *table = mDialog->findChild<QTableWidget *>("Table_msgList");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QString("Lumetra 早"));
}

// The second resetMessages drops the two rows added after the first and leaves one column as wide
// as the table (841, from the form), holding only the white start row.
void TestConversionDialog::resetMessagesStartsAFreshTable()
{
    mDialog->resetMessages();
    mDialog->addMessage("a", MessageError);
    mDialog->addMessage("b", MessageWarning);
    mDialog->resetMessages();

    auto *table = mDialog->findChild<QTableWidget *>("Table_msgList");
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->columnWidth(0), 841);
    QCOMPARE(table->item(0, 0)->text(), QString("开始转换..."));
    QCOMPARE(table->item(0, 0)->data(Qt::BackgroundRole), QVariant(QBrush(Qt::white)));
}

// ConversionContext::current() is the dialog's own context and shares its project properties and
// system settings pointers.
void TestConversionDialog::recordsReachTheDialogsContext()
{
    ConversionContext *context = ConversionContext::current();
    QCOMPARE(context, &mDialog->context());
    QCOMPARE(context->mVersion, 0); // nothing read yet
    QCOMPARE(context->mSourceVersion, 0);
    QCOMPARE(context->mProjectProperties, mDialog->mProjectProperties);
    QCOMPARE(context->mSysProp, mDialog->mSysProp);

    mDialog->resetMessages();
    // A message sent through the free reportMessage reaches the dialog's table in the warning
    // colour, while the context's own message list stays empty.
    reportMessage("Lumetra 记录", MessageWarning);
    auto *table = mDialog->findChild<QTableWidget *>("Table_msgList");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->text(), QString("Lumetra 记录"));
    QCOMPARE(table->item(1, 0)->foreground().color(), QColor(170, 85, 0));
    QVERIFY(context->messages().isEmpty());
}

// Creates or truncates the file and writes one byte; QFile closes it when it goes out of scope.
static void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

void TestConversionDialog::removeFolderRemovesFolderAndNothingAbove()
{
    // parent/only/target/{a.txt, .hidden, sub/b.txt}: "only" becomes empty when
    // target goes, and must stay.
    QDir root(mTempDir->path());
    // mkpath creates every missing level, so one call makes parent, only, target and sub.
    QVERIFY(root.mkpath("parent/only/target/sub"));
    touch(root.filePath("parent/only/target/a.txt"));
    touch(root.filePath("parent/only/target/sub/b.txt"));

    // removeFolder returns true when the folder and everything under it are gone.
    QVERIFY(mDialog->removeFolder(root.filePath("parent/only/target")));
    QVERIFY(!root.exists("parent/only/target"));
    QVERIFY(root.exists("parent/only"));
}

// QFile::link makes a link (a symbolic link on Unix, a shortcut file on Windows) inside the target
// that points outside it. Removing the target deletes the link without following it, so
// outside/keep.txt survives.
void TestConversionDialog::removeFolderLeavesLinkedFoldersAlone()
{
    QDir root(mTempDir->path());
    QVERIFY(root.mkpath("outside"));
    touch(root.filePath("outside/keep.txt"));
    QVERIFY(root.mkpath("target"));
    QVERIFY(QFile::link(root.filePath("outside"), root.filePath("target/link")));

    QVERIFY(mDialog->removeFolder(root.filePath("target")));
    QVERIFY(!root.exists("target"));
    QVERIFY(root.exists("outside/keep.txt"));
}

// An empty path is refused with false, while a path that does not exist counts as already removed
// and returns true.
void TestConversionDialog::removeFolderEdgeCases()
{
    QVERIFY(!mDialog->removeFolder(QString()));
    QVERIFY(mDialog->removeFolder(mTempDir->filePath("does-not-exist")));
}

// The info button opens a modal built from the four text members. The answerer's callback inspects
// it while it is open and then accepts it. Every flag starts at the value the asserts reject, so a
// callback that never runs fails the test.
void TestConversionDialog::sourceInformationShowsTheFourTexts()
{
    mDialog->mVersionTag = "V1";
    mDialog->mSourceModel = "MS070T";
    mDialog->mFirstProtocol = "Modbus RTU";
    mDialog->mOrientationText = "水平";

    QStringList shown;
    QString title;
    bool resizable = true;
    bool hasHelpButton = true;
    bool anyEnabled = true;
    ModalAnswerer answerer;
    answerer.runOnDialog([&](QWidget *modal) {
        title = modal->windowTitle();
        // Equal minimum and maximum sizes mean the modal cannot be resized.
        resizable = modal->minimumSize() != modal->maximumSize();
        hasHelpButton = modal->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
        anyEnabled = false;
        for (const char *name : {"lineEdit_version", "lineEdit_model", "lineEdit_protocol", "lineEdit_showDirection"}) {
            auto *field = modal->findChild<QLineEdit *>(name);
            // A missing field is recorded as a marker text, so the list comparison below shows
            // which field is absent instead of dereferencing null.
            shown << (field ? field->text() : QString("<missing>"));
            anyEnabled = anyEnabled || (field && field->isEnabled());
        }
        // Accepting closes the modal, so control returns to the test after the click.
        static_cast<QDialog *>(modal)->accept();
    });
    QTest::mouseClick(mDialog->findChild<QPushButton *>("Btn_sourceFileInfo"), Qt::LeftButton);

    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(title, QString("源组态信息"));
    QCOMPARE(shown, QStringList({"V1", "MS070T", "Modbus RTU", "水平"}));
    QVERIFY(!resizable);
    QVERIFY(!hasHelpButton);
    QVERIFY(!anyEnabled);
    // Showing the information does not change the dialog's own text.
    QCOMPARE(mDialog->mSourceModel, QString("MS070T"));
}

// Builds an answerer callback for a file dialog. It records the dialog's title and start folder
// through the given pointers, types path, and accepts. The pointed-to strings must outlive the
// modal. Any other modal is closed before the failure, so the test does not stay blocked on it.
static std::function<void(QWidget *)> choose(const QString &path, QString *title, QString *startFolder)
{
    return [=](QWidget *modal) {
        auto *fileDialog = qobject_cast<QFileDialog *>(modal);
        if (!fileDialog) {
            modal->close();
            QFAIL("no file dialog");
        }
        *title = fileDialog->windowTitle();
        *startFolder = fileDialog->directory().absolutePath();
        // As a user would: type the path into the file name field and accept.
        auto *fileNameEdit = fileDialog->findChild<QLineEdit *>("fileNameEdit");
        // fileNameEdit is the object name of the file name field in Qt's own dialog, which
        // initTestCase forces.
        QVERIFY(fileNameEdit);
        fileNameEdit->setText(path);
        static_cast<QDialog *>(fileDialog)->accept();
    };
}

// The source picker writes the chosen path in native separators and remembers its folder with a
// trailing slash. Picking <tmp>/work/a.pjz leaves mLastFolder at <tmp>/work/. The target picker
// then opens in that folder; absolutePath drops the slash.
void TestConversionDialog::pickersFillLineEditsAndRememberFolder()
{
    QDir root(mTempDir->path());
    QVERIFY(root.mkpath("work"));
    const QString source = root.filePath("work/a.pjz");
    touch(source);

    QString title;
    QString startFolder;
    ModalAnswerer answerer;
    answerer.runOnDialog(choose(source, &title, &startFolder));
    QTest::mouseClick(mDialog->findChild<QPushButton *>("Btn_sourceFile"), Qt::LeftButton);
    QCOMPARE(title, QString("选择要转换的文件"));
    QCOMPARE(mDialog->findChild<QLineEdit *>("lineEdit_SourceFilePath")->text(), QDir::toNativeSeparators(source));
    QCOMPARE(mDialog->mLastFolder, root.filePath("work") + "/");

    const QString target = root.filePath("work/b.lpx");
    // The same answerer is reused, with a new callback registered for the next modal.
    answerer.runOnDialog(choose(target, &title, &startFolder));
    QTest::mouseClick(mDialog->findChild<QPushButton *>("Btn_newFile"), Qt::LeftButton);
    QCOMPARE(title, QString("选择要存储的位置"));
    QCOMPARE(startFolder, root.filePath("work"));
    QCOMPARE(mDialog->findChild<QLineEdit *>("lineEdit_newFilePath")->text(), QDir::toNativeSeparators(target));
}

// Rejecting the file dialog leaves both the line edit and mLastFolder as they were. The single
// recorded box proves the dialog really opened.
void TestConversionDialog::cancelledPickerChangesNothing()
{
    auto *sourceEdit = mDialog->findChild<QLineEdit *>("lineEdit_SourceFilePath");
    sourceEdit->setText("kept");
    mDialog->mLastFolder = "/kept/";

    ModalAnswerer answerer;
    answerer.runOnDialog([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    QTest::mouseClick(mDialog->findChild<QPushButton *>("Btn_sourceFile"), Qt::LeftButton);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(sourceEdit->text(), QString("kept"));
    QCOMPARE(mDialog->mLastFolder, QString("/kept/"));
}

// The dialog must be shown and exposed first, otherwise isVisible would already be false and the
// check after the click would prove nothing.
void TestConversionDialog::closeButtonClosesTheDialog()
{
    mDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(mDialog));
    QTest::mouseClick(mDialog->findChild<QPushButton *>("Btn_close"), Qt::LeftButton);
    QVERIFY(!mDialog->isVisible());
}

// QTEST_MAIN creates the QApplication that the widgets and modal dialogs need.
QTEST_MAIN(TestConversionDialog)
#include "tst_conversiondialog.moc"
