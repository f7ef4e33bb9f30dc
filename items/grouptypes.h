#ifndef GROUPTYPES_H
#define GROUPTYPES_H

#include <QString>
#include <QVector>

class AddressRecord;

// One labelled address of an item's address list. The address belongs to the
// item that listed it.
struct AddressEntry {
    AddressRecord *address = nullptr;
    QString label;
    int wordFlag = 0; // 0 bit address, 1 word address
};

// The translatable texts of a control as a language editor sees them: entry k
// is (languageIndexes[k], fieldIndexes[k], labels[k], texts[k]).
struct LanguageTexts {
    QString ownerName;
    QVector<int> languageIndexes;
    QVector<int> fieldIndexes;
    QVector<QString> labels;
    QVector<QString> texts;
};

#endif // GROUPTYPES_H
