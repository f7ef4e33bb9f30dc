#ifndef SWITCHITEM_H
#define SWITCHITEM_H

#include "controls/input_display/statecontrol.h"
#include "items/controlrecord.h"
#include "items/switchfunctioninfo.h"

#include <QVector>

// The switch control (kind 10): writes a bit or a word, opens a screen, runs
// a panel function or cycles through the values of a multi-state switch, and
// shows one look and one caption per state. Its record carries the block of
// its kind only.
class SwitchItem : public StateControl, public SwitchFunctionInfo
{
    Q_DECLARE_TR_FUNCTIONS(SwitchItem)
public:
    enum SwitchKind { BitSwitch = 0, WordSwitch = 1, ScreenSwitch = 2, FunctionSwitch = 3, MonitorOnly = 4,
                      MultiStateSwitch = 5 };
    // Function codes the conversion handles.
    enum SwitchFunction { HistoryDataOperation = 10, RecipeOperation = 11, AlarmOperation = 12,
                          LanguageSwitch = 13, WirelessSettings = 14, TargetRenumbered = 15, DownloadMode = 16 };

    SwitchItem();

    int kindId() override;
    // A new switch with copies of the children, the block of its kind, the
    // monitor, the state tables and the common members; the permission
    // settings and the state parameter keep their defaults.
    QGraphicsItem *clone() override;
    // Builds and appends the download record (344 bytes of the frame).
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QString displayName() override;
    QStringList stateNames() override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    int checkMacro(QString &macroName) override;
    QVector<AddressEntry> addressList() override;
    LanguageTexts textTable() override;

    // The look of a new switch: frame, the "OFF" picture and the caption "OFF".
    void buildDefaultLook();
    // A switch that only follows its monitor address (no block).
    void setMonitorOnlyKind();
    // The data type of a word switch on that device (port counted from 1):
    // a Siemens S7-200 VD register turns the codes 0, 2 and 4 into 1, 3 and 5.
    static int wordDataTypeFor(int portNumber, const QString &deviceName, const QString &registerName,
                               int dataType);

    // The number of states: the value count of a multi-state switch, the
    // monitor's state count otherwise.
    int stateCount() const;

    int switchKind() const override { return mSwitchKind; }
    int switchFunction() const override { return mFunction; }
    int switchFunctionParam() const override { return mFunctionParam; }

    qint32 mSwitchKind = BitSwitch;

    // Bit block.
    AddressRecord mBitAddress;
    qint32 mBitAction = 0;
    bool mBitOptionA = false;
    bool mBitOptionB = false;
    qint32 mBitParam = 0;

    // Word block.
    AddressRecord mWordAddress;
    qint32 mWordAction = 0;
    qint32 mWordDataType = 0;
    double mWordValue = 0;
    bool mWordOption = false;
    double mWordValue2 = 0;
    double mWordValue3 = 0;
    qint32 mWordParamA = 0;
    qint32 mWordParamB = 0;
    bool mHasExtraAddress = false;
    AddressRecord mExtraAddress;

    // Screen block.
    qint32 mScreenIndex = 0;
    QString mScreenName;
    qint32 mScreenParamA = 0;
    bool mScreenOptionA = false;
    qint32 mScreenParamB = 0;
    bool mScreenOptionB = false;
    qint32 mScreenParamC = 0;

    // Function block.
    qint32 mFunction = 0;
    qint32 mFunctionParam = 0;
    QString mFunctionText;
    bool mFunctionOptionA = false;
    bool mFunctionOptionB = false;

    // Multi-state block.
    qint32 mMultiParam = 0;
    bool mSameAddress = false;
    AddressRecord mDataMonitorAddress;
    AddressRecord mDataWriteAddress;
    qint32 mMultiDataType = 0;
    qint32 mStateValueCount = 3;
    QVector<double> mStateValues;
    bool mMultiFlag = false;

    // Common members.
    bool mOptionA = false;
    bool mUseMacro = false;
    QString mMacroName;
    QString mExtraText;
    bool mOptionB = false;
    QString mMacroName2;
    qint32 mStateParam = 0;
    bool mOptionC = false;

protected:
    int shownStateLimit() const override { return stateCount(); }

private:
    void copyKindBlockTo(SwitchItem &copy) const;
    void writeKindBlock(QDataStream &stream);
    void readKindBlock(QDataStream &stream);
    void writeFunctionBlock(QDataStream &stream);
    void compileKindBlock(RecordWriter &writer);
    void compileMonitorBlock(RecordWriter &writer);
};

#endif // SWITCHITEM_H
