/*
 * Defines the static text's language entries and its record. The record is the base item's data,
 * then a fixed block of shared fields, then the list of language entries. Above data version 111
 * each entry also carries its own colours and values, and the record ends with the current
 * language and its parameter. After loading a record whose source version is 111 or below, the
 * shared values are copied into each entry. Language counts change only through fitLanguages,
 * which trims the list or pads it with a template entry.
 */
#include "statictextitem.h"

#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/projectproperties.h"
#include "project/streamio.h"

#include <QColor>

// The template appended when languages are not copied from the first: text "TEXT", a black colour,
// and a font name that goes through tr so a translation can replace it.
StaticTextLanguage StaticTextLanguage::newLanguage()
{
    StaticTextLanguage language;
    language.text = QStringLiteral("TEXT");
    language.valueD = 16;
    language.valueE = 11;
    language.fontFamily = StaticTextItem::tr("宋体");
    language.valueF = 51;
    language.colorName = QColor(0, 0, 0).name();
    return language;
}

// The template resizeLanguages pads with: no text, a white colour name and colour A, a red colour
// B, and valueA 255.
StaticTextLanguage StaticTextLanguage::resizedLanguage()
{
    StaticTextLanguage language;
    language.valueD = 16;
    language.valueE = 10;
    language.fontFamily = StaticTextItem::tr("宋体");
    language.valueF = 16;
    language.colorName = QColor(Qt::white).name();
    language.valueA = 255;
    language.colorNameA = QColor(Qt::white).name();
    language.colorNameB = QColor(Qt::red).name();
    return language;
}

bool operator==(const StaticTextLanguage &a, const StaticTextLanguage &b)
{
    // Every stored field of an entry takes part in the comparison.
    return a.text == b.text && a.valueD == b.valueD && a.valueE == b.valueE && a.fontFamily == b.fontFamily
        && a.valueF == b.valueF && a.valueG == b.valueG && a.colorName == b.colorName && a.flagA == b.flagA
        && a.flagB == b.flagB && a.flagC == b.flagC && a.flagD == b.flagD && a.extraText == b.extraText
        && a.valueB == b.valueB && a.valueA == b.valueA && a.valueC == b.valueC && a.colorNameA == b.colorNameA
        && a.colorNameB == b.colorNameB;
}

StaticTextItem::StaticTextItem() = default;

int StaticTextItem::kindId()
{
    return 28;
}

void StaticTextItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    out << mFlagA << mCopyFirstLanguage << mNumberA << mNumberB << mSharedValueA << mStringA << mSharedValueC
        << mNumberC << mStringB << mStringC << mSharedValueB << mSharedColorB << mSharedColorA << mNumberD << mFlagB
        << mFlagC << mFlagD << mIntA << mNumberE << mNumberF << mNumberG << mNumberH << mNumberI << mNumberJ
        << mIntB;
    // The current data version decides which layout is written; loadData applies the same test, so
    // the writer and the reader must agree on the threshold.
    const bool perLanguageValues = DataVersion::current() > 111;
    out << qint32(mLanguages.size());
    for (const StaticTextLanguage &language : qAsConst(mLanguages)) {
        out << language.flagA << language.flagB << language.valueF << language.fontFamily << language.valueE
            << language.valueD << language.flagC << language.colorName << language.valueG << language.flagD
            << language.text << language.extraText;
        // Five more fields for each entry, only in the newer layout.
        if (perLanguageValues)
            out << language.colorNameA << language.colorNameB << language.valueA << language.valueB << language.valueC;
    }
    // The current language and its parameter close the record only in the newer layout.
    if (perLanguageValues)
        out << mCurrentLanguage << mLanguageParam;
}

void StaticTextItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mFlagA >> mCopyFirstLanguage >> mNumberA >> mNumberB >> mSharedValueA >> mStringA >> mSharedValueC
        >> mNumberC >> mStringB >> mStringC >> mSharedValueB >> mSharedColorB >> mSharedColorA >> mNumberD >> mFlagB
        >> mFlagC >> mFlagD >> mIntA >> mNumberE >> mNumberF >> mNumberG >> mNumberH >> mNumberI >> mNumberJ
        >> mIntB;
    const bool perLanguageValues = DataVersion::current() > 111;
    // The smallest entry size passed to readList follows the layout being read.
    const qint64 entryBytes =
        perLanguageValues ? StaticTextLanguage::MinStreamBytes : StaticTextLanguage::MinOldStreamBytes;
    // The flag is captured by value, so each entry is read in the same layout.
    StreamIO::readList(in, mLanguages, entryBytes, [perLanguageValues](QDataStream &s, StaticTextLanguage &language) {
        s >> language.flagA >> language.flagB >> language.valueF >> language.fontFamily >> language.valueE
            >> language.valueD >> language.flagC >> language.colorName >> language.valueG >> language.flagD
            >> language.text >> language.extraText;
        if (perLanguageValues)
            s >> language.colorNameA >> language.colorNameB >> language.valueA >> language.valueB >> language.valueC;
    });
    if (perLanguageValues)
        in >> mCurrentLanguage >> mLanguageParam;
    // The layout read follows the current version, but this conversion follows the source version:
    // a source of 111 or below has its per-language values filled from the shared ones, which
    // replaces anything read into them.
    if (DataVersion::source() <= 111)
        convertOldRecord();
}

// Records up to data version 111 keep these values once for all languages.
void StaticTextItem::convertOldRecord()
{
    for (StaticTextLanguage &language : mLanguages) {
        language.colorNameA = mSharedColorA;
        language.colorNameB = mSharedColorB;
        language.valueA = mSharedValueA;
        language.valueB = mSharedValueB;
        language.valueC = mSharedValueC;
        // This one family name is swapped for the default font name.
        if (language.fontFamily == QLatin1String("Droid Sans Fallback"))
            language.fontFamily = tr("宋体");
    }
    // The language state is reset, because such records do not store it.
    mCurrentLanguage = 0;
    mLanguageParam = 1;
}

void StaticTextItem::setLanguageCount(int count)
{
    // When copying is off, or there is no first entry to copy, the fixed new-language template is
    // used.
    if (!mCopyFirstLanguage || mLanguages.isEmpty()) {
        fitLanguages(count, StaticTextLanguage::newLanguage());
        return;
    }
    const StaticTextLanguage &first = mLanguages.first();
    // Only the text, valueD to valueG, the font, the colour name and the four flags are copied;
    // the extra text, the two colour names and valueA to valueC keep their defaults.
    StaticTextLanguage added;
    added.text = first.text;
    added.valueD = first.valueD;
    added.valueE = first.valueE;
    added.fontFamily = first.fontFamily;
    added.valueF = first.valueF;
    added.valueG = first.valueG;
    added.colorName = first.colorName;
    added.flagA = first.flagA;
    added.flagB = first.flagB;
    added.flagC = first.flagC;
    added.flagD = first.flagD;
    fitLanguages(count, added);
}

void StaticTextItem::resizeLanguages(int count)
{
    fitLanguages(count, StaticTextLanguage::resizedLanguage());
}

// Removes entries from the end, or appends copies of added, until count remain.
void StaticTextItem::fitLanguages(int count, const StaticTextLanguage &added)
{
    // The count is clamped to 0 through MaxLanguages: -2 clears the list, and with 3 entries a
    // count of 5 appends two copies while a count of 1 keeps only the first.
    const int wanted = qBound(0, count, ProjectProperties::MaxLanguages);
    if (wanted <= mLanguages.size()) {
        mLanguages.resize(wanted);
        return;
    }
    while (mLanguages.size() < wanted)
        mLanguages.append(added);
}

void StaticTextItem::assignSettings(const StaticTextSettings &settings)
{
    // Copies the settings into the StaticTextSettings part this item derives from; members outside
    // that part are left as they were.
    static_cast<StaticTextSettings &>(*this) = settings;
}

void StaticTextItem::selectState(int, int)
{
}

void StaticTextItem::refreshView(int, int)
{
}

int StaticTextItem::currentState()
{
    // The static text always reports state 0.
    return 0;
}

int StaticTextItem::currentLanguage()
{
    return mCurrentLanguage;
}

QString StaticTextItem::displayName()
{
    return gEnglishUi ? tr("Static text") : tr("静态文本");
}

QStringList StaticTextItem::usedFonts()
{
    return {};
}

LanguageTexts StaticTextItem::textTable()
{
    mLanguageTexts = LanguageTexts();
    mLanguageTexts.ownerName = displayName();
    // One row per language, each with field index 0 and the same label, in list order.
    for (int i = 0; i < mLanguages.size(); ++i) {
        mLanguageTexts.languageIndexes.append(i);
        mLanguageTexts.fieldIndexes.append(0);
        mLanguageTexts.labels.append(tr("文本内容:"));
        mLanguageTexts.texts.append(mLanguages.at(i).text);
    }
    return mLanguageTexts;
}

void StaticTextItem::setTableText(int language, int, const QString &text)
{
    // An out-of-range language is ignored, and the state argument is not used.
    if (language >= 0 && language < mLanguages.size())
        mLanguages[language].text = text;
}
