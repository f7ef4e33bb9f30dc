#ifndef QMESSAGESHOWATTR_H
#define QMESSAGESHOWATTR_H

#include "items/qvisableitem.h"

#include <QColor>
#include <QString>
#include <QVector>

// The message of one state in one language.
struct MessageText {
    // Short form: value, text, size, colour.
    static constexpr qint64 MinShortBytes = 2 + 4 + 2 + 11;
    // Full form: the short form, font family, three colours, two ints.
    static constexpr qint64 MinFullBytes = MinShortBytes + 4 + 3 * 11 + 4 + 4;

    qint16 value1 = 0;
    QString text = QStringLiteral("");
    QString fontFamily = QStringLiteral("");
    qint32 number2 = 0;
    qint16 fontSize = 0;
    QColor textColor;
    QColor color1;
    QColor color2;
    QColor color3;
    qint32 number1 = 0;
};

// One state of a message display with its message in every language.
struct MessageState {
    // Short form: text count, three colours, an int.
    static constexpr qint64 MinShortBytes = 4 + 3 * 11 + 4;
    // Full form: one more int.
    static constexpr qint64 MinFullBytes = MinShortBytes + 4;

    QColor color1;
    QColor color2;
    QColor color3;
    qint32 number1 = 0;
    qint32 number2 = 0;
    QVector<MessageText> texts;
};

bool operator==(const MessageText &a, const MessageText &b);
bool operator==(const MessageState &a, const MessageState &b);

// The message display control (kind 35): one message per state of a
// monitored word address, in every project language. Its children show it.
// The record holds the states twice: a short form every version has and,
// above data version 111, a full form that replaces it.
class QMessageShowAttr : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(QMessageShowAttr)
public:
    // The most texts the conversion of an old record builds (states times
    // languages, both from the file).
    static constexpr qint64 MaxConvertedTexts = 65536;

    explicit QMessageShowAttr(QGraphicsItem *parent = nullptr);

    int kindId() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    void applyLanguage(int language) override;
    void refreshView(int state, int language) override;
    void selectState(int state, int language) override;
    int currentState() override;
    int currentLanguage() override;
    QString displayName() override;
    QStringList stateNames() override;
    QStringList usedFonts() override;
    QVector<AddressEntry> addressList() override;
    LanguageTexts textTable() override;
    void setTableText(int language, int field, const QString &text) override;
    // Gives the states count texts each, stopping at the first state that
    // already has them; new texts copy the first text of the first state.
    void setStateLanguageCount(int count);

    QString mTextA = QStringLiteral("");
    bool mFlagA = false;
    AddressRecord mMonitorAddress;
    qint16 mStateCount = 0;
    qint16 mCurrentLanguage = 0;
    qint16 mValueA = 0;
    qint16 mValueB = 0;
    QVector<MessageState> mStates;
    qint32 mCurrentState = 0;
    LanguageTexts mLanguageTexts;
    QVector<AddressEntry> mControlAddressList;

private:
    void readShortForm(QDataStream &stream, qint32 count);
    void readFullForm(QDataStream &stream, qint32 count);
    // Builds one text per project language for each of the first
    // mStateCount states the old record holds (no state it does not hold);
    // false when that would be more than the limit.
    bool convertOldTexts();
    // The first text of state, or of a default state.
    MessageText firstText(int state) const;
    int languageCount() const;
};

#endif // QMESSAGESHOWATTR_H
