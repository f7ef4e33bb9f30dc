#ifndef FUZZENTRIES_H
#define FUZZENTRIES_H

#include <QByteArray>
#include <QList>

// The doors through which outside bytes enter the converter, as the fuzzers
// and the regression test drive them. Each call takes a project of
// its own (no dialog, no widget), works in one temporary work folder that
// it empties afterwards, and aborts when a file was written outside the
// folders the step may write to.
namespace FuzzEntries {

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
// control and project download tables.
void writeProject(const QByteArray &projectFile);

// Starting inputs for each door, built by the fixture builder.
QList<QByteArray> unpackStartingInputs();
QList<QByteArray> loadStartingInputs();
QList<QByteArray> writeStartingInputs();

} // namespace FuzzEntries

#endif // FUZZENTRIES_H
