#ifndef DATAVERSION_H
#define DATAVERSION_H

// The data version that records test for fields added over time. While a
// project is read or written it is the conversion dialog's; a record used
// without a dialog takes the layout this program saves.
namespace DataVersion {

constexpr int Saved = 114;

int current(); // the dialog's mVersion
int source();  // the dialog's mSourceVersion, for upgrades of old data

} // namespace DataVersion

#endif // DATAVERSION_H
