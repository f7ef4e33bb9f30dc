#ifndef COMMONAPI_H
#define COMMONAPI_H

// The interface of the PLC address library ("Common"): the records the
// converter and the library pass each other, and the types of its three
// entries. Both sides include this header; the records are plain memory in
// the machine's own (little-endian) order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// An address as the library receives and returns it (80 bytes).
struct AddrInfo {
    std::int32_t reserved;
    std::int32_t length;
    std::int32_t deviceNumber;
    char registerName[32]; // 8-bit, NUL-terminated
    char addressText[32];  // the number part, 8-bit, NUL-terminated
    std::int32_t flag;
};
static_assert(sizeof(AddrInfo) == 80, "AddrInfo is 80 bytes");
static_assert(offsetof(AddrInfo, reserved) == 0, "AddrInfo::reserved at 0");
static_assert(offsetof(AddrInfo, length) == 4, "AddrInfo::length at 4");
static_assert(offsetof(AddrInfo, deviceNumber) == 8, "AddrInfo::deviceNumber at 8");
static_assert(offsetof(AddrInfo, registerName) == 12, "AddrInfo::registerName at 12");
static_assert(offsetof(AddrInfo, addressText) == 44, "AddrInfo::addressText at 44");
static_assert(offsetof(AddrInfo, flag) == 76, "AddrInfo::flag at 76");

// The device an address belongs to: its brand, its protocol and an empty
// third text.
struct DllStrings {
    std::string brand;
    std::string protocol;
    std::string unused;
};

// What "addrStringToInt" fills; the fourth value is the address number.
struct AddressNumberResult {
    std::int32_t values[4];
};
static_assert(sizeof(AddressNumberResult) == 16, "AddressNumberResult is four int32");

// The entries, exported under these undecorated names. Each takes its
// DllStrings and AddrInfo by value.
extern "C" {
typedef bool (*GetConVertNameFromRegEntry)(DllStrings strings, AddrInfo address, std::uint8_t *registerCode);
typedef bool (*AddrStringToIntEntry)(DllStrings strings, AddrInfo address, AddressNumberResult *result);
typedef void (*AddrsMutilCopyEntry)(DllStrings strings, AddrInfo address, std::vector<AddrInfo> *addresses,
                                    int step, int count);
}

#endif // COMMONAPI_H
