#ifndef MFBTNITEM_H
#define MFBTNITEM_H

#include "controls/input_display/buttonoperation.h"
#include "controls/input_display/statecontrol.h"

// The multifunction button (kind 38): one touch area that runs a list of bit
// and word operations and shows one look and one caption per state. The
// target keeps at most 2 operations.
class MfBtnItem : public StateControl
{
    Q_DECLARE_TR_FUNCTIONS(MfBtnItem)
public:
    // The operations a record keeps; more are read and dropped.
    static constexpr int MaxStoredOperations = 16;
    static constexpr int MaxTargetOperations = 2;

    MfBtnItem();

    int kindId() override;
    // Null when the copy has no child.
    QGraphicsItem *clone() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    int checkMacro(QString &macroName) override;
    QString displayName() override;
    QStringList stateNames() override;
    QVector<AddressEntry> addressList() override;
    // The languages are the entries of the first state; the table is not
    // grown.
    LanguageTexts textTable() override;

    // The look of a new button: frame, the "ON" picture and an empty caption.
    void buildDefaultLook();

    bool mUseMacro = false;
    QString mMacroName;
    QString mExtraText;
    QVector<ButtonOperation> mOperations;
    qint32 mButtonParam = 0;

protected:
    int shownStateLimit() const override;

private:
    void writeOperations(QDataStream &stream);
    void readOperations(QDataStream &stream);
};

#endif // MFBTNITEM_H
