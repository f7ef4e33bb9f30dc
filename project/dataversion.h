#ifndef DATAVERSION_H
#define DATAVERSION_H

// The data version that records test for fields added over time. While a
// project is read or written it is the current conversion's; a record used
// outside a conversion takes the layout this program saves.
namespace DataVersion {

constexpr int Saved = 114;

int current(); // the conversion's mVersion
int source();  // the conversion's mSourceVersion, for upgrades of old data

} // namespace DataVersion

#endif // DATAVERSION_H
