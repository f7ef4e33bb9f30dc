// Without an application object the program's own folder is not known: the
// address library is then not loaded at all, not even a library of its name
// planted in the current folder.

#include "project/commonlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestCommonNoApp : public QObject
{
    Q_OBJECT
private slots:
    void nothingIsLoaded();
};

void TestCommonNoApp::nothingIsLoaded()
{
    QVERIFY(!QCoreApplication::instance());
    const QFileInfo library(QStringLiteral(COMMON_LIBRARY_FILE));
    QVERIFY(library.isFile());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QFile::copy(library.filePath(), folder.filePath(library.fileName())));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());

    const bool found = CommonLibrary::entry("addrStringToInt") != nullptr;
    QDir::setCurrent(previous);
    QVERIFY(!found);
}

QTEST_APPLESS_MAIN(TestCommonNoApp)
#include "tst_commonnoapp.moc"
