#ifndef PROJECTINFODLG_H
#define PROJECTINFODLG_H

#include <QDialog>

class Ui_projectInfoDlg;

// Shows what the last load learnt of the source project; changes nothing.
class projectInfoDlg : public QDialog
{
    Q_OBJECT
public:
    explicit projectInfoDlg(QWidget *parent = nullptr);
    ~projectInfoDlg() override;

private:
    Ui_projectInfoDlg *ui;
};

#endif // PROJECTINFODLG_H
