#pragma once
// The window "Informazioni di sistema": the operating system, processor, memory, screen and
// component versions, one row each.

#include <QDialog>

class QTreeWidget;

class TInfoSistemaForm : public QDialog {
    Q_OBJECT
public:
    explicit TInfoSistemaForm(QWidget *parent = nullptr);
    QTreeWidget *ListViewINFO = nullptr;
    QString cOSVersion;
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool mostrata_ = false;
};

void ApriInfoSistema(QWidget *parent = nullptr);
