/*
 * Builds the default internal register address, numbered zero, that system-property records start
 * from.
 */
#include "syspropsupport.h"


namespace SysPropSupport {

AddressRecord internalAddress(const QString &registerName)
{
    AddressRecord address;
    address.mRegister = registerName;
    address.mNumber = QStringLiteral("0");
    address.mAddressText = registerName + address.mNumber;
    return address;
}

} // namespace SysPropSupport
