#include "commonlibrary.h"

#include "project/devicerecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTextCodec>

#include <cstring>

namespace CommonLibrary {

namespace {

QTextCodec *panelCodec()
{
    static QTextCodec *const codec = QTextCodec::codecForName("GBK");
    return codec;
}

QByteArray toPanelText(const QString &text)
{
    return panelCodec()->fromUnicode(text);
}

} // namespace

void *entry(const char *name)
{
    // Without an application object the program's folder is not known, and
    // an empty one would name the current folder: then nothing is loaded.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (folder.isEmpty())
        return nullptr;
    // Qt adds the platform's prefix and suffix ("libCommon.so", "Common.dll").
    QLibrary library(QDir(folder).filePath(QStringLiteral("Common")));
    if (!library.load())
        return nullptr;
    return reinterpret_cast<void *>(library.resolve(name));
}

DllStrings deviceStrings(const DeviceRecord &device)
{
    DllStrings strings;
    strings.brand = toPanelText(device.mBrand).toStdString();
    strings.protocol = toPanelText(device.mProtocol).toStdString();
    return strings;
}

void setField(char (&field)[32], const QString &text)
{
    std::memset(field, 0, sizeof field);
    QByteArray bytes;
    // Whole characters only: drop the last one until the rest fits. Every
    // character takes a byte at least, so no more than 31 can fit.
    for (int length = qMin(text.size(), int(sizeof field) - 1); length >= 0; --length) {
        if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
            continue;
        bytes = toPanelText(text.left(length));
        if (bytes.size() < int(sizeof field))
            break;
    }
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

QString fieldText(const char (&field)[32])
{
    return panelCodec()->toUnicode(field, int(strnlen(field, sizeof field)));
}

AddrInfo newAddrInfo()
{
    AddrInfo address;
    std::memset(&address, 0, sizeof address);
    address.flag = 1;
    return address;
}

} // namespace CommonLibrary
