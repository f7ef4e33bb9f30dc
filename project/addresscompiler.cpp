/*
 * Compiles panel and device addresses into their compiled form and builds runs of addresses that
 * follow one another. A panel address compiles locally from its word flag, text and decimal
 * number. A device address is matched by station against the current conversion's port list.
 * askLibrary then gets its register code and number from the address library, and compileAddress
 * may record it in the conversion's compile state. copyAddresses counts a panel run locally but
 * asks the library's copy entry for a device run, padding short answers; copyAddressList turns a
 * run back into whole records.
 */
#include "addresscompiler.h"

#include "project/commonlibrary.h"
#include "project/compilestate.h"
#include "project/compiletables.h"
#include "project/conversioncontext.h"
#include "project/portrecord.h"
#include "project/projectproperties.h"

#include <QRegExp>

#include <vector>

using namespace CommonLibrary;

namespace {

// A device of the project's port list, with its 1-based position over all
// devices of all ports, ports in order.
struct FoundDevice {
    const DeviceRecord *device = nullptr;
    const PortRecord *port = nullptr;
    int ordinal = 0;
};

// Walks every device of every port in order, counting as it goes, and returns the first whose name
// matches the station. With port A holding two devices, the first device of port B gets ordinal 3.
// Without a context, project properties or match, the result has a null device and ordinal 0.
FoundDevice findDevice(const QString &station)
{
    const ConversionContext *context = ConversionContext::current();
    if (!context || !context->mProjectProperties)
        return {};
    int ordinal = 0;
    for (const PortRecord &port : context->mProjectProperties->mPorts) {
        for (const DeviceRecord &device : port.mDevices) {
            ++ordinal;
            if (device.mName.compare(station, Qt::CaseInsensitive) == 0)
                return {&device, &port, ordinal};
        }
    }
    return {};
}

// A bit address gives 'B'. A word address whose text is LW followed by at least one digit, in any
// case, gives 'W': "lw12" matches. Any other word address gives 'Z', so a bare "LW" gets 'Z'.
quint8 panelRegisterCode(const AddressRecord &address)
{
    if (address.mIsWord == 0)
        return 'B';
    QRegExp wordRegister(QStringLiteral("^lw([0-9]*[0-9][0-9]*)$"), Qt::CaseInsensitive);
    return wordRegister.exactMatch(address.mAddressText) ? 'W' : 'Z';
}

// Usage codes and categories whose device addresses are not listed as used.
bool recordsUse(int category, int usage)
{
    static const int unlistedUsages[] = {1, 2, 3, 4, 5, 6, 9, 16};
    for (const int unlisted : unlistedUsages) {
        if (usage == unlisted)
            return false;
    }
    // Reached only when no unlisted usage matched, so both the usage and the category must pass
    // for the address to be recorded.
    return category != 5 && category != 8;
}

// The address as the library takes it, for the device's register of that name.
AddrInfo libraryAddress(const AddressRecord &address, const DeviceRecord &device, const QString &registerName)
{
    // newAddrInfo zeroes the whole struct and sets flag to 1 before these fields are filled;
    // setField cuts each text to whole characters that fit 31 bytes.
    AddrInfo info = newAddrInfo();
    info.length = address.mLength;
    info.deviceNumber = device.mParams[0];
    setField(info.registerName, registerName);
    setField(info.addressText, address.mNumber);
    return info;
}

// The register name at registerIndex of the device's first list.
bool registerNameAt(const DeviceRecord &device, int registerIndex, QString *name)
{
    const QStringList &names = device.mRegisters.mLists[0];
    // A register that is not in the list makes indexOf give -1, which lands here as false.
    if (registerIndex < 0 || registerIndex >= names.size())
        return false;
    *name = names.at(registerIndex);
    return true;
}

// The steps the single-address entries share: the register name at the
// index, the entry, then ask; 0 on any failure before the call.
template <typename Entry, typename Result, typename Ask>
Result askLibrary(const char *entryName, const AddressRecord &address, const DeviceRecord &device, int registerIndex,
                  Ask ask)
{
    QString registerName;
    if (!registerNameAt(device, registerIndex, &registerName))
        return 0;
    const auto entry = resolve<Entry>(entryName);
    if (!entry)
        return 0;
    // Each early return converts 0 to Result, so callers cannot tell a missing register from a
    // missing entry or a false answer.
    return ask(entry, deviceStrings(device), libraryAddress(address, device, registerName));
}

} // namespace

void compileAddress(AddressRecord &address, CompiledAddress *compiled, int category, int, int, int, int usage)
{
    *compiled = CompiledAddress();
    if (address.mIsDevice == 0) {
        compiled->kind = 0;
        // A panel address takes its station from mStationNumber and its number from the decimal
        // text; no device lookup is made.
        compiled->registerCode = panelRegisterCode(address);
        compiled->station = quint8(address.mStationNumber);
        compiled->number = CompileTables::decimalNumber(address.mNumber);
        return;
    }

    const FoundDevice found = findDevice(address.mStation);
    if (!found.device) {
        // A station that names no device: a device address nothing is known of.
        address.mIsDevice = 1;
        compiled->kind = 1;
        return;
    }
    const DeviceRecord &device = *found.device;
    // Written back into the caller's record: 2 when the port's mode is nonzero, otherwise 1.
    address.mIsDevice = found.port->mMode != 0 ? 2 : 1;
    // -1 when the register is not in the first list, which makes both library calls below give 0.
    const int registerIndex = device.mRegisters.mLists[0].indexOf(address.mRegister);
    compiled->registerCode = getRegisterCode(address, device, registerIndex);
    compiled->number = getAddressNumber(address, device, registerIndex);
    // Only the low byte of the first device parameter is kept: 0x1234 gives 0x34.
    compiled->station = quint8(device.mParams[0] & 0xff);
    compiled->kind = quint8(address.mIsDevice);

    ConversionContext *context = ConversionContext::current();
    // The compiled address is complete at this point; only the use record depends on the context
    // and on recordsUse.
    if (!context || !recordsUse(category, usage))
        return;
    UsedDeviceAddress used;
    used.deviceOrdinal = qint16(found.ordinal);
    used.registerIndex = qint16(registerIndex);
    used.length = address.mLength;
    used.deviceNumber = device.mParams[0];
    used.number = compiled->number;
    used.usage = usage;
    // Keyed by the station text as written in the address, not by the device's own name.
    context->mCompileState.mUsedDeviceAddresses.insert(address.mStation, used);
}

bool findAddressDevice(const AddressRecord &address, DeviceRecord *device, PortRecord *port)
{
    if (address.mIsDevice == 0)
        return false;
    const FoundDevice found = findDevice(address.mStation);
    if (!found.device)
        return false;
    *device = *found.device;
    *port = *found.port;
    return true;
}

quint8 getRegisterCode(const AddressRecord &address, DeviceRecord device, int registerIndex)
{
    return askLibrary<GetConVertNameFromRegEntry, quint8>(
        "getConVertNameFromReg", address, device, registerIndex,
        [](GetConVertNameFromRegEntry entry, const DllStrings &strings, const AddrInfo &info) -> quint8 {
            std::uint8_t code = 0;
            // The code stays 0 when the entry answers false.
            return entry(strings, info, &code) ? code : 0;
        });
}

qint32 getAddressNumber(const AddressRecord &address, DeviceRecord device, int registerIndex)
{
    return askLibrary<AddrStringToIntEntry, qint32>(
        "addrStringToInt", address, device, registerIndex,
        [](AddrStringToIntEntry entry, const DllStrings &strings, const AddrInfo &info) -> qint32 {
            AddressNumberResult result{};
            // The number is taken from values[3] of the result; on a false answer it is 0.
            return entry(strings, info, &result) ? result.values[3] : 0;
        });
}

QVector<AddrInfo> copyAddresses(const AddressRecord &address, int step, int count)
{
    QVector<AddrInfo> run;
    if (count <= 0)
        return run;
    // A count of 70000, for example, becomes 65536.
    count = qMin(count, MaxRunLength);
    const ConversionContext *context = ConversionContext::current();
    // With a step of 0 every address of the run is the same as the first.
    if (context && context->isAddressName(address.mAddressText))
        step = 0;

    AddrInfo model = newAddrInfo();
    model.length = address.mLength;
    setField(model.registerName, address.mRegister);

    if (address.mIsDevice == 0) {
        model.deviceNumber = 1;
        // The running number goes on past the ends; each text is held to them.
        qint64 number = CompileTables::decimalNumber(address.mNumber);
        // The number advances before each append, so the run starts one step past the address.
        // LW10 with step 2 and count 3 gives 12, 14 and 16. LW65534 with step 1 gives 65535 three
        // times, because 65536 and 65537 are held to 65535.
        for (int k = 0; k < count; ++k) {
            number += step;
            AddrInfo next = model;
            setField(next.addressText, QString::number(qBound<qint64>(0, number, 65535)));
            run.append(next);
        }
        return run;
    }

    // Without the device, the library or its entry, the address itself is
    // the only one known: the run repeats it.
    DeviceRecord device;
    PortRecord port;
    const bool deviceFound = findAddressDevice(address, &device, &port);
    model.deviceNumber = deviceFound ? device.mParams[0] : 0;
    setField(model.addressText, address.mNumber);
    std::vector<AddrInfo> returned;
    if (deviceFound) {
        // Nothing is asked for an unknown device or a missing entry, so returned stays empty.
        if (const auto entry = resolve<AddrsMutilCopyEntry>("addrsMutilCopy"))
            entry(deviceStrings(device), model, &returned, step, count);
    }
    for (const AddrInfo &entry : returned) {
        // Entries beyond count that the library returns are dropped.
        if (run.size() == count)
            break;
        run.append(entry);
    }
    // If the library returns 2 entries of a count of 5, the second is repeated 3 times. If it
    // returns none, the given address fills the whole run.
    const AddrInfo filler = run.isEmpty() ? model : run.last();
    while (run.size() < count)
        run.append(filler);
    return run;
}

// Each record copies the given address and takes only the new number text. composeAddressText then
// rebuilds its text, and leaves texts that are address names unchanged.
QVector<AddressRecord> copyAddressList(AddressRecord address, int step, int count)
{
    QVector<AddressRecord> list;
    for (const AddrInfo &entry : copyAddresses(address, step, count)) {
        AddressRecord next = address;
        next.mNumber = fieldText(entry.addressText);
        composeAddressText(next);
        list.append(next);
    }
    return list;
}
