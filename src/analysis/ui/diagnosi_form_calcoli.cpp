// The pages of the diagnosis that show what its calculation gives: the results (the rated
// building, the spread of the zones' needs, the comparison with the bills and the validation of
// the model), the measures and the charts; the calculation and the two reports.

#include "analysis/ui/diagnosi_form.h"

#include "analysis/ui/controlli_diagnosi.h"
#include "analysis/ui/griglie_diagnosi.h"
#include "common/messages.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

void NonDisponibile()
{
    MostraMessaggio(QStringLiteral("Funzione non ancora disponibile in questa versione del programma"));
}

QWidget *PaginaVuota(const char *nome, const QString &titolo)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new TTitoloPanelVel(titolo, p));
    auto *avviso = new QLabel(QStringLiteral("Pagina non ancora disponibile in questa versione del programma."));
    avviso->setContentsMargins(8, 8, 8, 8);
    l->addWidget(avviso);
    l->addStretch(1);
    return p;
}

} // namespace

QWidget *TDiagnosiForm::CreaPaginaRisultati()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheetRISULTATI"));
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    auto *prestazione = new QWidget;
    prestazione->setObjectName(QStringLiteral("PanelPRESTAZIONE"));
    auto *lp = new QVBoxLayout(prestazione);
    lp->setContentsMargins(0, 0, 0, 0);
    const auto risultato = [this](const char *campo) {
        ui::DbLineEdit *e = diagnosi::Campo(DataSourceDATI_DGN, QLatin1String(campo));
        e->link().setReadOnly(true);
        e->setReadOnly(true);
        return e;
    };
    lp->addWidget(new TTitoloPanelVel(QStringLiteral(" Prestazione energetica edificio"), prestazione));
    QGridLayout *g = diagnosi::NuovaGriglia(lp);
    cxDBEditCLASSERAGG_DGN = risultato("CLASSERAGG_DGN");
    diagnosi::Riga(g, QStringLiteral(" Classe energetica:"), cxDBEditCLASSERAGG_DGN);
    cxDBEditEPGLRAGG_DGN = risultato("EPGLRAGG_DGN");
    diagnosi::Riga(g, QStringLiteral(" EPGL,nren - Indice energia primaria da fonti non rinnovabili:"),
                   cxDBEditEPGLRAGG_DGN, QStringLiteral("kWh/m²"));
    lp->addWidget(new TTitoloPanelVel(
        QStringLiteral(" Differenza fabbisogno termico (art. 9, comma 5, lettera d), D. Lgs 102/2014)"), prestazione));
    g = diagnosi::NuovaGriglia(lp);
    cxDBEditDIFFERENZAFT = risultato("DIFFERENZAFT");
    diagnosi::Riga(g, QStringLiteral(" Differenza tra FT,Max e FT,Min:"), cxDBEditDIFFERENZAFT, QStringLiteral("%"));
    cxLabelCONTABILIZZAZIONE = new QLabel;
    cxLabelCONTABILIZZAZIONE->setObjectName(QStringLiteral("cxLabelCONTABILIZZAZIONE"));
    g->addWidget(cxLabelCONTABILIZZAZIONE, g->rowCount(), 0, 1, -1);
    l->addWidget(prestazione);
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Raffronto consumi diagnosi e consumi reali"), p));
    cxGridRAFFRONTO = GrigliaRaffronto(DataSourceRAFFRONTO);
    l->addWidget(cxGridRAFFRONTO, 1);
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Validazione modello di calcolo"), p));
    cxGridVALIDAZIONE = GrigliaValidazione(DataSourceVALIDAZIONE);
    l->addWidget(cxGridVALIDAZIONE, 1);
    cxLabelCONFORMITA = new QLabel;
    cxLabelCONFORMITA->setObjectName(QStringLiteral("cxLabelCONFORMITA"));
    QFont grassetto = cxLabelCONFORMITA->font();
    grassetto.setBold(true);
    cxLabelCONFORMITA->setFont(grassetto);
    cxLabelCONFORMITA->setContentsMargins(8, 0, 8, 8);
    l->addWidget(cxLabelCONFORMITA);
    return p;
}

void TDiagnosiForm::MostraValidazione()
{
    db::Table &d = dati.DBISAMTableDATI_DGN;
    cxLabelCONTABILIZZAZIONE->setText(
        d.active() && !d.isEmpty()
            ? QLatin1Char(' ') + DiagnosiPratica::TestoContabilizzazione(d.field(QStringLiteral("DIFFERENZAFT")).asDouble())
            : QString());
    // the validation's cursor is made again by each calculation: the grid binds it anew
    DataSourceVALIDAZIONE->setTable(nullptr);
    DataSourceVALIDAZIONE->setTable(&dati.DBISAMTableVALIDAZIONE);
    DataSourceRAFFRONTO->setTable(nullptr);
    DataSourceRAFFRONTO->setTable(&dati.DBISAMTableRAFFRONTO);
    cxLabelCONFORMITA->setText(dati.UltimaValidazione.anni > 0
                                   ? QStringLiteral(" Conformità modello di calcolo: ") + TestoConformita(dati.UltimaValidazione)
                                   : QString());
}

QWidget *TDiagnosiForm::CreaPaginaMiglioramenti()
{
    return PaginaVuota("TabSheetMIGLIORAMENTI", QStringLiteral(" Elenco interventi migliorativi"));
}

QWidget *TDiagnosiForm::CreaPaginaGrafici() { return PaginaVuota("TabSheetGRAFICI", QStringLiteral(" Grafici")); }

bool TDiagnosiForm::EseguiCalcoli()
{
    ui::commitFocusedControl();
    QString errori;
    bool calcolata = false;
    {
        ui::Hourglass clessidra;
        calcolata = dati.CalcolaDiagnosi(errori);
    }
    if (!errori.isEmpty()) {
        MostraMessaggio(QStringLiteral("Attenzione sono stati individuati i seguenti errori:\r\n\r\n") + errori);
        return false;
    }
    if (calcolata) {
        dati.AggiornaRisparmiInterventi();
        MostraValidazione();
    }
    return calcolata;
}

void TDiagnosiForm::ComponiRelazioneDiagnosi() { NonDisponibile(); }

void TDiagnosiForm::ComponiRelazioneDLGS102() { NonDisponibile(); }
