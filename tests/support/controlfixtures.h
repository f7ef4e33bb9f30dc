#ifndef CONTROLFIXTURES_H
#define CONTROLFIXTURES_H

#include "controls/alarm_trend/chartitem.h"
#include "controls/alarm_trend/qtrendattr.h"
#include "controls/input_display/movetrackitem.h"

#include <QString>
#include <QVector>

#include <functional>

class QGraphicsItem;
class SwitchItem;
class ZelDrawScene;

// Controls for whole-project fixtures, built with the program's own classes
// in states the conversion's rules act on, and the forms the studio stores
// where they differ from what the converter writes.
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

// A trend chart as the full studio stores it at every version: without the
// two values the converter writes for the target, and with all its
// channels.
class SourceTrendChart : public QTrendAttr
{
public:
    void saveData(QDataStream *stream) override;
};

// What the converter writes where its readers read another form, read
// back: a move track and a bar chart without their two range addresses, a
// trend chart of the target with its two written-only values. Registered in
// place of the converter's classes (registerWrittenForms) they read a work
// file or a target's project block back.
class WrittenMoveTrack : public moveTrackItem
{
public:
    void loadData(QDataStream *stream) override;
};

class WrittenChart : public ChartItem
{
public:
    void loadData(QDataStream *stream) override;
};

class WrittenTrendChart : public QTrendAttr
{
public:
    void loadData(QDataStream *stream) override;
};

void registerWrittenForms();
// Puts the converter's own classes back.
void registerReadForms();

// Adds a switch of the given kind at (x, y): a caption child, two states
// with a caption each, a bitmap look named picturePath and a plain one. A
// function switch runs function/param; the others write LW0 or LB0.
SwitchItem *addSwitch(ZelDrawScene &scene, int kind, qreal x, qreal y,
                      const QString &picturePath = QString(), int function = 0, int param = 0);
// The same switch at the origin, in no scene.
SwitchItem *makeSwitch(int kind, const QString &picturePath = QString(), int function = 0, int param = 0);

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

// One kind of control a screen record holds, as the fixtures make it: its
// display name and a maker that builds one framed 80 x 40 at the origin, in
// a state the conversion's rules act on, showing picture where the kind
// shows pictures (no picture for an empty path).
struct ControlKind {
    QString name;
    std::function<QGraphicsItem *(const QString &picture)> make;
};

// Every kind the screen record holds, some more than once in different
// states: controls the target keeps, limits, and removes.
const QVector<ControlKind> &controlKinds();

// Adds one control of each of controlKinds, in rows of eight from (0, 20),
// then addCharts, addCurveControls and addAlarmControls below them.
void addEveryControlKind(ZelDrawScene &scene, const QString &picture);

} // namespace FixtureBuilder

#endif // CONTROLFIXTURES_H
