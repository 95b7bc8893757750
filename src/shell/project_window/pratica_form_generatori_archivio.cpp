// Generators of the project taken from the generator archive: a new generator node filled
// from the archive ("Da archivio ..." of the tree), the current generator replaced from the
// page ("Preleva da archivio"), and the performance dialog of the current heat pump, which
// the page's "Calcola prestazioni della pompa di calore" opens.

#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/project_window/pratica_form.h"

#include "archives/generators/copia_generatore.h"
#include "archives/generators/mappe_pdc.h"
#include "archives/generators/ui/calcola_eta_gn_pdc_form.h"
#include "archives/generators/ui/tabella_generatori_form.h"
#include "common/table_routines.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "project/items/generatori_zone.h"
#include "project/items/nuove_voci.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

bool TPraticaForm::PrelevaGeneratoreDaArchivio()
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!g.active() || g.isEmpty())
        return false;
    const bool copiato = ApriTabellaGeneratori(
        &pratica, true,
        [this](bool aggancia) {
            AgganciaEventiGeneratore(aggancia);
            AgganciaEventiZona(*this, aggancia);
        },
        this);
    if (!copiato)
        return false;
    PosizionaGeneratoreDaArchivio(pratica);
    DBISAMTableEDIFICIOAfterScroll();
    DBISAMTableTIPOGENERATOREChange();  // the place is set: the page only
    // From October 2015 the factors are always the carrier's; before, only electricity's.
    if (!PraticaPrima2015(pratica)
        || g.field(QStringLiteral("COMBUSTIBILE")).asString().toUpper().contains(QLatin1String("ELETTRICIT")))
        FattoriCombustibileGeneratore(pratica);
    return true;
}

void TPraticaForm::ItemNUOVOGENERATOREARCHIVIOClick()
{
    ui::Hourglass attesa;
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (!albero.active() || albero.isEmpty())
        return;
    const qint64 tipo = albero.field(QStringLiteral("TIPO")).asInteger();
    if (tipo != 10 && tipo != 11)
        return;
    const qint64 impianto =
        tipo == 10 ? albero.field(QStringLiteral("IDUNICO")).asInteger() : albero.field(QStringLiteral("PADRE")).asInteger();
    AppendiNuovoGeneratore(pratica, QStringLiteral("Nuovo Generatore"), QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"),
                           false, false, false, impianto);
    if (albero.field(QStringLiteral("TIPO")).asInteger() != 11)
        return;
    cxDBTreeListSTRUCT->followCursor();
    DBISAMTableEDIFICIOAfterScroll();
    PrelevaGeneratoreDaArchivio();
    AssociaGeneratoriZone(pratica, false);
    cxDBTreeListSTRUCT->followCursor();
    DBISAMTableEDIFICIOAfterScroll();
}

void TPraticaForm::SpeedButtonPRELEVAGENERATOREClick()
{
    ui::commitFocusedControl();
    PostaSeInModifica(pratica.DBISAMTableGENERATORE);
    PrelevaGeneratoreDaArchivio();
}

void TPraticaForm::ApriPrestazioniPompaDiCaloreCorrente()
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!g.active() || g.isEmpty())
        return;
    ui::commitFocusedControl();
    PostaSeInModifica(g);
    if (!PrestazioniPdcApribili(g))
        return;
    ApriCalcolaEtaGNPdC(g, &pratica.DBISAMTablePDCPOTENZETERMICHE, &pratica.DBISAMTablePDCCOP, false,
                        &pratica.DBISAMTablePDCPROSPETTO2728, &pratica.DBISAMTablePDCPOTENZERESIDUE,
                        &pratica.DBISAMTablePDCPOTENZEAUX, this);
}

void TPraticaForm::CreaPulsantiArchivioGeneratore()
{
    // A button on a tab of the generator page, at that row (or at the end).
    const auto aggiungi = [this](const char *scheda, int posizione, const char *nome, const char *testo,
                                 void (TPraticaForm::*comando)()) {
        auto *pagina = PageControlGENERATORE->findChild<QWidget *>(QLatin1String(scheda));
        auto *righe = pagina ? qobject_cast<QFormLayout *>(pagina->layout()) : nullptr;
        if (!righe || controlliGeneratore_.contains(QLatin1String(nome)))
            return;
        auto *riga = new QWidget;
        auto *h = new QHBoxLayout(riga);
        h->setContentsMargins(0, 0, 0, 0);
        auto *b = new QPushButton(QString::fromUtf8(testo));
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        h->addWidget(b);
        h->addStretch(1);
        righe->insertRow(posizione < 0 ? righe->rowCount() : std::min(posizione, righe->rowCount()), riga);
        controlliGeneratore_.insert(QLatin1String(nome), riga);
        connect(b, &QPushButton::clicked, this, [this, comando] { (this->*comando)(); });
    };
    // "Preleva da archivio" under the generator's description; the performance of a heat pump
    // on its tab, unless the page has its button already.
    aggiungi("TabSheetGENDATIGENERALI", 2, "SpeedButtonPRELEVAGENERATORE", "Preleva da archivio",
             &TPraticaForm::SpeedButtonPRELEVAGENERATOREClick);
    aggiungi("TabSheetGENPOMPADICALORE", -1, "SpeedButtonCalcolaEtaGNPdC", "Calcola prestazioni della pompa di calore",
             &TPraticaForm::ApriPrestazioniPompaDiCaloreCorrente);
    // the page's own performance button opens the dialog through this
    if (!ApriPrestazioniPompaDiCalore)
        ApriPrestazioniPompaDiCalore = [this] { ApriPrestazioniPompaDiCaloreCorrente(); };
}
