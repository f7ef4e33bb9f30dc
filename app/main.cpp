#include "tv2p7dlg.h"

#include "controls/controlkinds.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program's texts are UTF-8 literals; Qt 5 reads them as such, so no
    // codec is installed here.
    QApplication application(argc, argv);
    registerChildItemKinds();
    TV2P7Dlg dialog;
    dialog.show();
    return application.exec();
}
