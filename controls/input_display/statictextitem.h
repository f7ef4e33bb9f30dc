#ifndef STATICTEXTITEM_H
#define STATICTEXTITEM_H

#include "items/qvisableitem.h"

#include <QString>
#include <QVector>

// The text settings of one language of a static text.
struct StaticTextLanguage {
    // 17 fields: four ints, five texts, four flags empty.
    static constexpr qint64 MinOldStreamBytes = 1 + 1 + 4 + 4 + 4 + 4 + 1 + 4 + 4 + 1 + 4 + 4;
    static constexpr qint64 MinStreamBytes = MinOldStreamBytes + 4 + 4 + 4 + 4 + 4;

    // The entry a new language gets when it does not copy the first one.
    static StaticTextLanguage newLanguage();
    // The entry resizeLanguages appends.
    static StaticTextLanguage resizedLanguage();

    QString text = QStringLiteral("");
    qint32 valueD = 0;
    qint32 valueE = 0;
    QString fontFamily = QStringLiteral("");
    qint32 valueF = 0;
    qint32 valueG = 0;
    QString colorName = QStringLiteral("");
    bool flagA = false;
    bool flagB = false;
    bool flagC = false;
    bool flagD = false;
    QString extraText = QStringLiteral("");
    qint32 valueB = 0;
    qint32 valueA = 0;
    qint32 valueC = 0;
    QString colorNameA = QStringLiteral("");
    QString colorNameB = QStringLiteral("");
};

bool operator==(const StaticTextLanguage &a, const StaticTextLanguage &b);

// What a static text holds beside its look: the members its record carries
// (and a few no record carries), one entry per language, and the language.
struct StaticTextSettings {
    bool mFlagA = false;
    bool mCopyFirstLanguage = false;
    qint16 mNumberA = 0;
    qint16 mNumberB = 0;
    qint16 mNumberC = 0;
    qint16 mNumberD = 0;
    qint16 mNumberE = 0;
    qint16 mNumberF = 0;
    qint16 mNumberG = 0;
    qint16 mNumberH = 0;
    qint16 mNumberI = 0;
    qint16 mNumberJ = 0;
    qint16 mNumberK = 0;
    qint32 mSharedValueA = 0;
    qint16 mSharedValueB = 0;
    qint16 mSharedValueC = 0;
    QString mSharedColorA = QStringLiteral("");
    QString mSharedColorB = QStringLiteral("");
    QString mStringA = QStringLiteral("");
    QString mStringB = QStringLiteral("");
    QString mStringC = QStringLiteral("");
    QString mStringD = QStringLiteral("");
    bool mFlagB = false;
    bool mFlagC = false;
    bool mFlagD = false;
    bool mFlagE = false;
    bool mFlagF = false;
    qint32 mIntA = 0;
    qint32 mIntB = 0;
    qint32 mIntC = 0;
    QVector<StaticTextLanguage> mLanguages;
    qint32 mCurrentLanguage = 0;
    qint32 mLanguageParam = 1;
};

// The static text control (kind 28): a text with one settings entry per
// project language. Its children show it; the conversion has no rule of its
// own for it.
class StaticTextItem : public QVisableItem, public StaticTextSettings
{
    Q_DECLARE_TR_FUNCTIONS(StaticTextItem)
public:
    StaticTextItem();

    int kindId() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    // Keeps count entries (none for a negative count, at most
    // ProjectProperties::MaxLanguages); new ones copy the
    // first entry's text and style when mCopyFirstLanguage is set and there
    // is a first entry, else they take the defaults.
    void setLanguageCount(int count) override;
    // The children show the text: nothing to select or refresh.
    void selectState(int state, int language) override;
    void refreshView(int state, int language) override;
    int currentState() override;
    int currentLanguage() override;
    QString displayName() override;
    QStringList usedFonts() override;
    LanguageTexts textTable() override;
    void setTableText(int language, int field, const QString &text) override;

    // Takes every member of the settings, the language entries included.
    void assignSettings(const StaticTextSettings &settings);
    // Keeps count entries (none for a negative count, at most
    // ProjectProperties::MaxLanguages); new ones take the entry of
    // resizedLanguage.
    void resizeLanguages(int count);

    LanguageTexts mLanguageTexts;

private:
    void convertOldRecord();
    void fitLanguages(int count, const StaticTextLanguage &added);
};

#endif // STATICTEXTITEM_H
