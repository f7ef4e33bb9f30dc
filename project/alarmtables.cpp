// The digital alarm tables: every alarm text in a 32-byte cell
// ("compile/AlarmMuti.dat") and the alarm parameter block
// ("compile/AlarmPara.dat", 38960 bytes, little-endian).

#include "projectcompiler.h"

#include "project/compiletables.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "project/panelencoding.h"
#include "project/recordwriter.h"
#include "project/sysprop.h"

using namespace CompileTables;

namespace {

// The block always has this size. 512 records of 76 bytes from offset 44 end at byte 38956, and
// the last four bytes hold mFlag.
constexpr int ParameterBlockSize = 38960;
constexpr int MaxAlarms = 512;
constexpr int AlarmRecordsOffset = 44;
constexpr int AlarmRecordSize = 76;
constexpr int TextCellSize = 32;
// 4096 bytes is 128 cells of 32 bytes.
constexpr int TextLimit = 4096; // bytes of text cells the panel holds
constexpr int AlarmCategory = 3;
// Usage 9 is one of the usages compileAddress does not record among the used device addresses.
constexpr int AlarmUsage = 9;

// The alarms compiled: the stated count, held to the block's records and to
// the texts the settings hold.
int compiledAlarmCount(const DigitalAlarmSettings &alarms)
{
    const int textsPerAlarm = alarms.mTextsPerAlarm;
    // A stated count of 600 becomes 512. With 3 texts per alarm and 30 stored texts, it then drops
    // to 10.
    int count = qBound(0, alarms.mCount, MaxAlarms);
    if (textsPerAlarm > 0)
        count = qMin(count, int(alarms.mAlarms.size() / textsPerAlarm));
    return count;
}

// The screen of the alarm's entry in a screen list; 0xFFFF for no screen.
quint16 screenField(const ConversionContext &context, const QVector<QString> &screens, int alarm)
{
    // No entry in the list means no screen.
    if (alarm >= screens.size())
        return 0xffff;
    // Only the low 16 bits of the screen index are written.
    return quint16(context.screenIndexByName(screens.at(alarm)) & 0xffff);
}

QString oversizeWarning(int cellBytes)
{
    // The size is given in KB with two decimals: 5120 bytes gives "5.00".
    const QString size = QString::number(cellBytes / 1024.0, 'f', 2);
    if (gEnglishUi) {
        return ProjectCompiler::tr("Alarm compilation error: digital alarm content compilation content is ") + size
               + ProjectCompiler::tr("KB, ")
               + ProjectCompiler::tr(". Over the maximum limit of 4KB, the following cannot support, please "
                                     "delete the alarm content appropriately");
    }
    return ProjectCompiler::tr("报警编译错误：数位报警内容编译内容为：") + size + ProjectCompiler::tr("KB, ")
           + ProjectCompiler::tr("超过最大限制4KB，下位无法支持，请适当删减报警内容");
}

} // namespace

bool ProjectCompiler::compileAlarms(sysProp &system)
{
    const StepScope scope(*this);
    DigitalAlarmSettings &alarms = system.mDigitalAlarms;
    const int count = compiledAlarmCount(alarms);
    // A negative text count is treated as 0, which gives no cells and leaves each alarm record
    // without its text.
    const int textsPerAlarm = qMax(0, alarms.mTextsPerAlarm);

    QByteArray block(ParameterBlockSize, '\0');
    RecordWriter parameters(block);
    // Byte 0 marks whether any alarm is compiled. With no alarms, the rest of the block stays
    // zero.
    parameters.u8(0, count != 0 ? 1 : 0);
    if (count != 0) {
        parameters.u8(1, lowByte(alarms.mValue));
        parameters.u8(3, lowByte(alarms.mOption));
        parameters.u16(4, quint16(count));
        compiled(alarms.mAddress, AlarmCategory, AlarmUsage).write(parameters, 8);
        parameters.i32(ParameterBlockSize - 4, alarms.mFlag ? 1 : 0);
    }

    // The cells are sized by the texts compiled.
    QByteArray cells(count * textsPerAlarm * TextCellSize, '\0');
    RecordWriter cellWriter(cells);
    for (int alarm = 0; alarm < count; ++alarm) {
        for (int text = 0; text < textsPerAlarm; ++text) {
            const DigitalAlarm &entry = alarms.mAlarms.at(alarm * textsPerAlarm + text);
            const QByteArray cell = PanelEncoding::text(entry.mText, TextCellSize);
            // Only each alarm's first text is also copied into its parameter record, at offset 24.
            if (text == 0) {
                const int record = AlarmRecordsOffset + alarm * AlarmRecordSize;
                parameters.u8(record, entry.mEnabled ? 1 : 0);
                parameters.u16(record + 2, screenField(mContext, alarms.mFirstScreens, alarm));
                parameters.u16(record + 4, screenField(mContext, alarms.mSecondScreens, alarm));
                parameters.bytes(record + 24, cell, TextCellSize);
            }
            cellWriter.bytes((alarm * textsPerAlarm + text) * TextCellSize, cell, TextCellSize);
        }
    }

    // Both files are written even when the cells are over the limit.
    const bool cellsWritten = writeDataFile(cells.constData(), cells.size(), DownloadFileNames::AlarmMuti, true);
    const bool blockWritten = writeDataFile(block.constData(), block.size(), DownloadFileNames::AlarmPara, true);
    CompileState &state = mContext.mCompileState;
    // An oversize text table sets mCompileOk false and a warning, but the return value reports
    // only whether both files were written.
    state.mCompileOk = cells.size() <= TextLimit;
    state.mCompileWarning = state.mCompileOk ? QString() : oversizeWarning(cells.size());
    return cellsWritten && blockWritten;
}
