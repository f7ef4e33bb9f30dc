/*
 * The history data display is kept in step across data versions, from data version 105 to 112. Its
 * captions come per language: column titles in mColumnTitles and channel names in mChannelTitles.
 * Both are sized to the project's languages, taking their channels from the first data-collection
 * group in the current ConversionContext. applyLanguage writes one language's captions into the
 * caption children. textTable and setTableText expose the same captions as numbered fields.
 * compile writes the 480-byte download record.
 */
#include "qhistorydatashowattr.h"

#include "controls/alarm_trend/captionrows.h"
#include "items/controlrecord.h"
#include "items/itemkeys.h"
#include "items/shapebases.h"
#include "project/collectgroup.h"
#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/panelencoding.h"
#include "project/projectproperties.h"
#include "project/streamio.h"
#include "project/sysprop.h"

namespace {

// The channels of the project's first data-collection group, named after
// them; none without a group (the conversion has removed the groups by the
// time the screens are read).
HistoryDataChannels collectedChannels()
{
    HistoryDataChannels collected;
    const ConversionContext *context = ConversionContext::current();
    // With no context, no system properties or no collection group, the result is an empty channel
    // list.
    if (!context || !context->mSysProp || context->mSysProp->mDataCollection.isEmpty())
        return collected;
    // Only the first group is read. Each name is copied, and the address keeps its default.
    for (const CollectChannel &channel : context->mSysProp->mDataCollection.first().mChannels) {
        HistoryDataChannel named;
        named.name = channel.mName;
        collected.channels.append(named);
    }
    return collected;
}

const ProjectProperties *projectProperties()
{
    const ConversionContext *context = ConversionContext::current();
    return context ? context->mProjectProperties : nullptr;
}

} // namespace

HistoryDataTitles HistoryDataTitles::created()
{
    HistoryDataTitles titles;
    // Font size 16 with the translated family and time and date captions. The serial-number
    // caption stays empty.
    titles.fontSize = 16;
    titles.fontFamily = QHistoryDataShowAttr::tr("宋体");
    titles.timeTitle = QHistoryDataShowAttr::tr("时间");
    titles.dateTitle = QHistoryDataShowAttr::tr("日期");
    return titles;
}

QHistoryDataShowAttr::QHistoryDataShowAttr(QGraphicsItem *parent)
    : QVisableItem(parent)
{
}

int QHistoryDataShowAttr::kindId()
{
    return 32;
}

void QHistoryDataShowAttr::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    // The field order must mirror loadData exactly.
    out << mColor1 << mColor2 << mNumber1 << mRowCount << mColor4 << mTimeColumn << mDateColumn << mColor5
        << mColor6 << mFlagA << mText;
    // The shown flags are written as a count followed by one bool each.
    out << qint32(mChannelShown.size());
    for (bool shown : qAsConst(mChannelShown))
        out << shown;
    // From data version 106 on, two flags and mColor3 follow.
    if (DataVersion::current() > 105)
        out << mFlagB << mFlagC << mColor3;
    // Versions up to 111 carry no per-language captions.
    if (DataVersion::current() <= 111)
        return;
    out << mCurrentLanguage << mOption;
    out << qint32(mColumnTitles.size());
    for (const HistoryDataTitles &titles : qAsConst(mColumnTitles))
        out << titles.dateTitle << titles.timeTitle << titles.fontSize;
    out << qint32(mChannelTitles.size());
    for (const HistoryDataChannels &language : qAsConst(mChannelTitles)) {
        out << qint32(language.channels.size());
        for (const HistoryDataChannel &channel : language.channels)
            out << channel.name;
    }
}

void QHistoryDataShowAttr::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> StreamIO::color(mColor1) >> StreamIO::color(mColor2) >> mNumber1 >> mRowCount >> StreamIO::color(mColor4)
        >> mTimeColumn >> mDateColumn >> StreamIO::color(mColor5) >> StreamIO::color(mColor6) >> mFlagA >> mText;
    // If the shown-flag list cannot be read, loading stops before the version-dependent fields.
    if (!StreamIO::readList(in, mChannelShown, 1))
        return;
    if (DataVersion::current() > 105)
        in >> mFlagB >> mFlagC >> StreamIO::color(mColor3);
    if (DataVersion::current() > 111) {
        in >> mCurrentLanguage >> mOption;
        readTitles(in);
        readChannelTitles(in);
    }
    // A record from source version 111 or older gets captions built for every language after a
    // clean read.
    if (in.status() == QDataStream::Ok && DataVersion::source() <= 111)
        convertOldRecord();
}

void QHistoryDataShowAttr::readTitles(QDataStream &in)
{
    // Each entry needs at least MinStreamBytes (10) bytes: two string lengths and an int16.
    StreamIO::readList(in, mColumnTitles, HistoryDataTitles::MinStreamBytes,
                       [](QDataStream &s, HistoryDataTitles &titles) {
                           s >> titles.dateTitle >> titles.timeTitle >> titles.fontSize;
                       });
}

void QHistoryDataShowAttr::readChannelTitles(QDataStream &in)
{
    // This is a list of languages, each a list of channel names, with at least 4 bytes per element
    // at both levels.
    StreamIO::readList(in, mChannelTitles, 4, [](QDataStream &s, HistoryDataChannels &language) {
        StreamIO::readList(s, language.channels, 4, [](QDataStream &t, HistoryDataChannel &channel) {
            t >> channel.name;
        });
    });
}

// Records before data version 112 have no captions per language: every
// project language gets the display's own captions and the collected
// channels.
void QHistoryDataShowAttr::convertOldRecord()
{
    mCurrentLanguage = 0;
    mOption = 1;
    const ProjectProperties *properties = projectProperties();
    // Without project properties there are no languages, so both caption lists are left as they
    // were.
    const int languages = properties ? properties->namedLanguages() : 0;
    const HistoryDataChannels channels = collectedChannels();
    for (int i = 0; i < languages; ++i) {
        mColumnTitles.append(HistoryDataTitles::created());
        mChannelTitles.append(channels);
    }
}

void QHistoryDataShowAttr::synchroniseLanguages(int count)
{
    // A negative count is treated as 0, which empties both lists.
    const int wanted = qMax(0, count);
    if (mColumnTitles.size() > wanted)
        mColumnTitles.resize(wanted);
    while (mColumnTitles.size() < wanted)
        mColumnTitles.append(HistoryDataTitles::created());
    if (mChannelTitles.size() > wanted)
        mChannelTitles.resize(wanted);
    // The collected channels are looked up only when entries must be added, and one copy serves
    // every added language.
    if (mChannelTitles.size() < wanted) {
        const HistoryDataChannels channels = collectedChannels();
        while (mChannelTitles.size() < wanted)
            mChannelTitles.append(channels);
    }
}

bool QHistoryDataShowAttr::channelShown(int channel) const
{
    // A channel outside the flag list counts as hidden.
    return channel >= 0 && channel < mChannelShown.size() && mChannelShown.at(channel);
}

// Time and date captions when shown, then the names of the shown channels;
// past the last channel column the caption row ends in "...".
QStringList QHistoryDataShowAttr::captionTexts(int language) const
{
    QStringList texts;
    // The caller must pass a language that mColumnTitles holds; applyLanguage checks this before
    // calling.
    const HistoryDataTitles &titles = mColumnTitles.at(language);
    if (mTimeColumn)
        texts << titles.timeTitle;
    if (mDateColumn)
        texts << titles.dateTitle;
    // A language with column titles but no channel list gets only the time and date captions.
    if (language >= mChannelTitles.size())
        return texts;
    const QVector<HistoryDataChannel> &channels = mChannelTitles.at(language).channels;
    int shown = 0;
    for (int j = 0; j < channels.size(); ++j) {
        if (!channelShown(j))
            continue;
        // Example: with 40 shown channels, the first 32 are named and the 33rd becomes "...",
        // ending the row.
        if (++shown > MaxColumns) {
            texts << tr("...");
            break;
        }
        texts << channels.at(j).name;
    }
    return texts;
}

QList<GraphicsSimpleTextItemVexExt *> QHistoryDataShowAttr::captionChildren() const
{
    QList<GraphicsSimpleTextItemVexExt *> captions;
    for (QGraphicsItem *child : childItems()) {
        // Children are filtered by item type before the cast, so other shapes are never cast.
        if (child->type() != TextShapeType)
            continue;
        if (auto *caption = dynamic_cast<GraphicsSimpleTextItemVexExt *>(child))
            captions << caption;
    }
    return captions;
}

void QHistoryDataShowAttr::applyLanguage(int language)
{
    // Data version 110 or older returns before mCurrentLanguage is touched.
    if (DataVersion::source() <= 110)
        return;
    language = qMax(0, language);
    mCurrentLanguage = language;
    const ProjectProperties *properties = projectProperties();
    // The lists are sized to the project's language slots before any is indexed, which keeps
    // captionTexts in range.
    synchroniseLanguages(properties ? properties->languageSlots() : 0);
    if (language >= mColumnTitles.size())
        return;

    const QStringList texts = captionTexts(language);
    const qint16 fontSize = mColumnTitles.at(language).fontSize;
    const QList<GraphicsSimpleTextItemVexExt *> captions = captionChildren();
    // Texts go to caption children in child order. Extra children or extra texts are left
    // untouched.
    for (int i = 0; i < captions.size() && i < texts.size(); ++i) {
        captions.at(i)->setText(texts.at(i));
        // The family is always the translated default, not the family stored in the titles.
        captions.at(i)->setFontFamily(tr("宋体"));
        captions.at(i)->setFontSize(fontSize);
    }
}

void QHistoryDataShowAttr::refreshView(int, int language)
{
    // The state is ignored; only the language matters here.
    applyLanguage(language);
}

QString QHistoryDataShowAttr::displayName()
{
    return gEnglishUi ? tr("History data display") : tr("历史数据显示器");
}

QStringList QHistoryDataShowAttr::usedFonts()
{
    QStringList fonts;
    // Empty families are skipped and duplicates are kept.
    for (const HistoryDataTitles &titles : qAsConst(mColumnTitles)) {
        if (!titles.fontFamily.isEmpty())
            fonts << titles.fontFamily;
    }
    return fonts;
}

// Per language: one entry per channel name, then the serial-number, time and
// date captions.
LanguageTexts QHistoryDataShowAttr::textTable()
{
    // The table is rebuilt from scratch, so repeated calls do not pile up entries.
    mLanguageTexts = LanguageTexts();
    mLanguageTexts.ownerName = displayName();
    auto add = [this](int language, int field, const QString &label, const QString &text) {
        mLanguageTexts.languageIndexes.append(language);
        mLanguageTexts.fieldIndexes.append(field);
        mLanguageTexts.labels.append(label);
        mLanguageTexts.texts.append(text);
    };
    for (int i = 0; i < mColumnTitles.size(); ++i) {
        const QVector<HistoryDataChannel> channels =
            i < mChannelTitles.size() ? mChannelTitles.at(i).channels : QVector<HistoryDataChannel>();
        for (int j = 0; j < channels.size(); ++j)
            add(i, j, tr("数据:") + QString::number(j), channels.at(j).name);
        // Example: with 3 channels, fields 0–2 are the names, 3 the serial number, 4 the time and
        // 5 the date. setTableText uses the same numbering.
        const int c = channels.size();
        const HistoryDataTitles &titles = mColumnTitles.at(i);
        add(i, c, tr("序号:"), titles.numberTitle);
        add(i, c + 1, tr("时间:"), titles.timeTitle);
        add(i, c + 2, tr("日期:"), titles.dateTitle);
    }
    return mLanguageTexts;
}

void QHistoryDataShowAttr::setTableText(int language, int field, const QString &text)
{
    // Both caption lists must hold the language, otherwise the edit is dropped.
    if (language < 0 || language >= mChannelTitles.size())
        return;
    QVector<HistoryDataChannel> &channels = mChannelTitles[language].channels;
    const int c = channels.size();
    if (field >= 0 && field < c) {
        channels[field].name = text;
        return;
    }
    if (language >= mColumnTitles.size())
        return;
    HistoryDataTitles &titles = mColumnTitles[language];
    if (field == c)
        titles.numberTitle = text;
    else if (field == c + 1)
        titles.timeTitle = text;
    else if (field == c + 2)
        titles.dateTitle = text;
}

void QHistoryDataShowAttr::compile(int, int, int)
{
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
    RecordWriter &writer = record.writer();
    const CaptionRowsLayout layout = captionRowsLayout(*this, mRowCount);
    layout.writeRows(writer, 160);
    writer.u8(176, mTimeColumn ? 1 : 0);
    writer.u8(177, mDateColumn ? 1 : 0);
    writer.i16(180, mRowCount);
    // Example: time shown, date hidden and flags {true, false, true} give 3 columns. Only the
    // first 32 flags are counted.
    int columns = (mTimeColumn ? 1 : 0) + (mDateColumn ? 1 : 0);
    for (int i = 0; i < qMin(mChannelShown.size(), MaxColumns); ++i) {
        writer.u8(192 + i, mChannelShown.at(i) ? 1 : 0);
        columns += mChannelShown.at(i) ? 1 : 0;
    }
    writer.i16(182, qint16(columns));
    writer.u32(184, PanelEncoding::toPanelColor(mColor4));
    // Bytes 188–191 are written as 0.
    writer.i32(188, 0);
    // Up to 32 boundaries of 8 bytes from 224 end at 480, the record length. The 32 shown flags
    // from 192 end at 223, just before them.
    for (int i = 0; i < qMin(layout.boundaries.size(), MaxColumns); ++i)
        writer.f64(224 + 8 * i, layout.boundaries.at(i));
    record.append();
}
