// The system parameters the panel loads ("compile/SysPara.dat", 2154 bytes,
// little-endian). Offsets are those of the file; bytes no compiler sets stay
// zero.

#include "projectcompiler.h"

#include "project/compiletables.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "project/projectproperties.h"
#include "project/qt4compat.h"
#include "project/recordwriter.h"
#include "project/sysprop.h"

#include <QDateTime>

using namespace CompileTables;

namespace {

// Categories and usages the system tables compile their addresses with.
constexpr int SystemCategory = 6;
// These are the category and usage codes passed to compiled(). A system address is compiled as
// used or unused by its enabled flag, while global macro addresses are always compiled as used.
constexpr int MacroCategory = 4;
constexpr int UsedUsage = 12;
constexpr int UnusedUsage = 4;

// The three status addresses follow StatusOffset in FlaggedAddressSize steps: 344, 384 and 424,
// ending at 463 just before PlcControlOffset. The two written PLC addresses take 464 to 543, up to
// ProtectTableOffset.
constexpr int GroupBlocksOffset = 140;
constexpr int GroupBlockSize = 88;
constexpr int CompileTimeOffset = 316;
constexpr int StatusOffset = 344;
constexpr int PlcControlOffset = 464;
constexpr int FlaggedAddressSize = 40;
constexpr int ProtectTableOffset = 544;
constexpr int ProtectSlots = 10;
constexpr int UploadOffset = 700;
constexpr int GlobalMacroTableOffset = 712;
// Slot n starts at 716 + 12n, so twelve slots end at byte 859. Their addresses go at 1544 + 40n,
// with twelve ending at 2023, inside the 2154-byte table.
constexpr int GlobalMacroSlotsOffset = GlobalMacroTableOffset + 4;
constexpr int GlobalMacroSlotSize = 12;
constexpr int MaxGlobalMacros = 12;
constexpr int GlobalMacroAddressesOffset = 1544;
constexpr int InitMacroTableOffset = 1484;
constexpr int MaxInitMacros = 16;
// The eight level passwords are i32 values at 60 + 4 * level, covering bytes 60 to 91, which ends
// just before the address-group flags at 92.
constexpr int LevelPasswordsOffset = 60;

// A system address counts among the used device addresses when its setting
// is enabled.
int usageOf(bool enabled)
{
    return enabled ? UsedUsage : UnusedUsage;
}

// A flag byte, three bytes left alone, then the address compiled as used
// when the flag is set.
void writeFlaggedAddress(RecordWriter &writer, int offset, bool enabled, AddressRecord &address)
{
    // Bytes offset+1 to offset+3 are not written. The address is compiled whether or not the flag
    // is set; only its usage changes.
    writer.u8(offset, enabled ? 1 : 0);
    compiled(address, SystemCategory, usageOf(enabled)).write(writer, offset + 4);
}

// The protection flag, the number of entries compiled and a zero; answers
// that number.
int writeProtectHead(RecordWriter &writer, const HmiProtectSettings &protect)
{
    // Capped at ProtectSlots, so with 12 entries the header byte says 10 and both callers loop
    // over 10.
    const int count = qMin(int(protect.vProtectData.size()), ProtectSlots);
    writer.u8(ProtectTableOffset, protect.mEnabled ? 1 : 0);
    writer.u8(ProtectTableOffset + 1, lowByte(count));
    writer.u8(ProtectTableOffset + 2, 0);
    return count;
}

void writeCompileTime(RecordWriter &writer, const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    const int fields[] = {time.second(), time.minute(), time.hour(), date.dayOfWeek(),
                          date.day(),    date.month(),  date.year()};
    // Seven i32 fields at 316 to 343 end exactly at StatusOffset 344. Qt's dayOfWeek gives 1 for
    // Monday through 7 for Sunday.
    for (int i = 0; i < 7; ++i)
        writer.i32(CompileTimeOffset + 4 * i, fields[i]);
}

} // namespace

void ProjectCompiler::compileSystemParameters(sysProp &system)
{
    const StepScope scope(*this);
    RecordWriter writer(buffer().systemParameters);
    writer.u8(0, 1);
    // An orientation of 1 gives 0; any other value gives 1.
    writer.u8(1, mProperties.mOrientation != 1 ? 1 : 0);
    writer.u8(2, lowByte(screenIndex(system.mScreenName1)));
    writer.u8(3, lowByte(system.mValue1));
    writer.u8(4, lowByte(system.mValue2));
    writer.u8(6, 0);
    // mFlag2 and mFlag3 are stored inverted, so a set flag writes 0.
    writer.u8(7, system.mFlag2 ? 0 : 1);
    writer.u8(8, system.mFlag3 ? 0 : 1);
    writer.u8(9, system.mFlag4 ? 1 : 0);
    writer.u8(10, lowByte(screenIndex(system.mScreenName2)));
    writer.u8(12, lowByte(screenIndex(system.mScreenName3)));
    writer.u8(13, lowByte(mProperties.mStartupPictureOption));
    // The picture counts as enabled only when a picture is also named.
    writer.u8(14, mProperties.mStartupPictureEnabled && !mProperties.mStartupPicture.isEmpty() ? 1 : 0);
    // The screen count is 0 when the context's mScreenNames is empty.
    writer.u8(18, lowByte(mContext.mScreenNames ? mContext.mScreenNames().size() : 0));
    writer.u8(20, lowByte(system.mValue4));
    writer.u8(25, lowByte(system.mValue4));
    writer.u16(36, 0);
    writer.u16(42, 10);
    writer.i32(44, 0);
    writer.i32(56, 0);
    // A level without a password gets 0.
    for (int level = 0; level < sysProp::LevelCount; ++level) {
        // A list shorter than LevelCount, for example one with five entries, passes empty strings
        // for indices 5 to 7 instead of reading past its end.
        const QString password = level < system.mLevelPasswords.size() ? system.mLevelPasswords.at(level) : QString();
        writer.i32(LevelPasswordsOffset + 4 * level, decimalNumber(password));
    }
    // Taken from the clock at each compile, so two compiles of one project differ in these bytes.
    writeCompileTime(writer, QDateTime::currentDateTime());

    HmiStatusSettings &status = system.mHmiStatus;
    writeFlaggedAddress(writer, StatusOffset, status.mFirstEnabled, status.mFirstAddress);
    writeFlaggedAddress(writer, StatusOffset + FlaggedAddressSize, status.mRecipeNumberEnabled,
                        status.mRecipeNumberAddress);
    writeFlaggedAddress(writer, StatusOffset + 2 * FlaggedAddressSize, status.mThirdEnabled, status.mThirdAddress);

    // All four control addresses count as used; the panel reads the first
    // and the fourth.
    PlcControlSettings &control = system.mPlcControl;
    writeFlaggedAddress(writer, PlcControlOffset, control.mFirstEnabled, control.mFirstAddress);
    compiled(control.mChangeRecipeAddress, SystemCategory, usageOf(control.mChangeRecipeEnabled));
    compiled(control.mWriteRecipeAddress, SystemCategory, usageOf(control.mWriteRecipeEnabled));
    // The fourth address goes in the second flagged slot, at 504.
    writeFlaggedAddress(writer, PlcControlOffset + FlaggedAddressSize, control.mFourthEnabled,
                        control.mFourthAddress);
}

void ProjectCompiler::compileUploadSettings(const sysProp &system)
{
    // This writes into the same buffer as compileSystemParameters, so its bytes reach the file
    // only if it runs before writeSystemParameterFile.
    RecordWriter writer(buffer().systemParameters);
    writer.zeros(UploadOffset, 4);
    writer.u8(UploadOffset + 4, system.mUploadFlag1 ? 1 : 0);
    writer.u8(UploadOffset + 5, system.mUploadEnabled ? 1 : 0);
    writer.u8(UploadOffset + 6, system.mUploadFlag3 ? 1 : 0);
    // The i32 at 708 to 711 ends just before GlobalMacroTableOffset at 712.
    writer.i32(UploadOffset + 8, decimalNumber(system.mUploadNumber));
}

// The table has ten slots: later entries are not compiled.
void ProjectCompiler::compileProtectEntries(const sysProp &system)
{
    RecordWriter writer(buffer().systemParameters);
    const QVector<ProtectEntry> &entries = system.hmiProtect.vProtectData;
    const int count = writeProtectHead(writer, system.hmiProtect);
    for (int i = 0; i < count; ++i) {
        const ProtectEntry &entry = entries.at(i);
        // Each field has its own ten-slot array indexed by entry: months at 547+i, hours at 557+i,
        // minutes at 567+i, seconds at 577+i, screens at 587+i, years as u16 at 598+2i, days at
        // 620+4i and passwords at 660+4i, the last ending at 699 before UploadOffset.
        writer.i32(ProtectTableOffset + 116 + 4 * i, decimalNumber(entry.mPassword));
        const Qt4::DateFields date = Qt4::dateFields(entry.mDate);
        writer.u16(ProtectTableOffset + 54 + 2 * i, quint16(date.year));
        writer.u8(ProtectTableOffset + 3 + i, lowByte(date.month));
        writer.i32(ProtectTableOffset + 76 + 4 * i, date.day);
        const Qt4::TimeFields time = Qt4::timeFields(entry.mTime);
        writer.u8(ProtectTableOffset + 13 + i, lowByte(time.hour));
        writer.u8(ProtectTableOffset + 23 + i, lowByte(time.minute));
        writer.u8(ProtectTableOffset + 33 + i, lowByte(time.second));
        writer.u8(ProtectTableOffset + 43 + i, lowByte(screenIndex(entry.mScreenName)));
    }
}

// This writes the header and each entry's screen byte while checking. It stops at the first entry
// whose screen index is negative and answers false, with the screen bytes of earlier entries
// already written.
bool ProjectCompiler::checkProtectEntries(const sysProp &system)
{
    RecordWriter writer(buffer().systemParameters);
    const int count = writeProtectHead(writer, system.hmiProtect);
    for (int i = 0; i < count; ++i) {
        const int index = screenIndex(system.hmiProtect.vProtectData.at(i).mScreenName);
        writer.u8(ProtectTableOffset + 43 + i, lowByte(index));
        if (index < 0)
            return false;
    }
    return true;
}

// Entries naming no macro are skipped: the compiled ones are packed.
void ProjectCompiler::compileGlobalMacros()
{
    const StepScope scope(*this);
    RecordWriter writer(buffer().systemParameters);
    int count = 0;
    // Only the first MaxGlobalMacros entries are looked at, so skipping one never brings in a
    // thirteenth. For example, with entries A, B and C where B names no macro, A takes slot 0, C
    // takes slot 1 and the count byte is 2.
    const int taken = qMin(int(mProperties.mGlobalMacros.size()), MaxGlobalMacros);
    for (int i = 0; i < taken; ++i) {
        GlobalMacroEntry entry = mProperties.mGlobalMacros.at(i);
        const int index = macroIndex(entry.mMacroName);
        if (index < 0)
            continue;
        const int slot = GlobalMacroSlotsOffset + count * GlobalMacroSlotSize;
        writer.u8(slot, lowByte(index));
        writer.u8(slot + 1, lowByte(entry.mMode));
        writer.zeros(slot + 2, 3);
        writer.i32(slot + 8, entry.mValue3);
        // Each packed address slot is 40 bytes: a u16 flag, then the compiled address 4 bytes in.
        const int addressSlot = GlobalMacroAddressesOffset + count * 40;
        writer.u16(addressSlot, entry.mFlag ? 1 : 0);
        compiled(entry.mAddress, MacroCategory, UsedUsage).write(writer, addressSlot + 4);
        ++count;
    }
    writer.u8(GlobalMacroTableOffset, lowByte(count));
    writer.u8(GlobalMacroTableOffset + 1, 0);
}

// An entry naming no macro leaves its slot as it is; the count is that of
// the entries taken.
void ProjectCompiler::compileInitMacros()
{
    RecordWriter writer(buffer().systemParameters);
    const int taken = qMin(int(mProperties.mInitMacros.size()), MaxInitMacros);
    // The header at 1484 to 1487 holds the count, 0, 1 and 0. Bytes 1490 to 1507 are zeroed, and
    // the macro index bytes start at 1508.
    writer.u8(InitMacroTableOffset, lowByte(taken));
    writer.u8(InitMacroTableOffset + 1, 0);
    writer.u8(InitMacroTableOffset + 2, 1);
    writer.u8(InitMacroTableOffset + 3, 0);
    writer.zeros(InitMacroTableOffset + 6, 2 + 16);
    for (int i = 0; i < taken; ++i) {
        const int index = macroIndex(mProperties.mInitMacros.at(i).mMacroName);
        if (index >= 0)
            writer.u8(InitMacroTableOffset + 24 + i, lowByte(index));
    }
}

void ProjectCompiler::compileAddressGroups(sysProp &system)
{
    const StepScope scope(*this);
    AddressGroupSettings &groups = system.mAddressGroups;
    RecordWriter writer(buffer().systemParameters);
    writer.u8(92, groups.mEnabled ? 1 : 0);
    writer.u8(93, groups.mFirstGroupFlag ? 1 : 0);
    writer.u8(94, groups.mSecondGroupFlag ? 1 : 0);
    // The two blocks start at 140 and 228. Each holds values at +8 and +12, the word address at
    // +16 and the bit address at +52.
    AddressGroup *blocks[] = {&groups.mFirstGroup, &groups.mSecondGroup};
    const bool used[] = {groups.mFirstGroupFlag, groups.mSecondGroupFlag};
    for (int i = 0; i < 2; ++i) {
        AddressGroup &group = *blocks[i];
        // This length is set on the record itself, so the change stays in system after compiling;
        // the compiled word's accessCode is then forced to 7 as well.
        group.mWordAddress.mLength = 7;
        const int usage = usageOf(used[i]);
        CompiledAddress word = compiled(group.mWordAddress, SystemCategory, usage);
        const CompiledAddress bit = compiled(group.mBitAddress, SystemCategory, usage);
        word.accessCode = 7;
        const int block = GroupBlocksOffset + i * GroupBlockSize;
        writer.i32(block + 8, group.mValue3);
        writer.i32(block + 12, group.mValue4);
        word.write(writer, block + 16);
        bit.write(writer, block + 52);
    }
}

bool ProjectCompiler::writeSystemParameterFile()
{
    QByteArray &table = buffer().systemParameters;
    // Bytes 95 and 96 are zeroed just before the whole buffer is written out.
    RecordWriter(table).zeros(95, 2);
    return writeDataFile(table.constData(), table.size(), DownloadFileNames::SysPara, true);
}

bool ProjectCompiler::compileAndWriteSystemParameters(sysProp &system)
{
    // Only compileSystemParameters runs here; the upload, protection, macro and address-group
    // steps write into the same buffer, and their bytes reach the file only if they ran before
    // this.
    compileSystemParameters(system);
    return writeSystemParameterFile();
}
