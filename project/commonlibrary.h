#ifndef COMMONLIBRARY_H
#define COMMONLIBRARY_H

#include "common/commonapi.h"

#include <QString>

class DeviceRecord;

// The PLC address library ("Common") beside the program. It is looked for
// only in the program's own folder, never by a bare name, and opened anew for
// each call.
namespace CommonLibrary {

// The entry of that name, or null when the library or the entry is missing,
// or when the program's folder is not known (no application object). The
// library stays loaded once opened.
void *entry(const char *name);

template <typename Entry>
Entry resolve(const char *name)
{
    return reinterpret_cast<Entry>(entry(name));
}

// The device's brand and protocol, as the entries take them.
DllStrings deviceStrings(const DeviceRecord &device);

// Writes text into a text field of an AddrInfo: GBK, cut to at most 31 bytes
// at a character boundary, NUL-terminated.
void setField(char (&field)[32], const QString &text);
QString fieldText(const char (&field)[32]);

// A zeroed AddrInfo with flag 1.
AddrInfo newAddrInfo();

} // namespace CommonLibrary

#endif // COMMONLIBRARY_H
