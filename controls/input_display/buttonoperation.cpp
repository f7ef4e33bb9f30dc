/*
 * Supports the buttons' operation lists. It gives equality over every field, the addresses of bit
 * and word operations as a list or as address list entries, a deep copy, and two stream forms. The
 * multifunction form and the function selection form write overlapping fields in different orders.
 * Each read mirrors its write, and fields a form leaves out keep their values when read. Only
 * BitOperation and WordOperation contribute an address.
 */
#include "buttonoperation.h"

bool operator==(const ButtonOperation &a, const ButtonOperation &b)
{
    return a.type == b.type && a.texts == b.texts && a.bitAddress == b.bitAddress && a.bitAction == b.bitAction
        && a.bitOption == b.bitOption && a.wordAddress == b.wordAddress && a.wordParamA == b.wordParamA
        && a.wordParamB == b.wordParamB && a.wordValue == b.wordValue && a.hasThirdAddress == b.hasThirdAddress
        && a.thirdAddress == b.thirdAddress && a.extraParam == b.extraParam && a.extraInt == b.extraInt
        && a.operationText == b.operationText && a.operationFlag == b.operationFlag && a.lookKind == b.lookKind
        && a.picturePath == b.picturePath && a.lookParam == b.lookParam && a.alpha == b.alpha;
}

QList<AddressRecord> operationAddresses(const QVector<ButtonOperation> &operations)
{
    QList<AddressRecord> addresses;
    // An operation of any other type adds nothing, so the list can be shorter than operations.
    for (const ButtonOperation &operation : operations) {
        if (operation.type == ButtonOperation::BitOperation)
            addresses << operation.bitAddress;
        else if (operation.type == ButtonOperation::WordOperation)
            addresses << operation.wordAddress;
    }
    return addresses;
}

void setOperationAddresses(QVector<ButtonOperation> &operations, const QList<AddressRecord> &addresses)
{
    // next advances only on bit and word operations. Example: operations bit, 0, word with
    // addresses A, B give the bit operation A and the word operation B; a third address would be
    // ignored.
    int next = 0;
    for (ButtonOperation &operation : operations) {
        if (next >= addresses.size())
            return;
        if (operation.type == ButtonOperation::BitOperation)
            operation.bitAddress = addresses.at(next++);
        else if (operation.type == ButtonOperation::WordOperation)
            operation.wordAddress = addresses.at(next++);
    }
}

QVector<AddressEntry> operationEntries(QVector<ButtonOperation> &operations, const QString &bitLabel,
                                       const QString &wordLabel)
{
    QVector<AddressEntry> entries;
    // Non-const iteration detaches the vector first, so the stored pointers point into a buffer
    // operations owns alone. They stay valid only while that buffer is not reallocated or
    // replaced.
    for (ButtonOperation &operation : operations) {
        if (operation.type == ButtonOperation::BitOperation)
            entries.append({&operation.bitAddress, bitLabel, 0});
        else if (operation.type == ButtonOperation::WordOperation)
            entries.append({&operation.wordAddress, wordLabel, 1});
    }
    return entries;
}

QVector<ButtonOperation> ownCopy(const QVector<ButtonOperation> &operations)
{
    QVector<ButtonOperation> copy = operations;
    // detach makes the copy deep now, instead of sharing data with operations until one of them is
    // written.
    copy.detach();
    return copy;
}

namespace MultiFunctionForm {

void write(QDataStream &stream, const ButtonOperation &operation)
{
    stream << operation.type;
    stream << operation.bitAddress;
    stream << operation.bitAction;
    stream << operation.wordAddress;
    stream << operation.wordParamA;
    stream << operation.wordParamB;
    stream << operation.wordValue;
    stream << operation.extraParam;
    stream << operation.operationText;
    stream << operation.operationFlag;
    stream << operation.hasThirdAddress;
    if (operation.hasThirdAddress)
        stream << operation.thirdAddress;
    stream << operation.bitOption;
}

void read(QDataStream &stream, ButtonOperation &operation)
{
    stream >> operation.type;
    stream >> operation.bitAddress;
    stream >> operation.bitAction;
    stream >> operation.wordAddress;
    stream >> operation.wordParamA;
    stream >> operation.wordParamB;
    stream >> operation.wordValue;
    stream >> operation.extraParam;
    stream >> operation.operationText;
    stream >> operation.operationFlag;
    stream >> operation.hasThirdAddress;
    // The third address is read only when the flag just read is set; otherwise it keeps its
    // previous value.
    if (operation.hasThirdAddress)
        stream >> operation.thirdAddress;
    stream >> operation.bitOption;
}

} // namespace MultiFunctionForm

namespace FunctionSelectionForm {

qint64 minStreamBytes(qint64 textCount)
{
    // The terms follow write's order, with each empty string taking 4 bytes: type 2, each text 4,
    // bit address, bit action 2, word address, parameters 2 and 2, value 8, flag 1, extra
    // parameter 2, operation text 4, flag 1, look kind 2, picture path 4. For 2 texts this is 38
    // bytes plus two address minimums.
    return 2 + 4 * textCount + AddressRecord::MinStreamBytes + 2 + AddressRecord::MinStreamBytes + 2 + 2 + 8 + 1 + 2
         + 4 + 1 + 2 + 4;
}

void write(QDataStream &stream, const ButtonOperation &operation, int textCount)
{
    stream << operation.type;
    // Texts beyond textCount are not written and missing ones become empty strings, so exactly
    // textCount texts go out.
    for (int i = 0; i < textCount; ++i)
        stream << (i < operation.texts.size() ? operation.texts.at(i) : QStringLiteral(""));
    stream << operation.bitAddress;
    stream << operation.bitAction;
    stream << operation.wordAddress;
    stream << operation.wordParamA;
    stream << operation.wordParamB;
    stream << operation.wordValue;
    stream << operation.hasThirdAddress;
    if (operation.hasThirdAddress)
        stream << operation.thirdAddress;
    stream << operation.extraParam;
    stream << operation.operationText;
    stream << operation.operationFlag;
    stream << qint16(operation.lookKind);
    stream << operation.picturePath;
}

void read(QDataStream &stream, ButtonOperation &operation, int textCount)
{
    stream >> operation.type;
    // texts is rebuilt from the stream. A failure stops the loop early and leaves fewer than
    // textCount texts.
    operation.texts.clear();
    for (int i = 0; i < textCount && stream.status() == QDataStream::Ok; ++i) {
        QString text;
        stream >> text;
        operation.texts.append(text);
    }
    stream >> operation.bitAddress;
    stream >> operation.bitAction;
    stream >> operation.wordAddress;
    stream >> operation.wordParamA;
    stream >> operation.wordParamB;
    stream >> operation.wordValue;
    stream >> operation.hasThirdAddress;
    if (operation.hasThirdAddress)
        stream >> operation.thirdAddress;
    stream >> operation.extraParam;
    stream >> operation.operationText;
    stream >> operation.operationFlag;
    // lookKind travels as 16 bits and is widened back with its sign on read.
    qint16 lookKind = 0;
    stream >> lookKind;
    operation.lookKind = lookKind;
    stream >> operation.picturePath;
}

} // namespace FunctionSelectionForm
