/*
 * Streams, shows and compiles a data display whose mDisplayKind picks one of three settings
 * blocks. loadData reads the kind and look, then the matching block, resolving its picture path
 * through takePicturePath and copying that path into all three blocks; saveData writes the same
 * order back through the per-kind writers. selectState saves the text child's text and applies the
 * active block's look, and refreshView, which calls it first, restores that text. activeLook is
 * the single place that turns the active block into colors, alpha and font size. compile fills the
 * active block's geometry before building its record.
 */
#include "datadisplayitem.h"

#include "items/itemkeys.h"
#include "project/colortext.h"
#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/panelencoding.h"
#include "project/picturepaths.h"
#include "project/streamio.h"
#include "shapes/qsimpletextitem.h"

#include <QRegExp>

namespace {

// Byte length passed to ControlRecord in compile, the same for all three display kinds.
constexpr int RecordLength = 476;

// The geometry of a rect as the block stores it: truncated, no 0.5 added.
void fillGeometry(std::array<qint16, 8> &geometry, int first, const QRectF &rect)
{
    // first is 0 for the control's rect and 4 for the text child's, so the eight slots hold x, y,
    // width and height twice.
    geometry[first] = PanelEncoding::truncatedCoordinate(rect.x());
    geometry[first + 1] = PanelEncoding::truncatedCoordinate(rect.y());
    geometry[first + 2] = PanelEncoding::truncatedLength(rect.width());
    geometry[first + 3] = PanelEncoding::truncatedLength(rect.height());
}

} // namespace

DataDisplayItem::DataDisplayItem() = default;

// Any kind value other than 0 or 1, including out-of-range ones, reports 17.
int DataDisplayItem::kindId()
{
    switch (mDisplayKind) {
    case NumericDisplay:
        return 12;
    case AsciiDisplay:
        return 16;
    default:
        return 17;
    }
}

void DataDisplayItem::saveData(QDataStream *stream)
{
    // The base item's data comes first, so loadData must read it before mDisplayKind and
    // mLookKind.
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    // The kind written here selects which block follows; an unknown kind writes no block, matching
    // loadData's default branch.
    out << mDisplayKind << mLookKind;
    switch (mDisplayKind) {
    case NumericDisplay:
        writeNumeric(out);
        break;
    case AsciiDisplay:
        writeAscii(out);
        break;
    case ThirdDisplay:
        writeThird(out);
        break;
    default:
        break;
    }
}

// Each target rule changes the control after its field is written, so the
// record holds the values as read and the next save the converted ones.
void DataDisplayItem::writeNumeric(QDataStream &out)
{
    // A mutable reference, because the rules below change the block after its fields are written.
    NumericDisplayAttr &n = mNumeric;
    const int version = DataVersion::current();
    // Computed from the dataType about to be written, before any field changes, so the fallback
    // limits match the stored type.
    const DataTypeLimits limits = limitsOfDataType(n.dataType);
    out << n.kindCopy << n.picturePath << n.monitorText << n.inputEnabled << n.carried5 << n.dataType
        << n.carried7 << n.fontFamily << n.fontIndex << n.carried10 << n.carried11 << n.carried12 << n.carried13
        << n.backColor << n.state1Color << n.state2Color << n.carried17 << n.monitorAddress << n.runMacro
        << n.macroName << n.carried21 << n.carried22 << n.inputRangeMode;
    // The flag is fixed once here and then gates every later replacement, so inputMax and inputMin
    // are each replaced only after being written.
    const bool inputRule = version > 113 && n.inputRangeMode == 1;
    if (inputRule)
        n.inputRangeMode = 0;
    // The address records are still written even when the rule moves the range to constant mode.
    out << n.inputMaxAddress << n.inputMinAddress;
    out << n.inputMax;
    if (inputRule)
        n.inputMax = limits.inputMax;
    out << n.inputMin;
    if (inputRule) {
        n.inputMin = limits.inputMin;
        // The warning quotes the new limits; for dataType 1 it reports minimum 0 and maximum
        // 65535.
        reportMessage(tr("Lumetra 数值显示器：数值输入范围没有地址模式，转换为常量模式，最小值调整为") + n.inputMin
                          + tr("，最大值调整为") + n.inputMax,
                      MessageWarning);
    }
    out << n.inputToMonitor << n.inputAddress << n.carried30 << n.carried31 << n.carried32 << n.rangeMode;
    // Same pattern as the input rule, applied to the display range with the rangeHigh and rangeLow
    // limits.
    const bool rangeRule = version > 113 && n.rangeMode == 1;
    if (rangeRule)
        n.rangeMode = 0;
    out << n.rangeHigh;
    if (rangeRule)
        n.rangeHigh = limits.rangeHigh;
    out << n.rangeLow;
    if (rangeRule) {
        n.rangeLow = limits.rangeLow;
        reportMessage(tr("Lumetra 数值显示器：范围显示设置没有地址模式，转换为常量模式，低限值调整为") + n.rangeLow
                          + tr("，高限值调整为") + n.rangeHigh,
                      MessageWarning);
    }
    out << n.rangeAddress1 << n.rangeAddress2;
    // These version thresholds must match readNumeric's, or every later field of the stream would
    // be read out of place.
    if (version > 102)
        out << n.carried38;
    if (version > 110)
        out << n.carried39 << n.carried40;
    if (version > 111)
        out << n.textAlpha << n.showAddressInText << n.carried43 << n.carried44 << n.carried45;
}

void DataDisplayItem::writeAscii(QDataStream &out)
{
    // Mutable for the character-count rule below.
    AsciiDisplayAttr &a = mAscii;
    const int version = DataVersion::current();
    out << a.kindCopy << a.picturePath << a.monitorText << a.carried4 << a.inputEnabled << a.carried6
        << a.fontFamily << a.fontIndex << a.characterCount;
    // The count is written as read, then clamped: a stored 60 stays 60 in this save and becomes 48
    // in the item for the next one.
    if (version > 113 && a.characterCount > MaxTargetCharacters) {
        a.characterCount = MaxTargetCharacters;
        reportMessage(tr("Lumetra ASCII显示器：最大支持显示字符数为48，删除多余字符数，只保留前48个"), MessageWarning);
    }
    out << a.carried10 << a.fontTable << a.carried12 << a.backColor << a.monitorAddress << a.carried15
        << a.carried16 << a.runMacro << a.macroName << a.carried19 << a.carried20 << a.inputToMonitor
        << a.inputAddress << a.carried23;
    // Same thresholds as readAscii, including carried28 only above 113.
    if (version > 102)
        out << a.carried24;
    if (version > 111)
        out << a.textAlpha << a.showAddressInText << a.carried27;
    if (version > 113)
        out << a.carried28;
}

// Const because the third kind has no conversion rules; only textAlpha depends on the version.
void DataDisplayItem::writeThird(QDataStream &out) const
{
    const ThirdDisplayAttr &t = mThird;
    out << t.kindCopy << t.picturePath << t.carried2 << t.fontFamily << t.fontIndex << t.carried5[0]
        << t.carried5[1] << t.carried5[2] << t.carried8 << t.backColor << t.carried10[0] << t.carried10[1]
        << t.carried10[2] << t.carried13 << t.carried14 << t.carried15;
    if (DataVersion::current() > 111)
        out << t.textAlpha;
}

void DataDisplayItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    // A failed base read returns before the kind and blocks change, leaving the item as it was.
    if (stream->status() != QDataStream::Ok)
        return;
    // Clearing the flag makes the next selectState capture the freshly loaded text.
    mTextSaved = false;
    QDataStream &in = *stream;
    in >> mDisplayKind >> mLookKind;
    QString picturePath;
    switch (mDisplayKind) {
    case NumericDisplay:
        readNumeric(in);
        picturePath = mNumeric.picturePath;
        break;
    case AsciiDisplay:
        readAscii(in);
        picturePath = mAscii.picturePath;
        break;
    case ThirdDisplay:
        readThird(in);
        picturePath = mThird.picturePath;
        break;
    default:
        break;
    }
    // The path read for the active kind overwrites the other two blocks' paths; for an unknown
    // kind nothing is read or copied.
    if (mDisplayKind >= NumericDisplay && mDisplayKind <= ThirdDisplay) {
        mNumeric.picturePath = picturePath;
        mAscii.picturePath = picturePath;
        mThird.picturePath = picturePath;
    }
    // mBackItem and mText are looked up again after loading, and textChild relies on mText.
    mBackItem = backgroundItem();
    mText = textItem();
}

QString DataDisplayItem::takePicturePath(const QString &path)
{
    // At data version 110 or lower a path containing both Picture and sgx switches the look to
    // VectorPicture; the empty check runs afterwards, so an empty path always ends in NoPicture.
    if (DataVersion::current() <= 110 && path.contains(QLatin1String("Picture")) && path.contains(QLatin1String("sgx")))
        mLookKind = LookKind::VectorPicture;
    if (path.isEmpty())
        mLookKind = LookKind::NoPicture;
    // resolvePicturePath receives the look just chosen, not necessarily the one read from the
    // stream.
    return resolvePicturePath(path, mLookKind);
}

void DataDisplayItem::readNumeric(QDataStream &in)
{
    NumericDisplayAttr &n = mNumeric;
    const int version = DataVersion::current();
    in >> n.kindCopy >> n.picturePath;
    // Resolved straight after reading, because it may change mLookKind, which was read before the
    // block.
    n.picturePath = takePicturePath(n.picturePath);
    in >> n.monitorText >> n.inputEnabled >> n.carried5 >> n.dataType >> n.carried7 >> n.fontFamily >> n.fontIndex
        >> n.carried10 >> n.carried11 >> n.carried12 >> n.carried13 >> n.backColor >> n.state1Color >> n.state2Color
        >> n.carried17 >> n.monitorAddress >> n.runMacro >> n.macroName >> n.carried21 >> n.carried22
        >> n.inputRangeMode >> n.inputMaxAddress >> n.inputMinAddress >> n.inputMax >> n.inputMin >> n.inputToMonitor
        >> n.inputAddress >> n.carried30 >> n.carried31 >> n.carried32 >> n.rangeMode >> n.rangeHigh >> n.rangeLow
        >> n.rangeAddress1 >> n.rangeAddress2;
    // Older data lacks these tail fields, so they keep their defaults; for example, textAlpha
    // stays 255 at version 111 or below.
    if (version > 102)
        in >> n.carried38;
    if (version > 110)
        in >> n.carried39 >> n.carried40;
    if (version > 111)
        in >> n.textAlpha >> n.showAddressInText >> n.carried43 >> n.carried44 >> n.carried45;
}

void DataDisplayItem::readAscii(QDataStream &in)
{
    AsciiDisplayAttr &a = mAscii;
    const int version = DataVersion::current();
    in >> a.kindCopy >> a.picturePath;
    // Same picture handling as readNumeric, before the remaining fields.
    a.picturePath = takePicturePath(a.picturePath);
    in >> a.monitorText >> a.carried4 >> a.inputEnabled >> a.carried6 >> a.fontFamily >> a.fontIndex
        >> a.characterCount >> a.carried10 >> a.fontTable >> a.carried12 >> a.backColor >> a.monitorAddress
        >> a.carried15 >> a.carried16 >> a.runMacro >> a.macroName >> a.carried19 >> a.carried20 >> a.inputToMonitor
        >> a.inputAddress >> a.carried23;
    if (version > 102)
        in >> a.carried24;
    if (version > 111)
        in >> a.textAlpha >> a.showAddressInText >> a.carried27;
    // carried28 is read only above 113, matching writeAscii.
    if (version > 113)
        in >> a.carried28;
}

void DataDisplayItem::readThird(QDataStream &in)
{
    ThirdDisplayAttr &t = mThird;
    in >> t.kindCopy >> t.picturePath;
    t.picturePath = takePicturePath(t.picturePath);
    in >> t.carried2 >> t.fontFamily >> t.fontIndex >> t.carried5[0] >> t.carried5[1] >> t.carried5[2]
        >> t.carried8 >> t.backColor >> t.carried10[0] >> t.carried10[1] >> t.carried10[2] >> t.carried13
        >> t.carried14 >> t.carried15;
    // The third kind's only version-dependent field.
    if (DataVersion::current() > 111)
        in >> t.textAlpha;
}

void DataDisplayItem::compile(int, int, int)
{
    // Stays null for an unknown kind, which skips the geometry but still produces a record.
    std::array<qint16, 8> *geometry = nullptr;
    if (mDisplayKind == NumericDisplay)
        geometry = &mNumeric.geometry;
    else if (mDisplayKind == AsciiDisplay)
        geometry = &mAscii.geometry;
    else if (mDisplayKind == ThirdDisplay)
        geometry = &mThird.geometry;
    if (geometry) {
        // Cleared first so that, without a text child, slots 4 to 7 stay zero rather than keep
        // stale values.
        geometry->fill(0);
        fillGeometry(*geometry, 0, sceneBoundingRect());
        for (QGraphicsItem *child : childItems()) {
            // Only the first child named mText is taken.
            if (child->data(ItemNameKey).toString() == QLatin1String("mText")) {
                fillGeometry(*geometry, 4, child->sceneBoundingRect());
                break;
            }
        }
    }
    // The panel's layout of the body is not known: the record keeps its
    // place in the table with the head and a zero body.
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
    // One record is appended per compile; the three int arguments are not used.
    record.append();
}

QList<QSimpleTextItem *> DataDisplayItem::textChildren() const
{
    // Collects each child of TextShapeType that casts to QSimpleTextItem; a child of that type
    // that fails the cast is skipped.
    QList<QSimpleTextItem *> texts;
    for (QGraphicsItem *child : childItems()) {
        if (child->type() == TextShapeType) {
            if (auto *text = dynamic_cast<QSimpleTextItem *>(child))
                texts << text;
        }
    }
    return texts;
}

QSimpleTextItem *DataDisplayItem::textChild() const
{
    // Null when mText is missing or is not a QSimpleTextItem; the text accessors below then return
    // defaults.
    return dynamic_cast<QSimpleTextItem *>(mText);
}

DataDisplayItem::BlockLook DataDisplayItem::activeLook(bool forRefresh)
{
    // For an unknown kind the look keeps hasBlock false, alpha 255 and pixel size 0.
    BlockLook look;
    switch (mDisplayKind) {
    case NumericDisplay:
        look = {true, mNumeric.picturePath, mNumeric.backColor, mNumeric.textAlpha,
                fontPixelSize(mNumeric.fontIndex, 0)};
        break;
    case AsciiDisplay: {
        // Any fontTable other than 1 counts as table 0.
        const int table = mAscii.fontTable == 1 ? 1 : 0;
        look = {true, mAscii.picturePath, mAscii.backColor, mAscii.textAlpha, fontPixelSize(mAscii.fontIndex, table)};
        // The seven-step size goes to the text child at once when a state is
        // selected, not through the walk.
        if (table == 1 && !forRefresh) {
            // Zeroing pixelSize stops selectState from setting the size again on each child; with
            // forRefresh the size stays in the look instead.
            setFontPixelSize(look.pixelSize);
            look.pixelSize = 0;
        }
        break;
    }
    case ThirdDisplay:
        // The third kind always uses the seven-step table; for example, fontIndex 3 gives 48.
        look = {true, mThird.picturePath, mThird.backColor, mThird.textAlpha, fontPixelSize(mThird.fontIndex, 1)};
        break;
    default:
        break;
    }
    return look;
}

void DataDisplayItem::selectState(int state, int)
{
    // The text is captured once until refreshView restores it, so repeated calls keep the first
    // text and not the blanked one.
    if (!mTextSaved) {
        mSavedText = text();
        mTextSaved = true;
    }
    // With forRefresh false this may already set the ASCII seven-step font size on the text child.
    const BlockLook look = activeLook(false);
    const bool alphaKept = DataVersion::current() > 111;
    for (QSimpleTextItem *child : textChildren()) {
        // State 0 applies the block's own background only when the block has no picture; each
        // child's text is blanked either way.
        if (state == 0) {
            // An unknown kind stops at the first child, leaving the rest untouched.
            if (!look.hasBlock)
                return;
            if (look.picturePath.isEmpty()) {
                child->setBackColor(colorFromText(look.backColor));
                if (alphaKept)
                    child->setAlpha(look.alpha);
                if (look.pixelSize > 0)
                    child->setFontSize(look.pixelSize);
            }
            child->setText(QStringLiteral(""));
            continue;
        }
        const bool firstState = state == 1;
        // Any state other than 0 and 1 uses state2Color, and both colors always come from the
        // numeric block, whatever the active kind.
        child->setBackColor(colorFromText(firstState ? mNumeric.state1Color : mNumeric.state2Color));
        // State 1 takes the active block's alpha and other states the numeric block's textAlpha;
        // for an unknown kind, state 1 sets no alpha.
        const int alpha = firstState ? look.alpha : mNumeric.textAlpha;
        if (alphaKept && (look.hasBlock || !firstState))
            child->setAlpha(alpha);
        child->setText(QStringLiteral(""));
        // Raised to 3 here and set back to 1 in refreshView.
        child->setZValue(3);
        if (look.pixelSize > 0)
            child->setFontSize(look.pixelSize);
    }
}

void DataDisplayItem::refreshView(int state, int language)
{
    // Runs first so the text is saved before this method restores it.
    selectState(state, language);
    // forRefresh true keeps the seven-step size in the look, so setFontSize below receives a real
    // size for every known kind.
    const BlockLook look = activeLook(true);
    const bool alphaKept = DataVersion::current() > 111;
    for (QSimpleTextItem *child : textChildren()) {
        // Only the first child restores the text, because the flag is cleared inside the loop;
        // later children only get their z value.
        if (mTextSaved) {
            if (look.hasBlock) {
                child->setBackColor(colorFromText(look.backColor));
                if (alphaKept)
                    child->setAlpha(look.alpha);
                child->setFontSize(look.pixelSize);
            }
            child->setText(mSavedText);
            mTextSaved = false;
            // For an unknown kind the loop stops after the restore, so no child gets its z value
            // reset.
            if (!look.hasBlock)
                return;
        }
        child->setZValue(1);
    }
}

int DataDisplayItem::currentState()
{
    // The display reports state 1 for every kind.
    return 1;
}

QList<AddressRecord> DataDisplayItem::dataAddresses()
{
    // Only the monitor address is exposed; the third kind has none.
    if (mDisplayKind == NumericDisplay)
        return {mNumeric.monitorAddress};
    if (mDisplayKind == AsciiDisplay)
        return {mAscii.monitorAddress};
    return {};
}

void DataDisplayItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    // Only the first address is used; an empty list or the third kind changes nothing.
    if (addresses.isEmpty() || (mDisplayKind != NumericDisplay && mDisplayKind != AsciiDisplay))
        return;
    const AddressRecord &address = addresses.first();
    const bool numeric = mDisplayKind == NumericDisplay;
    (numeric ? mNumeric.monitorAddress : mAscii.monitorAddress) = address;
    (numeric ? mNumeric.monitorText : mAscii.monitorText) = address.mAddressText;
    // Without showAddressInText the shown text is left as it is.
    if (!(numeric ? mNumeric.showAddressInText : mAscii.showAddressInText))
        return;
    // QRegExp: its "$" matches only at the very end, so a text ending with a
    // line break loses nothing.
    mSavedText.remove(QRegExp(QStringLiteral("[^\\n]+$")));
    mSavedText += address.mRegister + address.mNumber;
    setText(mSavedText);
}

int DataDisplayItem::checkMacro(QString &macroName)
{
    // macroName is filled whenever the kind is numeric or ASCII, even when the macro is off.
    bool runMacro = false;
    if (mDisplayKind == NumericDisplay) {
        macroName = mNumeric.macroName;
        runMacro = mNumeric.runMacro;
    } else if (mDisplayKind == AsciiDisplay) {
        macroName = mAscii.macroName;
        runMacro = mAscii.runMacro;
    }
    // Returns 1 when the macro is off or the kind has none; otherwise the context's state for the
    // name, or -1 without a context.
    if (!runMacro)
        return 1;
    const ConversionContext *context = ConversionContext::current();
    return context ? context->macroState({macroName}) : -1;
}

QString DataDisplayItem::displayName()
{
    return gEnglishUi ? tr("Data display") : tr("数值显示器");
}

QStringList DataDisplayItem::usedFonts()
{
    switch (mDisplayKind) {
    case NumericDisplay:
        return {mNumeric.fontFamily};
    case AsciiDisplay:
        return {mAscii.fontFamily};
    case ThirdDisplay:
        return {mThird.fontFamily};
    default:
        return {};
    }
}

QVector<AddressEntry> DataDisplayItem::addressList()
{
    // The base call comes first; this display's entries are then appended to mAddressList.
    QVisableItem::addressList();
    // Picks the English or Chinese label according to gEnglishUi.
    auto label = [](const char *chinese, const char *english) { return gEnglishUi ? tr(english) : tr(chinese); };
    if (mDisplayKind == NumericDisplay) {
        NumericDisplayAttr &n = mNumeric;
        mAddressList.append({&n.monitorAddress, label("数值显示器监控字地址", "Display date monitoring word addr"), 1});
        // The input address is listed only when input is on and does not go to the monitor
        // address.
        if (n.inputEnabled && !n.inputToMonitor)
            mAddressList.append({&n.inputAddress, label("数值显示器输入地址", "Date display input addr"), 1});
        // Range addresses are listed only in address mode; above version 113, a save takes the
        // item out of that mode.
        if (n.inputEnabled && n.inputRangeMode == 1) {
            mAddressList.append(
                {&n.inputMaxAddress, label("数值显示器输入范围最大值地址", "Date display input Max addr"), 1});
            mAddressList.append(
                {&n.inputMinAddress, label("数值显示器输入范围最小值地址", "Date display input min addr"), 1});
        }
    } else if (mDisplayKind == AsciiDisplay) {
        AsciiDisplayAttr &a = mAscii;
        mAddressList.append(
            {&a.monitorAddress, label("数值显示器监控字地址", "The numerical display monitor word address"), 1});
        // The ASCII display has no input range, so at most two entries are added.
        if (a.inputEnabled && !a.inputToMonitor)
            mAddressList.append({&a.inputAddress, label("数值显示器输入地址", "Date display input addr"), 1});
    }
    return mAddressList;
}

QVector<ControlPictures::Field> DataDisplayItem::pictureFields()
{
    QString *path = nullptr;
    if (mDisplayKind == NumericDisplay)
        path = &mNumeric.picturePath;
    else if (mDisplayKind == AsciiDisplay)
        path = &mAscii.picturePath;
    else if (mDisplayKind == ThirdDisplay)
        path = &mThird.picturePath;
    // No field for an unknown kind, an empty path, or a look that names no picture.
    if (!path || path->isEmpty() || !LookKind::namesPicture(mLookKind))
        return {};
    // The field points into the active block, so edits through it change that block directly.
    return {{path, true, true}};
}

void DataDisplayItem::setTextAlign(int code)
{
    if (QSimpleTextItem *child = textChild())
        child->setMiddleRowAlignment(code);
}

QString DataDisplayItem::text() const
{
    const QSimpleTextItem *child = textChild();
    return child ? child->text() : QString();
}

int DataDisplayItem::textAlignCode() const
{
    const QSimpleTextItem *child = textChild();
    return child ? child->alignment() : 0;
}

int DataDisplayItem::textPattern() const
{
    const QSimpleTextItem *child = textChild();
    return child ? child->pattern() : 0;
}

void DataDisplayItem::setTextAlpha(int alpha)
{
    if (QSimpleTextItem *child = textChild())
        child->setAlpha(alpha);
}

void DataDisplayItem::setTextPattern(int code)
{
    if (QSimpleTextItem *child = textChild())
        child->setPattern(code);
}

void DataDisplayItem::setTextForeground(const QColor &color)
{
    if (QSimpleTextItem *child = textChild())
        child->setFontColor(color);
}

void DataDisplayItem::setTextBackColor(const QColor &color)
{
    if (QSimpleTextItem *child = textChild())
        child->setBackColor(color);
}

// Found by name, as compile finds mText; null when no child is named mFramRect.
QGraphicsItem *DataDisplayItem::frameItem() const
{
    for (QGraphicsItem *child : childItems()) {
        if (child->data(ItemNameKey).toString() == QLatin1String("mFramRect"))
            return child;
    }
    return nullptr;
}

void DataDisplayItem::assignNumericBlock(const NumericDisplayAttr &block)
{
    // The block's kindCopy becomes the active kind, so assigning a block also switches the display
    // to the kind it carries.
    mNumeric = block;
    mDisplayKind = block.kindCopy;
}

void DataDisplayItem::assignAsciiBlock(const AsciiDisplayAttr &block)
{
    mAscii = block;
    mDisplayKind = block.kindCopy;
}

void DataDisplayItem::assignThirdBlock(const ThirdDisplayAttr &block)
{
    mThird = block;
    mDisplayKind = block.kindCopy;
}
