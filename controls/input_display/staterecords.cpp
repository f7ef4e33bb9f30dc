/*
 * Equality and stream operators for the per-state caption, look and monitor records, plus the
 * nested caption table. Each writer and reader pair uses one fixed field order, which is not the
 * declaration order. Writes are counts followed by entries; reads take colours through
 * StreamIO::color and lists through StreamIO::readList with each entry's smallest stored size.
 */
#include "staterecords.h"

#include "project/streamio.h"

bool operator==(const StateText &a, const StateText &b)
{
    // Every stored field takes part, the colour included.
    return a.fontFamily == b.fontFamily && a.text == b.text && a.fontSize == b.fontSize && a.color == b.color
        && a.styleBits == b.styleBits;
}

bool operator==(const StateLook &a, const StateLook &b)
{
    return a.lookKind == b.lookKind && a.picturePath == b.picturePath && a.lookParam == b.lookParam
        && a.alpha == b.alpha && a.color == b.color;
}

bool operator==(const StateMonitor &a, const StateMonitor &b)
{
    // The state values are compared element by element as part of the QVector.
    return a.monitorMode == b.monitorMode && a.monitorOptionA == b.monitorOptionA
        && a.monitorParamA == b.monitorParamA && a.monitorsWriteAddress == b.monitorsWriteAddress
        && a.monitorAddress == b.monitorAddress && a.monitorParamB == b.monitorParamB
        && a.stateCount == b.stateCount && a.monitorParamC == b.monitorParamC && a.stateValues == b.stateValues;
}

QDataStream &operator<<(QDataStream &stream, const StateText &text)
{
    stream << text.color;
    stream << text.fontFamily;
    stream << text.styleBits;
    stream << text.fontSize;
    stream << text.text;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, StateText &text)
{
    // The colour is read through StreamIO::color, while the writer uses QColor's own operator<<.
    stream >> StreamIO::color(text.color);
    stream >> text.fontFamily;
    stream >> text.styleBits;
    stream >> text.fontSize;
    stream >> text.text;
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const StateLook &look)
{
    stream << look.lookKind;
    stream << look.picturePath;
    stream << look.lookParam;
    stream << look.alpha;
    stream << look.color;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, StateLook &look)
{
    stream >> look.lookKind;
    stream >> look.picturePath;
    stream >> look.lookParam;
    stream >> look.alpha;
    // The colour is the last field, read through the same helper as a caption's colour.
    stream >> StreamIO::color(look.color);
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const StateMonitor &monitor)
{
    stream << monitor.monitorAddress;
    stream << monitor.monitorOptionA;
    stream << monitor.monitorParamA;
    stream << monitor.monitorsWriteAddress;
    stream << monitor.stateCount;
    stream << monitor.monitorParamB;
    stream << monitor.monitorMode;
    // A QVector<double> is streamed as its count followed by the values, which is the layout
    // readList takes back with 8 bytes per value.
    stream << monitor.stateValues;
    stream << monitor.monitorParamC;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, StateMonitor &monitor)
{
    stream >> monitor.monitorAddress;
    stream >> monitor.monitorOptionA;
    stream >> monitor.monitorParamA;
    stream >> monitor.monitorsWriteAddress;
    stream >> monitor.stateCount;
    stream >> monitor.monitorParamB;
    stream >> monitor.monitorMode;
    // The state values are read as a list with 8 bytes per value.
    StreamIO::readList(stream, monitor.stateValues, StateMonitor::StateValueBytes);
    stream >> monitor.monitorParamC;
    return stream;
}

void writeStateTexts(QDataStream &stream, const QVector<QVector<StateText>> &texts)
{
    stream << qint32(texts.size());
    for (const QVector<StateText> &languages : texts) {
        // Each state writes its own language count, so states may hold different numbers of
        // captions.
        stream << qint32(languages.size());
        for (const StateText &text : languages)
            stream << text;
    }
}

bool readStateTexts(QDataStream &stream, QVector<QVector<StateText>> &texts)
{
    // A state with no languages still stores its count.
    constexpr qint64 MinStateBytes = 4;
    // Each state needs at least 4 bytes (its count), and each caption needs
    // StateText::MinStreamBytes. The result is the outer readList's; the inner reads' results are
    // not returned.
    return StreamIO::readList(stream, texts, MinStateBytes, [](QDataStream &s, QVector<StateText> &languages) {
        StreamIO::readList(s, languages, StateText::MinStreamBytes);
    });
}
