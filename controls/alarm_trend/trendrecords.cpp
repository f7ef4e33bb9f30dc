/*
 * Implements the shared curve value records: equality, the stream operators for one channel,
 * count-driven channel list streaming, the scale's three stream forms and a one-button warning
 * dialog. Controls pass their stored channel count to writeChannels and readChannels, so the
 * count, not the list's size, sets how many channels are on the stream. Colours are always read
 * through StreamIO::color.
 */
#include "trendrecords.h"

#include "project/streamio.h"

#include <QMessageBox>

bool operator==(const TrendChannel &a, const TrendChannel &b)
{
    return a.color == b.color && a.lineWidth == b.lineWidth && a.maxValue == b.maxValue && a.minValue == b.minValue;
}

bool operator==(const HistoryTrendChannel &a, const HistoryTrendChannel &b)
{
    // Unlike the plain channel, the name takes part in equality.
    return a.color == b.color && a.lineWidth == b.lineWidth && a.name == b.name && a.maxValue == b.maxValue
        && a.minValue == b.minValue;
}

namespace {

template <class Channel>
void writeChannelList(QDataStream &stream, const QVector<Channel> &channels, qint32 count)
{
    // Example: a count of 3 with two stored channels writes both, then one default channel; with
    // five stored channels only the first three go out.
    for (qint32 i = 0; i < count; ++i)
        stream << (i < channels.size() ? channels.at(i) : Channel());
}

template <class Channel>
void readChannelList(QDataStream &stream, QVector<Channel> &channels, qint32 count)
{
    // Cleared first, so a zero, negative or failed count leaves the list empty. A failure in the
    // middle of the loop keeps the channels read so far, including the one whose read failed.
    channels.clear();
    if (count <= 0 || stream.status() != QDataStream::Ok)
        return;
    // Each channel needs at least MinStreamBytes, for example 31 for a TrendChannel, so a count of
    // 1000 needs 31000 bytes. Checking this before the loop keeps a huge stored count from
    // building a huge list. The product is 64-bit, so it cannot overflow for any qint32 count.
    if (count * Channel::MinStreamBytes > StreamIO::remainingBytes(stream)) {
        StreamIO::markCorrupt(stream);
        return;
    }
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        Channel channel;
        stream >> channel;
        channels.append(channel);
    }
}

} // namespace

void writeChannels(QDataStream &stream, const QVector<TrendChannel> &channels, qint32 count)
{
    writeChannelList(stream, channels, count);
}

void writeChannels(QDataStream &stream, const QVector<HistoryTrendChannel> &channels, qint32 count)
{
    writeChannelList(stream, channels, count);
}

void readChannels(QDataStream &stream, QVector<TrendChannel> &channels, qint32 count)
{
    readChannelList(stream, channels, count);
}

void readChannels(QDataStream &stream, QVector<HistoryTrendChannel> &channels, qint32 count)
{
    readChannelList(stream, channels, count);
}

QDataStream &operator<<(QDataStream &stream, const TrendChannel &channel)
{
    return stream << channel.color << channel.lineWidth << channel.maxValue << channel.minValue;
}

QDataStream &operator>>(QDataStream &stream, TrendChannel &channel)
{
    return stream >> StreamIO::color(channel.color) >> channel.lineWidth >> channel.maxValue >> channel.minValue;
}

QDataStream &operator<<(QDataStream &stream, const HistoryTrendChannel &channel)
{
    return stream << channel.color << channel.lineWidth << channel.maxValue << channel.minValue << channel.name;
}

QDataStream &operator>>(QDataStream &stream, HistoryTrendChannel &channel)
{
    return stream >> StreamIO::color(channel.color) >> channel.lineWidth >> channel.maxValue >> channel.minValue
                  >> channel.name;
}

// Example: FormWithAddress writes the twelve x fields, the first eight y fields, then yExtraValue
// and yAddress, then the four y range and digit fields; it skips the five extra values.
void TrendScaleAttr::write(QDataStream &out, Form form) const
{
    out << xShowScale << xShowGrid << xScaleColor << xGridColor << xMainDivisions << xSubDivisions << xShowLabels
        << xLabelFontSize << xMin << xMax << xIntegerDigits << xDecimals;
    if (form == FullForm)
        out << extraFlag << extraValue1 << extraValue2 << extraValue3 << extraValue4;
    out << yShowScale << yShowGrid << yScaleColor << yGridColor << yMainDivisions << ySubDivisions << yShowLabels
        << yLabelFontSize;
    if (form == FormWithAddress)
        out << yExtraValue << yAddress;
    out << yMin << yMax << yIntegerDigits << yDecimals;
}

// Mirrors write field by field. It checks no stream status, so a caller that must stop on failure
// checks before calling, as the data group does.
void TrendScaleAttr::read(QDataStream &in, Form form)
{
    in >> xShowScale >> xShowGrid >> StreamIO::color(xScaleColor) >> StreamIO::color(xGridColor) >> xMainDivisions
        >> xSubDivisions >> xShowLabels >> xLabelFontSize >> xMin >> xMax >> xIntegerDigits >> xDecimals;
    if (form == FullForm)
        in >> extraFlag >> extraValue1 >> extraValue2 >> extraValue3 >> extraValue4;
    in >> yShowScale >> yShowGrid >> StreamIO::color(yScaleColor) >> StreamIO::color(yGridColor) >> yMainDivisions
        >> ySubDivisions >> yShowLabels >> yLabelFontSize;
    if (form == FormWithAddress)
        in >> yExtraValue >> yAddress;
    in >> yMin >> yMax >> yIntegerDigits >> yDecimals;
}

void showWarningBox(const QString &text, QWidget *parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("MorvaneStudio"));
    box.setText(text);
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // No standard button is set, so the added accept button is the only one, and pressing it ends
    // exec.
    box.setStandardButtons(QMessageBox::NoButton);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.exec();
}
