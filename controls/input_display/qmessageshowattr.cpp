/*
 * Implements the message display control: a list of states, each with colours, numbers and one
 * message text per language, plus the stream record, the conversion of old records and the
 * editor's text table. saveData writes a short form of every state and, above data version 111,
 * the current language and a full form of the same states. loadData reads the short form, then
 * above 111 clears it and reads the full form using the short form's state count. A record whose
 * source version is 111 or lower is then rebuilt by convertOldTexts into one text per project
 * language.
 */
#include "qmessageshowattr.h"

#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/projectproperties.h"
#include "project/streamio.h"

bool operator==(const MessageText &a, const MessageText &b)
{
    // Every field takes part, including the font family and all four colours.
    return a.value1 == b.value1 && a.text == b.text && a.fontFamily == b.fontFamily && a.number2 == b.number2
        && a.fontSize == b.fontSize && a.textColor == b.textColor && a.color1 == b.color1 && a.color2 == b.color2
        && a.color3 == b.color3 && a.number1 == b.number1;
}

bool operator==(const MessageState &a, const MessageState &b)
{
    // The text lists compare element by element with the MessageText operator.
    return a.color1 == b.color1 && a.color2 == b.color2 && a.color3 == b.color3 && a.number1 == b.number1
        && a.number2 == b.number2 && a.texts == b.texts;
}

QMessageShowAttr::QMessageShowAttr(QGraphicsItem *parent)
    : QVisableItem(parent)
{
}

int QMessageShowAttr::kindId()
{
    return 35;
}

void QMessageShowAttr::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    out << mCurrentState << mTextA << mFlagA << mMonitorAddress << mStateCount << mValueA << mValueB;
    // Short form: for each state the text count, three colours and number1, then for each text its
    // value, text, size and colour. number2 and the other text fields are left out.
    out << qint32(mStates.size());
    for (const MessageState &state : qAsConst(mStates)) {
        out << qint32(state.texts.size()) << state.color1 << state.color2 << state.color3 << state.number1;
        for (const MessageText &text : state.texts)
            out << text.value1 << text.text << text.fontSize << text.textColor;
    }
    // At data version 111 or lower the record ends after the short form.
    if (DataVersion::current() <= 111)
        return;
    out << mCurrentLanguage;
    // The full form carries no state count of its own and the reader reuses the short form's, so
    // both loops must cover the same states in the same order.
    for (const MessageState &state : qAsConst(mStates)) {
        out << qint32(state.texts.size()) << state.color1 << state.color2 << state.color3 << state.number1
            << state.number2;
        // The colours go out as color3, color2, color1, the order readFullForm reads them in.
        for (const MessageText &text : state.texts)
            out << text.value1 << text.text << text.fontSize << text.textColor << text.fontFamily << text.color3
                << text.color2 << text.color1 << text.number1 << text.number2;
    }
}

void QMessageShowAttr::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mCurrentState >> mTextA >> mFlagA >> mMonitorAddress >> mStateCount >> mValueA >> mValueB;
    qint32 count = 0;
    // StreamIO::readCount checks the state count against the short state size before any state is
    // read.
    if (!StreamIO::readCount(in, count, MessageState::MinShortBytes))
        return;
    readShortForm(in, count);
    if (DataVersion::current() > 111 && in.status() == QDataStream::Ok) {
        // The full form replaces what the short form built, so the short states are dropped first.
        mStates.clear();
        in >> mCurrentLanguage;
        // MinFullBytes is qint64, so the product is taken in 64 bits; 10 states need at least 450
        // bytes left.
        if (count * MessageState::MinFullBytes > StreamIO::remainingBytes(in)) {
            StreamIO::markCorrupt(in);
            return;
        }
        readFullForm(in, count);
    }
    // Conversion follows the source version, not the current one; a conversion over the limit
    // marks the stream corrupt.
    if (in.status() == QDataStream::Ok && DataVersion::source() <= 111 && !convertOldTexts())
        StreamIO::markCorrupt(in);
}

void QMessageShowAttr::readShortForm(QDataStream &in, qint32 count)
{
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        MessageState state;
        qint32 texts = 0;
        in >> texts;
        in >> StreamIO::color(state.color1) >> StreamIO::color(state.color2) >> StreamIO::color(state.color3)
            >> state.number1;
        // A text count is rejected when it is negative or when 19 bytes per text will not fit; 100
        // texts need 1900 bytes left.
        const bool fits = texts >= 0 && texts * MessageText::MinShortBytes <= StreamIO::remainingBytes(in);
        // Corruption is marked only while the stream is still good, and a state rejected here is
        // not appended.
        if (in.status() == QDataStream::Ok && !fits) {
            StreamIO::markCorrupt(in);
            return;
        }
        // If a read fails partway, the loop ends and the state is still appended with the texts
        // read so far.
        for (qint32 k = 0; k < texts && in.status() == QDataStream::Ok; ++k) {
            MessageText text;
            in >> text.value1 >> text.text >> text.fontSize >> StreamIO::color(text.textColor);
            state.texts.append(text);
        }
        mStates.append(state);
    }
}

void QMessageShowAttr::readFullForm(QDataStream &in, qint32 count)
{
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        MessageState state;
        qint32 texts = 0;
        in >> texts;
        in >> StreamIO::color(state.color1) >> StreamIO::color(state.color2) >> StreamIO::color(state.color3)
            >> state.number1 >> state.number2;
        // Each full text needs at least 64 bytes, so 10 texts need 640 bytes left.
        const bool fits = texts >= 0 && texts * MessageText::MinFullBytes <= StreamIO::remainingBytes(in);
        if (in.status() == QDataStream::Ok && !fits) {
            StreamIO::markCorrupt(in);
            return;
        }
        // Text fields are read in the order saveData writes the full form.
        for (qint32 k = 0; k < texts && in.status() == QDataStream::Ok; ++k) {
            MessageText text;
            in >> text.value1 >> text.text >> text.fontSize >> StreamIO::color(text.textColor) >> text.fontFamily
                >> StreamIO::color(text.color3) >> StreamIO::color(text.color2) >> StreamIO::color(text.color1)
                >> text.number1 >> text.number2;
            state.texts.append(text);
        }
        mStates.append(state);
    }
}

int QMessageShowAttr::languageCount() const
{
    const ConversionContext *context = ConversionContext::current();
    // Returns 0 when no conversion context or project properties are current.
    return context && context->mProjectProperties ? context->mProjectProperties->namedLanguages() : 0;
}

MessageText QMessageShowAttr::firstText(int state) const
{
    // An out-of-range index, or a state without texts, yields a default MessageText.
    if (state >= 0 && state < mStates.size() && !mStates.at(state).texts.isEmpty())
        return mStates.at(state).texts.first();
    return MessageText();
}

bool QMessageShowAttr::convertOldTexts()
{
    // Only the states the record holds are converted: a stored count alone
    // never sizes what is built (a count beyond them is kept as stored).
    const int states = qBound(0, int(mStateCount), mStates.size());
    const int languages = languageCount();
    // The product is taken in 64 bits; 300 states with 300 languages give 90000, over the limit,
    // and nothing is converted.
    if (qint64(states) * languages > MaxConvertedTexts)
        return false;
    QVector<MessageState> converted;
    for (int j = 0; j < states; ++j) {
        const MessageState &old = mStates.at(j);
        // Taken from the old states before mStates is replaced.
        const MessageText first = firstText(j);
        MessageState state;
        state.color1 = old.color1;
        state.color2 = old.color2;
        state.color3 = old.color3;
        state.number1 = old.number1;
        // Every language gets the state's first text, value and colour, a fixed font family, size
        // 16, and the state's colours and number1.
        for (int i = 0; i < languages; ++i) {
            MessageText text;
            text.value1 = first.value1;
            text.text = first.text;
            text.textColor = first.textColor;
            text.fontFamily = tr("宋体");
            text.fontSize = 16;
            text.color1 = old.color1;
            text.color2 = old.color2;
            text.color3 = old.color3;
            text.number1 = old.number1;
            state.texts.append(text);
        }
        converted.append(state);
    }
    // States beyond the bounded count are dropped, and number2 returns to 0. With no project
    // languages, each kept state ends with no texts.
    mStates = converted;
    return true;
}

QList<AddressRecord> QMessageShowAttr::dataAddresses()
{
    return {mMonitorAddress};
}

void QMessageShowAttr::setDataAddresses(const QList<AddressRecord> &addresses)
{
    // An empty list leaves the monitor address unchanged.
    if (!addresses.isEmpty())
        mMonitorAddress = addresses.first();
}

// Does nothing for this control; refreshView and selectState are likewise empty.
void QMessageShowAttr::applyLanguage(int)
{
}

void QMessageShowAttr::refreshView(int, int)
{
}

void QMessageShowAttr::selectState(int, int)
{
}

int QMessageShowAttr::currentState()
{
    return mCurrentState;
}

int QMessageShowAttr::currentLanguage()
{
    return mCurrentLanguage;
}

QString QMessageShowAttr::displayName()
{
    return gEnglishUi ? tr("Message display") : tr("消息显示器");
}

QStringList QMessageShowAttr::stateNames()
{
    QStringList names;
    // Gives one name per mStateCount, which can differ from the number of states held; a count of
    // 0 or below gives none.
    for (int state = 0; state < mStateCount; ++state)
        names << tr("状态") + QStringLiteral("%1").arg(state);
    return names;
}

QStringList QMessageShowAttr::usedFonts()
{
    return {};
}

QVector<AddressEntry> QMessageShowAttr::addressList()
{
    const QString permissionLabel = gEnglishUi ? tr("Msg display--limits addr") : tr("消息显示器--权限地址");
    const QVector<AddressEntry> permissions = permissionEntries(permissionLabel);
    mControlAddressList.clear();
    // Rebuilt on each call: the entry for the monitor address points at mMonitorAddress, followed
    // by the permission entries.
    mControlAddressList.append(
        {&mMonitorAddress, gEnglishUi ? tr("Msg-display--monitor addr") : tr("消息显示器--监视地址"), 1});
    mControlAddressList += permissions;
    return mControlAddressList;
}

LanguageTexts QMessageShowAttr::textTable()
{
    mLanguageTexts = LanguageTexts();
    mLanguageTexts.ownerName = displayName();
    // The language count comes from the first state, and rows run language-major over mStateCount.
    // With mStateCount 3, two states held and two texts each, the two rows for state 2 carry empty
    // texts.
    const int languages = mStates.isEmpty() ? 0 : mStates.first().texts.size();
    for (int i = 0; i < languages; ++i) {
        for (int j = 0; j < mStateCount; ++j) {
            const bool held = j < mStates.size() && i < mStates.at(j).texts.size();
            mLanguageTexts.languageIndexes.append(i);
            mLanguageTexts.fieldIndexes.append(j);
            mLanguageTexts.labels.append(tr("状态:") + QStringLiteral("%1").arg(j));
            mLanguageTexts.texts.append(held ? mStates.at(j).texts.at(i).text : QStringLiteral(""));
        }
    }
    return mLanguageTexts;
}

void QMessageShowAttr::setTableText(int language, int field, const QString &text)
{
    const int languages = mStates.isEmpty() ? 0 : mStates.first().texts.size();
    // The field must be below both mStateCount and the number of states held, and the language
    // below both the first state's count and this state's count; anything else is ignored.
    if (language < 0 || language >= languages || field < 0 || field >= mStateCount || field >= mStates.size()
        || language >= mStates.at(field).texts.size())
        return;
    mStates[field].texts[language].text = text;
}

void QMessageShowAttr::setStateLanguageCount(int count)
{
    // A negative count acts as 0; the model is the first text of state 0, taken before any change.
    const int wanted = qMax(0, count);
    const MessageText model = firstText(0);
    for (int index = 0; index < mStates.size(); ++index) {
        MessageState &state = mStates[index];
        // Returns at the first state that already holds the count, leaving the states after it
        // untouched.
        if (state.texts.size() == wanted)
            return;
        // A longer state is cut and the loop moves on.
        if (state.texts.size() > wanted) {
            state.texts.resize(wanted);
            continue;
        }
        // A state to be grown has its colours and number1 reset first, even if it already held
        // texts.
        state.color1 = QColor(224, 224, 224);
        state.color2 = QColor(255, 255, 255);
        state.color3 = QColor(255, 255, 255);
        state.number1 = 1;
        while (state.texts.size() < wanted) {
            // New texts copy the model but carry the state index: growing state 2 from 1 to 3
            // texts appends two copies with value 2 and text "2".
            MessageText text = model;
            text.value1 = qint16(index);
            text.text = QString::number(index);
            state.texts.append(text);
        }
    }
}
