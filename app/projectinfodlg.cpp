/*
 * Fills the source-information dialog from what the main dialog kept of the last load. The fields
 * are disabled, so the dialog only shows these values.
 */
#include "projectinfodlg.h"

#include "tv2p7dlg.h"
#include "ui_projectinfodlg.h"

projectInfoDlg::projectInfoDlg(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_projectInfoDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(tr("源组态信息"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QLineEdit *const fields[] = {ui->lineEdit_version, ui->lineEdit_model, ui->lineEdit_protocol,
                                 ui->lineEdit_showDirection};
    for (QLineEdit *field : fields)
        field->setEnabled(false);

    // With no main dialog registered, the four fields keep the text the form gave them.
    if (gMainDlg) {
        ui->lineEdit_version->setText(gMainDlg->mVersionTag);
        ui->lineEdit_model->setText(gMainDlg->mSourceModel);
        ui->lineEdit_protocol->setText(gMainDlg->mFirstProtocol);
        ui->lineEdit_showDirection->setText(gMainDlg->mOrientationText);
    }
}

projectInfoDlg::~projectInfoDlg()
{
    delete ui;
}
