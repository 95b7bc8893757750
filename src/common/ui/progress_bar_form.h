#pragma once
// The calculation progress window ("Calcolo") as a Qt window: the name of the running
// calculation, the step line and a bar. While it is shown it is modal for the whole
// program without blocking the caller: the engine goes on, repaints and timers run at each
// step, and clicks and keys meant for the other windows are refused.

#include "common/calculation_progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;

class TProgressBarForm : public QDialog, public ProgressoCalcolo {
    Q_OBJECT
public:
    explicit TProgressBarForm(QWidget *parent = nullptr);

    void mostra() override;
    void impostaLavoro(const QString &testo) override;
    QString lavoro() const override;
    void impostaPasso(const QString &riga, int passi, int passo) override;
    void elaboraMessaggi() override;

    QLabel *cxLabelWORK, *cxLabelWORKMAIN, *cxLabelSTEP;
    QProgressBar *cxProgressBar1;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// Makes the calculations show TProgressBarForm; called once by the main program at start,
// which then creates the shared window hidden (CreaProgressBar).
void UsaProgressBarQt();
