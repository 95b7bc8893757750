#pragma once
// The measurement functions window: the rows of the component survey in progress, completed
// with zone, room and height and confirmed with "&Salva", or the whole survey table
// ("Elenco Componenti Rilevati") with its deletions.

#include "cad/building/rilievo_componenti.h"

#include <QDialog>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace ui {
class DataSource;
class DbComboBox;
class DbGrid;
class DbLineEdit;
class PopupMenu;
}  // namespace ui

namespace cad {

class TLabelPanelVel;

class TQVNFunzioniForm : public QDialog {
    Q_OBJECT
public:
    TQVNFunzioniForm(ContestoDisegno &ctx, const LuogoMisure &luogo, int tipo, const VoceRilievo &voce,
                     QWidget *parent = nullptr);
    ~TQVNFunzioniForm() override;

    int nTipo;
    bool lPremutoSalva = false;
    // Redraws the drawing after its selection or its entities changed.
    std::function<void()> Rigenera;
    // Horizontal structures: the handle of the area drawn for the survey, removed when it is
    // cancelled (-1: none was drawn).
    std::int64_t GestoreArea = -1;

    void FormShow();
    void FormClose();
    void btnSalvaClick();
    void btnAnnullaClick();
    void SpeedBtnNOMEZONAClick();
    void SpeedBtnNOMEVANOClick();
    void SpeedBtnALTEZZAClick();
    void cxGridDBTableView1SelectionChanged();
    void cxCheckBox1Click();
    void btnEliminaClick();
    void btnSelezionaTuttiClick();

    SessioneRilievo &Sessione() { return sessione_; }
    // The grid of the current kind.
    ui::DbGrid *GrigliaCorrente() const { return Griglie[std::size_t(nTipo - 1)]; }

    QStackedWidget *PageControl = nullptr;
    std::array<ui::DbGrid *, 4> Griglie{};
    std::array<TLabelPanelVel *, 4> Didascalie{};
    TLabelPanelVel *TitoloDettaglio = nullptr, *EtichettaAltezza = nullptr;
    ui::DbComboBox *EditZONA = nullptr, *EditVANO = nullptr;
    ui::DbLineEdit *EditALTEZZA = nullptr, *EditGESTORE = nullptr;
    QToolButton *SpeedBtnNOMEZONA = nullptr, *SpeedBtnNOMEVANO = nullptr, *SpeedBtnALTEZZA = nullptr;
    QCheckBox *cxCheckBox1 = nullptr;
    QPushButton *btnSalva = nullptr, *btnAnnulla = nullptr;
    ui::PopupMenu *MenuElenco = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QWidget *creaPagina(int indice);
    std::vector<int> righeScelte() const;
    void selezionaNelDisegno();
    void applica(const QString &campo);

    ContestoDisegno &ctx_;
    VoceRilievo voce_;
    SessioneRilievo sessione_;
    ui::DataSource *sorgente_ = nullptr;
    bool mostrata_ = false, chiusa_ = false;
};

// Opens the window of the kind (1 to 3 a survey of the selected entities, 4 the list) and answers
// whether it was confirmed with "&Salva". Refused, with its message, for a drawing without a file
// name or, for a survey, with nothing selected.
bool ApriFunzioniMisura(ContestoDisegno &ctx, const QString &percorsoDisegno, int tipo, const VoceRilievo &voce,
                        const std::function<void()> &rigenera, std::int64_t gestoreArea = -1, QWidget *parent = nullptr);

}  // namespace cad
