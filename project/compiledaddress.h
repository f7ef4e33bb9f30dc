#ifndef COMPILEDADDRESS_H
#define COMPILEDADDRESS_H

#include <QByteArray>
#include <QtGlobal>

class RecordWriter;

// The 36-byte download form of an address, as the download records embed it
// (little-endian):
//   0 kind: 0 panel register, 1 device register, 2 device register on a port
//     whose mode is non-zero
//   1 register code: 'B', 'W' or 'Z' for a panel register, the library's code
//     for a device register (0 when unknown)
//   2 station
//   3 access code (set by some table compilers)
//   5 a mark some records set (the unlock notification's address)
//   8 int32 address number
// Every other byte is 0.
struct CompiledAddress {
    static constexpr int Size = 36;

    quint8 kind = 0;
    quint8 registerCode = 0;
    quint8 station = 0;
    quint8 accessCode = 0;
    quint8 mark = 0;
    qint32 number = 0;

    // Writes the 36 bytes at offset.
    void write(RecordWriter &writer, int offset) const;
    QByteArray bytes() const;
};

bool operator==(const CompiledAddress &a, const CompiledAddress &b);
inline bool operator!=(const CompiledAddress &a, const CompiledAddress &b) { return !(a == b); }

#endif // COMPILEDADDRESS_H
