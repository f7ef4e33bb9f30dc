#ifndef DATADISPLAYBLOCKS_H
#define DATADISPLAYBLOCKS_H

#include "project/addressrecord.h"

#include <QString>

#include <array>

// The settings blocks of a data display, one per display kind. Fields named
// carried are read, kept and written back and have no other use here. The
// geometry (control x, y, width, height, then the text child's) is filled by
// compile only and is not part of the record.

struct NumericDisplayAttr {
    qint32 kindCopy = 0;
    QString picturePath = QStringLiteral("");
    QString monitorText = QStringLiteral("");
    bool inputEnabled = false;
    bool carried5 = false;
    qint16 dataType = 0;
    qint16 carried7 = 0;
    QString fontFamily = QStringLiteral("");
    qint16 fontIndex = 0;
    qint16 carried10 = 0;
    qint16 carried11 = 0;
    qint32 carried12 = 0;
    QString carried13 = QStringLiteral("");
    QString backColor = QStringLiteral("");
    QString state1Color = QStringLiteral("");
    QString state2Color = QStringLiteral("");
    QString carried17 = QStringLiteral("");
    AddressRecord monitorAddress;
    bool runMacro = false;
    QString macroName = QStringLiteral("");
    QString carried21 = QStringLiteral("");
    qint16 carried22 = 0;
    qint16 inputRangeMode = 0; // 0 constant, 1 by address
    AddressRecord inputMaxAddress;
    AddressRecord inputMinAddress;
    QString inputMax = QStringLiteral("");
    QString inputMin = QStringLiteral("");
    bool inputToMonitor = false;
    AddressRecord inputAddress;
    qint16 carried30 = 0;
    bool carried31 = false;
    bool carried32 = false;
    qint16 rangeMode = 0; // 0 constant, 1 by address
    QString rangeHigh = QStringLiteral("");
    QString rangeLow = QStringLiteral("");
    AddressRecord rangeAddress1;
    AddressRecord rangeAddress2;
    bool carried38 = false;                      // above version 102
    QString carried39 = QStringLiteral("1");     // above version 110
    QString carried40 = QStringLiteral("0");
    qint32 textAlpha = 255;                      // above version 111
    bool showAddressInText = false;
    bool carried43 = false;
    QString carried44 = QStringLiteral("");
    bool carried45 = false;
    std::array<qint16, 8> geometry{};
};

struct AsciiDisplayAttr {
    qint32 kindCopy = 0;
    QString picturePath = QStringLiteral("");
    QString monitorText = QStringLiteral("");
    qint16 carried4 = 0;
    bool inputEnabled = false;
    qint16 carried6 = 0;
    QString fontFamily = QStringLiteral("");
    qint16 fontIndex = 0;
    qint16 characterCount = 0; // at most 48 in the target
    qint32 carried10 = 0;
    qint16 fontTable = 0; // 1: the seven-step table
    QString carried12 = QStringLiteral("");
    QString backColor = QStringLiteral("");
    AddressRecord monitorAddress;
    QString carried15 = QStringLiteral("");
    AddressRecord carried16;
    bool runMacro = false;
    QString macroName = QStringLiteral("");
    QString carried19 = QStringLiteral("");
    qint16 carried20 = 0;
    bool inputToMonitor = false;
    AddressRecord inputAddress;
    bool carried23 = false;
    bool carried24 = false; // above version 102
    qint32 textAlpha = 255; // above version 111
    bool showAddressInText = false;
    bool carried27 = false;
    bool carried28 = false; // above version 113
    std::array<qint16, 8> geometry{};
};

struct ThirdDisplayAttr {
    qint32 kindCopy = 0;
    QString picturePath = QStringLiteral("");
    qint16 carried2 = 0;
    QString fontFamily = QStringLiteral("");
    qint16 fontIndex = 0;
    std::array<qint16, 3> carried5{};
    QString carried8 = QStringLiteral("");
    QString backColor = QStringLiteral("");
    std::array<bool, 3> carried10{};
    qint32 carried13 = 0;
    QString carried14 = QStringLiteral("");
    qint16 carried15 = 0;
    qint32 textAlpha = 255; // above version 111
    std::array<qint16, 8> geometry{};
};

// The pixel size of a font index: table 0 has eight steps (16 to 192),
// table 1 seven (12 to 192); an index outside its table gives 16.
int fontPixelSize(int index, int table);

// The limits a numeric display takes for its data type when a range loses
// its address mode.
struct DataTypeLimits {
    QString inputMax;
    QString inputMin;
    QString rangeHigh;
    QString rangeLow;
};
DataTypeLimits limitsOfDataType(qint16 dataType);

#endif // DATADISPLAYBLOCKS_H
