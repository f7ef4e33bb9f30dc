// Writes the sample source archive shipped under examples/: a small project
// of a supported panel with controls on its screens and window, built with
// the program's own classes.

#include "support/fixturebuilder.h"

#include "app/tv2p7dlg.h"
#include "controls/alarm_trend/alarmitem.h"
#include "controls/alarm_trend/hisalarmitem.h"
#include "controls/controlkinds.h"
#include "controls/input_display/switchitem.h"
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

// Fills a diagonal gradient from the top-left to the bottom-right corner, encoded as PNG so the
// archive holds real picture data.
static QByteArray picture(int width, int height, const QColor &from, const QColor &to)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    // The painter is ended before the image is saved, so it is no longer painting on it.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A control of a kind the fixtures make, placed at (x, y).
static void placeKind(ZelDrawScene &scene, const QString &name, qreal x, qreal y, const QString &picturePath)
{
    // Searches the fixture kinds by name. An unknown name only prints a message, leaves the scene
    // unchanged and does not change the exit code.
    for (const FixtureBuilder::ControlKind &kind : FixtureBuilder::controlKinds()) {
        if (kind.name == name) {
            QGraphicsItem *control = kind.make(picturePath);
            control->setPos(x, y);
            // The second argument grows with the scene: a control added to a screen already
            // holding two items gets 52.
            scene.addItem(control, 50 + scene.items().size());
            return;
        }
    }
    std::fprintf(stderr, "no control kind %s\n", qPrintable(name));
}

int main(int argc, char *argv[])
{
    // Set before QApplication is made, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_example <target .pjz>\n");
        return 2;
    }
    // Resolved to an absolute path before the current folder moves; a relative target would
    // otherwise land in the temporary folder and vanish with it.
    const QString target = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

    // The fixture builder passes the pictures through "resource" in the
    // current folder; keep that out of the caller's folder.
    QTemporaryDir workFolder;
    // The temporary folder and everything in it are removed when workFolder goes out of scope at
    // the end of main.
    QDir::setCurrent(workFolder.path());
    // Child item kinds are registered before any control is made or saved.
    registerChildItemKinds();

    TV2P7Dlg dialog;
    FixtureBuilder::startProject(dialog);
    ZelDrawScene *main = FixtureBuilder::addScreen(dialog, 0, "1", "主画面");
    // Each "Picture/Demo/" path used below names one of the four pictures given to writeArchive at
    // the end.
    FixtureBuilder::addSwitch(*main, SwitchItem::BitSwitch, 20, 380, "Picture/Demo/valve.png");
    FixtureBuilder::addSwitch(*main, SwitchItem::FunctionSwitch, 120, 380, QString(), 13, 0);
    placeKind(*main, "numeric display", 220, 380, "Picture/Demo/valve.png");
    placeKind(*main, "trend chart", 400, 260, QString());
    placeKind(*main, "bar chart", 500, 260, QString());
    placeKind(*main, "meter", 600, 260, QString());
    ZelDrawScene *pictured = FixtureBuilder::addScreen(dialog, 0, "2", "流程图");
    pictured->mBackMode = 1;
    pictured->mBackPicture = "Picture/Demo/plant.png";
    placeKind(*pictured, "move track", 300, 200, "Picture/Demo/tank.png");
    placeKind(*pictured, "QR code", 500, 200, "Picture/Demo/tank.png");
    ZelDrawScene *window = FixtureBuilder::addScreen(dialog, 2, "3", "报警窗口");
    placeKind(*window, "alarm display", 20, 200, QString());
    placeKind(*window, "history alarm display, removed", 120, 200, QString());

    ProjectProperties &properties = *dialog.mProjectProperties;
    properties.mStartupPictureEnabled = true;
    properties.mStartupPicture = "Picture/Demo/logo.png";
    // The startup scene takes the startup picture as its background, matching the property set
    // above.
    dialog.mStartupScene = new ZelDrawScene;
    dialog.mStartupScene->mBackPicture = properties.mStartupPicture;
    properties.mGlobalMacros.resize(8);
    properties.mPorts.resize(2);
    properties.mPorts[1].mDevices.resize(1);
    dialog.mSysProp->mRecipes.resize(2);
    dialog.mSysProp->mLanguageSettings.mLanguageCount = 2;
    // Gives one name for each of the two languages set as the count.
    dialog.mSysProp->mLanguageSettings.mNames = {"中文", "English"};

    const bool written = FixtureBuilder::writeArchive(
        dialog, target, FixtureBuilder::projectFile(dialog, 113),
        {{"plant.png", picture(1600, 960, QColor(30, 90, 160), QColor(220, 230, 240))},
         {"logo.png", picture(240, 120, QColor(250, 160, 30), QColor(250, 240, 200))},
         {"valve.png", picture(256, 256, QColor(20, 160, 60), QColor(200, 240, 210))},
         {"tank.png", picture(300, 200, QColor(120, 120, 130), QColor(240, 240, 250))}});
    // Exit codes: 2 for a wrong argument count, 1 when the archive could not be written, 0
    // otherwise.
    if (!written) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(target));
        return 1;
    }
    return 0;
}
