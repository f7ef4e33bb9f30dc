#ifndef STATERECORDS_H
#define STATERECORDS_H

#include "project/addressrecord.h"

#include <QColor>
#include <QDataStream>
#include <QString>
#include <QVector>

// The per-state records of the button controls (switch, multifunction
// button), whose looks the QR code and the move track use too.

// Bits of StateText::styleBits (the bit of value 4 is not used).
enum TextStyleBits { StyleBold = 1, StyleItalic = 2, StyleUnderline = 8 };

// The caption of one state in one language. Stream order: colour, font
// family, style bits, font size, text.
struct StateText {
    // Colour, two empty texts, two ints.
    static constexpr qint64 MinStreamBytes = 11 + 4 + 4 + 4 + 4;

    QString fontFamily = QStringLiteral("");
    QString text = QStringLiteral("");
    qint32 fontSize = 16; // pixels
    QColor color = QColor(0, 0, 0);
    qint32 styleBits = 0;
};

// The look of one state. Stream order: look kind, picture path, look
// parameter, alpha, colour. Only look kinds 0 and 1 name a picture.
struct StateLook {
    static constexpr qint64 MinStreamBytes = 4 + 4 + 4 + 4 + 11;

    qint32 lookKind = 0;
    QString picturePath;
    qint32 lookParam = 0;
    qint32 alpha = 0; // picture opacity, 255 opaque
    QColor color;
};

// The look a new QR code or move track starts with: no picture, its path
// empty rather than null.
inline StateLook emptyPathLook()
{
    StateLook look;
    look.picturePath = QStringLiteral("");
    return look;
}

// Which address decides the state a control shows. Stream order: address,
// option A, parameter A, follows-write-address flag, state count, parameter
// B, monitor mode, state values (count, then doubles), parameter C.
struct StateMonitor {
    static constexpr qint64 MinStreamBytes = AddressRecord::MinStreamBytes + 1 + 4 + 1 + 4 + 4 + 4 + 4 + 4;
    static constexpr qint64 StateValueBytes = 8;

    qint32 monitorMode = 0; // 0 none, 1 a bit address, 2 a word address
    bool monitorOptionA = false;
    qint32 monitorParamA = 0;
    bool monitorsWriteAddress = false;
    AddressRecord monitorAddress;
    qint32 monitorParamB = 0;
    qint32 stateCount = 0;
    qint32 monitorParamC = 0;
    QVector<double> stateValues;
};

bool operator==(const StateText &a, const StateText &b);
bool operator==(const StateLook &a, const StateLook &b);
bool operator==(const StateMonitor &a, const StateMonitor &b);

QDataStream &operator<<(QDataStream &stream, const StateText &text);
QDataStream &operator>>(QDataStream &stream, StateText &text);
QDataStream &operator<<(QDataStream &stream, const StateLook &look);
QDataStream &operator>>(QDataStream &stream, StateLook &look);
QDataStream &operator<<(QDataStream &stream, const StateMonitor &monitor);
QDataStream &operator>>(QDataStream &stream, StateMonitor &monitor);

// The captions of all states: a count of states, then per state a count of
// languages and that many captions.
void writeStateTexts(QDataStream &stream, const QVector<QVector<StateText>> &texts);
bool readStateTexts(QDataStream &stream, QVector<QVector<StateText>> &texts);

#endif // STATERECORDS_H
