/*
 * Brings the tables of one project folder up from one schema revision to the next by adding
 * fields, widening texts and filling starting values. Every step looks for one field that it adds
 * itself and passes over the work it stands for when that field is found, so the tables carry the
 * record of what was done and a second run changes nothing. The steps share no state and take only
 * the folder. The order inside a step counts: columns must exist before an index or a value uses
 * them, and values are written only just after their column was added.
 */
#include "upgrades/document_steps/passi_pratica_602.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/passi_comuni.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <vector>

namespace {

// The measures become a tree ordered by parent and order: a table still indexed on its key
// alone (or on no index, or on a nameless one) gets the tree index and its two root rows.
void AlberoRaccomandazioni(const QString &cartella)
{
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    const std::vector<db::IndexDef> indici = database->indexDefs(kRaccomandazioni);
    // Only the first index is examined. With "PADRE;ORDINE;IDUNICO" under a name the function
    // returns here; with "IDUNICO" or "idunico", an empty name or no index at all it goes on. This
    // test also keeps the two root rows from being appended twice, since after the rebuild the
    // first index is no longer on the key alone. The emptiness test must stay first, because
    // front() on an empty vector is undefined.
    if (!indici.empty() && indici.front().fieldList().join(QLatin1Char(';')).compare(QLatin1String("IDUNICO"), Qt::CaseInsensitive) != 0
        && !indici.front().name.isEmpty())
        return;
    // The field definitions are read back from the table and handed over as they are, so only the
    // index changes. PADRE and ORDINE must already be among them, or the new index would name
    // columns that do not exist.
    database->restructure(kRaccomandazioni, database->fieldDefs(kRaccomandazioni),
                          std::vector<db::IndexDef>{{QStringLiteral("Primay"), QStringLiteral("PADRE;ORDINE;IDUNICO"), true, true}});
    // Opened only now, after the restructure, so that the rows are appended to the table in its
    // new form.
    db::Table t(database, kRaccomandazioni);
    t.open();
    // The order numbers put "Impianto" (1) before "Edificio" (2) under the same parent in the
    // index.
    const struct {
        const char *descrizione;
        int icona, ordine;
    } radici[] = {{"Impianto", 10, 1}, {"Edificio", 0, 2}};
    for (const auto &r : radici) {
        t.append();
        // Parent 0 marks a root: both rows get it, and ORDINE alone tells their places apart.
        t.field(QStringLiteral("PADRE")).setInteger(0);
        t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QLatin1String(r.descrizione));
        t.field(QStringLiteral("ICONA")).setInteger(r.icona);
        t.field(QStringLiteral("ORDINE")).setInteger(r.ordine);
        t.post();
    }
}

} // namespace

// The one field added here is also the one tested, so the step needs no further marker.
void AggiornaPraticaVersione602(const QString &cartella)
{
    if (!HaCampo(cartella, kDati, QStringLiteral("FCCONGAMMAC1")))
        AggiungiCampiMancanti(cartella, kDati, {{QStringLiteral("FCCONGAMMAC1"), QStringLiteral("ftBoolean")}});
}

void AggiornaPraticaVersione602b(const QString &cartella)
{
    // This field of DATI answers for the whole step, the other four tables included. Without the
    // return, a second run would put 20 back over the duct temperatures entered since.
    if (HaCampo(cartella, kDati, QStringLiteral("COSTOCOMBUSTIBILERAGG")))
        return;
    // A group reads as names, type and size, and the names in it share the last two: EPGLPREC and
    // EPGLRAGG both become ftBCD with size 2. Where the size is left out, as for ftInteger, the
    // type needs none.
    AggiungiCampiMancanti(cartella, kDati,
                          Campi({{{"EPGLPREC", "EPGLRAGG"}, "ftBCD", 2},
                                 {{"TEMPORITORNORAGG"}, "ftBCD", 0},
                                 {{"CLASSERAGG"}, "ftString", 2},
                                 {{"COSTOCOMBUSTIBILERAGG"}, "ftBCD", 2}}));
    // PADRE and ORDINE come in here, and the tree built below depends on them. ICONA and
    // DESCRIZIONEBREVE are needed too, since the root rows fill them.
    AggiungiCampiMancanti(cartella, kRaccomandazioni,
                          Campi({{{"PADRE", "ORDINE", "ICONA"}, "ftInteger"},
                                 {{"TIPOINTERVENTO", "CLASSERAGG"}, "ftString", 2},
                                 {{"DETRAZIONI"}, "ftBCD", 2},
                                 {{"CODICESTRUTTURA"}, "ftString", 15},
                                 {{"DESCRIZIONEBREVE", "DESCRIZIONESTRUTTURA"}, "ftString", 150},
                                 {{"ANNIDETRAZIONI"}, "ftInteger"}}));
    // Must follow the call above: both the index and the root rows use the columns it adds.
    AlberoRaccomandazioni(cartella);
    AggiungiCampiMancanti(cartella, kQuadroSace, {{QStringLiteral("CENTROSTORICO"), QStringLiteral("ftBoolean")}});
    AggiungiCampiMancanti(cartella, QStringLiteral("SOGGETTI"), {{QStringLiteral("NOME"), QStringLiteral("ftString"), 50}});
    const QString condotte = QStringLiteral("CONDOTTEARIA"), zonaServita = QStringLiteral("T_ZONASERVITA");
    AggiungiCampiMancanti(cartella, condotte, {{zonaServita, QStringLiteral("ftBCD"), 2}});
    // The column is new, so the existing ducts have no value of their own yet. The empty filter
    // takes in all rows, and they start from 20.
    ScriviOgniRiga(cartella, condotte, {}, [&](db::Table &t) { t.field(zonaServita).setDouble(20); });
}

void AggiornaPraticaVersione602c(const QString &cartella)
{
    // RACCOMANDAZIONI is the last name of the list below and stands for the entire list and for
    // the widening after it. A field added to the list later would not reach a folder that already
    // has this one.
    if (HaCampo(cartella, kQuadroSace, QStringLiteral("RACCOMANDAZIONI")))
        return;
    // TIPOLOGIAEDILIZIA starts as a text of 200 here and is turned into an integer by step 702;
    // PROPRIETA, changed by step 701h, is not in this list. Sizes and types here are therefore not
    // the final ones for the table.
    AggiungiCampiMancanti(
        cartella, kQuadroSace,
        Campi({{{"ALTFONTEVETTOREENERGETICORSC", "ALTFONTEVETTOREENERGETICOACS", "TIPOIMPIANTO_ACS", "RIFTIPOATTESATO"}, "ftString", 200},
               {{"MOTIVAZIONEATTESTATO"}, "ftInteger"},
               {{"TIPOINTERVENTOEDILIZIO"}, "ftString", 200},
               {{"PIANO"}, "ftString", 6},
               {{"INTERNO"}, "ftString", 50},
               {{"DATICASTALI"}, "ftMemo"},
               {{"ANNOCOSTRUZIONE"}, "ftString", 4},
               {{"TITOLOABILITATIVO"}, "ftInteger"},
               {{"NUMTITOLOABILITATIVO"}, "ftString", 50},
               {{"DATATITOLOABILITATIVO"}, "ftDateTime"},
               {{"METODOLOGIACALCOLO", "SOTTOMETODOLOGIACALCOLO", "TIPOORIGINEDATI"}, "ftString", 200},
               {{"ALTRAORIGINEDATI"}, "ftString", 100},
               {{"TIPOLOGIAEDILIZIA"}, "ftString", 200},
               {{"ALTRATIPOLOGIAEDILIZIA"}, "ftString", 100},
               {{"CARATTERISTICHEEDILIZIE"}, "ftString", 200},
               {{"ALTRACARATTERISTICHEEDILIZIE"}, "ftString", 100},
               {{"TIPOOPACHE_VERT", "TIPOOPACHE_COPER", "TIPOBASAMENTO", "TIPOVETRI", "ALTRATIPOOPACHE_VERT",
                 "ALTRATIPOOPACHE_COPER", "ALTRATIPOBASAMENTO", "ALTRATIPOVETRI"},
                "ftString", 200},
               {{"IMPIANTORSC", "IMPIANTOACS", "IMPIANTORFC"}, "ftBoolean"},
               {{"ALTRASIS_GENERAZIONE", "ALTRASIS_DISTRIBUZIONE", "ALTRASIS_EMISSIONE", "ALTRASIS_REGOLAZIONE",
                 "ALTRASIS_GENERAZIONE_ACS"},
                "ftString", 100},
               {{"SIS_GENERAZIONE_RFC", "FONTE_VETTORE_ENERGETICO_RFC", "ALTFONTEVETTOREENERGETICORFC", "SIS_DISTRIBUZIONE_RFC",
                 "SIS_REGOLAZIONE_RFC", "SIS_EMISSIONE_RFC"},
                "ftString", 200},
               {{"POTENZA_RFC", "RENDIMENTO_RFC"}, "ftBCD", 2},
               {{"ALTRASIS_GENERAZIONE_RFC", "ALTRASIS_DISTRIBUZIONE_RFC", "ALTRASIS_EMISSIONE_RFC", "ALTRASIS_REGOLAZIONE_RFC",
                 "SISTEMIBACS", "ALTRIDISPOSITIVI"},
                "ftString", 100},
               {{"PROGARCH_TITOLO"}, "ftInteger"},
               {{"PROGARCH_COGNOME"}, "ftString", 40},
               {{"PROGARCH_NOME"}, "ftString", 20},
               {{"PROGARCH_AZIENDA"}, "ftString", 60},
               {{"PROGELE_TITOLO"}, "ftInteger"},
               {{"PROGELE_COGNOME"}, "ftString", 40},
               {{"PROGELE_NOME"}, "ftString", 20},
               {{"PROGELE_AZIENDA"}, "ftString", 60},
               {{"PROGMECC_TITOLO"}, "ftInteger"},
               {{"PROGMECC_COGNOME"}, "ftString", 40},
               {{"PROGMECC_NOME"}, "ftString", 20},
               {{"PROGMECC_AZIENDA"}, "ftString", 60},
               {{"DIRLAV_TITOLO"}, "ftInteger"},
               {{"DIRLAV_COGNOME"}, "ftString", 40},
               {{"DIRLAV_NOME"}, "ftString", 20},
               {{"COSTRUTTORE"}, "ftString", 60},
               {{"CERTIFICATORE"}, "ftString", 200},
               {{"DATAEMISSIONE"}, "ftDate"},
               {{"CLASSE"}, "ftString", 4},
               {{"DATICATASTALI", "RACCOMANDAZIONI"}, "ftMemo"}}));
    // The plant descriptions of the register: one character, then texts. The hot water's energy
    // carrier stays a one-character code, as the register's layout has it today.
    ElencoCampi larghi;
    // Only a field still one character wide is gathered; one of 200, or of another size, is left
    // as it is. Collecting the names first lets a single call widen them together instead of one
    // restructure per field.
    for (const char *campo : {"SIS_GENERAZIONE", "FONTE_VETTORE_ENERGETICO", "SIS_DISTRIBUZIONE", "SIS_REGOLAZIONE", "SIS_EMISSIONE",
                              "SIS_GENERAZIONE_ACS"})
        if (CampoRichiesto(cartella, kQuadroSace, QLatin1String(campo)).size == 1)
            larghi.aggiungi(QLatin1String(campo), QStringLiteral("ftString"), 200);
    // With nothing gathered the table is not touched at all.
    if (!larghi.vuoto())
        RidimensionaCampi(cartella, kQuadroSace, larghi);
}

// The two window tables are judged one by one, so a folder where only one of them has the panel
// fields gets the other completed.
void AggiornaPraticaVersione602e(const QString &cartella)
{
    // Built once outside the loop, so the table and its twin cannot end up with different panel
    // fields.
    const ElencoCampi campi = Campi({{{"SUPERFICIEOPACO", "SUPERFICIEOPACOEXT", "COEFTRASMITTANZAOPACO", "COEFTRASMITTANZAOPACOEXT",
                                       "PERIMETROOPACO", "PERIMETROOPACOEXT", "TRASMITTANZADISTANZIAOPACO",
                                       "TRASMITTANZADISTANZIAOPACOEXT"},
                                      "ftBCD", 3},
                                     {{"ALTEZZAOPACO", "ALTEZZAOPACOEXT"}, "ftInteger"},
                                     {{"CODICEPANNELLOOPACO", "CODICEPANNELLOOPACOEXT"}, "ftString", 15},
                                     {{"DIMTELAIOSUPOPACO", "DIMTELAIOSUPOPACOEXT", "PATTERNOPACO", "PATTERNOPACOEXT"}, "ftInteger"}});
    for (const QString &infissi : TabellaEGemella(QStringLiteral("INFISSI"))) {
        // A continue and not a return: finding the fields in the first table says nothing about
        // the second.
        if (HaCampo(cartella, infissi, QStringLiteral("SUPERFICIEOPACO")))
            continue;
        AggiungiCampiMancanti(cartella, infissi, campi);
        // Runs only for a table that has just received the fields. Moved outside the guard, it
        // would overwrite panel data entered later.
        ScriviOgniRiga(cartella, infissi, {}, [](db::Table &t) {
            t.field(QStringLiteral("PATTERNOPACO")).setInteger(2);
            t.field(QStringLiteral("PATTERNOPACOEXT")).setInteger(2);
            // The opaque panel takes over the spacer value of the glass in the same row, inner and
            // outer side apart: a row with 0.06 in TRASMITTANZADISTANZIAVETRO and 0.08 in the EXT
            // field gets 0.06 and 0.08 for the panel.
            t.field(QStringLiteral("TRASMITTANZADISTANZIAOPACO")).setValue(t.field(QStringLiteral("TRASMITTANZADISTANZIAVETRO")).value());
            t.field(QStringLiteral("TRASMITTANZADISTANZIAOPACOEXT"))
                .setValue(t.field(QStringLiteral("TRASMITTANZADISTANZIAVETROEXT")).value());
        });
    }
}

void AggiornaPraticaVersione602g(const QString &cartella)
{
    const QString liguria = QStringLiteral("LIGURIA");
    // The first name of the list answers for all of it, as the fields go in with one call.
    if (HaCampo(cartella, liguria, QStringLiteral("TIPOLOGIAAPE")))
        return;
    AggiungiCampiMancanti(cartella, liguria,
                          Campi({{{"TIPOLOGIAAPE"}, "ftInteger"},
                                 {{"TIPOLOGIAEDILIZIA"}, "ftString", 2},
                                 {{"TIPOVALUTAZIONE"}, "ftString", 1},
                                 {{"INDIRIZZOCERTIFICATORE"}, "ftString", 100},
                                 {{"TELCERTIFICATORE"}, "ftString", 20},
                                 {{"EMAILCERTIFICATORE", "TITOLOCERTIFICATORE"}, "ftString", 30},
                                 {{"CONTESTOTERRITORIALE"}, "ftString", 1},
                                 {{"PROPRIETA_COGN"}, "ftString", 30},
                                 {{"PROPRIETA_NOME"}, "ftString", 20},
                                 {{"PROPRIETAINDIRIZZO"}, "ftString", 200},
                                 {{"PROPRIETANUMTEL", "PROPRIETAEMAIL"}, "ftString", 60}}));
}

void AggiornaPraticaVersione602h(const QString &cartella)
{
    // The field ending in GEN, one of the monthly series, is tested on behalf of the whole series.
    // The prefix in the test and the one given to serieMensile must stay the same, or the guard
    // would look for a field that the step does not create.
    if (!HaCampo(cartella, kEdificio, QStringLiteral("APPORTISOLARI_W_ZONE_NONRSC_GEN")))
        AggiungiCampiMancanti(cartella, kEdificio,
                              ElencoCampi().serieMensile(QStringLiteral("APPORTISOLARI_W_ZONE_NONRSC_"), QStringLiteral("ftBCD"), 2));
}
