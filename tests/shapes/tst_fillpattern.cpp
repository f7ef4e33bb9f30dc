/*
 * Checks which brush each of three fill targets ends with for every fill pattern code: a rectangle
 * shape, a text box shape and the drawing screen. brushOf builds the target with the shared back
 * and front colours, applies a code and returns the resulting brush. codeTable compares each
 * code's style, its colour or its gradient geometry and stops against a table that is the same for
 * all three targets, except for code 0. outOfRangeCodes covers codes below 0 and above 13, where
 * the three targets differ. radialReachesPastShortSides checks how the radial radius is sized on a
 * wide rectangle.
 */
#include "screens/zeldrawscene.h"
#include "shapes/fillpattern.h"
#include "shapes/qrectitem.h"
#include "shapes/qsimpletextitem.h"

#include <QPainter>
#include <QtTest>

namespace {

// Fill rectangle of every case: left 10, top 20, right 210, bottom 70,
// centre (110, 45), radial radius 100 (half the width).
const QRectF FillRect(10, 20, 200, 50);
const QColor Back(200, 0, 0);
const QColor Front(0, 0, 200);
// Every expected gradient end in codeTable is one of these corners or middles of FillRect. Code 4,
// for example, runs from RightTop (210, 20) to RightBottom (210, 70), straight down the right
// edge.
const QPointF LeftTop(10, 20), RightTop(210, 20), LeftBottom(10, 70), RightBottom(210, 70);
const QPointF Centre(110, 45), LeftMiddle(10, 45);

// The brush a shape ends with for a code. The screen sets its brush on the
// painter; the painter starts with a brush no code gives.
QBrush brushOf(const QString &shape, int code)
{
    if (shape == QLatin1String("rectangle")) {
        QRectItem item(FillRect, nullptr);
        item.setBackColor(Back);
        item.setFrontColor(Front);
        item.setPattern(code);
        return item.brush();
    }
    // For gradient codes the text box brush is rebuilt here from the stored linear or radial
    // gradient; every other code reads mBrush as it stands.
    if (shape == QLatin1String("text box")) {
        QSimpleTextItem item(FillRect, QString());
        item.setBackColor(Back);
        item.setFrontColor(Front);
        item.setPattern(1); // solid, like the rectangle's start
        item.setPattern(code);
        if (code >= 2 && code <= 11)
            return QBrush(item.mLinearGradient);
        if (code == 12 || code == 13)
            return QBrush(item.mRadialGradient);
        return item.mBrush;
    }
    ZelDrawScene scene;
    scene.mSceneRect = FillRect;
    scene.mScreenType = 2; // no shift of the code
    scene.mBackPattern = code;
    scene.mBackColor = Back;
    scene.mFrontColor = Front;
    // The image only gives the painter a device. Dense3Pattern is the brush outOfRangeCodes
    // expects back for the screen at -1 and 14.
    QImage image(4, 4, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setBrush(Qt::Dense3Pattern);
    scene.applyBackgroundPattern(&painter);
    return painter.brush();
}

// Keeps the pairs in the order given. QCOMPARE on QGradientStops compares element by element, so
// the order must match what the code under test produces.
QGradientStops stops(std::initializer_list<QPair<qreal, QColor>> list)
{
    QGradientStops result;
    for (const auto &stop : list)
        result.append(QGradientStop(stop.first, stop.second));
    return result;
}

} // namespace

class TestFillPattern : public QObject
{
    Q_OBJECT
private slots:
    void codeTable_data();
    void codeTable();
    void outOfRangeCodes_data();
    void outOfRangeCodes();
    void radialReachesPastShortSides();
};

// Builds 14 rows (codes 0 to 13) for each of the three targets, 42 in all, named like "text box
// 7".
void TestFillPattern::codeTable_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("colour");       // codes 0 and 1
    QTest::addColumn<QPointF>("start");       // linear: start; radial: centre
    QTest::addColumn<QPointF>("end");         // linear: final stop; radial: focal point
    QTest::addColumn<QGradientStops>("colourStops");

    const QGradientStops frontBack = stops({{0, Front}, {1, Back}});
    const QGradientStops backFront = stops({{0, Back}, {1, Front}});
    const QGradientStops frontBackFront = stops({{0, Front}, {0.5, Back}, {1, Front}});

    for (const QString shape : {QStringLiteral("rectangle"), QStringLiteral("text box"), QStringLiteral("screen")}) {
        // Returns a pointer to the new row so each line below can chain its values with <<.
        auto row = [&shape](int code) { return &QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(shape).arg(code))); };
        // Code 0 keeps the colour of the brush's first step: the front colour
        // for shapes, the back colour for the screen.
        const QColor noFillColour = shape == QLatin1String("screen") ? Back : Front;
        *row(0) << shape << 0 << int(Qt::NoBrush) << noFillColour << QPointF() << QPointF() << QGradientStops();
        *row(1) << shape << 1 << int(Qt::SolidPattern) << Back << QPointF() << QPointF() << QGradientStops();
        // Codes 2, 4 and 6 run front to back, and codes 3, 5, 7 and 9 run front, back, front.
        // Codes 8, 10 and 11 run back to front.
        const int linear = Qt::LinearGradientPattern;
        *row(2) << shape << 2 << linear << QColor() << LeftBottom << RightBottom << frontBack;
        *row(3) << shape << 3 << linear << QColor() << LeftBottom << RightBottom << frontBackFront;
        *row(4) << shape << 4 << linear << QColor() << RightTop << RightBottom << frontBack;
        *row(5) << shape << 5 << linear << QColor() << RightTop << RightBottom << frontBackFront;
        *row(6) << shape << 6 << linear << QColor() << LeftTop << RightBottom << frontBack;
        *row(7) << shape << 7 << linear << QColor() << LeftTop << RightBottom << frontBackFront;
        *row(8) << shape << 8 << linear << QColor() << LeftBottom << RightTop << backFront;
        *row(9) << shape << 9 << linear << QColor() << LeftBottom << RightTop << frontBackFront;
        *row(10) << shape << 10 << linear << QColor() << RightTop << LeftBottom << backFront;
        *row(11) << shape << 11 << linear << QColor() << LeftTop << RightBottom << backFront;
        // Both radial codes are centred at (110, 45). Code 12 puts its focal point at the centre,
        // and code 13 moves it to the left edge at (10, 45).
        const int radial = Qt::RadialGradientPattern;
        *row(12) << shape << 12 << radial << QColor() << Centre << Centre << backFront;
        *row(13) << shape << 13 << radial << QColor() << Centre << LeftMiddle << backFront;
    }
}

void TestFillPattern::codeTable()
{
    QFETCH(QString, shape);
    QFETCH(int, code);
    QFETCH(int, style);
    QFETCH(QColor, colour);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(QGradientStops, colourStops);

    const QBrush brush = brushOf(shape, code);
    QCOMPARE(int(brush.style()), style);
    // Codes 0 and 1 carry no gradient, so only their colour is compared and the point and stop
    // columns go unused.
    if (style == Qt::NoBrush || style == Qt::SolidPattern) {
        QCOMPARE(brush.color(), colour);
        return;
    }
    const QGradient *gradient = brush.gradient();
    QVERIFY(gradient);
    QCOMPARE(gradient->stops(), colourStops);
    QCOMPARE(gradient->spread(), QGradient::PadSpread);
    if (style == Qt::LinearGradientPattern) {
        const auto *linear = static_cast<const QLinearGradient *>(gradient);
        QCOMPARE(linear->start(), start);
        QCOMPARE(linear->finalStop(), end);
    } else {
        const auto *radial = static_cast<const QRadialGradient *>(gradient);
        QCOMPARE(radial->center(), start);
        QCOMPARE(radial->focalPoint(), end);
        // 100 is half of FillRect's width of 200, for every target.
        QCOMPARE(radial->radius(), 100.0);
    }
}

// Only codes just past either end of the range are tried, plus 27 for the text box.
void TestFillPattern::outOfRangeCodes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("colour");
    // The rectangle keeps its solid brush in the front colour below 0 and
    // takes the plain diagonal gradient without stops above 13; the text box
    // keeps its brush (set before by code 1); the screen leaves the painter's.
    QTest::newRow("rectangle -1") << "rectangle" << -1 << int(Qt::SolidPattern) << Front;
    QTest::newRow("rectangle 14") << "rectangle" << 14 << int(Qt::LinearGradientPattern) << QColor();
    QTest::newRow("text box -1") << "text box" << -1 << int(Qt::SolidPattern) << Front;
    QTest::newRow("text box 27") << "text box" << 27 << int(Qt::SolidPattern) << Front;
    QTest::newRow("screen -1") << "screen" << -1 << int(Qt::Dense3Pattern) << QColor(Qt::black);
    QTest::newRow("screen 14") << "screen" << 14 << int(Qt::Dense3Pattern) << QColor(Qt::black);
}

void TestFillPattern::outOfRangeCodes()
{
    QFETCH(QString, shape);
    QFETCH(int, code);
    QFETCH(int, style);
    QFETCH(QColor, colour);
    const QBrush brush = brushOf(shape, code);
    QCOMPARE(int(brush.style()), style);
    // The rectangle's code 14 gives a gradient from LeftTop to RightBottom that carries none of
    // our colours.
    if (style == Qt::LinearGradientPattern) {
        const auto *linear = static_cast<const QLinearGradient *>(brush.gradient());
        QCOMPARE(linear->start(), LeftTop);
        QCOMPARE(linear->finalStop(), RightBottom);
        QVERIFY(linear->stops().size() <= 2); // Qt's implicit black-to-white: no stops of ours
        QVERIFY(!linear->stops().contains(QGradientStop(0, Back)));
        return;
    }
    QCOMPARE(brush.color(), colour);

    // For each non-gradient row's code (-1, 14 or 27), brushFor with KeepBrush on both sides must
    // report no brush.
    QBrush kept;
    QVERIFY(!FillPattern::brushFor(code, FillRect, Back, Front, QBrush(Qt::red), FillPattern::OutOfRange::KeepBrush,
                                   FillPattern::OutOfRange::KeepBrush, &kept));
}

// On a 200 by 50 rectangle the radius is 100, half the width. That reaches past the top and bottom
// sides, which are only 25 from the centre (100, 25).
void TestFillPattern::radialReachesPastShortSides()
{
    QRectItem item(QRectF(0, 0, 200, 50), nullptr);
    item.setPattern(12);
    const auto *radial = static_cast<const QRadialGradient *>(item.brush().gradient());
    QCOMPARE(radial->radius(), 100.0);
    QCOMPARE(radial->center(), QPointF(100, 25));
}

QTEST_MAIN(TestFillPattern)
#include "tst_fillpattern.moc"
