#ifndef BUTTONOPERATION_H
#define BUTTONOPERATION_H

#include "project/addressrecord.h"

#include <QDataStream>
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

#endif // BUTTONOPERATION_H
