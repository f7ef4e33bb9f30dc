#ifndef PROJECTFILE_H
#define PROJECTFILE_H

#include <QMap>
#include <QString>
#include <QVector>

class ProjectProperties;
class ZelDrawScene;

// Rules of the project file that its reader and writer share.
namespace ProjectFile {

constexpr int MaxScreens = 200;
constexpr int MaxMacros = 50;
constexpr int MaxAddressTags = 1000;

// The header of the studio's first format, which has no address-tag table.
inline const QString FirstFormatHeader = QStringLiteral("MorvaneStudio-V1.0.0");

// The tag the source-information dialog shows for a data version.
QString versionTag(int version);

// The model description cut before its first "(".
QString shortModelName(const QString &modelDescription);

// Running numbers of the screens of type 0 and 1, mapped to their index.
QMap<qint32, qint32> screenNumberMap(const QVector<ZelDrawScene *> &scenes);

// Whether the file holds a start-up screen after the screens.
bool hasStartupScreen(int version, const ProjectProperties &properties);

} // namespace ProjectFile

#endif // PROJECTFILE_H
