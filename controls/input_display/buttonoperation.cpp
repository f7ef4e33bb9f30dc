#include "buttonoperation.h"

bool operator==(const ButtonOperation &a, const ButtonOperation &b)
{
    return a.type == b.type && a.texts == b.texts && a.bitAddress == b.bitAddress && a.bitAction == b.bitAction
        && a.bitOption == b.bitOption && a.wordAddress == b.wordAddress && a.wordParamA == b.wordParamA
        && a.wordParamB == b.wordParamB && a.wordValue == b.wordValue && a.hasThirdAddress == b.hasThirdAddress
        && a.thirdAddress == b.thirdAddress && a.extraParam == b.extraParam && a.extraInt == b.extraInt
        && a.operationText == b.operationText && a.operationFlag == b.operationFlag && a.lookKind == b.lookKind
        && a.picturePath == b.picturePath && a.lookParam == b.lookParam && a.alpha == b.alpha;
}

namespace MultiFunctionForm {

void write(QDataStream &stream, const ButtonOperation &operation)
{
    stream << operation.type;
    stream << operation.bitAddress;
    stream << operation.bitAction;
    stream << operation.wordAddress;
    stream << operation.wordParamA;
    stream << operation.wordParamB;
    stream << operation.wordValue;
    stream << operation.extraParam;
    stream << operation.operationText;
    stream << operation.operationFlag;
    stream << operation.hasThirdAddress;
    if (operation.hasThirdAddress)
        stream << operation.thirdAddress;
    stream << operation.bitOption;
}

void read(QDataStream &stream, ButtonOperation &operation)
{
    stream >> operation.type;
    stream >> operation.bitAddress;
    stream >> operation.bitAction;
    stream >> operation.wordAddress;
    stream >> operation.wordParamA;
    stream >> operation.wordParamB;
    stream >> operation.wordValue;
    stream >> operation.extraParam;
    stream >> operation.operationText;
    stream >> operation.operationFlag;
    stream >> operation.hasThirdAddress;
    if (operation.hasThirdAddress)
        stream >> operation.thirdAddress;
    stream >> operation.bitOption;
}

} // namespace MultiFunctionForm
