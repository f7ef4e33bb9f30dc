// The libFuzzer harness of one door into the converter; FUZZ_DOOR names the
// entry (unpackArchive, loadProject or writeProject) at build time.

#include "support/fuzzentries.h"

#include "controls/controlkinds.h"

#include <QApplication>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt would take out of the command line the arguments it knows; the
    // fuzzer's own flags must stay where they are.
    static int qtArgc = 1;
    static char programName[] = "converter-fuzz";
    static char *qtArgv[] = {programName, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(qtArgc, qtArgv);
    registerChildItemKinds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    FuzzEntries::FUZZ_DOOR(input);
    return 0;
}
