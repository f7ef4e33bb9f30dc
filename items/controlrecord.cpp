/*
 * Builds the fixed-size download record of a control. compileHeader gathers the scene geometry,
 * the permission flags and the three compiled permission addresses into a CompileHeader.
 * ControlRecord zeroes a 640-byte buffer and writes that head through a RecordWriter bounded by
 * the control's length. The caller then writes the body through writer(), and append adds the
 * buffer to the control table file.
 */
#include "controlrecord.h"

#include "items/permissionsettings.h"
#include "project/addresscompiler.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "project/panelencoding.h"

namespace {

// The options every control compiles its addresses with.
constexpr int ControlCategory = 1;
constexpr int ControlUsage = 8;

} // namespace

CompiledAddress compileControlAddress(AddressRecord &address)
{
    CompiledAddress result;
    // Every control address is compiled with the same category and usage, and the remaining
    // options at zero.
    compileAddress(address, &result, ControlCategory, 0, 0, 0, ControlUsage);
    return result;
}

void CompileHeader::write(RecordWriter &writer) const
{
    // Zeroes the whole head first, so the reserved bytes between fields stay zero.
    writer.zeros(0, Size);
    writer.u8(0, kind);
    writer.i16(4, x);
    writer.i16(6, y);
    writer.i16(8, width);
    writer.i16(10, height);
    writer.u8(20, touchEnabled);
    writer.u8(21, showEnabled);
    writer.u8(22, notifyEnabled);
    writer.i32(24, touchMode);
    writer.i32(28, touchFlag);
    writer.i32(32, touchValue);
    writer.i32(36, notifyMode);
    writer.i32(40, showMode);
    writer.i32(44, showFlag);
    writer.i32(48, showValue);
    touchAddress.write(writer, 52);
    notifyAddress.write(writer, 88);
    showAddress.write(writer, 124);
}

CompileHeader compileHeader(int kind, const QRectF &sceneRect, PermissionSettings &permissions)
{
    CompileHeader head;
    // Only the low byte is kept: kind 0x1A5 is stored as 0xA5.
    head.kind = quint8(kind & 0xff);
    head.x = PanelEncoding::coordinate(sceneRect.left());
    head.y = PanelEncoding::coordinate(sceneRect.top());
    head.width = PanelEncoding::length(sceneRect.width());
    head.height = PanelEncoding::length(sceneRect.height());

    head.touchAddress = compileControlAddress(permissions.touchAddress);
    head.notifyAddress = compileControlAddress(permissions.notifyAddress);
    // Set after compiling, so the notify address carries mark 1 whatever the compiler put there;
    // touch and show keep their own marks.
    head.notifyAddress.mark = 1;
    head.showAddress = compileControlAddress(permissions.showAddress);

    head.touchEnabled = permissions.touchEnabled ? 1 : 0;
    head.showEnabled = permissions.showEnabled ? 1 : 0;
    head.notifyEnabled = permissions.notifyEnabled ? 1 : 0;
    head.touchMode = permissions.touchMode;
    head.touchFlag = permissions.touchFlag;
    head.touchValue = permissions.touchValue;
    head.notifyMode = permissions.notifyMode;
    head.showMode = permissions.showMode;
    head.showFlag = permissions.showFlag;
    head.showValue = permissions.showValue;
    return head;
}

// The buffer is always 640 bytes, but the writer's limit is the length clamped into 0..640, so 700
// gives 640 and -5 gives 0.
ControlRecord::ControlRecord(int length, const CompileHeader &head)
    : mBytes(Size, '\0')
    , mWriter(mBytes.data(), qBound(0, length, int(Size)))
{
    head.write(mWriter);
}

bool ControlRecord::append() const
{
    // All 640 bytes are written, whatever limit the writer had.
    const bool written = writeDataFile(mBytes.constData(), Size, DownloadFileNames::ControlPara, false);
    if (!written) {
        // The loss is counted only while a conversion context is current; otherwise only the
        // return value shows it.
        if (ConversionContext *context = ConversionContext::current())
            ++context->mCompileState.mLostControlRecords;
    }
    return written;
}
