/*
 * Turns table and column names into the Italian words the user sees in the windows, so that a
 * message can name a row and a field. Two independent lookups do this. A field's label comes from
 * a hash built once from constant lists, without touching the database, while a row's description
 * is composed from values queried in the project's database. Both drop a NON_RISC ending from the
 * table name, so one entry serves both variants of a table. CercaDatiVuoti joins the two results
 * into one line of text.
 */
#include "calc/routines/base/etichette_campi.h"

#include "calc/routines/climate/dati_climatici_comune.h"
#include "common/months.h"

#include "platform/db/database.h"
#include "platform/db/statement.h"

#include <QHash>

namespace {

// The first two members form the search key, the last two are the text shown. They point at string
// literals or at the constants below, so nothing here is owned or freed.
struct Voce {
    const char *tabella, *campo, *etichetta, *dove;
};

// These texts end up in parentheses inside a message, so they start in lower case and have no full
// stop. Entries of the same page share one constant, and renaming a page takes a single edit.
constexpr char kDatiOpera[] = "pagina \"Dati dell'opera\"";
constexpr char kClima[] = "pagina \"Dati climatici\"";
constexpr char kZona[] = "pagina della zona";
constexpr char kVano[] = "pagina del vano";
constexpr char kElemento[] = "griglia degli elementi del vano";
constexpr char kStruttura[] = "finestra delle strutture";
constexpr char kInfisso[] = "finestra dei serramenti";
constexpr char kPonte[] = "finestra dei ponti termici";
constexpr char kGeneratore[] = "pagina del generatore";
constexpr char kImpianto[] = "pagina dell'impianto";
constexpr char kParametri[] = "pagina \"Parametri e opzioni\"";
constexpr char kTerreno[] = "finestra dello scambio con il terreno";

// A pair missing from this list is not an error, but its message then has no label or page from
// here. Each pair must be unique, because a later insert with the same key replaces the earlier
// one; an entry spelled with NON_RISC would fall on the key of the plain table. The table is part
// of the key because a column name can recur: VOLUMELORDO is on one page for DATI and on another
// for EDIFICIO.
constexpr Voce kVoci[] = {
    {"ORIENTAMENTO", "VALORE", "Coefficiente di esposizione", "finestra \"Coefficienti di esposizione/orientamento\""},
    {"DATI", "TEMPERATURA", "Temperatura min", kClima},
    {"DATI", "TEMPERATURAMAXESTIVA", "Temperatura max", kClima},
    {"DATI", "UMIDITARELATIVA", "Umidità relativa", kClima},
    {"DATI", "VELOCITAVENTO", "Velocità Vento", kClima},
    {"DATI", "GRADIGIORNO", "Gradi giorno", kClima},
    {"DATI", "ALTITUDINE", "Altitudine", kClima},
    {"DATI", "RIFLETTANZACIRCOSTANTE", "Riflettanza superficie circostante", kClima},
    {"DATI", "VOLUMELORDO", "Volume lordo", kDatiOpera},
    {"DATI", "SUPERFICIEINVOLUCRO", "Superficie disperdente", kDatiOpera},
    {"EDIFICIO", "SUPERFICIENETTA", "Superficie utile netta", kVano},
    {"EDIFICIO", "ALTEZZAMEDIA", "Altezza media", kVano},
    {"EDIFICIO", "VOLUMENETTO", "Volume netto", kVano},
    {"EDIFICIO", "SUPERFICIEVERSOTERRENO", "Superficie verso terreno", kVano},
    {"EDIFICIO", "VOLUMELORDO", "Volume lordo", kZona},
    {"EDIFICIO", "TEMPERATURAINTERNA", "Temperatura interna", kZona},
    {"EDIFICIO", "TASSORICAMBIOARIA", "Ricambi d'aria naturali [vol/h]", kZona},
    {"EDIFICIO", "ACSTEMPERATURACALDA", "Temperatura dell'acqua calda [°C]", kZona},
    {"DATI", "ADDUTTANZAINTINFISSI", "Adduttanza interna componenti finestrati", kParametri},
    {"ELEMENTI", "DIMENSIONE", "Lunghezza, larghezza o superficie", kElemento},
    {"ELEMENTI", "ALTEZZA", "Altezza", kElemento},
    {"ELEMENTI", "TRASMITTANZALINEICA", "Trasmittanza lineica ψ", kElemento},
    {"ELEMENTI", "COEFFICIENTEESPOSIZIONE", "Coefficiente di esposizione", kElemento},
    {"ELEMENTI", "NUMERO", "Numero", kElemento},
    {"ELEMENTI", "CODICESTRUTTURA", "Codice", kElemento},
    {"ELEMENTI", "ORIENTAMENTO", "Orientamento", kElemento},
    {"ELEMENTI", "COEFFICIENTEASSORBIMENTOSOLARE", "Colore pareti (coeff. ass. solare)", kElemento},
    {"ELEMENTI", "TILT", "Inclinazione", kElemento},
    {"ELEMENTI", "LUNGHEZZAPONTE", "Lunghezza", kElemento},
    {"STRUTTUREV", "TRASMITTANZA", "Trasmittanza U", kStruttura},
    {"STRUTTUREV", "SPESSORE", "Spessore", kStruttura},
    {"STRUTTUREV", "ADDUTTANZAESTERNA", "Adduttanza esterna", kStruttura},
    {"STRUTTUREV", "ADDUTTANZAINTERNA", "Adduttanza interna", kStruttura},
    {"STRUTTUREH", "TRASMITTANZA", "Trasmittanza U", kStruttura},
    {"STRUTTUREH", "SPESSORE", "Spessore", kStruttura},
    {"STRUTTUREH", "ADDUTTANZAESTERNA", "Adduttanza esterna", kStruttura},
    {"STRUTTUREH", "ADDUTTANZAINTERNA", "Adduttanza interna", kStruttura},
    {"STRATISTRUTTUREV", "SPESSORE", "Spessore dello strato", kStruttura},
    {"STRATISTRUTTUREV", "CONDUTTANZAUNITARIA", "Conduttanza dello strato", kStruttura},
    {"STRATISTRUTTUREV", "RESISTENZATERMICA", "Resistenza termica dello strato", kStruttura},
    {"STRATISTRUTTUREV", "MASSAVOLUMICA", "Massa volumica dello strato", kStruttura},
    {"STRATISTRUTTUREH", "SPESSORE", "Spessore dello strato", kStruttura},
    {"STRATISTRUTTUREH", "CONDUTTANZAUNITARIA", "Conduttanza dello strato", kStruttura},
    {"STRATISTRUTTUREH", "RESISTENZATERMICA", "Resistenza termica dello strato", kStruttura},
    {"STRATISTRUTTUREH", "MASSAVOLUMICA", "Massa volumica dello strato", kStruttura},
    {"INFISSI", "CONDUTTIVITATERMICA", "Trasmittanza complessiva infisso", kInfisso},
    {"INFISSI", "NUMEROANTE", "Numero ante", kInfisso},
    {"INFISSI", "DIMTELAIOSUPERIORE", "Telaio superiore", kInfisso},
    {"INFISSI", "DIMTELAIOLATERALE", "Telaio laterale", kInfisso},
    {"INFISSI", "DIMTELAIOCENTRALE", "Telaio centrale", kInfisso},
    {"INFISSI", "TIPOCALCOLOTELAIO", "Scegli il metodo di calcolo della trasmittanza (Uf) del telaio", kInfisso},
    {"INFISSI", "TIPOCALCOLOVETRO", "Scegli il metodo di calcolo della trasmittanza (Ug) del vetro", kInfisso},
    {"INFISSI", "MATERIALETELAIO", "Materiale telaio", kInfisso},
    {"INFISSI", "COEFTRASMITTANZATELAIO", "Trasmittanza telaio Uf", kInfisso},
    {"INFISSI", "TIPOVETRO", "Tipo vetro", kInfisso},
    {"INFISSI", "DIMVETROINTERNO", "Spessore primo vetro", kInfisso},
    {"INFISSI", "DIMVETROMEDIANO", "Spessore secondo vetro", kInfisso},
    {"INFISSI", "DIMVETROESTERNO", "Spessore terzo vetro", kInfisso},
    {"INFISSI", "COEFTRASMITTANZAVETRO", "Trasmittanza vetro Ug", kInfisso},
    {"INFISSI", "EMISSIVITARADIAZIONIVETRI", "Emissività per radiazione termica ad elevata lunghezza d'onda", kInfisso},
    {"INFISSI", "FSHUT", "Frazione di tempo con chiusura (fshut)", kInfisso},
    {"INFISSI", "ALTEZZAINFISSO", "Altezza", kInfisso},
    {"INFISSI", "LARGHEZZAINFISSO", "Larghezza", kInfisso},
    {"INFISSI", "TRASMISSIONESOLARETOTALE", "Trasmittanza solare totale", kInfisso},
    {"INFISSI", "TRASMISSIONESOLAREVETRO", "Trasmittanza di energia solare totale del vetro interno Ggln,i", kInfisso},
    {"TERRENO", "SPESSOREPARETI", "Spessore pareti esterne", kTerreno},
    {"TERRENO", "TRASMITTANZAPARETIINTERCAP", "Trasmittanza pareti intercapedine", kTerreno},
    {"TERRENO", "VELOCITAVENTO", "Velocità media del vento a 10m di altezza", kTerreno},
    {"TERRENO", "COEFFICIENTEVENTO", "Coefficiente protezione dal vento", kTerreno},
    {"PONTITERMICI", "COEFFICIENTELINEICO", "Coefficiente lineico ψ", kPonte},
    {"PONTITERMICI", "TRASMITTANZALINEICA", "Trasmittanza lineica ψ", kPonte},
    {"GENERATORE", "POTENZANOMINALE", "Potenza nominale [kW]", kGeneratore},
    {"GENERATORE", "ETAGN", "Rendimento di generazione [%]", kGeneratore},
    {"GENERATORE", "ACSETAGN", "Rendimento di generazione A.C.S. [%]", kGeneratore},
    {"GENERATORE", "RENDIMENTODISTRIB", "Rendimento di distribuzione", kGeneratore},
    {"GENERATORE", "FC_EPNR", "Fattore di energia primaria non rinnovabile", kGeneratore},
    {"GENERATORE", "FC_EPR", "Fattore di energia primaria rinnovabile", kGeneratore},
    {"GENERATORE", "RENDIMENTODISTRIBW", "Rendimento di distribuzione A.C.S. [%]", kGeneratore},
    {"GENERATORE", "POTENZANOMINALE_RFC", "Potenza nominale raffrescamento [kW]", kGeneratore},
    {"GENERATORE", "EER1_RFC", "EER al 100%", kGeneratore},
    {"GENERATORE", "EER2_RFC", "EER al 75%", kGeneratore},
    {"GENERATORE", "EER3_RFC", "EER al 50%", kGeneratore},
    {"GENERATORE", "EER4_RFC", "EER al 25%", kGeneratore},
    {"GENERATORE", "TR_KSS", "Coefficiente Kss", kGeneratore},
    {"GENERATORE", "GELE_FATTORE_PERDITA", "Fattore di perdita", kGeneratore},
    {"GENERATORE", "ST_ETALOOP", "Rendimento del circuito", kGeneratore},
    {"GENERATORE", "SERVIZIO_RSC", "Servizio RISCALDAMENTO", kGeneratore},
    {"GENERATORE", "SERVIZIO_ACS", "Servizio A.C.S.", kGeneratore},
    {"GENERATORE", "SERVIZIO_RFC", "Servizio RAFFRESCAMENTO", kGeneratore},
    {"EDIFICIO", "RENDIMENTODISTRIB", "Rendimento di distribuzione", kImpianto},
    {"EDIFICIO", "RENDIMENTODISTRIBW", "Rendimento di distribuzione A.C.S. [%]", kImpianto},
    {"IMPIANTIPERZONA", "ETAE", "Rendimento di emissione", kZona},
    {"IMPIANTIPERZONA", "ETAR", "Rendimento di regolazione", kZona},
    {"PDCCOP", "VALORE", "COP", "finestra \"Prestazioni Pompa di Calore\""},
    {"INFISSI", "INFISSOCALCOLATO", "Infisso Calcolato", kInfisso},
    {"INFISSI", "CONSIDERATAPPARELLE", "Considera resistenza aggiuntiva", kInfisso},
};

// Used both to fill the hash and to search it, so the two sides cannot drift apart.
// ElementiNON_RISC with altezza gives ELEMENTI.ALTEZZA, the same key as the plain table.
QString Chiave(const QString &tabella, const QString &campo)
{
    QString t = tabella.toUpper();
    // The 8 is the length of the ending tested above and must change with it. The test comes after
    // the upper-casing, so the case of the caller's name does not matter.
    if (t.endsWith(QLatin1String("NON_RISC")))
        t.chop(8);
    return t + QLatin1Char('.') + campo.toUpper();
}

// The reference is to a static local, so it stays valid for the rest of the program and callers
// need no copy.
const QHash<QString, EtichettaCampo> &Etichette()
{
    // The lambda runs on the first call only, and the language makes that initialization safe
    // between threads; afterwards the hash is only read.
    static const QHash<QString, EtichettaCampo> etichette = [] {
        QHash<QString, EtichettaCampo> e;
        // Table and column names are plain ASCII, but labels carry accents and symbols such as ψ,
        // so they must be decoded as UTF-8.
        for (const Voce &v : kVoci)
            e.insert(Chiave(QLatin1String(v.tabella), QLatin1String(v.campo)),
                     {QString::fromUtf8(v.etichetta), QString::fromUtf8(v.dove)});
        // the monthly rows of the climate page, month by month
        const auto mensile = [&e](const QString &prefisso, const QString &riga) {
            // One caption yields a label for each month: the prefix TEMPERATUREMESIINTERI_ with
            // GEN becomes the key DATI.TEMPERATUREMESIINTERI_GEN and the label "Temperatura media
            // del mese intero (gen)".
            for (const char *m : MesiAbbreviati)
                e.insert(Chiave(QStringLiteral("DATI"), prefisso + QLatin1String(m)),
                         {riga + QStringLiteral(" (") + QString::fromLatin1(m).toLower() + QLatin1Char(')'),
                          QString::fromUtf8(kClima)});
        };
        // Captions are trimmed so that the month follows after a single space.
        for (const RigaClimaMensile &r : kRigheClimaMensili)
            mensile(QLatin1String(r.prefisso), QString::fromUtf8(r.didascalia).trimmed());
        // This series takes its caption from here, not from kRigheClimaMensili.
        mensile(QStringLiteral("TEMPERATUREMESIINTERI_"), QStringLiteral("Temperatura media del mese intero"));
        return e;
    }();
    return etichette;
}

// The kind of element a row of the table is, and the fields that name it.
struct Elemento {
    // nome and codice are column names, not values. A null codice marks a kind described by its
    // name alone.
    const char *tabella, *genere, *nome, *codice;
};
// Entries are matched by equality with the upper-cased table name without NON_RISC, so they must
// be written that way. EDIFICIO and the layer tables are handled apart, because their wording
// depends on TIPO or on a parent row.
constexpr Elemento kElementi[] = {
    {"ELEMENTI", "elemento", "DESCRIZIONE", "CODICESTRUTTURA"},
    {"STRUTTUREV", "struttura verticale", "DESCRIZIONEBREVE", "CODICE"},
    {"STRUTTUREH", "struttura orizzontale", "DESCRIZIONEBREVE", "CODICE"},
    {"INFISSI", "serramento", "DESCRIZIONEBREVE", "CODICE"},
    {"PONTITERMICI", "ponte termico", "DESCRIZIONEBREVE", "CODICE"},
    {"GENERATORE", "generatore", "DESCRIZIONE", nullptr},
    {"ORIENTAMENTO", "orientamento", "ORIENTAMENTO", nullptr},
    {"MATERIALI", "materiale", "DESCRIZIONEBREVE", "CODICE"},
    {"TUBAZIONI", "tubazione", "DESCRIZIONE", nullptr},
    {"TERRENO", "scambio con il terreno", "DESCRIZIONE", nullptr},
};

// Reads one column of one row as trimmed text. An empty column name, a column the table lacks and
// a row not found all give empty text, so callers need only isEmpty() to leave a piece out of the
// description.
QString Testo(db::Database &d, const QString &tabella, const QString &campo, qint64 rowid)
{
    if (campo.isEmpty())
        return {};
    // Looking for the column first keeps a table without it from failing at the SELECT, which
    // would lose the message being composed. The case is ignored, as SQL does for column names.
    bool presente = false;
    for (const db::FieldDef &f : d.fieldDefs(tabella))
        presente = presente || f.name.compare(campo, Qt::CaseInsensitive) == 0;
    if (!presente)
        return {};
    // Identifiers cannot be bound as parameters, so they enter the text through quoteName and
    // sqlName; the row number is bound.
    db::Statement s(d.handle(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(db::quoteName(campo), d.sqlName(tabella)));
    s.bind(1, rowid);
    return s.step() ? s.column(0).toString().trimmed() : QString();
}

} // namespace

// The row is found by the database's own rowid, not by IDUNICO, so tables without a key can be
// described too. Branches go from the special tables to the general list, and the last return
// gives some text for any other table.
QString DescrizioneRigaProgetto(db::Database &d, const QString &tabella, qint64 rowid)
{
    // t only chooses the branch and the wording. The reads of the row itself must keep using
    // tabella, since the shortened name would address the plain table and a different row with the
    // same rowid.
    QString t = tabella.toUpper();
    const bool nonRiscaldata = t.endsWith(QLatin1String("NON_RISC"));
    if (nonRiscaldata)
        t.chop(8);
    // Brings its own leading space and is empty for the plain tables, so it can be appended
    // without a test.
    const QString zonaNonRisc = nonRiscaldata ? QStringLiteral(" (zona non riscaldata)") : QString();
    if (t == QLatin1String("DATI"))
        return QStringLiteral("dati del progetto");
    if (t == QLatin1String("DATI_DGN"))
        return QStringLiteral("dati della diagnosi energetica");
    if (t == QLatin1String("EDIFICIO")) {
        // The word for a node of the tree depends on its TIPO: 2 with the name Bagno gives vano
        // "Bagno", and without a name just vano. A number not listed here reads "voce
        // dell'albero".
        static const QHash<int, QString> generi{{0, QStringLiteral("edificio")}, {1, QStringLiteral("zona")},
                                                {2, QStringLiteral("vano")}, {9, QStringLiteral("zona non riscaldata")},
                                                {10, QStringLiteral("impianto")}, {11, QStringLiteral("generatore")}};
        const QString genere = generi.value(Testo(d, tabella, QStringLiteral("TIPO"), rowid).toInt(),
                                            QStringLiteral("voce dell'albero"));
        const QString nome = Testo(d, tabella, QStringLiteral("DESCRIZIONEBREVE"), rowid);
        return nome.isEmpty() ? genere : QStringLiteral("%1 \"%2\"").arg(genere, nome);
    }
    if (t.startsWith(QLatin1String("STRATISTRUTTURE"))) {
        // The last letter tells vertical from horizontal only once the ending is gone:
        // STRATISTRUTTUREHNON_RISC ends in C, while its t ends in H.
        const bool verticale = t.endsWith(QLatin1Char('V'));
        // Stays empty when the layer has no parent id or the parent is not found; the text then
        // says only whether the structure is vertical or horizontal.
        QString struttura;
        if (const QString id = Testo(d, tabella, QStringLiteral("IDUNICOSTRUTTURA"), rowid); !id.isEmpty()) {
            // The ending removed from t is put back here, so a layer finds its parent in the same
            // variant: STRATISTRUTTUREHNON_RISC leads to STRUTTUREHNON_RISC.
            db::Statement s(d.handle(), QStringLiteral("SELECT CODICE FROM %1 WHERE IDUNICO = ?")
                                            .arg(d.sqlName(QStringLiteral("STRUTTURE") + (verticale ? QLatin1Char('V') : QLatin1Char('H'))
                                                           + (nonRiscaldata ? QStringLiteral("NON_RISC") : QString()))));
            s.bind(1, id.toLongLong());
            // The leading space belongs to the code, so a missing code leaves no gap before what
            // follows.
            if (s.step())
                struttura = QLatin1Char(' ') + s.column(0).toString().trimmed();
        }
        // All texts go to one arg() call, which replaces the markers in a single pass; with
        // chained calls a percent sign and digit inside a code could be taken for a marker. Layer
        // 2 with code C1 in structure M1 reads "strato 2 (C1) della struttura verticale M1".
        return QStringLiteral("strato %1 (%2) della struttura %3%4%5")
            .arg(Testo(d, tabella, QStringLiteral("ORDINE"), rowid), Testo(d, tabella, QStringLiteral("CODICESTRATO"), rowid),
                 verticale ? QStringLiteral("verticale") : QStringLiteral("orizzontale"), struttura, zonaNonRisc);
    }
    for (const Elemento &e : kElementi) {
        if (t != QLatin1String(e.tabella))
            continue;
        const QString nome = Testo(d, tabella, QLatin1String(e.nome), rowid);
        const QString codice = e.codice ? Testo(d, tabella, QLatin1String(e.codice), rowid) : QString();
        QString testo = QLatin1String(e.genere);
        // The code is added bare and the name in quotes, each only when present: M1 and Parete
        // nord give struttura verticale M1 "Parete nord", and with neither the kind stands alone.
        if (!codice.isEmpty())
            testo += QLatin1Char(' ') + codice;
        if (!nome.isEmpty())
            testo += QStringLiteral(" \"%1\"").arg(nome);
        // Elements of different rooms can share a structure code, so the room is added to tell
        // them apart. IDVANO is matched with IDUNICO of EDIFICIO, not with a rowid, and a room not
        // found adds nothing.
        if (t == QLatin1String("ELEMENTI"))
            if (const QString vano = Testo(d, tabella, QStringLiteral("IDVANO"), rowid); !vano.isEmpty()) {
                db::Statement s(d.handle(), QStringLiteral("SELECT DESCRIZIONEBREVE FROM %1 WHERE IDUNICO = ?")
                                                .arg(d.sqlName(QStringLiteral("EDIFICIO"))));
                s.bind(1, vano.toLongLong());
                if (s.step())
                    testo += QStringLiteral(" del vano \"%1\"").arg(s.column(0).toString().trimmed());
            }
        return testo + zonaNonRisc;
    }
    // Last resort for a table without wording of its own: IDUNICO when the row has one, otherwise
    // the rowid. The table name is shown as passed, any NON_RISC ending included.
    const QString id = Testo(d, tabella, QStringLiteral("IDUNICO"), rowid);
    return QStringLiteral("riga %1 (tabella %2)").arg(id.isEmpty() ? QString::number(rowid) : id, tabella);
}


EtichettaCampo EtichettaCampoProgetto(const QString &tabella, const QString &campo)
{
    // value() neither fails nor adds an entry for an unknown pair; it returns a
    // default-constructed EtichettaCampo.
    return Etichette().value(Chiave(tabella, campo));
}
