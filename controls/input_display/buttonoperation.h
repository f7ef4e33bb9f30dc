#ifndef BUTTONOPERATION_H
#define BUTTONOPERATION_H

#include "items/grouptypes.h"
#include "project/addressrecord.h"

#include <QDataStream>
#include <QList>
#include <QString>
#include <QVector>

// One operation of a multifunction or function selection button; a new one
// has default addresses, empty texts and zero numbers.
struct ButtonOperation {
    enum Type { BitOperation = 1, WordOperation = 2 };

    qint16 type = 0;
    QVector<QString> texts;
    AddressRecord bitAddress;
    qint16 bitAction = 0;
    bool bitOption = false;
    AddressRecord wordAddress;
    qint16 wordParamA = 0;
    qint16 wordParamB = 0;
    double wordValue = 0;
    bool hasThirdAddress = false;
    AddressRecord thirdAddress;
    qint16 extraParam = 0;
    qint32 extraInt = 0;
    QString operationText = QStringLiteral("");
    bool operationFlag = false;
    qint32 lookKind = 0;
    QString picturePath = QStringLiteral("");
    qint32 lookParam = 0;
    qint32 alpha = 0;
};

bool operator==(const ButtonOperation &a, const ButtonOperation &b);

// The bit address of each bit operation and the word address of each word
// operation, in order.
QList<AddressRecord> operationAddresses(const QVector<ButtonOperation> &operations);
// Gives those operations the next address of the list each, until the
// operations or the list run out.
void setOperationAddresses(QVector<ButtonOperation> &operations, const QList<AddressRecord> &addresses);
// An address list entry per bit operation (its bit address, bitLabel, word
// flag 0) and per word operation (its word address, wordLabel, flag 1), in
// order. The entries point into operations, which is made a buffer of its
// own first.
QVector<AddressEntry> operationEntries(QVector<ButtonOperation> &operations, const QString &bitLabel,
                                       const QString &wordLabel);
// A copy of operations in a buffer of its own, so a copy that a control's
// clone holds never shares the buffer its address list points into.
QVector<ButtonOperation> ownCopy(const QVector<ButtonOperation> &operations);

// The multifunction button's form: type, bit address, bit action, word
// address, word parameters A and B, word value, extra parameter, operation
// text and flag, third-address flag, the third address when the flag is set,
// bit option.
namespace MultiFunctionForm {
// Without the third address: every text empty.
constexpr qint64 MinStreamBytes = 2 + AddressRecord::MinStreamBytes + 2 + AddressRecord::MinStreamBytes + 2 + 2 + 8
                                  + 2 + 4 + 1 + 1 + 1;
void write(QDataStream &stream, const ButtonOperation &operation);
void read(QDataStream &stream, ButtonOperation &operation);
} // namespace MultiFunctionForm

// The function selection button's form: type, textCount texts, bit address,
// bit action, word address, word parameters A and B, word value,
// third-address flag, the third address when the flag is set, extra
// parameter, operation text and flag, look kind (16 bits), picture path. An
// operation short of textCount texts is written with empty ones.
namespace FunctionSelectionForm {
// Without the third address, every text empty.
qint64 minStreamBytes(qint64 textCount);
void write(QDataStream &stream, const ButtonOperation &operation, int textCount);
void read(QDataStream &stream, ButtonOperation &operation, int textCount);
} // namespace FunctionSelectionForm

#endif // BUTTONOPERATION_H
