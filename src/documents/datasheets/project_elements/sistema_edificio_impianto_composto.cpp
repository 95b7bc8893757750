// The composed building-system summary: title box, heading line, the building's figures, the
// monthly needs of heating with hot water, cooling, lighting and transport, the legal checks.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "documents/datasheets/project_elements/righe_mensili.h"
#include "documents/datasheets/project_elements/sistema_edificio_impianto.h"
#include "documents/datasheets/project_elements/tabelle_risultati.h"
#include "project/document/pratica.h"

#include <stdexcept>

namespace {


// The composed heating table shows the rows above 0 with these placed before their rows.
const std::vector<RigheAnticipate> kRigheRiscaldamento = {{18, {-6}}, {22, {-7}}, {21, {-98, -11}}, {24, {-99, -10}}};

} // namespace

// Lays the sheet out from top to bottom at the cursor, so the order of the calls is the order on
// the page. A plant starts on a new page and has neither the building's figures nor the legal
// checks.
void TStSchedePennaloForm::ComponiCaratteristicheImpianto(qint64 impianto)
{
    if (!fPraticaForm)
        throw std::runtime_error("La scheda del sistema edificio-impianto richiede una pratica aperta");
    Pratica &p = *fPraticaForm;
    const bool edificio = impianto == kEdificioIntero;
    // The five result tables are bound to this project before any of them is filtered, counted or
    // read below.
    LegaRisultatiSistema(p, {DBISAMTableVERIFICHELEGGE, DBISAMTableVERIFICHEMENSILI, DBISAMTableVERIFICHEMENSILIRFC,
                             DBISAMTableVERIFICHEMENSILIILL, DBISAMTableVERIFICHEMENSILITRA});
    const ContenutoSistemaEdificioImpianto c = ContenutoSchedaImpianto(p, impianto, Supporto::Composizione);

    if (!edificio)
        InserisciInterruzionePagina();
    ComponiRiquadroTitolo(c.titolo, QString());
    ComponiRigaDescrizione(QStringLiteral("DESCRIZIONE: "), c.elenco);
    InserisciRigheVuote(2, 8);
    if (edificio)
        ComponiTabellaDati(c.datiEdificio, 4);

    {
        // The block limits the life of the filter to the monthly tables. The table of legal checks
        // is not in the list and is read after the block has ended.
        const TabelleFiltrate filtro({&DBISAMTableVERIFICHEMENSILI, &DBISAMTableVERIFICHEMENSILIRFC,
                                    &DBISAMTableVERIFICHEMENSILIILL, &DBISAMTableVERIFICHEMENSILITRA},
                                   FiltroRisultatiImpianto(impianto));
        const double a = nAreaStampa;
        InserisciRigheVuote(2, 5);
        // The bookmarks are taken under the filter and used in the same call, while it still
        // holds. The heating table is composed even when it has no rows, unlike the three that
        // follow.
        ComponiTabellaMensile(DBISAMTableVERIFICHEMENSILI,
                              RigheMensiliComposte(DBISAMTableVERIFICHEMENSILI, kRigheRiscaldamento),
                              QStringLiteral("FABBISOGNO PER RISCALDAMENTO ED A.C.S."), a / 17, false);
        InserisciRigheVuote(2, 5);
        // Emptiness is judged under the filter, so a plant without cooling rows gets no cooling
        // table even if other plants have some.
        if (!DBISAMTableVERIFICHEMENSILIRFC.isEmpty())
            ComponiTabellaMensile(DBISAMTableVERIFICHEMENSILIRFC,
                                  RigheMensiliTranne(DBISAMTableVERIFICHEMENSILIRFC, {-24, -25}),
                                  QStringLiteral("FABBISOGNO PER RAFFRESCAMENTO ESTIVO"), a / 18, false);
        if (!DBISAMTableVERIFICHEMENSILIILL.isEmpty())
            ComponiTabelleSemestrali(DBISAMTableVERIFICHEMENSILIILL, QStringLiteral("FABBISOGNO PER ILLUMINAZIONE"));
        if (!DBISAMTableVERIFICHEMENSILITRA.isEmpty())
            ComponiTabelleSemestrali(DBISAMTableVERIFICHEMENSILITRA, QStringLiteral("FABBISOGNO PER TRASPORTO"));
    }
    if (edificio)
        ComponiVerificheLegge();
    CursoreAllaFine();
}

// One row per check under a header row. The table is created at its full size first, and the cells
// are then filled by row and column.
void TStSchedePennaloForm::ComponiVerificheLegge()
{
    db::Table &verifiche = DBISAMTableVERIFICHELEGGE;
    const double a = nAreaStampa;
    CursoreAllaFine();
    InserisciRigheVuote(2, 5);
    TX.setPointSize(7);
    InserisciTabella(verifiche.recordCount() + 1, 6);
    SfondoIntestazione();
    // The last column takes what the others leave, less 1.1. With a = 180 the widths are 10, 90,
    // three of 11.25 and 45.15, which add up to 178.9.
    const double larghezze[] = {a / 18, a / 2, a / 16, a / 16, a / 16, a - (a / 2 + 1.1 + 3 * a / 16 + a / 18)};
    for (int c = 0; c < 6; ++c)
        LarghezzaColonna(c + 1, larghezze[c]);
    const QString didascalie[] = {QString(), QStringLiteral("VERIFICHE DI LEGGE"), QStringLiteral("VALORE"),
                                  QStringLiteral("VALORE\r\nLIMITE"), QStringLiteral("U.M."), QStringLiteral("ESITO")};
    for (int c = 0; c < 6; ++c)
        ScriviCella(1, c + 1, CellaCentrata, didascalie[c]);
    // Formats a numeric field of the row on which the cursor stands at the time of the call, so it
    // must be called inside the loop.
    const auto numero = [&verifiche](const char *campo) {
        return ValoreScheda::DiCampo(verifiche.field(QLatin1String(campo))).Scritto(Supporto::Composizione);
    };
    // Row 1 holds the captions. Five checks make a table of six rows, filled from 2 to 6; the row
    // number has to advance together with the cursor.
    int riga = 2;
    for (verifiche.first(); !verifiche.eof(); verifiche.next(), ++riga) {
        ScriviCella(riga, 1, CellaGiustificata, verifiche.field(QStringLiteral("TIPOCALCOLO")).asString());
        ScriviCella(riga, 2, CellaGiustificata, verifiche.field(QStringLiteral("DESCRIZIONE")).asString());
        ScriviCella(riga, 3, CellaADestra, numero("CALCOLATO"));
        ScriviCella(riga, 4, CellaADestra, numero("LIMITE"));
        ScriviCella(riga, 5, CellaGiustificata, verifiche.field(QStringLiteral("UNITA")).asString());
        ScriviCella(riga, 6, CellaGiustificata, verifiche.field(QStringLiteral("ESITO")).asString());
    }
    // Leaves the last cell, so that whatever is composed next goes after the table.
    CursoreAllaFine();
}
