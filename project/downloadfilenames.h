#ifndef DOWNLOADFILENAMES_H
#define DOWNLOADFILENAMES_H

#include <QString>
#include <QStringList>

// Files the project compilers write for the panel, relative to the current
// folder ("compile" is created by the project saver).
namespace DownloadFileNames {
inline const QString PicLenPara = QStringLiteral("compile/PicLenPara.dat");
inline const QString AddrPara = QStringLiteral("compile/AddrPara.dat");
inline const QString ControlPara = QStringLiteral("compile/ControlPara.dat");
inline const QString ControlPixel = QStringLiteral("compile/ControlPixel");
inline const QString LogoPixel = QStringLiteral("compile/LogoPixel.dat");
inline const QString SheetPixel = QStringLiteral("compile/SheetPixel.dat");
inline const QString SheetPara = QStringLiteral("compile/SheetPara.dat");
inline const QString MarcoVar = QStringLiteral("compile/MarcoVar.dat");
inline const QString MarcoRun = QStringLiteral("compile/MarcoRun.dat");
inline const QString SysPara = QStringLiteral("compile/SysPara.dat");
inline const QString AlarmPara = QStringLiteral("compile/AlarmPara.dat");
inline const QString AlarmMuti = QStringLiteral("compile/AlarmMuti.dat");
inline const QString Message = QStringLiteral("compile/Message.dat");
inline const QString Collect = QStringLiteral("compile/Collect.dat");
inline const QString Recipe = QStringLiteral("compile/Recipe.dat");
inline const QString Curve = QStringLiteral("compile/Curve.dat");
inline const QString SimMessage = QStringLiteral("compile/SimMessage.dat");
inline const QString UpLoad = QStringLiteral("compile/upLoad.pjz");
} // namespace DownloadFileNames

// Writes length bytes of data to path, replacing the file (truncate) or
// appending to it; false when not all of it was written.
bool writeDataFile(const char *data, int length, const QString &path, bool truncate);

// Panel firmware files, one per panel model: "Firmware/<model>.bin".
namespace FirmwareFileNames {
const QStringList &all();
} // namespace FirmwareFileNames

#endif // DOWNLOADFILENAMES_H
