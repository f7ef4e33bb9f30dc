#ifndef FIXTUREBUILDER_H
#define FIXTUREBUILDER_H

#include "support/controlfixtures.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

class ConversionProject;
class ZelDrawScene;

// Builds whole archives for tests with the program's own block writers, so
// no archive of the studios is ever needed.
namespace FixtureBuilder {

// One picture of an archive: its file name and bytes. A null byte array
// stands for a picture that is listed but whose file cannot be read.
using Picture = QPair<QString, QByteArray>;

// The payload of an archive as the pack step writes it: the project block
// holding projectBytes (a null array: a project file that cannot be read),
// then the picture block under the project's name. The pictures pass
// through "resource/" in the current directory, where the pack step leaves
// them; the files written there are removed again.
QByteArray archivePayload(ConversionProject &project, const QByteArray &projectBytes, const QList<Picture> &pictures = {});

// The same payload compressed and written to archivePath.
bool writeArchive(ConversionProject &project, const QString &archivePath, const QByteArray &projectBytes,
                  const QList<Picture> &pictures = {});

// Writes any payload (for example one written by hand) as an archive file.
bool writePayloadArchive(const QString &archivePath, const QByteArray &payload);

// Whole projects, built in the project's model with the program's own classes
// and written with its own writers.

// Resets the project's model to a small supported project: model "TRX035"
// (described "TRX035(3.5寸)"), project name "Demo", no screens.
void startProject(ConversionProject &project);

// Appends a sample screen (fillSampleScreen) of the given type.
ZelDrawScene *addScreen(ConversionProject &project, int type = 0, const QString &number = QStringLiteral("1"),
                        const QString &name = QStringLiteral("主画面"));

// The project file of the project's model as a source of the given data
// version stores it (the records follow that version's layout).
QByteArray projectFile(ConversionProject &project, int version = 114);

// Fills a screen for whole-project fixtures: 800 x 480, solid white
// background, named and numbered as given, holding a locked rectangle, a
// text box and a picture, all made by the program's own shape classes.
void fillSampleScreen(ZelDrawScene &scene, const QString &name, const QString &number);

// The screen record of a scene, as the project file stores it (registers
// the item kinds first, as the program does at start-up).
QByteArray screenRecord(ZelDrawScene &scene);

// Appends count shapes of the program's own kinds, spread over the scene in
// turn: rectangles, text boxes, ellipses, lines, polygons and groups (a group
// of a rectangle and an ellipse counts as one). variant varies their places.
void addShapes(ZelDrawScene &scene, int count, int variant = 0);

// Appends count controls, spread over the scene, of the kinds of
// controlKinds in turn from variant on, showing no picture.
void addControls(ZelDrawScene &scene, int count, int variant = 0);

// A PNG picture of the given size with gradients, shapes and fine noise, so
// that it compresses about as a drawn screen picture does; variant varies it.
QByteArray pictureBytes(const QSize &size, int variant = 0);

// The make-up of a whole project of some size.
struct ProjectShape {
    int screens = 1;
    int items = 3;    // top-level items over all screens, sample items included
    int pictures = 0; // background pictures in the archive
    QSize pictureSize;
    int switchesPerScreen = 0; // each showing the screen's picture, when it has one
    // A third of each screen's items are controls, of every kind in turn
    // (addControls); the rest shapes.
    bool controls = false;
};

// The stored background path of picture index of a project built by
// writeShapedArchive.
QString shapedPicturePath(int index);

// Builds a project of that shape (startProject, then sample screens filled
// with addShapes and addControls up to the item count) and writes its source
// archive. Screen i shows picture i % pictures as its background, so screens
// beyond the picture count show a picture again; its switches show it too.
// Answers the payload size, 0 when the archive could not be written.
qint64 writeShapedArchive(ConversionProject &project, const QString &archivePath, const ProjectShape &shape);

} // namespace FixtureBuilder

#endif // FIXTUREBUILDER_H
