#ifndef ADDRESSCOMPILER_H
#define ADDRESSCOMPILER_H

#include "common/commonapi.h"
#include "project/addressrecord.h"
#include "project/compiledaddress.h"

#include <QVector>

class DeviceRecord;
class PortRecord;

// Compiling addresses for the panel. Device addresses are found in the port
// list of the current conversion's project and numbered by the PLC address
// library; without either they compile with code 0 and number 0.

// Fills compiled (all 36 bytes) from the address. A device address also gets
// mIsDevice 1 or 2 by its port's mode, and is recorded among the used device
// addresses of the conversion unless the usage is 1 to 6, 9 or 16 or the
// category is 5 or 8. The three middle options are not used.
void compileAddress(AddressRecord &address, CompiledAddress *compiled, int category, int, int, int, int usage);

// The device (and its port) an address names by its station, compared
// without regard to case; false for a panel address or an unknown station.
bool findAddressDevice(const AddressRecord &address, DeviceRecord *device, PortRecord *port);

// The library's register code and address number of a device address whose
// register stands at registerIndex of the device's first register-name list;
// 0 on any failure (a negative index, no library or entry, a false answer).
quint8 getRegisterCode(const AddressRecord &address, DeviceRecord device, int registerIndex);
qint32 getAddressNumber(const AddressRecord &address, DeviceRecord device, int registerIndex);

// The most addresses a run holds, whatever count it is asked for: as many as
// a register numbered 0 to 65535 has.
constexpr int MaxRunLength = 65536;

// The count addresses that follow the given one, step apart (a step of 0 when
// the address text is a name that stands for an address). A count of 0 or
// less gives none, one above MaxRunLength gives MaxRunLength.
QVector<AddrInfo> copyAddresses(const AddressRecord &address, int step, int count);
// The same run as whole address records, their texts rebuilt.
QVector<AddressRecord> copyAddressList(AddressRecord address, int step, int count);

#endif // ADDRESSCOMPILER_H
