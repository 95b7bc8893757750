#pragma once
// The progress bar window of long document and archive operations (TProgressForm): a caption,
// a line of text and a bar, on top of the main window.

#include "project/document/avanzamento.h"

#include <QDialog>

class QLabel;
class QProgressBar;

class TProgressForm : public QDialog, public ProgressForm {
    Q_OBJECT
public:
    explicit TProgressForm(QWidget *parent = nullptr);

    void InitBar(int nMax, const QString &cCaption) override;
    void Scritta(const QString &cLabel) override;
    void StepBar() override;
    void Show() override;
    void Hide() override;

    QLabel *LabelScritta;
    QProgressBar *ProgressBar1;
};
