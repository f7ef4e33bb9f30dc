/*
 * Two lookups for the data display blocks: a font index turned into a pixel size, and a data type
 * code turned into the four limit strings a numeric display falls back on when its ranges leave
 * address mode.
 */
#include "datadisplayblocks.h"

int fontPixelSize(int index, int table)
{
    static const int eightSteps[] = {16, 24, 32, 40, 48, 64, 96, 192};
    static const int sevenSteps[] = {12, 16, 24, 48, 64, 96, 192};
    // Any table value other than 1 uses the eight-step table. For example, index 7 gives 192
    // there, but it gives 16 in table 1, whose last index is 6.
    if (table == 1)
        return index >= 0 && index < 7 ? sevenSteps[index] : 16;
    return index >= 0 && index < 8 ? eightSteps[index] : 16;
}

DataTypeLimits limitsOfDataType(qint16 dataType)
{
    // The cast turns a negative code into a large one, so -1 becomes 65535 and falls to the
    // default of 32767 and 0.
    switch (quint16(dataType)) {
    case 0:
        return {"32767", "-32768", "32767", "-32768"};
    case 1:
        return {"65535", "0", "65535", "0"};
    case 2:
        return {"9999", "0", "9999", "0"};
    case 3:
        return {"177777", "0", "177777", "0"};
    case 4:
        return {"FFFF", "0", "FFFF", "0"};
    case 5:
    case 8:
        return {"2147483647", "-2147483648", "2147483647", "-2147483648"};
    case 6:
        return {"4294967295", "0", "4294967295", "0"};
    case 7:
        return {"99999999", "0", "99999999", "0"};
    case 9:
        return {"17777777777", "0", "37777777777", "0"};
    case 10:
        return {"FFFFFFFF", "0", "FFFFFFFF", "0"};
    case 11:
        return {"11111", "0", "100000", "0"};
    default:
        return {"32767", "0", "32767", "0"};
    }
}
