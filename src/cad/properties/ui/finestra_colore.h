#pragma once
// The colour picker "Colore": a sample holding the choice, the standard colours, the logical
// ones (by layer, by block), three greys and the full colour dialog. Every colour button of the
// property and settings windows uses it.

#include "cad/properties/colori.h"

#include <QDialog>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace cad {

class CampioneWidget;

class TFinColore : public QDialog {
    Q_OBJECT
public:
    explicit TFinColore(QWidget *parent = nullptr);

    // The choice, as the sample shape `ColoreSelezionato` holds it.
    CampioneColore Campione() const { return campione_; }
    void ImpostaCampione(const CampioneColore &campione);

    void FormShow();
    // A swatch (its solid colour) or a logical button (tag -1, -2) pressed.
    void ImpostaColore(QWidget *sender);
    void ColorePersonaleClick();
    void AggiornaCodiceColore();
    void OkButtonClick() { done(kRisultatoOk); }
    void AnnullaButtonClick() { done(kRisultatoAnnulla); }

    // The full colour dialog: the start colour, the chosen one or nothing when cancelled.
    static std::function<std::optional<std::int64_t>(std::int64_t)> GrigliaColori;

    static constexpr int kRisultatoOk = 1, kRisultatoAnnulla = 2;

    QLabel *Label1, *LabelCode;
    CampioneWidget *ColoreSelezionato;
    QGroupBox *GruppoStandard, *GruppoLogici, *GruppoGrigi, *GruppoPersonalizzati;
    CampioneWidget *ColoreBianco, *ColoreNero, *ColoreBlu, *ColoreVerde, *ColoreCyan, *ColoreRosso, *ColoreMagenta,
        *ColoreGiallo, *ColoreGrigio1, *ColoreGrigio2, *ColoreGrigio3;
    QPushButton *ColoreDaLayer, *ColoreDaBlocco, *ColorePersonale, *OkButton, *AnnullaButton;

protected:
    void showEvent(QShowEvent *e) override;

private:
    CampioneColore campione_;
};

// A shape painted as its sample: solid, diagonal cross (by layer) or vertical lines (by block).
class CampioneWidget : public QWidget {
    Q_OBJECT
public:
    explicit CampioneWidget(QWidget *parent = nullptr);
    CampioneColore Campione;
    void Imposta(const CampioneColore &c)
    {
        Campione = c;
        update();
    }
signals:
    void premuto();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};

// The picker from a property window: the value (-1 by layer, -2 by block where `conBlocco`)
// changes only on Ok; "Da Layer" enabled as asked. True when confirmed.
bool ScegliColore(std::int64_t &valore, bool daLayer = true, bool conBlocco = false, QWidget *parent = nullptr);
// The picker for a value that cannot be by layer: only solid colours are offered.
bool ScegliColoreSemplice(std::int64_t &valore, QWidget *parent = nullptr);

}  // namespace cad
