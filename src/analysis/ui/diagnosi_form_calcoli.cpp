// The pages of the diagnosis that show what its calculation gives: the results (the rated
// building, the spread of the zones' needs, the comparison with the bills and the validation of
// the model), the measures and the charts; the calculation and the two reports.

#include "analysis/ui/diagnosi_form.h"

#include "analysis/ui/griglie_diagnosi.h"
#include "common/messages.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"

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
    // the sections " Prestazione energetica edificio" and " Differenza fabbisogno termico" go above
    auto *prestazione = new QWidget;
    prestazione->setObjectName(QStringLiteral("PanelPRESTAZIONE"));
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
    NonDisponibile();
    return false;
}

void TDiagnosiForm::ComponiRelazioneDiagnosi() { NonDisponibile(); }

void TDiagnosiForm::ComponiRelazioneDLGS102() { NonDisponibile(); }
