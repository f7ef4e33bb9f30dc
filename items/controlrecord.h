#ifndef CONTROLRECORD_H
#define CONTROLRECORD_H

#include "project/compiledaddress.h"
#include "project/recordwriter.h"

#include <QByteArray>
#include <QRectF>

class AddressRecord;
struct PermissionSettings;

// The head every control's download record begins with (160 bytes,
// little-endian):
//   0 kind (low byte of the kind id); 1-3 zero
//   4, 6, 8, 10 int16 x, y, width, height of the scene bounding rect
//   12-19 zero
//   20, 21, 22 touch, show and notify enabled (0 or 1); 23 zero
//   24-48 int32 touch mode, flag, value, notify mode, show mode, flag, value
//   52, 88, 124 compiled touch, notify and show addresses; the notify
//   address carries mark 1 (head byte 93)
struct CompileHeader {
    static constexpr int Size = 160;

    quint8 kind = 0;
    qint16 x = 0;
    qint16 y = 0;
    qint16 width = 0;
    qint16 height = 0;
    quint8 touchEnabled = 0;
    quint8 showEnabled = 0;
    quint8 notifyEnabled = 0;
    qint32 touchMode = 0;
    qint32 touchFlag = 0;
    qint32 touchValue = 0;
    qint32 notifyMode = 0;
    qint32 showMode = 0;
    qint32 showFlag = 0;
    qint32 showValue = 0;
    CompiledAddress touchAddress;
    CompiledAddress notifyAddress;
    CompiledAddress showAddress;

    void write(RecordWriter &writer) const;
};

// The head of a control of that kind, shown at sceneRect: the permission
// addresses are compiled touch, notify, show in this order (each device
// address is recorded as used), and take their kind as compiled.
CompileHeader compileHeader(int kind, const QRectF &sceneRect, PermissionSettings &permissions);

// An address of a control's body, compiled with the options every control
// uses (the device address is recorded as used).
CompiledAddress compileControlAddress(AddressRecord &address);

// One download record of a control: 640 zero bytes, the head, then the body
// up to the control's record length; nothing is written at or past it.
class ControlRecord
{
public:
    static constexpr int Size = 640;

    ControlRecord(int length, const CompileHeader &head);
    ControlRecord(const ControlRecord &) = delete;
    ControlRecord &operator=(const ControlRecord &) = delete;

    RecordWriter &writer() { return mWriter; }
    const QByteArray &bytes() const { return mBytes; }

    // Appends the 640 bytes to the control table file. When they cannot be
    // written the record is lost; the conversion's compile state counts it.
    bool append() const;

private:
    QByteArray mBytes;
    RecordWriter mWriter;
};

#endif // CONTROLRECORD_H
