/*
 * Keeps the rows that tie zones to generators and to plants in step with EDIFICIO and GENERATORE.
 * Most routines open cursors of their own on the work folder, so that the filters and positions of
 * the project's tables neither limit what they read nor get disturbed; where they change link rows
 * of an open project, they refresh its open tables at the end. LeggiDatiImpianto is the common
 * source of a plant's services: its four characters are copied, in that order, into RSC, ACS, RFC
 * and VEN both for a new row and when existing rows are rewritten.
 */
#include "project/items/generatori_zone.h"

#include "common/messages.h"
#include "common/physics/cursori.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <QStringList>

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");

// Works on a table not yet opened as well as on an open one, which AggiornaServiziImpiantiPerZona
// uses to narrow the same cursor to one plant or zone after another.
void filtra(db::Table &t, const QString &filtro)
{
    t.setFilter(filtro);
    t.setFiltered(true);
}

// Collects the keys the current filter lets through and leaves the cursor at the end. The list is
// independent of the table, so callers may refilter or move it while they go through the keys.
QStringList chiavi(db::Table &t)
{
    QStringList out;
    for (t.first(); !t.eof(); t.next())
        out << QString::number(t.field(kIdUnico).asInteger());
    return out;
}

} // namespace

// Two passes: first the links with a missing end are removed, then each pair of generator and
// heated zone is written. Running it again changes nothing more, because existing pairs are edited
// and not appended a second time.
void AssociaGeneratoriZone(Pratica &pratica, bool chiedi)
{
    if (chiedi && !ChiediConfermaOkAnnulla(
                      QStringLiteral("Associazione automatica di tutti i generatori a tutte le zone. Procedere?"),
                      QStringLiteral("CANCEL")))
        return;
    db::Table &perGeneratore = pratica.DBISAMTableGPZ_FV_MILLESIMI;
    PostaSeInModifica(perGeneratore);
    ControlliSospesi sospesi(perGeneratore);

    const QString &cartella = pratica.cArchivioPath;
    db::Table zone(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
    // Unheated zones (TIPO 9) stay out of the key list, which is why the first pass also removes
    // their links.
    filtra(zone, QStringLiteral("TIPO = 1"));
    db::Table generatori(db::Database::openFolder(cartella), QStringLiteral("GENERATORE"));
    db::Table legami(db::Database::openFolder(cartella), QStringLiteral("GENERATORIPERZONA"));
    zone.open();
    generatori.open();
    legami.open();
    const QStringList chiaviZone = chiavi(zone), chiaviGeneratori = chiavi(generatori);

    legami.first();
    // The cursor moves on only when the row stays. After a removal the loop counts on standing on
    // the row that followed; an extra next there would skip it unchecked.
    while (!legami.eof()) {
        const bool resta = chiaviZone.contains(QString::number(legami.field("IDZONA").asInteger()))
                           && chiaviGeneratori.contains(QString::number(legami.field("IDGENERATORE").asInteger()));
        if (resta)
            legami.next();
        else
            legami.remove();
    }
    // With 2 generators and 3 heated zones this leaves 6 pairs. Services and ORDINE are read once
    // for each generator and copied to its zones, so values changed by hand in those link fields
    // are overwritten.
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const qint64 generatore = generatori.field(kIdUnico).asInteger();
        const bool rsc = generatori.field("SERVIZIO_RSC").asBool(), acs = generatori.field("SERVIZIO_ACS").asBool(),
                   rfc = generatori.field("SERVIZIO_RFC").asBool();
        const qint64 ordine = generatori.field("ORDINE").asInteger();
        for (const QString &zona : chiaviZone) {
            // The pair is the identity of a link: found, its row is edited and keeps its other
            // fields; not found, a new row is made.
            if (legami.locate(QStringLiteral("IDZONA;IDGENERATORE"), {zona.toLongLong(), generatore}))
                legami.edit();
            else
                legami.append();
            legami.field("IDGENERATORE").setInteger(generatore);
            legami.field("IDZONA").setInteger(zona.toLongLong());
            legami.field("ORDINE").setInteger(ordine);
            legami.field("RSC").setBool(rsc);
            legami.field("ACS").setBool(acs);
            legami.field("RFC").setBool(rfc);
            legami.post();
        }
    }
    // The links were written through a local cursor, so an open project table has to read them
    // again; a closed one stays closed.
    if (pratica.DBISAMTableGENERATORIPERZONA.active())
        pratica.DBISAMTableGENERATORIPERZONA.refresh();
    if (perGeneratore.active())
        perGeneratore.refresh();
}

// A kind other than 1, 2 or 3 leaves `testo` as it was. Kinds 2 and 3 overwrite it even when
// nothing is found: an unknown plant without generators gives an empty text for 2 and "0000" for
// 3.
void LeggiDatiImpianto(const QString &cartellaLavoro, qint64 impianto, int tipo, QString &testo)
{
    const auto cartella = db::Database::openFolder(cartellaLavoro);
    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    db::Table generatori(cartella, QStringLiteral("GENERATORE"));
    filtra(generatori, QStringLiteral("IDIMPIANTO=") + QString::number(impianto));
    edificio.open();
    generatori.open();
    // The row is found by key alone, whatever its TIPO, so the caller must pass the key of a
    // plant.
    const bool trovato = edificio.locate(kIdUnico, impianto);
    switch (tipo) {
    case 1:
        if (trovato)
            testo = edificio.field("DESCRIZIONEBREVE").asString();
        break;
    case 2: {
        QStringList descrizioni;
        for (generatori.first(); !generatori.eof(); generatori.next())
            descrizioni << generatori.field("DESCRIZIONE").asString();
        testo = descrizioni.join(QStringLiteral("\r\n"));
        break;
    }
    // Heating and hot water are on as soon as one generator of the plant provides them; cooling
    // and ventilation come from the plant row alone, not from the generators' SERVIZIO_RFC. With
    // one heating generator, one for hot water, TIPOGENERAZIONERFC 1 and no air distribution the
    // result is "1100".
    case 3: {
        bool rsc = false, acs = false;
        for (generatori.first(); !generatori.eof(); generatori.next()) {
            rsc = rsc || generatori.field("SERVIZIO_RSC").asBool();
            acs = acs || generatori.field("SERVIZIO_ACS").asBool();
        }
        bool rfc = false, ven = false;
        if (trovato) {
            // Local generators in the zones count as hot water service even when no generator of
            // the plant makes any.
            acs = acs || edificio.field("ACS_LOCALEPERZONA").asBool();
            rfc = edificio.field("TIPOGENERAZIONERFC").asInteger() > 1;
            ven = edificio.field("DIST_ARIA_PRESENTE").asBool() && edificio.field("RSC_UTA").asBool();
        }
        testo.clear();
        // This order is a contract with the field arrays of AggiungiImpiantoAZona and
        // AggiornaServiziImpiantiPerZona, which pick the characters by position.
        for (bool s : {rsc, acs, rfc, ven})
            testo += s ? QLatin1Char('1') : QLatin1Char('0');
        break;
    }
    default:
        break;
    }
}

// The row is posted twice, first to exist with its defaults and then to receive its ORDINE.
// Nothing checks whether the zone already has a row for this plant: each call appends one.
void AggiungiImpiantoAZona(Pratica &pratica, qint64 zona, qint64 impianto)
{
    const QString &cartella = pratica.cArchivioPath;
    if (impianto == -1) {
        db::Table impianti(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
        filtra(impianti, QStringLiteral("TIPO=10"));
        impianti.open();
        impianti.first();
        if (!impianti.isEmpty())
            impianto = impianti.field(kIdUnico).asInteger();
    }
    // Reached with -1 when the building has no plant; any other negative key also ends here
    // without a row.
    if (impianto < 0)
        return;
    // They start empty because kind 1 does not touch its text when the plant is not found.
    QString descrizione, generatori, servizi;
    LeggiDatiImpianto(cartella, impianto, 1, descrizione);
    LeggiDatiImpianto(cartella, impianto, 2, generatori);
    LeggiDatiImpianto(cartella, impianto, 3, servizi);

    // A cursor of its own: the project's one may be limited to another zone, and the
    // handlers of its emission fields must not run for a row being made.
    db::Table righe(db::Database::openFolder(cartella), QStringLiteral("IMPIANTIPERZONA"));
    righe.open();
    righe.append();
    righe.field("IDZONA").setInteger(zona);
    righe.field("IDIMPIANTO").setInteger(impianto);
    righe.field("LOOKDESCRIZIONE").setString(descrizione);
    righe.field("LOOKGENERATORI").setString(generatori);
    const char *campiServizi[] = {"RSC", "ACS", "RFC", "VEN"};
    // A character missing from the text would count as false, since mid then gives an empty
    // string.
    for (int i = 0; i < 4; ++i)
        righe.field(QLatin1String(campiServizi[i])).setBool(servizi.mid(i, 1) == QLatin1String("1"));
    righe.field("METODO_ETAD").setInteger(1);
    righe.field("TIPOEMISSIONE").setInteger(4);
    righe.field("ETAE_CONSIDERA_FEMB").setBool(false);
    righe.field("SISTEMAREGOLAZIONE").setString(QStringLiteral("Solo zona con regolatore"));
    righe.field("TIPOPRODOTTO").setString(QStringLiteral("Regolatore modulante (banda passante 1 °C)"));
    righe.field("ALTEZZALOCALI").setDouble(3.0);
    righe.field("ENERGIAEMISSIONE").setInteger(0);
    righe.field("AUXEMISSIONESEMPREACCESA").setBool(false);
    // Set only for a plant that heats; otherwise the field keeps what the append gave it.
    if (righe.field("RSC").asBool())
        righe.field("CALCOLOTERMINALI").setBool(true);
    righe.field("METODO_ETAR").setInteger(0);
    righe.field("METODO_ETAE").setInteger(0);
    righe.field("ETAR").setDouble(1.0);
    righe.field("ETAE").setDouble(1.0);
    righe.post();
    // ORDINE is the row's own key, which is read after the first post, hence the second edit.
    righe.edit();
    righe.field("ORDINE").setInteger(righe.field(kIdUnico).asInteger());
    righe.post();
    if (pratica.DBISAMTableIMPIANTIPERZONA.active())
        pratica.DBISAMTableIMPIANTIPERZONA.refresh();
}

// The filter is left on for whoever uses the project's table next. AppendiNuovoGeneratore depends
// on it, so that places are counted and moved within one plant.
void FiltraGeneratoriImpianto(Pratica &pratica, qint64 impianto)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    g.setFilter(QStringLiteral("IDIMPIANTO=") + QString::number(impianto));
    g.setFiltered(true);
}

// One link is enough: a generator tied to a single zone out of several counts as associated. The
// search stops at the first generator without any.
bool EsisteGeneratoreNonAssociato(Pratica &pratica)
{
    const QString &cartella = pratica.cArchivioPath;
    db::Table generatori(db::Database::openFolder(cartella), QStringLiteral("GENERATORE"));
    db::Table legami(db::Database::openFolder(cartella), QStringLiteral("GENERATORIPERZONA"));
    generatori.open();
    legami.open();
    for (generatori.first(); !generatori.eof(); generatori.next())
        if (!legami.locate(QStringLiteral("IDGENERATORE"), generatori.field(kIdUnico).asInteger()))
            return true;
    return false;
}

// The second pass must follow the first, which gives cooling back to each row of a cooling plant
// and would undo the limit of one per zone.
void AggiornaServiziImpiantiPerZona(const QString &cartellaLavoro)
{
    const auto cartella = db::Database::openFolder(cartellaLavoro);
    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    db::Table righe(cartella, QStringLiteral("IMPIANTIPERZONA"));
    filtra(edificio, QStringLiteral("TIPO=10"));
    edificio.open();
    righe.open();
    const char *campi[] = {"RSC", "ACS", "RFC", "VEN"};
    for (const QString &impianto : chiavi(edificio)) {
        QString servizi;
        LeggiDatiImpianto(cartellaLavoro, impianto.toLongLong(), 3, servizi);
        // The fields written in the loop are not part of this filter, so a row stays in view after
        // its post and the step to the next one holds.
        filtra(righe, QStringLiteral("IDIMPIANTO=") + impianto);
        for (righe.first(); !righe.eof(); righe.next()) {
            righe.edit();
            for (int i = 0; i < 4; ++i)
                righe.field(QLatin1String(campi[i])).setBool(servizi.mid(i, 1) == QLatin1String("1"));
            righe.post();
        }
    }
    filtra(edificio, QStringLiteral("TIPO=1"));
    for (const QString &zona : chiavi(edificio)) {
        filtra(righe, QStringLiteral("IDZONA=") + zona);
        // Starts again for each zone. What counts is the first row that cools, not the first row:
        // RFC values of 0, 1, 1 become 0, 1, 0.
        bool raffrescata = false;
        for (righe.first(); !righe.eof(); righe.next()) {
            righe.edit();
            if (righe.field("RFC").asBool()) {
                if (raffrescata)
                    righe.field("RFC").setBool(false);
                raffrescata = true;
            }
            righe.post();
        }
    }
}

bool EsisteGeneratoreBiomassaImpianto(const QString &cartellaLavoro, qint64 impianto)
{
    db::Table generatori(db::Database::openFolder(cartellaLavoro), QStringLiteral("GENERATORE"));
    // The text must match TIPOGENERATORE exactly; it is the same one that generatori.cpp uses for
    // biomass defaults.
    filtra(generatori, QStringLiteral("TIPOGENERATORE='GENERATORE A BIOMASSA' AND IDIMPIANTO=") + QString::number(impianto));
    generatori.open();
    return !generatori.isEmpty();
}

// Narrows the project's own GENERATORE to the rows concerned, empties that view one row at a time,
// then puts the earlier filter back. The deletion is handed in by the caller, so this code knows
// only the key to pass on.
void CambiaAcsLocalePerZona(Pratica &pratica, const std::function<void(qint64 generatore)> &eliminaGeneratore)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    db::Table &generatori = pratica.DBISAMTableGENERATORE;
    if (!albero.active() || albero.isEmpty() || !albero.field("ACS_LOCALEPERZONA").asBool())
        return;
    // Taken before any deletion, because the deleter may move the tree's cursor.
    const qint64 impianto = albero.field(kIdUnico).asInteger();
    ControlliSospesi quietoAlbero(albero), quietiGeneratori(generatori);
    const QString filtroPrima = generatori.filtered() ? generatori.filter() : QString();
    // Restores the filter on each way out: nothing to do, refusal, normal end or an exception from
    // the deleter. It is declared after the two guards and so destroyed before them, which means
    // that the table is still under its guard while it is refiltered. Errors stop here because an
    // exception leaving a destructor would end the program.
    struct Ripristino {
        db::Table &g;
        QString filtro;
        ~Ripristino()
        {
            try {
                g.setFiltered(false);
                if (!filtro.isEmpty())
                    filtra(g, filtro);
                g.refresh();
            } catch (...) {
                // the table may have closed meanwhile; the first error matters more
            }
        }
    } ripristino{generatori, filtroPrima};
    // SERVIZIO_ACS is part of the filter on purpose: a row whose mark is cleared drops out of
    // view, and this is what brings the loop below to its end.
    filtra(generatori, QStringLiteral("IDIMPIANTO=") + QString::number(impianto)
                           + QStringLiteral(" AND SERVIZIO_ACS AND TIPOGENERATORE<>'SOLARE TERMICO'"));
    generatori.first();
    if (generatori.isEmpty()
        || !ChiediConfermaSiNo(
            QStringLiteral("Attenzione! Sono stati rilevati dei generatori per il servizio di produzione di ACS collegati "
                           "all'impianto. Selezionando il metodo \"Generatori di ACS locali per ogni singola zona termica\" "
                           "sarà necessario inserire i dati relativi all'ACS all'interno della pagina \"A.C.S.\" nel "
                           "dettaglio di ogni singola zona dotata di ACS. Si desidera eliminare in automatico i generatori "
                           "collegati all'impianto?"),
            QStringLiteral("NO")))
        return;
    // Each turn takes one row out of the view. Of a generator for heating and hot water and one
    // for hot water alone, the first stays without its hot water mark and the second is deleted.
    while (!generatori.isEmpty()) {
        generatori.first();
        const qint64 chiave = generatori.field(kIdUnico).asInteger();
        if (generatori.field("SERVIZIO_RSC").asBool()) {
            generatori.edit();
            generatori.field("SERVIZIO_ACS").setBool(false);
            generatori.post();
        } else {
            eliminaGeneratore(chiave);
            // The deleter reports no outcome, so the table is read again and the key looked up to
            // learn whether the row is really gone.
            generatori.refresh();
            // A deleter that left the row would loop for ever.
            if (!generatori.isEmpty() && generatori.locate(kIdUnico, chiave))
                break;
        }
    }
}
