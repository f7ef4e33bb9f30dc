/*
 * Implements the function selection button: a drop-down whose entries are button operations, each
 * with one text per language, together with its stream record, clone, address and text tables and
 * its default drawn look. The language count is read from the first operation's text count, and
 * saveData writes that one count for all operations. loadData checks the operation and text counts
 * against the bytes left before reading any operation. Methods that change or hand out mOperations
 * end by calling addressesMoved.
 */
#include "qdropdownattr.h"

#include "items/itemkeys.h"
#include "project/conversioncontext.h"
#include "project/picturepaths.h"
#include "project/projectproperties.h"
#include "project/streamio.h"
#include "shapes/qfoldlineitem.h"
#include "shapes/qlineitem.h"
#include "shapes/qrectitem.h"

#include <QPainterPath>

namespace {

// Outline colour shared by the four frame lines and the frame rect.
const QColor FrameColor(127, 157, 185);

// Joins the points in order. The first point is read unchecked, so the vector must not be empty;
// buildLook passes two or three.
QPainterPath polyline(const QVector<QPointF> &points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

} // namespace

QDropdownAttr::QDropdownAttr(QGraphicsItem *parent)
    : QVisableItem(parent)
{
}

int QDropdownAttr::kindId()
{
    return 27;
}

int QDropdownAttr::languageCount() const
{
    // An item with no operations reports 0 languages; with operations holding 3 and 2 texts it
    // reports 3.
    return mOperations.isEmpty() ? 0 : mOperations.first().texts.size();
}

void QDropdownAttr::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    // The operation count is written as qint16 ahead of the other fields; the text count follows
    // after the colours and flag.
    out << qint16(mOperations.size()) << mValue << mRunMacro << mMacroName << mExtraText << mFontFamily;
    out << mShorts[0] << mShorts[1] << mShorts[2] << mFirstColor << mSecondColor << mShort << mFlag;
    // One text count, the first operation's, is written and used for every operation.
    const int textCount = languageCount();
    out << qint32(textCount);
    for (const ButtonOperation &operation : qAsConst(mOperations))
        FunctionSelectionForm::write(out, operation, textCount);
}

void QDropdownAttr::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    qint16 count = 0;
    in >> count >> mValue >> mRunMacro >> mMacroName >> mExtraText >> mFontFamily;
    in >> mShorts[0] >> mShorts[1] >> mShorts[2] >> StreamIO::color(mFirstColor) >> StreamIO::color(mSecondColor)
        >> mShort >> mFlag;
    qint32 textCount = 0;
    in >> textCount;
    // A failed header read stops here, before any count is used.
    if (in.status() != QDataStream::Ok)
        return;
    // Negative counts, or a count whose least possible size exceeds the bytes left, mark the
    // stream corrupt, so no loop runs for a count the data cannot hold.
    if (count < 0 || textCount < 0
        || count * FunctionSelectionForm::minStreamBytes(textCount) > StreamIO::remainingBytes(in)) {
        StreamIO::markCorrupt(in);
        return;
    }
    // Reading stops at the first failed read; operations read so far are appended to mOperations.
    for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ButtonOperation operation;
        FunctionSelectionForm::read(in, operation, textCount);
        mOperations.append(operation);
    }
    addressesMoved();
}

QGraphicsItem *QDropdownAttr::clone()
{
    auto *copy = new QDropdownAttr;
    copyChildrenTo(copy);
    copy->setData(ItemNameKey, data(ItemNameKey));
    // A copy whose children did not come across is discarded, and null is returned before any
    // field is copied.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setPermissions(mPermissions);
    copy->mValue = mValue;
    copy->mRunMacro = mRunMacro;
    copy->mMacroName = mMacroName;
    copy->mExtraText = mExtraText;
    copy->mFontFamily = mFontFamily;
    copy->mShorts = mShorts;
    copy->mFirstColor = mFirstColor;
    copy->mSecondColor = mSecondColor;
    copy->mShort = mShort;
    copy->mFlag = mFlag;
    // The operations go through ownCopy rather than plain assignment.
    copy->mOperations = ownCopy(mOperations);
    copy->mItemId = mItemId;
    return copy;
}

QList<AddressRecord> QDropdownAttr::dataAddresses()
{
    return operationAddresses(mOperations);
}

void QDropdownAttr::setDataAddresses(const QList<AddressRecord> &addresses)
{
    setOperationAddresses(mOperations, addresses);
    addressesMoved();
}

void QDropdownAttr::setLanguageCount(int count)
{
    // The count is clamped first: -2 becomes 0, and a count above ProjectProperties::MaxLanguages
    // becomes that limit.
    const int wanted = qBound(0, count, ProjectProperties::MaxLanguages);
    const int held = languageCount();
    // Only the first operation is compared, so when it already has the wanted count the others are
    // left as they are, even if their counts differ.
    if (wanted == held)
        return;
    for (ButtonOperation &operation : mOperations) {
        // Short operations are padded with the default text and long ones are cut. With 3 wanted,
        // an operation with one text gains two defaults and one with five loses the last two.
        while (operation.texts.size() < wanted)
            operation.texts.append(tr("功能1"));
        if (operation.texts.size() > wanted)
            operation.texts.resize(wanted);
    }
    addressesMoved();
}

int QDropdownAttr::checkMacro(QString &macroName)
{
    // The macro name is always handed back. The result is 1 when no macro is run, -1 when no
    // conversion context is current, and otherwise the context's macroState for the name.
    macroName = mMacroName;
    if (!mRunMacro)
        return 1;
    const ConversionContext *context = ConversionContext::current();
    return context ? context->macroState({mMacroName}) : -1;
}

QString QDropdownAttr::displayName()
{
    return gEnglishUi ? tr("Function Selection button") : tr("功能选择按钮");
}

QStringList QDropdownAttr::usedFonts()
{
    return {mFontFamily};
}

QVector<AddressEntry> QDropdownAttr::addressList()
{
    const QString permissionLabel = gEnglishUi ? tr("drop-down box--Permission to address") : tr("下拉框--权限地址");
    const QVector<AddressEntry> permissions = permissionEntries(permissionLabel);
    // Rebuilt on each call from the operations' bit and word switch entries, with the permission
    // entries last.
    mAddressList = operationEntries(mOperations,
                                    gEnglishUi ? tr("drop-down box--Position switch") : tr("下拉框--位开关"),
                                    gEnglishUi ? tr("drop-down box--Word switch") : tr("下拉框--字开关"));
    mAddressList += permissions;
    return mAddressList;
}

LanguageTexts QDropdownAttr::textTable()
{
    mLanguageTexts = LanguageTexts();
    mLanguageTexts.ownerName = displayName();
    const int languages = languageCount();
    // Rows are language-major: 2 languages and 3 operations give (0,0), (0,1), (0,2), (1,0),
    // (1,1), (1,2), each labelled with its operation index. An operation with fewer texts gives an
    // empty text.
    for (int language = 0; language < languages; ++language) {
        for (int i = 0; i < mOperations.size(); ++i) {
            const QVector<QString> &texts = mOperations.at(i).texts;
            mLanguageTexts.languageIndexes.append(language);
            mLanguageTexts.fieldIndexes.append(i);
            mLanguageTexts.labels.append(tr("下拉列表:") + QString::number(i));
            mLanguageTexts.texts.append(language < texts.size() ? texts.at(language) : QString());
        }
    }
    return mLanguageTexts;
}

void QDropdownAttr::setTableText(int language, int field, const QString &text)
{
    // The language must be below the first operation's count and the field must be a valid
    // operation index; other pairs change nothing.
    if (language < 0 || language >= languageCount() || field < 0 || field >= mOperations.size())
        return;
    QVector<QString> &texts = mOperations[field].texts;
    // An operation holding fewer texts than the first one is skipped, though addressesMoved still
    // runs.
    if (language < texts.size())
        texts[language] = text;
    addressesMoved();
}

QVector<ControlPictures::Field> QDropdownAttr::pictureFields()
{
    QVector<Field> fields;
    // Each field points at the picture path inside an operation held in mOperations.
    for (ButtonOperation &operation : mOperations) {
        if (LookKind::namesPicture(operation.lookKind))
            fields.append({&operation.picturePath, true, true});
    }
    addressesMoved(); // paths given out for writing unshare the operations
    return fields;
}

void QDropdownAttr::buildLook(const QColor &backColor, qint16 alpha)
{
    // Earlier look children are deleted and their pointers cleared before rebuilding; deleting a
    // null pointer does nothing, so the first call is fine.
    delete mFramRect;
    delete mBackRect;
    delete mArrow;
    mFramRect = nullptr;
    mBackRect = nullptr;
    mArrow = nullptr;

    // Every part joins this group and cannot be selected by itself.
    auto addChild = [this](QGraphicsItem *child) {
        addToGroup(child);
        child->setFlag(QGraphicsItem::ItemIsSelectable, false);
    };
    // The four edges of a 108 by 18 box: top, left, right and bottom.
    const QVector<QPair<QPointF, QPointF>> frame{{{0, 0}, {108, 0}}, {{0, 0}, {0, 18}},
                                                 {{108, 0}, {108, 18}}, {{0, 18}, {108, 18}}};
    for (const auto &ends : frame) {
        auto *line = new QLineItem(polyline({ends.first, ends.second}), nullptr);
        line->setLineColor(FrameColor);
        addChild(line);
    }

    auto *frameRect = new QRectItem(QRectF(0, 0, 108, 18), nullptr);
    frameRect->setLineColor(FrameColor);
    frameRect->setPattern(1);
    frameRect->setBackColor(backColor);
    frameRect->setName(QStringLiteral("mFramRect"));
    frameRect->setZValue(1);
    frameRect->setAlpha(alpha);
    addChild(frameRect);
    mFramRect = frameRect;

    // The 24-wide strip from x 84 to 108 behind the arrow, drawn over the frame rect by its higher
    // z value.
    auto *backRect = new QRectItem(QRectF(84, 0, 24, 18), nullptr);
    backRect->setBackColor(QColor(183, 211, 252));
    backRect->setLineType(0);
    backRect->setName(QStringLiteral("mBackRect"));
    backRect->setZValue(2);
    backRect->setAlpha(alpha);
    addChild(backRect);
    mBackRect = backRect;

    // A V from (90,7) down to (96,11) and up to (102,7), inside the back rect and above both rects
    // at z 4; it takes no alpha.
    auto *arrow = new QFoldLineItem(polyline({{90, 7}, {96, 11}, {102, 7}}), nullptr);
    arrow->setLineType(1);
    arrow->setLineWidth(2);
    arrow->setLineColor(QColor(77, 97, 133));
    arrow->setName(QStringLiteral("mLine"));
    arrow->setZValue(4);
    addChild(arrow);
    mArrow = arrow;
}

void valueRangeOfType(int type, double &maximum, double &minimum)
{
    // Both limits start at 0, so a code not listed returns 0 and 0.
    maximum = 0;
    minimum = 0;
    switch (type) {
    case 1:
    case 5:
        // Codes 1 and 5 get the signed 16-bit limits, and codes 2, 6 and 7 the signed 32-bit ones.
        // Codes 3 and 4 get the unsigned 16-bit and 32-bit maxima with minimum 0.
        maximum = 32767.0;
        minimum = -32768.0;
        break;
    case 2:
    case 6:
    case 7:
        maximum = 2147483647.0;
        minimum = -2147483648.0;
        break;
    case 3:
        maximum = 65535.0;
        break;
    case 4:
        maximum = 4294967295.0;
        break;
    default:
        break;
    }
}
