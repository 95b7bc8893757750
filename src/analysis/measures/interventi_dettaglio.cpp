// The verbs of the measure detail pages on the measure's copy: the structure or window given to
// its class of elements, the generator appended, replaced or given its services.

#include "analysis/measures/interventi_campi.h"
#include "analysis/measures/interventi_generatore.h"
#include "analysis/measures/interventi_migliorativi.h"
#include "analysis/measures/interventi_modifiche.h"
#include "analysis/measures/interventi_strutture.h"
#include "common/messages.h"
#include "platform/db/database.h"
#include "project/items/generatori.h"
#include "project/document/pratica.h"

using namespace campi_interventi;

namespace {

// Types 1 and 2 give the V table, 3 to 5 the H table, and anything higher the windows; callers
// first limit the type to 1 to 6.
int TabellaDelTipo(int tipo) { return tipo <= 2 ? kTabellaStruttureV : tipo <= 5 ? kTabellaStruttureH : kTabellaInfissi; }

} // namespace

// Gives the structure to the copy's elements and then records its code in the measure row. The
// result is false for an empty code, for a type outside 1 to 6, and when either step on the copy
// fails.
bool InterventiMigliorativi::AssegnaStruttura(QString codice, bool sorella)
{
    const int tipo = TipoCorrente();
    if (codice.isEmpty() || tipo < 1 || tipo > 6)
        return false;
    const db::DatabasePtr copia = db::Database::openFolder(CartellaIntervento(IdCorrente()));
    // On request a sister structure is created in the copy and its code takes the place of the one
    // passed in; if none is created, the measure stays as it was.
    if (sorella) {
        codice = CreaStrutturaSorella(copia, TabellaDelTipo(tipo), codice);
        if (codice.isEmpty())
            return false;
    }
    // When the structure cannot be applied the whole measure is deleted, so after a false from
    // here the caller must not count on the current row still being there.
    if (!ApplicaStrutturaElementi(copia, tipo, nIDUnicoZona, codice)) {
        EliminaInterventoMigliorativo();
        return false;
    }
    // The row is written only after the elements have taken the structure, so it does not name a
    // code that was refused.
    db::Table &riga = DBISAMTableRACCOMANDAZIONI;
    riga.edit();
    riga.field(kCodice).setString(codice);
    riga.post();
    // the copy's elements and the detail read the new structure
    fPFRaccomandazioniForm.ChiudiTabelleCopia();
    ApriDettaglioCorrente();
    return true;
}

// Takes the archive's answer, a four-character prefix followed by the code, and ends in
// AssegnaStruttura. The answer "NO -M01", for instance, yields the code M01. That prefix marks a
// code the project already uses for something else, so the archive structure first enters the copy
// under a code of its own.
bool InterventiMigliorativi::AssegnaStrutturaArchivio(const QString &risposta, const CondizioniStrutturaProgetto &condizioni)
{
    const int tipo = TipoCorrente();
    QString codice = risposta.mid(4).trimmed();
    if (codice.isEmpty() || tipo < 1 || tipo > 6)
        return false;
    if (risposta.startsWith(QLatin1String("NO -"))) {
        const QString proprio = CopiaDallArchivioConCodiceProprio(
            ArchiviCondivisiInvolucro(), db::Database::openFolder(CartellaIntervento(IdCorrente())), TabellaDelTipo(tipo), codice,
            condizioni);
        const bool infisso = tipo == 6;
        // An empty code means the archive does not hold the structure; the user is told and the
        // measure row is not touched.
        if (proprio.isEmpty()) {
            MostraMessaggio((infisso ? QStringLiteral("L'infisso ") : QStringLiteral("La struttura ")) + codice
                            + QStringLiteral(" non si trova nell'archivio: l'intervento resta com'era"));
            return false;
        }
        MostraMessaggio(infisso ? QStringLiteral("Il codice %1 dell'infisso scelto nell'archivio è già usato da un infisso della "
                                                 "pratica: l'infisso dell'archivio entra nell'intervento con il codice %2")
                                            .arg(codice, proprio)
                                : QStringLiteral("Il codice %1 della struttura scelta nell'archivio è già usato da una struttura "
                                                 "della pratica: la struttura dell'archivio entra nell'intervento con il codice %2")
                                            .arg(codice, proprio));
        // From here on the new code counts, because the old one would lead to the project's own
        // structure.
        codice = proprio;
    }
    return AssegnaStruttura(codice, false);
}

// Moves the copy's cursors to the first element that has the measure's structure and returns its
// key. It returns nothing when the measure has no code, its type is outside 1 to 6, or no such
// element or room is found.
std::optional<qint64> InterventiMigliorativi::PosizionaElementoIntervento()
{
    const QString codice = DBISAMTableRACCOMANDAZIONI.field(kCodice).asString();
    const int tipo = TipoCorrente();
    if (codice.isEmpty() || tipo < 1 || tipo > 6)
        return std::nullopt;
    Pratica &copia = fPFRaccomandazioniForm.Copia();
    // the copy's elements follow its tree: the room of one that has the structure first
    db::Table elementi(copia.DBISAMTableELEMENTI.database(), QStringLiteral("ELEMENTI"));
    // The measure's type is translated into the element's: 1 and 2 search TIPO 3, 3 to 5 search
    // TIPO 4, and 6 searches TIPO 5. A separate table object carries the filter, so the copy's own
    // ELEMENTI cursor is not filtered.
    elementi.setFilter(QStringLiteral("TIPO=") + QString::number(tipo == 6 ? 5 : tipo <= 2 ? 3 : 4));
    elementi.setFiltered(true);
    elementi.open();
    if (!elementi.locate(kCodice, codice))
        return std::nullopt;
    const qint64 id = elementi.field(kIdUnico).asInteger();
    // Order matters: the building cursor goes to the room first, and only then can the element be
    // located among those that follow it.
    if (!copia.DBISAMTableEDIFICIO.locate(kIdUnico, elementi.field(QStringLiteral("IDVANO")).asInteger())
        || !copia.DBISAMTableELEMENTI.locate(kIdUnico, id))
        return std::nullopt;
    return id;
}

// Type 7 serves heating only, type 8 hot water only, and every other type both.
void InterventiMigliorativi::ServiziGeneratore(bool &riscaldamento, bool &acs)
{
    const int tipo = TipoCorrente();
    riscaldamento = tipo != 8;
    acs = tipo != 7;
}

// Adds a generator to the copy under the measure's plant and stores its key, as text, in the same
// field that holds the structure code for other measures. EliminaGeneratore turns that text back
// into a number to find the row.
qint64 InterventiMigliorativi::AppendiGeneratore(const QString &tipo, const QString &descrizione, bool riscaldamento,
                                                 bool acs)
{
    db::Table &riga = DBISAMTableRACCOMANDAZIONI;
    Pratica &copia = fPFRaccomandazioniForm.Copia();
    const qint64 id = AggiungiGeneratore(copia.DBISAMTableGENERATORE, 0, riga.field(QStringLiteral("IDIMPIANTO")).asInteger(),
                                         tipo, descrizione, riscaldamento, acs, false);
    riga.edit();
    riga.field(kCodice).setString(QString::number(id));
    riga.post();
    ApriDettaglioCorrente();
    return id;
}

void InterventiMigliorativi::EliminaGeneratore()
{
    db::Table &riga = DBISAMTableRACCOMANDAZIONI;
    const QString codice = riga.field(kCodice).asString();
    if (codice.isEmpty())
        return;
    db::Table &generatori = fPFRaccomandazioniForm.Copia().DBISAMTableGENERATORE;
    // A generator that is no longer in the copy is no error: the code is cleared from the measure
    // all the same.
    if (generatori.locate(kIdUnico, codice.toLongLong()))
        generatori.remove();
    riga.edit();
    riga.field(kCodice).setString(QString());
    riga.post();
    ApriDettaglioCorrente();
}

void InterventiMigliorativi::ImpostaServiziGeneratore()
{
    db::Table &d = DBISAMTableDATIIM;
    // The detail table can be open on other tables too, so the services are written only when it
    // shows a generator row and the measure has a code.
    if (!d.active() || d.tableName() != QLatin1String("GENERATORE") || d.isEmpty()
        || DBISAMTableRACCOMANDAZIONI.field(kCodice).asString().isEmpty())
        return;
    bool riscaldamento = false, acs = false;
    ServiziGeneratore(riscaldamento, acs);
    d.edit();
    d.field(QStringLiteral("SERVIZIO_RSC")).setBool(riscaldamento);
    d.field(QStringLiteral("SERVIZIO_ACS")).setBool(acs);
    d.post();
    // Called after the post, so that the conversion factors are updated from a row that already
    // holds the new services.
    AggiornaFattoriConversione(fPFRaccomandazioniForm.Copia(), d);
}
