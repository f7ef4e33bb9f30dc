// Writes the sample source archive shipped under examples/: a small project
// of a supported panel, built with the program's own classes.

#include "support/fixturebuilder.h"

#include "app/tv2p7dlg.h"
#include "items/childitemregistry.h"
#include "project/projectproperties.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

static QByteArray picture(int width, int height, const QColor &from, const QColor &to)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_example <target .pjz>\n");
        return 2;
    }
    const QString target = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

    // The fixture builder passes the pictures through "resource" in the
    // current folder; keep that out of the caller's folder.
    QTemporaryDir workFolder;
    QDir::setCurrent(workFolder.path());
    registerChildItemKinds();

    TV2P7Dlg dialog;
    FixtureBuilder::startProject(dialog);
    FixtureBuilder::addScreen(dialog, 0, "1", "主画面");
    ZelDrawScene *pictured = FixtureBuilder::addScreen(dialog, 0, "2", "流程图");
    pictured->mBackMode = 1;
    pictured->mBackPicture = "Picture/Demo/plant.png";
    FixtureBuilder::addScreen(dialog, 2, "3", "报警窗口");

    ProjectProperties &properties = *dialog.mProjectProperties;
    properties.mStartupPictureEnabled = true;
    properties.mStartupPicture = "Picture/Demo/logo.png";
    dialog.mStartupScene = new ZelDrawScene;
    dialog.mStartupScene->mBackPicture = properties.mStartupPicture;
    properties.mGlobalMacros.resize(8);
    properties.mPorts.resize(2);
    properties.mPorts[1].mDevices.resize(1);
    dialog.mSysProp->mRecipes.resize(2);
    dialog.mSysProp->mLanguageSettings.mLanguageCount = 2;
    dialog.mSysProp->mLanguageSettings.mNames = {"中文", "English"};

    const bool written = FixtureBuilder::writeArchive(
        dialog, target, FixtureBuilder::projectFile(dialog, 113),
        {{"plant.png", picture(1600, 960, QColor(30, 90, 160), QColor(220, 230, 240))},
         {"logo.png", picture(240, 120, QColor(250, 160, 30), QColor(250, 240, 200))}});
    if (!written) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(target));
        return 1;
    }
    return 0;
}
