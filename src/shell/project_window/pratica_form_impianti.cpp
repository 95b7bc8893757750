// Commands of the project window that add plants, unserved zones, solar thermal and
// photovoltaic generators, and set a generator's priority by hand.

#include "shell/project_window/pratica_form.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "platform/db/restore_on_exit.h"
#include "project/items/generatori_zone.h"
#include "project/items/nuove_voci.h"

namespace {

// The plant of a new generator: the current row when it is a plant, else its parent.
qint64 ImpiantoCorrente(db::Table &albero)
{
    // With the tree closed or empty there is no row to read, and -1 is what AppendiNuovoGeneratore
    // then receives as the plant.
    if (!albero.active() || albero.isEmpty())
        return -1;
    // TIPO 10 marks a plant row. A plant with IDUNICO 7 gives 7, and so does a generator under it
    // whose PADRE is 7.
    return albero.field(QStringLiteral("TIPO")).asInteger() == 10 ? albero.field(QStringLiteral("IDUNICO")).asInteger()
                                                                  : albero.field(QStringLiteral("PADRE")).asInteger();
}

} // namespace

void TPraticaForm::ItemNUOVOIMPIANTOClick()
{
    QString descrizione = QStringLiteral("Nuovo impianto");
    // The description goes in as the proposed text and comes back as typed. If the question is
    // cancelled, nothing is added to the project.
    if (!ChiediTesto(QStringLiteral("Inserimento nuovo impianto termico"), QStringLiteral("Digitare la descrizione:"),
                     descrizione))
        return;
    AppendiNuovoImpianto(pratica, descrizione);
    // Called by hand so that the page shows the row that is current once the plant has been added.
    DBISAMTableEDIFICIOAfterScroll();
}

void TPraticaForm::ItemZONANONSERVITAClick()
{
    QString descrizione = QStringLiteral("Nuova zona NON servita dal generatore");
    if (!ChiediTesto(QStringLiteral("Inserimento nuova zona termica"), QStringLiteral("Digitare la descrizione:"),
                     descrizione))
        return;
    AppendiZonaProgetto(pratica, descrizione, true);
    DBISAMTableEDIFICIOAfterScroll();
}

void TPraticaForm::ItemNUOVOSOLAREClick()
{
    // The plant is worked out as an argument, so it is read from the current row before the append
    // can move it. Of the three flags only the second is set here; the photovoltaic generator
    // passes all three as false.
    AppendiNuovoGeneratore(pratica, QStringLiteral("Nuovo Solare Termico"), QStringLiteral("SOLARE TERMICO"), false, true,
                           false, ImpiantoCorrente(pratica.DBISAMTableEDIFICIO));
    DBISAMTableEDIFICIOAfterScroll();
}

void TPraticaForm::ItemNUOVOFOTOVOLTAICOClick()
{
    AppendiNuovoGeneratore(pratica, QStringLiteral("Nuovo Fotovoltaico"), QStringLiteral("FOTOVOLTAICO"), false, false,
                           false, ImpiantoCorrente(pratica.DBISAMTableEDIFICIO));
    // The new generator must already be in the project when the association with the zones runs.
    // The refresh below comes after it, so that the two open views read the rows as the
    // association left them.
    AssociaGeneratoriZone(pratica, false);
    for (db::Table *vista : {&pratica.DBISAMTableGPZ_FV_MILLESIMI, &pratica.DBISAMTableGENERATORIPERZONA})
        if (vista->active())
            vista->refresh();
    DBISAMTableEDIFICIOAfterScroll();
}

void TPraticaForm::Impostaprioritmanualmente1Click()
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!g.active() || g.isEmpty())
        return;
    // The present priority is proposed for editing. Cancelling, or typing something that is not a
    // number, leaves the row as it was.
    QString testo = g.field(QStringLiteral("PRIORITA")).asString();
    if (!ChiediTesto(QStringLiteral("Cambia priorità di intervento"), QStringLiteral("Digitare la nuova priorità:"), testo)
        || !VerificaNumero(testo, false))
        return;
    bool intero = false;
    // This second check is stricter than VerificaNumero: " 2 " becomes 2, while "2.5" leaves
    // intero false and the command ends before anything is written.
    const int priorita = testo.trimmed().toInt(&intero);
    if (!intero)
        return;  // a number with decimals is no priority
    // The generator's events stay unhooked from here to the end of the method, so that writing
    // PRIORITA and posting the row do not start them.
    AgganciaEventiGeneratore(false);
    // The destructor hooks the events again on every way out, including an exception from edit or
    // post. It is declared before the edit so that it covers the whole write.
    struct Riaggancia {
        TPraticaForm *f;
        ~Riaggancia() { db::restoreOnExit([&] { f->AgganciaEventiGeneratore(true); }); }
    } riaggancia{this};
    g.edit();
    g.field(QStringLiteral("PRIORITA")).setInteger(priorita);
    g.post();
}
