/*
 * Writes a CompiledAddress into its fixed download record through a RecordWriter, builds a
 * standalone copy of that record, and compares two addresses by their six fields.
 */
#include "compiledaddress.h"

#include "project/recordwriter.h"

void CompiledAddress::write(RecordWriter &writer, int offset) const
{
    // All Size bytes are cleared before the six fields go in, so the unused bytes, such as 4, 6, 7
    // and 12 onward, end as 0.
    writer.zeros(offset, Size);
    writer.u8(offset + 0, kind);
    writer.u8(offset + 1, registerCode);
    writer.u8(offset + 2, station);
    writer.u8(offset + 3, accessCode);
    writer.u8(offset + 5, mark);
    writer.i32(offset + 8, number);
}

QByteArray CompiledAddress::bytes() const
{
    QByteArray record(Size, '\0');
    RecordWriter writer(record);
    write(writer, 0);
    return record;
}

bool operator==(const CompiledAddress &a, const CompiledAddress &b)
{
    return a.kind == b.kind && a.registerCode == b.registerCode && a.station == b.station
        && a.accessCode == b.accessCode && a.mark == b.mark && a.number == b.number;
}
