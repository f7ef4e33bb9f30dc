// A stand-in for the PLC address library the studio ships: it knows two
// protocols, each with a few registers, which is enough for the converter to
// compile device addresses and count runs of them.

#include "commonapi.h"

#include <algorithm>
#include <cstring>

#define COMMON_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Register {
    const char *name;
    std::uint8_t code; // distinct and non-zero over all protocols
    int base;          // the numbering of the register's addresses: 8 or 10
    std::int64_t last; // the highest address number
};

struct Protocol {
    const char *brand;
    const char *protocol;
    Register registers[4];
};

const Protocol Protocols[] = {
    {"MODBUS", "Modbus_RTU", {{"0X", 1, 10, 65535}, {"1X", 2, 10, 65535}, {"3X", 3, 10, 65535}, {"4X", 4, 10, 65535}}},
    {"MITSUBISHI", "Mitsubishi_Fx2n", {{"X", 11, 8, 0377}, {"Y", 12, 8, 0377}, {"M", 13, 10, 7999}, {"D", 14, 10, 7999}}},
};

// A text field of an AddrInfo, which need not hold its terminating NUL.
std::string fieldText(const char (&field)[32])
{
    return std::string(field, strnlen(field, sizeof field));
}

const Register *findRegister(const DllStrings &strings, const AddrInfo &address)
{
    const std::string name = fieldText(address.registerName);
    for (const Protocol &protocol : Protocols) {
        if (strings.brand != protocol.brand || strings.protocol != protocol.protocol)
            continue;
        for (const Register &reg : protocol.registers) {
            if (name == reg.name)
                return &reg;
        }
    }
    return nullptr;
}

// The address number of text in the register's numbering; false when the
// text is not a number of that numbering or lies beyond the register.
bool parseNumber(const Register &reg, const std::string &text, std::int64_t *number)
{
    if (text.empty())
        return false;
    std::int64_t value = 0;
    for (const char c : text) {
        const int digit = c - '0';
        if (digit < 0 || digit >= reg.base)
            return false;
        value = value * reg.base + digit;
        if (value > reg.last)
            return false;
    }
    *number = value;
    return true;
}

std::string formatNumber(const Register &reg, std::int64_t number)
{
    std::string text;
    do {
        text.insert(text.begin(), char('0' + number % reg.base));
        number /= reg.base;
    } while (number > 0);
    return text;
}

// The register and number of an address the library knows, or null.
const Register *knownAddress(const DllStrings &strings, const AddrInfo &address, std::int64_t *number)
{
    const Register *reg = findRegister(strings, address);
    if (!reg || !parseNumber(*reg, fieldText(address.addressText), number))
        return nullptr;
    return reg;
}

} // namespace

// The entries throw nothing to their caller: a failure inside answers false.
COMMON_EXPORT bool getConVertNameFromReg(DllStrings strings, AddrInfo address, std::uint8_t *registerCode) noexcept
try {
    std::int64_t number = 0;
    const Register *reg = knownAddress(strings, address, &number);
    if (!reg || !registerCode)
        return false;
    *registerCode = reg->code;
    return true;
} catch (...) {
    return false;
}

COMMON_EXPORT bool addrStringToInt(DllStrings strings, AddrInfo address, AddressNumberResult *result) noexcept
try {
    std::int64_t number = 0;
    const Register *reg = knownAddress(strings, address, &number);
    if (!reg || !result)
        return false;
    result->values[0] = reg->code;
    result->values[1] = reg->base;
    result->values[2] = 0;
    result->values[3] = std::int32_t(number);
    return true;
} catch (...) {
    return false;
}

// Appends the count addresses that follow the given one, step apart; the run
// stops early at the register's last address, and holds no more addresses
// than the register has (a step of 0 repeats the address). Nothing is thrown
// to the caller: when memory runs out, the run ends where it stands.
COMMON_EXPORT void addrsMutilCopy(DllStrings strings, AddrInfo address, std::vector<AddrInfo> *addresses, int step,
                                  int count) noexcept
try {
    std::int64_t number = 0;
    const Register *reg = knownAddress(strings, address, &number);
    if (!reg || !addresses)
        return;
    const std::int64_t length = std::min<std::int64_t>(count, reg->last + 1);
    for (std::int64_t k = 0; k < length; ++k) {
        number += step;
        if (number < 0 || number > reg->last)
            return;
        AddrInfo next = address;
        const std::string text = formatNumber(*reg, number);
        std::memset(next.addressText, 0, sizeof next.addressText);
        std::memcpy(next.addressText, text.data(), text.size());
        addresses->push_back(next);
    }
} catch (...) {
}
