#pragma once
// The transmittance-limit check page of the project window: the element-by-element checks of
// the project's legal regime, made again each time the page is asked for, with their panels
// titled by the rule that sets the limits. A double click on a check row opens the project's
// structure or window in its archive window.

#include "platform/ui/data_source.h"

#include <QObject>
#include <QString>

class QTabWidget;
class QWidget;
class TPraticaForm;
class TTitoloPanelVel;
namespace ui {
class DbGrid;
}

// What a check row names: the element kind (3 vertical structure, 4 horizontal structure, 5
// window), the structure code and the checked element; -1 each for an empty list.
struct RigaVerificaTrasmittanza {
    int tipo = -1;
    QString codice = QStringLiteral("-1");
    qint64 elemento = -1;
};

// The inside design temperature of the item the project tree stands on: its zone's, the
// first zone's for the building row; 20 when no zone is reached.
double TemperaturaInternaVoceCorrente(TPraticaForm &finestra);

class PaginaTrasmittanze : public QObject {
    Q_OBJECT
public:
    explicit PaginaTrasmittanze(TPraticaForm &finestra);

    QWidget *CreaPagina();
    // The link's work, after the losses were brought up to date: the checks of the regime,
    // the titles, the +30 % and solar-transmission pages and the glazing columns.
    void Aggiorna();
    // The current row of the list shown (pages 0 to 3).
    RigaVerificaTrasmittanza RigaCorrente() const;
    // Double click of a check list: the structure or window of the row in its archive window
    // (codes "STP..." of ground exchanges are not opened); when it reports a change, the losses
    // (real-time mode) and the checks are made again and the list keeps its row.
    void cxGridDBTableView3DblClick();

    QTabWidget *PageControlVERIFICATRASMITTANZE = nullptr;
    QWidget *TabSheetULIMITE = nullptr, *TabSheetULIMITE30 = nullptr, *TabSheetUDIVISORI = nullptr,
            *TabSheetTRASMISSIONESOLARE = nullptr;
    TTitoloPanelVel *TitoloMedia = nullptr, *TitoloStrutture = nullptr, *TitoloMedia30 = nullptr,
                    *TitoloStrutture30 = nullptr, *TitoloDivisori = nullptr, *TitoloTrasmissioneSolare = nullptr;
    ui::DbGrid *cxGridDBTableViewTRASMITTANZAMEDIA = nullptr, *cxGridDBTableViewTRASMITTANZALIMITE = nullptr,
               *cxGridDBTableViewTRASMITTANZAMEDIA30 = nullptr, *cxGridDBTableViewTRASMITTANZALIMITE30 = nullptr,
               *cxGridDBTableViewTRASMITTANZADIVISORI = nullptr, *cxGridTRASMISSIONESOLAREDBTableView = nullptr;
    // Whether the glazing columns (U and limit of the glass, its outcome) of both lists show.
    bool ColonneVetroVisibili() const;

private:
    void Lega(bool attiva);  // the grids let go of their tables while the checks make them again
    void MostraColonneVetro(bool visibili);

    TPraticaForm &f_;
    ui::DataSource dsMedia_, dsLimite_, dsMedia30_, dsLimite30_, dsDivisori_, dsSolare_;
};
