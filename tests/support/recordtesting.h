#ifndef RECORDTESTING_H
#define RECORDTESTING_H

#include "support/handbytes.h"

#include "items/grouptypes.h"
#include "project/addressrecord.h"
#include "project/streamio.h"

#include <QStringList>
#include <QVector>

#include <type_traits>

// What the record tests of the shapes share: a record written by a writer,
// and a record read with a sentinel behind it, to prove the reader consumed
// exactly its own bytes.

constexpr qint32 Sentinel = 0x5a5aa5a5;

template <class Item, class Write>
QByteArray written(Item &item, Write write)
{
    QByteArray bytes;
    ProjectStream out(&bytes, QIODevice::WriteOnly);
    write(&out, &item);
    return bytes;
}

// True when the reader consumed the record exactly and left the stream Ok.
template <class Item, class Read>
bool readInStep(Item &item, const QByteArray &record, Read read)
{
    QByteArray bytes = record;
    bytes.append(HandBytes().i32(Sentinel).bytes());
    ProjectStream in(bytes);
    read(&in, &item);
    qint32 next = 0;
    in >> next;
    return in.status() == QDataStream::Ok && next == Sentinel;
}

// What the record tests of the controls share: the group record of a control
// without children and the permission block of a new control (touch and show
// mode 2), and the control's record as saveData writes it and loadData reads
// it.
inline HandBytes newControlBase()
{
    HandBytes bytes;
    bytes.i32(0).i32(0).text("").i32(0);
    bytes.flag(false).i32(2).defaultAddress().i32(0).i32(0);
    bytes.flag(false).i32(0).defaultAddress();
    bytes.flag(false).i32(2).defaultAddress().i32(0).i32(0);
    return bytes;
}

template <class Control>
QByteArray savedRecord(Control &control)
{
    QByteArray bytes;
    ProjectStream out(&bytes, QIODevice::WriteOnly);
    control.saveData(&out);
    return bytes;
}

template <class Control>
bool loadsInStep(Control &control, const QByteArray &record)
{
    return readInStep(control, record, [](QDataStream *in, Control *c) { c->loadData(in); });
}

// The record HandBytes::wordAddress writes, such as LW12.
inline AddressRecord wordAddressRecord(const QString &number)
{
    AddressRecord address;
    address.setDefault(true);
    address.mNumber = number;
    address.mAddressText = "LW" + number;
    return address;
}

// An address list as label and word flag of each entry, e.g. "写入地址1".
inline QStringList addressLabels(const QVector<AddressEntry> &entries)
{
    QStringList labels;
    for (const AddressEntry &entry : entries)
        labels << entry.label + QString::number(entry.wordFlag);
    return labels;
}

// Where the entries of an address list point, those labelled leftOut left
// out.
inline QVector<const AddressRecord *> addressesListed(const QVector<AddressEntry> &entries, const QString &leftOut)
{
    QVector<const AddressRecord *> listed;
    for (const AddressEntry &entry : entries) {
        if (entry.label != leftOut)
            listed << entry.address;
    }
    return listed;
}

// Where the addresses of a button's bit and word operations live now.
template <class Button>
QVector<const AddressRecord *> operationAddressesHeld(const Button &button)
{
    using Operation = typename std::decay_t<decltype(button.mOperations)>::value_type;
    QVector<const AddressRecord *> held;
    for (const Operation &operation : button.mOperations) {
        if (operation.type == Operation::BitOperation)
            held << &operation.bitAddress;
        else if (operation.type == Operation::WordOperation)
            held << &operation.wordAddress;
    }
    return held;
}

#endif // RECORDTESTING_H
