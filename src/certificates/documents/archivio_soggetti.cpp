/*
 * Moves people between the shared SOGGETTI archive and the tables of a project or a certificate.
 * The archive is opened filtered by kind, and new records get defaults that depend on that kind.
 * Picked subjects are copied by walking the whole open table, which leaves its cursor at the end.
 * The certifier copies read the archive's current row instead, so the caller must position it
 * first; they share one helper for edit state and posting and differ in their field mapping.
 */
#include "certificates/documents/archivio_soggetti.h"

#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"
#include "project/items/soggetti_elenco.h"

namespace {

// Edits the target (when it is not being edited already), lets `copia` fill it and posts.
template <class Copia>
void ScriviCertificatoreIn(db::Table &destinazione, Copia copia)
{
    // An empty table has no row to edit, so one is appended. Changes already pending on a target
    // in edit state are posted together with the copied fields.
    if (destinazione.isEmpty())
        destinazione.append();
    else if (!destinazione.editing())
        destinazione.edit();
    copia();
    destinazione.post();
}

} // namespace

QString DichiarazioneIndipendenzaPredefinita()
{
    return QStringLiteral(
        "Il soggetto certificatore dichiara ai sensi degli artt. 359 e 481 del Codice Penale e dell'art. 3 del D.P.R. "
        "75/2013 l'indipendenza e l'imparzialità di giudizio nei confronti dei soggetti aventi causa nella costruzione e "
        "proprietà del fabbricato e degli impianti, ovvero del proprietario, del costruttore, del progettista, del "
        "direttore dei lavori.");
}

// Database, table name and filter are set before open(). A kind other than kCertificatori filters
// on 1, the project subjects.
void ApriArchivioSoggettiTabella(db::Table &archivio, int tipoSoggetto)
{
    archivio.setDatabase(db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015)));
    archivio.setTableName(QStringLiteral("SOGGETTI"));
    // the filter's parser binds its literals
    archivio.setFilter(QStringLiteral("TIPOSOGGETTO=%1").arg(tipoSoggetto == kCertificatori ? 2 : 1));
    archivio.setFiltered(true);
    archivio.open();
}

void NuovoSoggettoArchivio(db::Table &archivio, int tipoSoggetto, bool appendi)
{
    NuovoSoggettoInElenco(archivio, appendi, [tipoSoggetto](db::Table &s) {
        s.field(QStringLiteral("SELEZIONATO")).setInteger(0);
        // Stored as given, so it must be one of the TipoSoggettoArchivio values for the new row to
        // match the filter set by ApriArchivioSoggettiTabella.
        s.field(QStringLiteral("TIPOSOGGETTO")).setInteger(tipoSoggetto);
        s.field(QStringLiteral("NOMINATIVO")).setString(QStringLiteral("Nuovo Soggetto"));
        if (tipoSoggetto == kCertificatori)
            s.field(QStringLiteral("TECNICODICHIARAZIONE")).setString(DichiarazioneIndipendenzaPredefinita());
        else
            s.field(QStringLiteral("FIGURA")).setString(QStringLiteral("Committente"));
    });
}

void AppendiSoggettiAPratica(db::Table &archivio, const QList<qint64> &scelti, db::Table &soggetti)
{
    // These fields have the same name in both tables; a field added here must exist in the archive
    // and in the project table.
    static const char *const kCampi[] = {"FIGURA", "NOMINATIVO", "INDIRIZZO", "CAP",   "CITTA",   "PROVINCIA", "TEL",
                                         "TEL1",   "FAX",        "EMAIL",     "CODFISC", "PIVA", "NOME"};
    // Walking the archive rather than the list of keys gives the archive's order, copies a key
    // listed twice just once and passes over keys the open table does not show. An empty list
    // appends nothing.
    for (archivio.first(); !archivio.eof(); archivio.next()) {
        if (!scelti.contains(archivio.field(QStringLiteral("IDUNICO")).asInteger()))
            continue;
        soggetti.append();
        soggetti.field(QStringLiteral("PADRE")).setInteger(0);
        soggetti.field(QStringLiteral("TIPO")).setInteger(8);
        for (const char *campo : kCampi)
            soggetti.field(QLatin1String(campo)).setValue(archivio.field(QLatin1String(campo)).value());
        // Posted twice on purpose: ORDINE repeats the row's own IDUNICO, which is read back from
        // the record after the first post. A row with key 57 gets ORDINE 57.
        soggetti.post();
        soggetti.edit();
        soggetti.field(QStringLiteral("ORDINE")).setInteger(soggetti.field(QStringLiteral("IDUNICO")).asInteger());
        soggetti.post();
    }
}

void CopiaCertificatoreAttestato2015(db::Table &a, db::Table &q)
{
    ScriviCertificatoreIn(q, [&] {
        const auto copia = [&](const char *origine, const char *destinazione) {
            q.field(QLatin1String(destinazione)).setValue(a.field(QLatin1String(origine)).value());
        };
        // Here TECNICOTELEMAIL takes the e-mail alone and the telephone goes to TECNICOTELEMAIL2,
        // whereas CopiaCertificatoreAttestatoPre2015 writes both into TECNICOTELEMAIL.
        copia("NOMINATIVO", "TECNICODENOMINAZIONE");
        copia("COGNOME", "COGNOMECERTIFICATORE");
        copia("NOME", "NOMECERTIFICATORE");
        copia("INDIRIZZO", "TECNICOINDIRIZZO");
        copia("EMAIL", "TECNICOTELEMAIL");
        copia("TEL", "TECNICOTELEMAIL2");
        for (const char *campo : {"TECNICOTITOLO", "TECNICOORDINE", "TIPOTECNICO", "INFOAGGIUNTIVE", "TECNICODICHIARAZIONE"})
            copia(campo, campo);
    });
}

void CopiaCertificatoreAttestatoPre2015(db::Table &a, db::Table &q)
{
    // Reads archive fields as text, because joining needs strings; fields copied unchanged go
    // through value() instead.
    const auto testo = [&](const char *campo) { return a.field(QLatin1String(campo)).asString(); };
    ScriviCertificatoreIn(q, [&] {
        q.field(QStringLiteral("TECNICODENOMINAZIONE")).setString(testo("NOME") + QLatin1Char(' ') + testo("COGNOME"));
        q.field(QStringLiteral("TECNICOINDIRIZZO")).setValue(a.field(QStringLiteral("INDIRIZZO")).value());
        q.field(QStringLiteral("TECNICOTELEMAIL")).setString(testo("TEL") + QStringLiteral(" / ") + testo("EMAIL"));
        for (const char *campo : {"TECNICOTITOLO", "TECNICOORDINE", "TIPOTECNICO", "INFOAGGIUNTIVE", "TECNICODICHIARAZIONE"})
            q.field(QLatin1String(campo)).setValue(a.field(QLatin1String(campo)).value());
    });
}

void CopiaCertificatoreLiguria(db::Table &a, db::Table &l)
{
    const auto testo = [&](const char *campo) { return a.field(QLatin1String(campo)).asString(); };
    // Of the professional data only the title is carried over; the fields for order, kind of
    // technician and statement are left as they are in the Liguria record.
    ScriviCertificatoreIn(l, [&] {
        l.field(QStringLiteral("NOMECERTIFICATORE")).setString(testo("NOME") + QLatin1Char(' ') + testo("COGNOME"));
        l.field(QStringLiteral("INDIRIZZOCERTIFICATORE")).setValue(a.field(QStringLiteral("INDIRIZZO")).value());
        l.field(QStringLiteral("TELCERTIFICATORE")).setString(testo("TEL") + QStringLiteral(" / ") + testo("EMAIL"));
        l.field(QStringLiteral("TITOLOCERTIFICATORE")).setValue(a.field(QStringLiteral("TECNICOTITOLO")).value());
    });
}
