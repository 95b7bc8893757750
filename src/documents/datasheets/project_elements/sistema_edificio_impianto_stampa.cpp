// The printed building-system summary: the heading, the building's figures in a grey box, the
// monthly needs of heating with hot water, cooling, lighting and transport, and the legal checks.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "documents/datasheets/project_elements/righe_mensili.h"
#include "documents/datasheets/project_elements/sistema_edificio_impianto.h"
#include "documents/datasheets/project_elements/tabelle_risultati.h"

#include <stdexcept>

namespace {

constexpr double kCorpoSintesi = 8;

} // namespace

// Both the figures box and the tables are placed from the bottom of what precedes them, so the
// steps cannot be reordered. The whole building goes on the current page, a plant on a new one.
void TStampaSchedaForm::CaratteristicheImpiantoPrint(report::Report &report, qint64 impianto)
{
    if (!fPraticaForm)
        throw std::runtime_error("La scheda del sistema edificio-impianto richiede una pratica aperta");
    const bool edificio = impianto == kEdificioIntero;
    if (!edificio)
        report.newPage();
    AggiungiCapitolo();
    const ContenutoSistemaEdificioImpianto c = ContenutoSchedaImpianto(*fPraticaForm, impianto, Supporto::Stampa);
    const double l = report.marginLeft(), t = report.marginTop();
    report.setFontSize(kCorpoSintesi);
    report.gotoXY(l, t + 19);
    // Bottom of the last block printed. For the whole building the figures box replaces the
    // description's value, so the monthly table starts 6 below the box, and for a plant 6 below
    // the description.
    double base = StampaRigaDescrizione(report, QStringLiteral("DESCRIZIONE IMPIANTO:"), c.elenco, 1.0 / 7);
    if (edificio)
        base = StampaRiquadroDati(report, c.datiEdificio, t + 22, 0.5);
    report.setFontSize(kCorpoSintesi);
    report.setYPos(base + 6);

    // Stays in force to the end of the method. The legal checks printed last are read from a table
    // outside this list and are not narrowed by it.
    const TabelleFiltrate filtrate({&DBISAMTableVERIFICHEMENSILI, &DBISAMTableVERIFICHEMENSILIRFC,
                                    &DBISAMTableVERIFICHEMENSILIILL, &DBISAMTableVERIFICHEMENSILITRA},
                                   FiltroRisultatiImpianto(impianto));
    // Rows -20 and -21 are left out and the others keep the cursor's order, whereas the composed
    // sheet moves some rows ahead of others.
    StampaTabellaMensile(report, DBISAMTableVERIFICHEMENSILI, RigheMensiliTranne(DBISAMTableVERIFICHEMENSILI, {-20, -21}),
                         QStringLiteral("FABBISOGNO PER RISCALDAMENTO ED A.C.S."), false);
    // Asked under the filter: without cooling rows for this building or plant, the spacing is
    // dropped along with the table.
    if (!DBISAMTableVERIFICHEMENSILIRFC.isEmpty()) {
        Scendi(report, 2, 5);
        StampaTabellaMensile(report, DBISAMTableVERIFICHEMENSILIRFC,
                             RigheMensiliTranne(DBISAMTableVERIFICHEMENSILIRFC, {-24, -25}),
                             QStringLiteral("FABBISOGNO PER RAFFRESCAMENTO ESTIVO"), false);
    }
    if (!DBISAMTableVERIFICHEMENSILIILL.isEmpty())
        StampaTabelleSemestrali(report, DBISAMTableVERIFICHEMENSILIILL, QStringLiteral("FABBISOGNO PER ILLUMINAZIONE"));
    if (!DBISAMTableVERIFICHEMENSILITRA.isEmpty())
        StampaTabelleSemestrali(report, DBISAMTableVERIFICHEMENSILITRA, QStringLiteral("FABBISOGNO PER TRASPORTO"));
    if (edificio)
        StampaVerificheLegge(report);
}

// Splits the year into two tables, January's position to the sixth and the seventh to the twelfth,
// and gives the yearly total in the second. It expects a table with at least one row, since the
// month captions come from the first.
void TStampaSchedaForm::StampaTabelleSemestrali(report::Report &report, db::Table &righe, const QString &titolo)
{
    const IntestazioneMensile intestazione = LeggiIntestazioneMensile(righe);
    for (const bool secondo : {false, true}) {
        Scendi(report, 2, 5);
        // The fixed columns add up to 148 in both halves, so each table fills the print area: 18 +
        // 6 × 17 + 28 in the first, 18 + 7 × 17 + 11 in the second, where the total takes 17 from
        // the unit column. An area of 190 leaves 42 for the description.
        std::vector<ColonnaTabulata> colonne{{18}, {nAreaStampa - 148}};
        for (int i = 0; i < 6; ++i)
            colonne.push_back({17, report::Justify::Right});
        if (secondo)
            colonne.push_back({17, report::Justify::Right});
        colonne.push_back({secondo ? 11.0 : 28.0});
        ImpostaTabulazioniTabella(report, colonne);
        // Keeps the header from being printed alone at the foot of a page. The spacing and the
        // tabs are set before the check.
        if (report.linesLeft() < 3)
            report.newPage();
        const int primo = secondo ? 7 : 1;
        QStringList didascalie{QString(), titolo};
        // The list counts from 0: the second half starts at month 7, so mid(6, 6) takes the
        // captions of months 7 to 12. Captions, tabs and row cells must agree in number, 9 in the
        // first half and 10 in the second.
        didascalie << intestazione.nomiMesi.mid(primo - 1, 6);
        if (secondo)
            didascalie << QStringLiteral("TOTALE");
        didascalie << QStringLiteral("U.M.");
        StampaIntestazioneTabulata(report, didascalie, false);
        // Rewinds for each half, as the same rows are printed twice with different months.
        for (righe.first(); !righe.eof(); righe.next())
            StampaRigaRisultatiMesi(report, righe, primo, primo + 5, secondo);
        report.newLine();
        report.newLine();
    }
}

void TStampaSchedaForm::StampaVerificheLegge(report::Report &report)
{
    Scendi(report, 2, 3);
    // Four columns of 18 take 72, and the description and the outcome share the rest two to one:
    // an area of 180 leaves 108, split into 72 and 36.
    const double resto = nAreaStampa - 72;
    ImpostaTabulazioniTabella(report, {{18},
                                       {resto * 2 / 3},
                                       {18, report::Justify::Right},
                                       {18, report::Justify::Right},
                                       {18},
                                       {resto / 3}});
    StampaIntestazioneTabulata(report, {QString(), QStringLiteral("VERIFICHE DI LEGGE"), QStringLiteral("VALORE"),
                                        QStringLiteral("VALORE\nLIMITE"), QStringLiteral("U.M."), QStringLiteral("ESITO")},
                               false);
    db::Table &verifiche = DBISAMTableVERIFICHELEGGE;
    // Description and outcome both wrap, so the longer of the two sets the height of the row. With
    // no checks the header stands alone.
    for (verifiche.first(); !verifiche.eof(); verifiche.next())
        StampaRigaTabulata(report, {{verifiche.field(QStringLiteral("TIPOCALCOLO")).asString()},
                                    {verifiche.field(QStringLiteral("DESCRIZIONE")).asString(), true},
                                    {FormattaCampoNumerico(verifiche.field(QStringLiteral("CALCOLATO")), true, false)},
                                    {FormattaCampoNumerico(verifiche.field(QStringLiteral("LIMITE")), true, false)},
                                    {verifiche.field(QStringLiteral("UNITA")).asString()},
                                    {verifiche.field(QStringLiteral("ESITO")).asString(), true}});
}
