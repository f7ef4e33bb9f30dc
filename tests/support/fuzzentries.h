#ifndef FUZZENTRIES_H
#define FUZZENTRIES_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The doors through which outside bytes enter the converter, as the fuzzers
// and the regression test drive them. Each call takes a project of
// its own (no dialog, no widget), works in one temporary work folder that
// it empties afterwards, and aborts when a file was written outside the
// folders the step may write to.
namespace FuzzEntries {

// A write that climbs up to this many folders out of the work folder is
// seen (fuzzentries.cpp says why that is enough).
constexpr int ClimbsSeen = 16;

// The target archive the write door packs, relative to the work folder.
inline const QString TargetFile = QStringLiteral("out.lpx");

// The folder each door works in, the same for as long as the process runs.
QString workFolder();

// What lies, by absolute path, in the folders a climb out of the work folder
// reaches beside the way down to it (and the way down, when it is gone);
// empty when nothing. Each door aborts unless it is empty after its step.
QStringList strayWrites();

// The first byte of an unpack input chooses how the rest is taken: even, a
// payload that is compressed here first (so mutations reach the blocks);
// odd, the archive file as it lies on disk.
constexpr char PayloadInput = 0;
constexpr char ArchiveInput = 1;

// Unpacks the input as a source archive into the work file and the picture
// folder.
void unpackArchive(const QByteArray &input);

// Reads the input as a work file into the model and trims it for the target.
void loadProject(const QByteArray &projectFile);

// Takes the input as the unpacked work file along the rest of the road:
// load and trim, the save over the work file, the pack step (its picture
// walk, the save into "compile/prj.bin" and the target archive), then the
// control and project download tables. Gives the paths, relative to the
// work folder, that the step left there.
QStringList writeProject(const QByteArray &projectFile);

// Starting inputs for each door, built by the fixture builder.
QList<QByteArray> unpackStartingInputs();
QList<QByteArray> loadStartingInputs();
QList<QByteArray> writeStartingInputs();

} // namespace FuzzEntries

#endif // FUZZENTRIES_H
