#pragma once
// "Grafico dispersioni": the transmission heat-loss coefficients of the building, of a zone or
// of a room as columns by structure, or by category of element with each category opening on
// its structures; "Stampa" prints the chart into a PDF of the print folder.

#include <QDialog>

class GraficoWidget;
class QComboBox;
class QLabel;
class QPushButton;
class TPraticaForm;

class TGraficoDispersioniForm : public QDialog {
    Q_OBJECT
public:
    // `vano` -1 offers every item and shows the building; a key shows only that item.
    TGraficoDispersioniForm(TPraticaForm &finestra, qint64 vano, QWidget *parent = nullptr);
    ~TGraficoDispersioniForm() override;

    QComboBox *cxComboBoxVOCI = nullptr, *cxComboBoxLIVELLO = nullptr;
    GraficoWidget *cxGridGRAFICO = nullptr;
    QLabel *LabelAVVISO = nullptr, *LabelCATEGORIA = nullptr;
    QPushButton *ButtonCATEGORIE = nullptr, *ButtonSTAMPA = nullptr, *ButtonCHIUDI = nullptr;

    // The chart of the item (0 the whole building).
    void Disegna(qint64 voce);
    // Categories (true) or structures; a category opens on its structures.
    void MostraLivello(bool perCategoria, const QString &categoria = {});
    // The PDF written, empty when nothing was printed (the user cancelled).
    QString Stampa();

private:
    void Aggiorna();
    QString Livello() const;  // what the columns are, as the print says it
    TPraticaForm &finestra_;
    bool perCategoria_ = false;
    QString categoria_;  // the category opened, in the categories level
};

void ApriGraficoDispersioni(TPraticaForm &finestra, qint64 vano);
