#ifndef FIXTUREBUILDER_H
#define FIXTUREBUILDER_H

#include "controls/alarm_trend/chartitem.h"
#include "controls/input_display/movetrackitem.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

class ConversionProject;
class SwitchItem;
class ZelDrawScene;

// Builds whole archives for tests with the program's own block writers, so
// no archive of the studios is ever needed.
namespace FixtureBuilder {

// A move track as the full studio stores it: with the two range addresses
// the converter reads and leaves out when it writes. Sources that hold a
// move track are written with it.
class SourceMoveTrack : public moveTrackItem
{
public:
    void saveData(QDataStream *stream) override;
};

// A chart as the full studio stores it: a bar chart's record holds the two
// source range addresses the converter reads and leaves out when it writes.
class SourceChart : public ChartItem
{
public:
    void saveData(QDataStream *stream) override;
};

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

// Adds a switch of the given kind at (x, y): a caption child, two states
// with a caption each, a bitmap look named picturePath and a plain one. A
// function switch runs function/param; the others write LW0 or LB0.
SwitchItem *addSwitch(ZelDrawScene &scene, int kind, qreal x, qreal y,
                      const QString &picturePath = QString(), int function = 0, int param = 0);

// Adds at (x, y) one chart of each type in states the conversion adapts: a
// bar chart in address range mode, running left with pattern 5 and its
// stored preview; a meter with a triangle pointer inside a group of its own;
// a donut chart; and a plain group holding a bar chart.
void addCharts(ZelDrawScene &scene, qreal x, qreal y);

// Adds at (x, y) the curve controls the target lacks, which a conversion
// reads in full and removes: an X-Y curve stating three channels and holding
// two, a data group, a historical trend chart with named curves, and a plain
// group holding an X-Y curve between two rectangles.
void addCurveControls(ZelDrawScene &scene, qreal x, qreal y);

// Adds the alarm and history displays, the scale and the table in states
// their rules act on: an alarm display with titles in two languages (one of
// 14 bytes), captions, a separator and row count -1; an alarm bar with its
// text child; a scale; a table; history data displays (removed by a
// conversion) on the screen and inside a group; and a group holding a
// history alarm display (removed), an alarm display in language 7 and an
// alarm bar that the group's refresh gives its sample message.
void addAlarmControls(ZelDrawScene &scene);

// The screen record of a scene, as the project file stores it (registers
// the item kinds first, as the program does at start-up).
QByteArray screenRecord(ZelDrawScene &scene);

// Appends count shapes of the program's own kinds, spread over the scene in
// turn: rectangles, text boxes, ellipses, lines, polygons and groups (a group
// of a rectangle and an ellipse counts as one). variant varies their places.
void addShapes(ZelDrawScene &scene, int count, int variant = 0);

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
    int trendSetsPerScreen = 0; // each as addCharts, addCurveControls and addAlarmControls make them
};

// The stored background path of picture index of a project built by
// writeShapedArchive.
QString shapedPicturePath(int index);

// Builds a project of that shape (startProject, then sample
// screens filled with addShapes up to the item count) and writes its source
// archive. Screen i shows picture i % pictures as its background, so screens
// beyond the picture count show a picture again; its switches show it too. Answers the payload size,
// 0 when the archive could not be written.
qint64 writeShapedArchive(ConversionProject &project, const QString &archivePath, const ProjectShape &shape);

} // namespace FixtureBuilder

#endif // FIXTUREBUILDER_H
