/*
 * Makes PNG bytes for tests: pngBytes encodes a filled image, and pngStating patches the header of
 * a 2 by 2 one to claim another size.
 */
#include "testpictures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    // Standard bitwise CRC-32 with the reflected polynomial, the checksum PNG chunks carry.
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace

QByteArray pngBytes(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Signature, then the IHDR chunk with width and height and its checksum.
QByteArray pngStating(quint32 width, quint32 height)
{
    QByteArray png = pngBytes(2, 2);
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // After the 8-byte signature and the 4-byte chunk length, the type sits at 12, width at 16 and
    // height at 20. The checksum covers the type and the 13 data bytes, 17 bytes from offset 12,
    // and follows them at 29.
    qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}
