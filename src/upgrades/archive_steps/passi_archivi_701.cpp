/*
 * Brings the shared archives from "7.01" to "7.02f", with one function for each step that changes
 * fields, rows or indexes. The steps build on each other: "7.01b" fills factors in the fuel table
 * that "7.01" extended, and "7.01c" mends a region name that "7.01" had to cut. Most steps first
 * look for a trace of their own work, such as a field, a size, an index or a known code, and
 * return when they find it. Rows are changed either through a db::Table opened here, or by a
 * callback handed to ScriviOgniRiga or CorreggiRiga. Some values come from update tables, and a
 * step whose table is absent leaves those values alone.
 */
#include "upgrades/archive_steps/passi_archivi_701.h"

#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

namespace {

const QString kProvince = QStringLiteral("DATIPROVINCE");
const QString kPontiTermici = QStringLiteral("PONTITERMICI");
const QString kRegione = QStringLiteral("REGIONE");

QString DescrizioneMaiuscola(db::Table &t) { return t.field(QStringLiteral("DESCRIZIONE")).asString().toUpper(); }

// Compares the whole text and respects case, so callers pass the upper-case description: "PELLETS"
// matches the entry "PELLETS", while "PELLETS DI LEGNO" does not.
bool Tra(const QString &valore, std::initializer_list<const char *> elenco)
{
    for (const char *voce : elenco)
        if (valore == QLatin1String(voce))
            return true;
    return false;
}

// Gives 1 for the solid fuels, 2 for the liquid ones, 3 for the gases and 0 for any other
// description. G.P.L. counts as liquid here, although FattoriCombustibile puts it with the gases.
int StatoCombustibile(const QString &descrizione)
{
    if (Tra(descrizione, {"ANTRACITE", "CARBON COKE", "LEGNAME", "PELLETS"}))
        return 1;
    if (Tra(descrizione, {"G.P.L.", "GASOLIO", "OLIO COMBUSTIBILE"}))
        return 2;
    if (Tra(descrizione, {"BUTANO", "PROPANO", "METANO"}))
        return 3;
    return 0;
}

struct FattoriPrimari {
    double nonRinnovabile, rinnovabile;
};

// The tests run from top to bottom and the first match decides. "Gasolio", made upper-case by the
// caller, gives 1.07 and 0; "Pellets" gives 0.2 and 0.8.
FattoriPrimari FattoriCombustibile(const QString &descrizione)
{
    if (Tra(descrizione, {"ANTRACITE", "CARBON COKE"}))
        return {1.1, 0};
    if (Tra(descrizione, {"BUTANO", "PROPANO", "METANO", "G.P.L."}))
        return {1.05, 0};
    if (Tra(descrizione, {"GASOLIO", "OLIO COMBUSTIBILE", "KEROSENE"}))
        return {1.07, 0};
    if (Tra(descrizione, {"LEGNAME", "PELLETS"}))
        return {0.2, 0.8};
    // Looks for the stem alone, because the upper-case word ends in an accented letter that a
    // Latin-1 literal in a UTF-8 source would not match.
    if (descrizione.contains(QLatin1String("ELETTRICIT")))
        return {1.95, 0.47};
    // An unlisted fuel still gets a usable pair, counted as wholly non-renewable.
    return {1, 0};
}

// The regions that "7.01" gives the provinces, by province code.
const struct {
    const char *regione;
    // A province whose code is in none of these lists keeps the region it has.
    std::initializer_list<const char *> sigle;
} kRegioni[] = {
    {"SICILIA", {"AG", "CL", "CT", "EN", "ME", "PA", "RG", "SR", "TP"}},
    {"CALABRIA", {"CZ", "CS", "KR", "RC", "VV"}},
    {"BASILICATA", {"MT", "PZ"}},
    {"PUGLIA", {"BA", "BT", "BR", "FG", "LE", "TA"}},
    {"CAMPANIA", {"AV", "BN", "CE", "NA", "SA"}},
    {"MOLISE", {"CB", "IS"}},
    {"LAZIO", {"FR", "LT", "RI", "RM", "VT"}},
    {"MARCHE", {"AN", "AP", "FM", "MC", "PU"}},
    {"UMBRIA", {"PG", "TR"}},
    {"TOSCANA", {"AR", "FI", "GR", "LI", "LU", "MS", "PI", "PT", "PO", "SI"}},
    {"SARDEGNA", {"CA", "CI", "VS", "NU", "OG", "OT", "OR", "SS"}},
    {"VENETO", {"BL", "PD", "RO", "TV", "VE", "VR", "VI"}},
    {"FRIULI VENEZIA GIULIA", {"GO", "PN", "TS", "UD"}},
    {"TRENTINO ALTO ADIGE", {"BZ", "TN"}},
    {"VALLE D'AOSTA", {"AO"}},
    {"LOMBARDIA", {"MB"}},
};

// Walks the list rather than the table: each code is looked up through the index, and a code
// without a row is passed over.
void RegioniDelleProvince()
{
    db::Table province(DatabaseArchiviCondivisi(), kProvince);
    // findKey searches the active index, so the index on the province code is chosen before the
    // table is opened and searched.
    province.setIndexName(QStringLiteral("SiglaIndex"));
    province.open();
    // Cut to the field as it is declared: 20 characters until "7.01c" widens it.
    const int misura = province.field(kRegione).size();
    for (const auto &r : kRegioni)
        for (const char *sigla : r.sigle)
            if (province.findKey({QLatin1String(sigla)})) {
                province.edit();
                // With a size of 20, "FRIULI VENEZIA GIULIA", which has 21 characters, is stored
                // as "FRIULI VENEZIA GIULI". AggiornaArchiviVersione701c looks for exactly that
                // cut text.
                province.field(kRegione).setString(QLatin1String(r.regione).left(misura));
                province.post();
            }
}

// The summer maxima of the update table AGG701, which stays where it is.
void TemperatureMassimeEstive()
{
    const QString aggiornamento = QStringLiteral("AGG701");
    if (!EsisteTabellaAggiornamento(aggiornamento))
        return;
    const QString campo = QStringLiteral("TEMPERATURAMAXESTIVA");
    db::Table righe(DatabaseAggiornamenti(), aggiornamento);
    righe.open();
    db::Table province(DatabaseArchiviCondivisi(), kProvince);
    province.open();
    for (righe.first(); !righe.eof(); righe.next()) {
        const double temperatura = righe.field(campo).asDouble();
        // A temperature of zero or below is not copied, so the province keeps its value. The
        // locate also places the cursor on the row that is edited next.
        if (temperatura > 0 && province.locate(QStringLiteral("SIGLA"), righe.field(QStringLiteral("SIGLA")).value())) {
            province.edit();
            province.field(campo).setDouble(temperatura);
            province.post();
        }
    }
}

// The "51A" answers: paragraph 9 moves to 10, then "Si" and "No" for paragraphs 9 and 11.
void ParagrafiRisposta()
{
    db::Table paragrafi(DatabaseArchiviCondivisi(), QStringLiteral("DESCRIZIONIIMPIANTI"));
    paragrafi.open();
    const QString capitolo = QStringLiteral("51A");
    // Each pass takes one row out of paragraph 9, so the search ends when none is left. This must
    // come before the appends below, or the new answers of paragraph 9 would be moved to 10 as
    // well.
    while (paragrafi.locate(QStringLiteral("CAPITOLO;PARAGRAFO"), {capitolo, 9})) {
        paragrafi.edit();
        paragrafi.field(QStringLiteral("PARAGRAFO")).setInteger(10);
        paragrafi.post();
    }
    // Appends four rows in this order: 9 "Si", 9 "No", 11 "Si", 11 "No".
    for (const int paragrafo : {9, 11})
        for (const char *risposta : {"Si", "No"}) {
            paragrafi.append();
            paragrafi.field(QStringLiteral("CAPITOLO")).setString(capitolo);
            paragrafi.field(QStringLiteral("PARAGRAFO")).setInteger(paragrafo);
            paragrafi.field(QStringLiteral("DESCRIZIONE")).setString(QLatin1String(risposta));
            paragrafi.post();
        }
}

} // namespace

void AggiornaArchiviVersione701()
{
    const QString archivi = CartellaArchiviCondivisi();
    // The field STATO stands for the whole block: where it exists, the summer temperature field
    // and the regions are taken as done too.
    if (!HaCampo(archivi, kCombustibili, QStringLiteral("STATO"))) {
        AggiungiCampiMancanti(archivi, kCombustibili, Campi({{{"STATO"}, "ftInteger"}}));
        ScriviOgniRiga(archivi, kCombustibili, {},
                       [](db::Table &t) { t.field(QStringLiteral("STATO")).setInteger(StatoCombustibile(DescrizioneMaiuscola(t))); });
        // Must come before TemperatureMassimeEstive, which writes this field.
        AggiungiCampiMancanti(archivi, kProvince, Campi({{{"TEMPERATURAMAXESTIVA"}, "ftBCD", 2}}));
        RegioniDelleProvince();
    }
    TemperatureMassimeEstive();
    // No guard of their own: the chain runs them once, and a failed chain takes them back.
    ParagrafiRisposta();
}

void AggiornaArchiviVersione701b()
{
    // FP_NREN marks the whole step as done, including the district heating row and the field
    // COGNOME added at the end.
    const QString archivi = CartellaArchiviCondivisi();
    if (HaCampo(archivi, kCombustibili, QStringLiteral("FP_NREN")))
        return;
    AggiungiCampiMancanti(archivi, kCombustibili, Campi({{{"FP_NREN", "FP_REN"}, "ftBCD", 2}}));
    bool teleriscaldamento = false;
    // The callback also notes whether some row is already district heating. The flag is captured
    // by reference because it is read after the pass.
    ScriviOgniRiga(archivi, kCombustibili, {}, [&](db::Table &t) {
        const QString descrizione = DescrizioneMaiuscola(t);
        teleriscaldamento = teleriscaldamento || descrizione.contains(QLatin1String("TELERISCALDAMENT"));
        const FattoriPrimari f = FattoriCombustibile(descrizione);
        t.field(QStringLiteral("FP_NREN")).setDouble(f.nonRinnovabile);
        t.field(QStringLiteral("FP_REN")).setDouble(f.rinnovabile);
    });
    // Appended after the pass over the rows, so the 1.5 written here is not replaced by the
    // default factor of 1 that FattoriCombustibile would give this description.
    if (!teleriscaldamento) {
        db::Table combustibili(DatabaseArchiviCondivisi(), kCombustibili);
        combustibili.open();
        combustibili.append();
        combustibili.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Teleriscaldamento"));
        combustibili.field(QStringLiteral("STATO")).setInteger(0);
        combustibili.field(QStringLiteral("FP_NREN")).setDouble(1.5);
        combustibili.field(QStringLiteral("FP_REN")).setDouble(0);
        combustibili.post();
    }
    AggiungiCampiMancanti(archivi, QStringLiteral("SOGGETTI"), Campi({{{"COGNOME"}, "ftString", 50}}));
}

void AggiornaArchiviVersione701c()
{
    const QString archivi = CartellaArchiviCondivisi();
    // Only the declared size of 20 calls for work; once the field has 25 characters a second run
    // returns here.
    if (CampoRichiesto(archivi, kProvince, kRegione).size != 20)
        return;
    // The field is widened first, since the full name of 21 characters would not fit in 20.
    RidimensionaCampi(archivi, kProvince, Campi({{{"REGIONE"}, "ftString", 25}}));
    ScriviOgniRiga(archivi, kProvince, QStringLiteral("REGIONE='FRIULI VENEZIA GIULI'"),
                   [](db::Table &t) { t.field(kRegione).setString(QStringLiteral("FRIULI VENEZIA GIULIA")); });
}

void AggiornaArchiviVersione701f()
{
    db::Table ponti(DatabaseArchiviCondivisi(), kPontiTermici);
    ponti.open();
    ponti.first();
    // The first row speaks for the whole table: an empty table, or a first row already marked,
    // ends the step.
    if (ponti.eof() || ponti.field(QStringLiteral("PTDISISTEMA")).asBool())
        return;
    ponti.close();
    // Only rows that meet both conditions are marked: TIPO 0 with IDUNICO 254 qualifies, with
    // IDUNICO 255 it does not.
    ScriviOgniRiga(CartellaArchiviCondivisi(), kPontiTermici, QStringLiteral("TIPO=0 AND IDUNICO<255"),
                   [](db::Table &t) { t.field(QStringLiteral("PTDISISTEMA")).setBool(true); });
}

void AggiornaArchiviVersione702a()
{
    const db::DatabasePtr archivi = DatabaseArchiviCondivisi();
    // Counts the indexes other than the primary one.
    const auto secondari = [&](const QString &tabella) {
        int n = 0;
        for (const db::IndexDef &i : archivi->indexDefs(tabella))
            n += i.primary ? 0 : 1;
        return n;
    };
    // The tables had their key alone before this step.
    if (secondari(QStringLiteral("APPENDICED1")) != 0)
        return;
    for (const char *nome : {"APPENDICED1", "APPENDICED2", "APPENDICED3"}) {
        const QString tabella = QLatin1String(nome);
        // Starts from the indexes the table has and adds one, so that the list given to
        // restructure still names the existing ones.
        std::vector<db::IndexDef> indici = archivi->indexDefs(tabella);
        indici.push_back({QStringLiteral("MeseAngoloIndex"), QStringLiteral("MESE;ANGOLO")});
        archivi->restructure(tabella, archivi->fieldDefs(tabella), indici);
    }
}

void AggiornaArchiviVersione702b()
{
    db::Table ponti(DatabaseArchiviCondivisi(), kPontiTermici);
    ponti.open();
    const QString codice = QStringLiteral("CODICE");
    // The order of the two searches matters: the second leaves the cursor on PTR.171, the row
    // copied below. The step ends if the modified bridge exists or the original is missing.
    if (ponti.locate(codice, QStringLiteral("PTR.171MOD")) || !ponti.locate(codice, QStringLiteral("PTR.171")))
        return;
    // The values are taken before append, which moves the cursor to the new row.
    QVariantList valori;
    for (int i = 0; i < ponti.fieldCount(); ++i)
        valori << ponti.field(i).value();
    ponti.append();
    for (int i = 0; i < ponti.fieldCount(); ++i)
        if (ponti.fieldDefs()[size_t(i)].type != db::FieldType::AutoInc)
            ponti.field(i).setValue(valori[i]);
    // These fields are set after the copy, which would otherwise put the original's values back
    // over them.
    ponti.field(codice).setString(QStringLiteral("PTR.171MOD"));
    ponti.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("SER.006 * - Serramento in mezzeria su parete non isolata"));
    ponti.field(QStringLiteral("NOTE")).setString(QString::fromUtf8(
        "* Modificata la formula di Psi1 in Psi1=0.049-0.101·UPar+0.359·lambaeq per evitare valori di "
        "Trasmittanza lineica negativi"));
    // Interpolates on VAR1 between two expressions. At 1,90 the first term is zero and
    // 0,049-0,101*VAR2+0,359*VAR3 remains; at 5,50 the fraction is 3,60/3,60 = 1 and the result is
    // 0,085-0,099*VAR2+0,399*VAR3. The numbers are written with a decimal comma.
    ponti.field(QStringLiteral("FORMULAPT"))
        .setString(QStringLiteral("(VAR1-1,90)/3,60*((0,085-0,099*VAR2+0,399*VAR3)-(0,049-0,101*VAR2+0,359*VAR3))"
                                  "+(0,049-0,101*VAR2+0,359*VAR3)"));
    ponti.post();
}

void AggiornaArchiviVersione702c()
{
    const QString archivi = CartellaArchiviCondivisi();
    const QString campo = QStringLiteral("CODICECATASTALE");
    // Added before the table is opened, because the search and the writes below use this field.
    AggiungiCampiMancanti(archivi, kComuni, Campi({{{"CODICECATASTALE"}, "ftString", 4}}));
    db::Table comuni(DatabaseArchiviCondivisi(), kComuni);
    comuni.open();
    // No script is run: the codes come from an update table of municipality, province and code.
    const QString aggiornamento = QStringLiteral("AGG702C");
    // One known code stands for the whole load: if M342 is present, the codes are taken as already
    // written.
    if (comuni.locate(campo, QStringLiteral("M342")) || !EsisteTabellaAggiornamento(aggiornamento))
        return;
    db::Table righe(DatabaseAggiornamenti(), aggiornamento);
    righe.open();
    // Name and province code must both match; a row of the update table without a matching
    // municipality adds nothing.
    for (righe.first(); !righe.eof(); righe.next())
        if (comuni.locate(QStringLiteral("COMUNE;SIGLA"),
                          {righe.field(QStringLiteral("COMUNE")).asString(), righe.field(QStringLiteral("SIGLA")).asString()})) {
            comuni.edit();
            comuni.field(campo).setString(righe.field(campo).asString());
            comuni.post();
        }
    EliminaTabellaAggiornamento(aggiornamento);
}

void AggiornaArchiviVersione702f()
{
    CorreggiRiga(CartellaArchiviCondivisi(), kComuni, QStringLiteral("COMUNE"), {QStringLiteral("LONGARONE")}, [](db::Table &t) {
        // A row that already has the right code is cancelled instead of being written again.
        if (t.field(QStringLiteral("CODICEISTAT")).asString() == QLatin1String("025071"))
            t.cancel();
        else
            t.field(QStringLiteral("CODICEISTAT")).setString(QStringLiteral("025071"));
    });
}
