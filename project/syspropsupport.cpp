#include "syspropsupport.h"

#include "app/tv2p7dlg.h"

namespace SysPropSupport {

int dataVersion()
{
    return gMainDlg ? gMainDlg->mVersion : SavedVersion;
}

int sourceVersion()
{
    return gMainDlg ? gMainDlg->mSourceVersion : SavedVersion;
}

AddressRecord internalAddress(const QString &registerName)
{
    AddressRecord address;
    address.mRegister = registerName;
    address.mNumber = QStringLiteral("0");
    address.mAddressText = registerName + address.mNumber;
    return address;
}

} // namespace SysPropSupport
