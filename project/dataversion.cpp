#include "dataversion.h"

#include "app/tv2p7dlg.h"

namespace DataVersion {

int current()
{
    return gMainDlg ? gMainDlg->mVersion : Saved;
}

int source()
{
    return gMainDlg ? gMainDlg->mSourceVersion : Saved;
}

} // namespace DataVersion
