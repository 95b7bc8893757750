// The composed generator sheets of a plant: for each generator its title box, description,
// characteristics table and the table of its monthly figures.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "documents/datasheets/project_elements/generatore_scheda.h"
#include "documents/datasheets/project_elements/righe_mensili.h"
#include "documents/datasheets/project_elements/tabelle_risultati.h"
#include "platform/db/restore_on_exit.h"
#include "project/document/pratica.h"

#include <stdexcept>

namespace {

// The composed table shows the rows above 0 with these placed before their rows, then these.
const std::vector<RigheAnticipate> kRigheGeneratore = {{16, {-3}}, {19, {-1}}, {116, {-4}}, {24, {-2}}};
const std::vector<int> kRigheGeneratoreFinali = {-5, -8, -9};

} // namespace

// Walks the generators of one plant and composes one sheet for each, pairing every generator row
// with its own range of the monthly table. The form's two table members are rebound here, so what
// they pointed to before is lost.
void TStSchedePennaloForm::ComponiCaratteristicheGeneratore(qint64 impianto)
{
    // Checked before any table is touched: the monthly results and DATI both come from the open
    // project.
    if (!fPraticaForm)
        throw std::runtime_error("La scheda del generatore richiede una pratica aperta");
    Pratica &p = *fPraticaForm;
    db::Table &generatori = DBISAMTableGENERATORE, &mensili = DBISAMTableVERIFICHEMENSILI;
    // Closed first, because the database, table and filter set below belong to a new opening.
    generatori.close();
    generatori.setDatabaseName(cDatabaseName);
    generatori.setTableName(QStringLiteral("GENERATORE"));
    generatori.setIndexName(QString());
    generatori.setFilter(QStringLiteral("IDIMPIANTO=%1").arg(impianto));
    generatori.setFiltered(true);
    generatori.open();
    // The table is a member that outlives this call, so the filter is taken off on every way out,
    // an exception included.
    struct Sfiltra {
        db::Table &t;
        ~Sfiltra() { db::restoreOnExit([&] { t.setFiltered(false); }); }
    } sfiltra{generatori};
    LegaTabellaRisultati(mensili, p.DBISAMTableVERIFICHEMENSILI);
    mensili.open();
    // The range set for each generator works on this index, so it must be chosen before the loop.
    mensili.setIndexName(QStringLiteral("IndiceIndex"));

    nOrdinaleGeneratore = 0;
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        // The page break goes before the second and later generators only, which leaves no blank
        // page at either end.
        if (++nOrdinaleGeneratore > 1) {
            CursoreAllaFine();
            InserisciInterruzionePagina();
        }
        const ContenutoGeneratore c = ContenutoSchedaGeneratore(generatori, p.DBISAMTableDATI, Supporto::Composizione);
        ComponiRiquadroTitolo(c.tipo.toUpper(), QStringLiteral("Caratteristiche del generatore"));
        ComponiRigaDescrizione(QStringLiteral("DESCRIZIONE:"), c.descrizione);
        InserisciRigheVuote(1, 8);
        CursoreAllaFine();
        InserisciRigheVuote(1, 10);
        ComponiTabellaDati(c.righe, 1);
        InserisciRigheVuote(2, 5);

        // A generator's monthly rows are stored under its key times -10: IDUNICO 7 is looked up as
        // -70.
        const qint64 nodo = -10 * generatori.field(QStringLiteral("IDUNICO")).asInteger();
        mensili.setRange({nodo}, {nodo});
        // Declared inside the loop so that the range is cancelled before the next generator sets
        // its own, and also when composing throws.
        struct Intervallo {
            db::Table &t;
            ~Intervallo() { db::restoreOnExit([&] { t.cancelRange(); }); }
        } intervallo{mensili};
        ComponiTabellaMensile(mensili, RigheMensiliComposte(mensili, kRigheGeneratore, kRigheGeneratoreFinali),
                              QStringLiteral("FABBISOGNO PER RISCALDAMENTO ED A.C.S."), nAreaStampa / 18.0, true);
    }
    CursoreAllaFine();
    InserisciRigheVuote(1, 5);
}
