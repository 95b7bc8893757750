#pragma once
// "Prospetto riassuntivo ENEA per detrazioni fiscali ": the declaration of the works for the
// tax deduction, kept in the project's ENEA record, pre-filled from the project and printed.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QDialog>
#include <functional>

class Pratica;
class QFormLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace ui {
class DataSource;
}

class TStampaProspettoENEAForm : public QDialog {
    Q_OBJECT
public:
    explicit TStampaProspettoENEAForm(Pratica &pratica, QWidget *parent = nullptr);
    ~TStampaProspettoENEAForm() override;

    Pratica &fPraticaForm;
    db::TableOwner Proprietario;
    db::Table DBISAMTableENEA{&Proprietario};
    ui::DataSource *DataSourceENEA = nullptr;

    QTabWidget *PageControlENEA = nullptr;
    QStackedWidget *PageControlBENEFICIARIO = nullptr;  // natural person, legal person
    QStackedWidget *PageControlIMMOBILE = nullptr;      // cadastral data, address
    QStackedWidget *PageControlINTERVENTO = nullptr;    // "344", "345b", "346", "AllegatoE"
    QPushButton *btnPrelevaDati = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnChiudi = nullptr;

    void FormShow();
    void btnPrelevaDatiClick();
    // Prints the record; the file written (empty when none) is kept for the caller.
    void btnStampaClick();
    QString fileStampato;
    // How the print is opened (empty: with the program that shows it).
    std::function<void(const QString &file)> apriStampa;
    // The memo's text edited, and its guidance shown, as its two buttons do.
    void ModificaMemo(const char *campo);
    void MostraGuida(const char *campo);
    // Shows the sub-pages that the beneficiary kind, the identification kind and the kind of
    // works select, and enables the fields of that kind of works.
    void AggiornaSottopagine();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;

private:
    QWidget *PaginaBeneficiario();
    QWidget *PaginaImmobile();
    QWidget *PaginaIntervento();
    void FormClose();
    bool chiusa_ = true;
    QFormLayout *righe345b_ = nullptr;
    QFormLayout *righeE_ = nullptr;
    QWidget *risparmio345b_ = nullptr;   // the saving of page "345b"
    QWidget *acs346_ = nullptr;          // the building-automation boxes of page "346"
    QWidget *riscaldamento346_ = nullptr;
    QWidget *raffrescamento346_ = nullptr;
    QWidget *acsE_ = nullptr;            // and of page "AllegatoE"
    QWidget *riscaldamentoE_ = nullptr;
    QWidget *raffrescamentoE_ = nullptr;
    QWidget *risparmioAcsE_ = nullptr;
    QLabel *etichettaRisparmioE_ = nullptr;
};

void ApriStampaProspettoENEA(Pratica &pratica, QWidget *parent = nullptr);
