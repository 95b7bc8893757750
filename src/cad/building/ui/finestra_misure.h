#pragma once
// The measurement window "Misurazioni": the drawing's measures by group, the values of the
// current one on the page of its kind, its openings, the deletion of a measure with its openings
// and the openings window of a measure.

#include "cad/building/tabelle_misure.h"

#include "platform/db/table.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace ui {
class DataSource;
class DbGrid;
class DbLineEdit;
class DbMemo;
}  // namespace ui

namespace cad {

class TInfoPanelVel;
class TLabelPanelVel;

// The openings window of a measure (title, number of openings, the measure's key), shown
// modally; it writes the openings and their totals into the measure when confirmed. Bound at
// start-up to the openings window; unbound, "Edita..." opens nothing.
extern std::function<void(const QString &titolo, int numeroFori, qint64 chiave, const LuogoMisure &luogo)>
    ApriDimensioniForiMisura;

class TMisurazioniForm : public QDialog {
    Q_OBJECT
public:
    explicit TMisurazioniForm(const LuogoMisure &luogo, QWidget *parent = nullptr);
    ~TMisurazioniForm() override;

    void FormShow();
    void FormClose();
    void btnEliminaClick();
    void DimForiEsterniClick();
    // The page of the current measure's kind, and the formula caption of its method.
    void MostraPaginaTipologia();
    // Leaving a group editor: the group list rebuilt, on the group it showed.
    void wwDBEdit1Exit();
    // The measures of the group (the empty row: those without one; "Visualizza tutti": all).
    void MostraGruppo(const QString &gruppo);

    db::Table DBISAMTableMISURE, DBISAMTableGRUPPI, DBISAMTableFORI;

    QStackedWidget *PageControl = nullptr;
    std::array<QWidget *, 5> Pagine{};
    std::array<TLabelPanelVel *, 5> EtichetteFormula{};
    std::array<ui::DbLineEdit *, 5> EditGruppo{}, EditNome{}, EditNumFori{};
    std::array<ui::DbMemo *, 5> MemoFormula{};
    std::array<QPushButton *, 5> BtnEdita{};
    ui::DbGrid *GrigliaGruppi = nullptr, *GrigliaMisure = nullptr, *GrigliaFori = nullptr;
    QPushButton *btnElimina = nullptr, *btnChiudi = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QWidget *creaPagina(int indice);
    void legaEditor(QWidget *editor);
    void aggiornaGruppo();

    LuogoMisure luogo_;
    ui::DataSource *sorgenteMisure_ = nullptr, *sorgenteGruppi_ = nullptr, *sorgenteFori_ = nullptr;
    QString gruppoMostrato_;
    bool mostrata_ = false, chiusa_ = false, ricostruzione_ = false;
};

// The measurement window of the drawing, modal; a drawing without a file name gets the message
// that asks to save it first. False when the window did not open.
bool ApriMisurazioni(const QString &percorsoDisegno, QWidget *parent = nullptr);

}  // namespace cad
