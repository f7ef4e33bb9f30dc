// The tables of the system properties' lists: the first recipe group
// ("compile/Recipe.dat"), the first data-collection group
// ("compile/Collect.dat") and the data-transfer table, which stays in the
// compile buffer. Each table is cleared before it is filled.

#include "projectcompiler.h"

#include "project/compiletables.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "project/panelencoding.h"
#include "project/qt4compat.h"
#include "project/recordwriter.h"
#include "project/sysprop.h"

#include <cstring>

using namespace CompileTables;

namespace {

// Recipe table layout: the group fields below byte 104, then 200 names of 20 bytes each, then
// 16-bit values up to the end of the table.
constexpr int RecipeNamesOffset = 104;
constexpr int RecipeNameSize = 20;
constexpr int MaxRecipeNames = 200;
constexpr int RecipeValuesOffset = RecipeNamesOffset + MaxRecipeNames * RecipeNameSize; // 4104
// The number of 16-bit units the value area holds after the names; the division drops an odd last
// byte.
constexpr int RecipeValueUnits = (CompileBuffer::RecipeTableSize - RecipeValuesOffset) / 2;

// Collection table layout: up to 32 channels of 40 bytes each from byte 140, and each channel has
// a 20-byte name.
constexpr int CollectionChannelsOffset = 140;
constexpr int CollectionChannelSize = 40;
constexpr int MaxCollectionChannels = 32;
constexpr int ChannelNameSize = 20;

// A number the project keeps as text; 0 when it is not one.
double decimalValue(const QString &text)
{
    // "1e3" gives 1000, while "abc" or an empty text gives 0.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

// A recipe value in 16-bit units: types 0 and 2 one signed unit (0 out of
// range), type 4 a float, any other type an int, low half first.
QVector<quint16> recipeUnits(const QString &text, int dataType)
{
    // A text that is out of the qint16 range or not a number gives 0. A negative value keeps its
    // two's-complement bits, so "-1" becomes 0xFFFF.
    if (dataType == 0 || dataType == 2) {
        bool ok = false;
        const qint16 value = text.toShort(&ok, 10);
        return {quint16(ok ? value : 0)};
    }
    quint32 bits = 0;
    if (dataType == 4) {
        bool ok = false;
        const float value = Qt4::toFloat(text, &ok);
        const float stored = ok ? value : 0.0f;
        // Copies the float's bit pattern rather than its value, so "1.5" gives 0x3FC00000.
        std::memcpy(&bits, &stored, sizeof bits);
    } else {
        bits = quint32(decimalNumber(text));
    }
    // Example: bits 0x00012345 give {0x2345, 0x0001}.
    return {quint16(bits & 0xffff), quint16(bits >> 16)};
}

void writeRecipeValues(RecordWriter &table, const RecipeGroup &group)
{
    // unit keeps counting across all elements, so each element's values follow the previous
    // element's values without a gap.
    int unit = 0;
    for (int element = 0; element < group.mElementNames.size(); ++element) {
        // An element without a value list stops the writing, because every later element lacks one
        // too.
        if (element >= group.mRecipeValues.size())
            return;
        for (const QString &text : group.mRecipeValues.at(element)) {
            // A type-4 or int value takes two units. With only one unit left, the value is dropped
            // whole rather than split, and that unit stays zero.
            const QVector<quint16> units = recipeUnits(text, group.mDataType);
            // The value area is full.
            if (unit + units.size() > RecipeValueUnits)
                return;
            for (quint16 value : units)
                table.u16(RecipeValuesOffset + 2 * unit++, value);
        }
    }
}

void writeCollectionChannel(RecordWriter &table, int offset, const CollectChannel &channel)
{
    // Channel record: four single bytes, two doubles at +4 and +12, and the name at +20 to +39,
    // filling all 40 bytes.
    table.u8(offset, lowByte(channel.mValue1));
    table.u8(offset + 1, lowByte(channel.mValue3));
    table.u8(offset + 2, lowByte(channel.mValue4));
    table.u8(offset + 3, channel.mFlag ? 1 : 0);
    table.f64(offset + 4, decimalValue(channel.mText2));
    table.f64(offset + 12, decimalValue(channel.mText3));
    // An empty name leaves its 20 bytes zero, as the table fill left them.
    if (!channel.mName.isEmpty())
        table.bytes(offset + 20, PanelEncoding::text(channel.mName, ChannelNameSize), ChannelNameSize);
}

bool writeTable(const QByteArray &table, const QString &path)
{
    // Writes the whole buffer, not only the filled part, and replaces any earlier file.
    return writeDataFile(table.constData(), table.size(), path, true);
}

} // namespace

// At most 200 element names; values stop where the value area is full.
bool ProjectCompiler::compileRecipes(const sysProp &system)
{
    // With no recipe group, no file is written and the step reports success.
    if (system.mRecipes.isEmpty())
        return true;
    const StepScope scope(*this);
    RecipeGroup group = system.mRecipes.first();
    QByteArray &bytes = buffer().recipeTable;
    // Zeroes the buffer at its current size, so any field or value this compile does not set stays
    // zero.
    bytes.fill('\0');
    RecordWriter table(bytes);
    table.u8(0, group.mFlag1 ? 1 : 0);
    table.u8(2, lowByte(group.mValue2));
    table.u8(3, lowByte(group.mDataType));
    table.u8(4, group.mFlag2 ? 1 : 0);
    table.u8(5, group.mFlag3 ? 1 : 0);
    table.u8(6, group.mFlag4 ? 1 : 0);
    table.u16(8, quint16(group.mValue1));
    table.bytes(10, PanelEncoding::text(group.mText1, RecipeNameSize), RecipeNameSize);
    compiled(group.mFirstAddress, 5, 12).write(table, 32);
    compiled(group.mSecondAddress, 5, 12).write(table, 68);
    // Names past the 200th are left out, but the values of those elements may still be written.
    for (int i = 0; i < qMin(int(group.mElementNames.size()), MaxRecipeNames); ++i) {
        table.bytes(RecipeNamesOffset + i * RecipeNameSize,
                    PanelEncoding::text(group.mElementNames.at(i), RecipeNameSize), RecipeNameSize);
    }
    writeRecipeValues(table, group);
    // False when the file could not be written whole.
    return writeTable(bytes, DownloadFileNames::Recipe);
}

// The channels compiled: as many as the group asks for, that it holds and
// that the table has room for (32).
bool ProjectCompiler::compileDataCollection(const sysProp &system)
{
    if (system.mDataCollection.isEmpty())
        return true;
    const StepScope scope(*this);
    CollectGroup group = system.mDataCollection.first();
    // Example: a group that asks for 40 channels and holds 35 gives 35, which is then cut to 32. A
    // negative request gives 0.
    const int channels =
        qBound(0, qMin(group.mValues[0], int(group.mChannels.size())), MaxCollectionChannels);
    QByteArray &bytes = buffer().collectionTable;
    bytes.fill('\0');
    RecordWriter table(bytes);
    table.u8(2, lowByte(channels));
    table.u8(3, lowByte(group.mValues[2]));
    table.u8(4, group.mFlag2 ? 1 : 0);
    table.u8(5, group.mFlag3 ? 1 : 0);
    table.u8(6, group.mFlag1 ? 1 : 0);
    table.u16(12, quint16(group.mValues[3]));
    table.u16(14, quint16(group.mValues[4]));
    table.u16(16, quint16(group.mValues[5]));
    table.i32(20, group.mValues[1]);
    compiled(group.mFirstAddress, 2, 16).write(table, 32);
    compiled(group.mSecondAddress, 2, 16).write(table, 68);
    compiled(group.mThirdAddress, 2, 16).write(table, 104);
    for (int i = 0; i < channels; ++i)
        writeCollectionChannel(table, CollectionChannelsOffset + i * CollectionChannelSize, group.mChannels.at(i));
    // The last four bytes of the table hold the final flag, whatever the channel count.
    table.i32(CompileBuffer::CollectionTableSize - 4, group.mLastFlag ? 1 : 0);
    return writeTable(bytes, DownloadFileNames::Collect);
}

// At most ten entries; their addresses take category 6.
void ProjectCompiler::compileAddressTable(const sysProp &system)
{
    const StepScope scope(*this);
    QByteArray &bytes = buffer().transferTable;
    bytes.fill('\0');
    RecordWriter table(bytes);
    // Entries past TransferSlots are dropped. Byte 0 holds the count, and slot i starts at 1 + i *
    // TransferSlotSize.
    const int count = qMin(int(system.mDataTransfer.size()), CompileBuffer::TransferSlots);
    table.u8(0, lowByte(count));
    for (int i = 0; i < count; ++i) {
        DataTransferEntry entry = system.mDataTransfer.at(i);
        const int slot = 1 + i * CompileBuffer::TransferSlotSize;
        table.u8(slot + 3, lowByte(entry.mValue3));
        table.u8(slot + 4, lowByte(entry.mValue1));
        table.u16(slot + 6, quint16(entry.mValue4));
        table.u16(slot + 8, quint16(entry.mValue2));
        // Each slot holds its addresses at +12, +48 and +84. No file is written here; the table is
        // only filled in the buffer.
        compiled(entry.mFirstAddress, 6, 12).write(table, slot + 12);
        compiled(entry.mSecondAddress, 6, 9).write(table, slot + 48);
        compiled(entry.mThirdAddress, 6, 9).write(table, slot + 84);
    }
}
