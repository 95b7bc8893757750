#pragma once
// Viewers of the reference tables of the shared archives: the shading factors of appendix D,
// the duct losses of prospetti A.10 to A.13 and the exposure factors of glazed elements
// (prospetto 20 of UNI/TS 11300-1:2014). Each opens its table on show and closes with "Chiudi".

#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QSlider;
namespace ui {
class DbGrid;
}

// The frame the three viewers share: the grid over one table and the close button.
class TVisoreTabellaForm : public QDialog {
    Q_OBJECT
public:
    explicit TVisoreTabellaForm(QWidget *parent = nullptr);
    ~TVisoreTabellaForm() override;

    int nContestoAiuto = 0;
    db::Table tabella;
    ui::DataSource sorgente;
    ui::DbGrid *griglia = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    virtual void FormShow() = 0;
    // Opens the table of that name in the shared archives with the numbers' display texts; a
    // table that is not there is said, and the viewer stays empty.
    bool apri(const QString &nome);
    class QVBoxLayout *corpo = nullptr;  // above the grid: each viewer's own controls

private:
    bool mostrato_ = false;
};

// Appendix D.1, D.2 or D.3 month by month.
class TAPPENDICED123Form : public TVisoreTabellaForm {
    Q_OBJECT
public:
    explicit TAPPENDICED123Form(int appendice, QWidget *parent = nullptr);
    int nAppendice;
    QSlider *cxTrackBarMESE = nullptr;
    QLabel *cxLabelMESE = nullptr;
    void cxTrackBarMESEPropertiesChange();

protected:
    void FormShow() override;
};

// Prospetti A.10 and A.11 (pair 1) or A.12 and A.13 (pair 2).
class TProspettiA10A13Form : public TVisoreTabellaForm {
    Q_OBJECT
public:
    explicit TProspettiA10A13Form(int coppia, QWidget *parent = nullptr);
    int nCoppia;
    QLabel *cxLabelSCELTA = nullptr;
    QComboBox *cxComboBoxSCELTA = nullptr;
    void cxComboBoxSCELTAPropertiesChange();

protected:
    void FormShow() override;
};

class TProspetto20_11300_1Form : public TVisoreTabellaForm {
    Q_OBJECT
public:
    explicit TProspetto20_11300_1Form(QWidget *parent = nullptr);

protected:
    void FormShow() override;
};

void ApriAppendiceD(int appendice, QWidget *parent = nullptr);
void ApriProspettiA10A13(int coppia, QWidget *parent = nullptr);
void ApriProspetto20(QWidget *parent = nullptr);
