#ifndef QHISTORYDATASHOWATTR_H
#define QHISTORYDATASHOWATTR_H

#include "items/qvisableitem.h"

#include <QColor>
#include <QString>
#include <QVector>

class GraphicsSimpleTextItemVexExt;

// The column captions of one language. The record stores the date and time
// captions and the font size only.
struct HistoryDataTitles {
    // Date title, time title, font size.
    static constexpr qint64 MinStreamBytes = 4 + 4 + 2;

    // The entry the display makes for a language of its own accord.
    static HistoryDataTitles created();

    qint16 fontSize = 0;
    QString fontFamily = QStringLiteral("");
    QString timeTitle = QStringLiteral("");
    QString dateTitle = QStringLiteral("");
    QString numberTitle = QStringLiteral(""); // the serial-number column
};

// One data-collection channel as the display names its column; the address
// is carried, never stored.
struct HistoryDataChannel {
    QString name = QStringLiteral("");
    AddressRecord address;
};

// The channel captions of one language, in the order of the first
// data-collection group.
struct HistoryDataChannels {
    QVector<HistoryDataChannel> channels;
};

// The history data display (kind 32; records stored as 27 make one too): a
// table of the logged values of the data collection under a caption row of
// time, date and one column per shown channel. The lite studio has none: a
// conversion reads it in full and removes it.
class QHistoryDataShowAttr : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(QHistoryDataShowAttr)
public:
    static constexpr int RecordLength = 480;
    // The download record holds this many shown flags and column boundaries,
    // and the caption row this many channel columns.
    static constexpr int MaxColumns = 32;

    explicit QHistoryDataShowAttr(QGraphicsItem *parent = nullptr);

    int kindId() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    // Gives both caption lists one entry per project language and shows the
    // captions of language (0 when negative). Projects of data version 110 or
    // older keep the captions they stored.
    void applyLanguage(int language) override;
    void refreshView(int state, int language) override;
    QString displayName() override;
    QStringList usedFonts() override;
    LanguageTexts textTable() override;
    void setTableText(int language, int field, const QString &text) override;

    QColor mColor1;
    QColor mColor2;
    QColor mColor3;
    qint16 mNumber1 = 0;
    qint16 mRowCount = 0; // data rows below the caption row
    QColor mColor4;
    bool mTimeColumn = false;
    bool mDateColumn = false;
    QColor mColor5;
    QColor mColor6;
    bool mFlagA = false;
    bool mFlagB = false;
    bool mFlagC = false;
    qint32 mCurrentLanguage = 0;
    qint32 mOption = 1;
    QString mText = QStringLiteral("");
    QVector<HistoryDataTitles> mColumnTitles;    // one per language
    QVector<HistoryDataChannels> mChannelTitles; // one per language
    QVector<bool> mChannelShown;                 // one per channel: it has a column
    LanguageTexts mLanguageTexts;

private:
    void readTitles(QDataStream &in);
    void readChannelTitles(QDataStream &in);
    void convertOldRecord();
    // Gives both caption lists count entries (none for a negative count).
    void synchroniseLanguages(int count);
    QStringList captionTexts(int language) const;
    bool channelShown(int channel) const;
    QList<GraphicsSimpleTextItemVexExt *> captionChildren() const;
};

#endif // QHISTORYDATASHOWATTR_H
