/*
 * Appends new zones, plants, rooms and generators to the tree in EDIFICIO, with their defaults and
 * the rows they need in other tables. Where an item goes depends on the row the project's tree
 * cursor stands on: it becomes a child or a sibling of that row, or goes under a node searched
 * for. When no parent can be found, nothing is appended. A row is posted before its key is used,
 * whether for its ORDINE or for the rows that refer to it, so the order of the posts matters
 * throughout.
 */
#include "project/items/nuove_voci.h"

#include "common/physics/cursori.h"
#include "common/physics/generatori.h"
#include "platform/db/database.h"
#include "project/items/generatori.h"
#include "project/schema/edificio.h"
#include "project/items/generatori_zone.h"
#include "project/document/pratica.h"
#include "project/items/tipi_generatore.h"

#include <QDate>
#include <vector>

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");
const QString kTipo = QStringLiteral("TIPO");
const QString kPadre = QStringLiteral("PADRE");

// The key of the first row of EDIFICIO of that kind (and key, when given), read without
// moving the project's cursor; -1 when there is none.
qint64 CercaVoce(const Pratica &pratica, int tipo, qint64 chiave = -1)
{
    db::Table albero(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    albero.open();
    // A negative key means any row of the kind. With kind 10 and key 12 the row must be both a
    // plant and number 12; a zone with that key gives -1.
    const bool trovata = chiave < 0 ? albero.locate(kTipo, tipo)
                                    : albero.locate(QStringLiteral("TIPO;IDUNICO"), {tipo, chiave});
    return trovata ? albero.field(kIdUnico).asInteger() : -1;
}

// The kinds told apart here are 0 the building, 1 a heated zone, 2 a room, 9 an unheated zone, 10
// a plant and 11 a generator. An empty tree gives -1, which matches no case and so takes the
// default branch of each switch.
int TipoCorrente(db::Table &albero) { return albero.isEmpty() ? -1 : int(albero.field(kTipo).asInteger()); }

// A row appended at the end of its siblings sorts after them: its ORDINE is its own key.
void OrdinePerChiave(db::Table &t)
{
    // The row must be posted already and still be the current one, as its key is read back from
    // it.
    t.edit();
    t.field(QStringLiteral("ORDINE")).setInteger(t.field(kIdUnico).asInteger());
    t.post();
}

} // namespace

// Names are expanded and looked up strictly, as with the required defaults of generators, so a
// field missing from the table is not passed over. The caller puts the table in append or edit
// state and posts it. When a field appears in two successive calls the later value stays, which
// AppendiZonaProgetto uses to replace a default.
void ImpostaValori(db::Table &tabella, schema::InitialRecord valori)
{
    for (const schema::InitialValue &v : valori)
        for (const QString &nome : schema::expandName(QLatin1String(v.field)))
            tabella.field(nome).setValue(v.value);
}

// The steps depend on each other: the zone is posted, takes its ORDINE, gets its plant row if
// heated, and at last the generator links are rebuilt for the whole project.
void AppendiZonaProgetto(Pratica &pratica, const QString &descrizione, bool nonServita)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    qint64 padre = -1;
    // On the building the zone becomes its child; on another zone, heated or not, it becomes a
    // sibling. From anywhere else, such as a room or a plant, it goes under the first row of kind
    // 0.
    switch (TipoCorrente(albero)) {
    case 0: padre = albero.field(kIdUnico).asInteger(); break;
    case 1:
    case 9: padre = albero.field(kPadre).asInteger(); break;
    default: padre = CercaVoce(pratica, 0); break;
    }
    if (padre < 0)
        return;
    db::Table &dati = pratica.DBISAMTableDATI;
    {
        // The guard lives only in this block, so it has ended when the association of generators
        // starts.
        ControlliSospesi sospesi(albero);
        albero.append();
        albero.field(kPadre).setInteger(padre);
        // The kind also serves as the icon number.
        const int tipo = nonServita ? 9 : 1;
        ImpostaValori(albero, {{"TIPO", tipo}, {"DESCRIZIONEBREVE", descrizione}, {"ICONA", tipo},
                               {"ZONANONSERVITA", nonServita}, {"ZONANONRISCALDATA", nonServita},
                               {"TEMPERATURAINTERNA", 20.0}, {"VENTILAZIONENATURALE", nonServita ? 0.0 : 0.5}});
        if (nonServita) {
            ImpostaValori(albero, {{"FATTOREBTRX", QStringLiteral("1")}, {"SERRASOLARE", false},
                                   {"CATEGORIAZONA", QStringLiteral("E2")}});
            // Only an unheated zone takes its TIPOVALUTAZIONE from the project data here; for a
            // heated one the field is not written.
            albero.field(QStringLiteral("TIPOVALUTAZIONE")).setValue(dati.field(QStringLiteral("TIPOVALUTAZIONE")).value());
        } else {
            ImpostaValori(albero, {
                {"TIPOVENTILAZIONE", QStringLiteral("1")}, {"VENTILAZIONEFVET", 0.6}, {"TASSORICAMBIOARIA", 0.5},
                {"VENTILAZIONE_FCVE", 1.0}, {"VENTILAZIONE_RECUPERATORE", false}, {"VENTILAZIONE_THETASUP", 20.0},
                {"VENT_REC_SINGOLE_UUII", true}, {"VENT_DELTA_INEX_INTSET", 0.0}, {"VENT_DELTA_IN_REE", 0.0},
                {"VENT_DELTA_SUP_OUT_RE", 0.0}, {"RFC_VALVOLAPRESSOSTATICA", false}, {"RFC_UTA", false},
                {"FATTOREDIRIPRESA", 1.0}, {"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"METODO_ETAD", 1},
            });
        }
        // Common to both kinds of zone. Names with angle brackets are patterns to expand, whereas
        // ORESPEGNIMENTO8-16 is a plain column name. VENTILAZIONE_COEFFICIENTE is 0.5 times
        // 0.33333, that is 0.166665, where 0.5 is the value given to VENTILAZIONEMINIMA: whoever
        // changes that default should look at both.
        ImpostaValori(albero, {
            {"VENTILAZIONEMECC_EFFICIENZA", 0.0}, {"VENTILAZIONEMECC_PORTATA", 0.0}, {"KWH_AUX_ACS", 0.0},
            {"ACSENERGIAPOMPE", 0.0}, {"ESCURSIONE_FREECOOLING", 0.0}, {"W_AUX_EMISSIONE_RFC", 0.0},
            {"W_AUX_DISTR_VN_RFC", 0.0}, {"W_AUX_DISTR_PO_RFC", 0.0}, {"POTENZANOMINALE_RFC", 0.0},
            {"QCLDA_DIAMETROCANALI", 0.0}, {"QCLDA_LUNGHEZZAEXT", 0.0}, {"QCLDA_LUNGHEZZAINT", 0.0},
            {"W_AUX_GENERAZIONE_RFC", 0.0}, {"POTENZATERMICA_PRG", 0.0},
            {"TIPOQLDWRFC", 0}, {"ENERGIAPOMPE", 0},
            {"NUMEROBAGNI", 1}, {"NUMEROPRESENZEACS", 1}, {"FUNZIONAMENTO", 1}, {"TIPOGENERAZIONEACS", 1},
            {"ACSPROSPETTO31INDEX", 1}, {"METODO_ETADW", schema::kMetodoEtadwNuovo}, {"METODO_ETAWER", 1}, {"TIPOEMISSIONERFC", 1},
            {"SISTEMAREGOLAZIONERFC", 1}, {"TIPOREGOLAZIONERFC", 1}, {"QCLDA_TIPOLOCALI", 1},
            {"TIPOMACCHINA_RFC", 1}, {"VETTOREENERGETICO_RFC", 1}, {"NUMEROBAGNI_DGN", 1},
            {"ACCUMULATOREACSSUPERFICIE", 1.0}, {"ACCUMULATOREACSKBOLL", 1.0}, {"ACSETAGN", 1.0}, {"ETAWER", 1.0},
            {"NUMEROPIANIQLDW", 1.0}, {"ACCUMULATORERFCSUPERFICIE", 1.0}, {"VELOCITAPOMPA_RFC", 1.0},
            {"EER<1..4>_RFC", 1.0}, {"RFC_ETAMM_ETA<2..7>", 1.0},
            {"PLURIFAMILIARE", true}, {"PIUFACCIATEESPOSTE", true}, {"ZONACONACS", true}, {"ACSAUTONOMA", true},
            {"CONSIDERA_QINT", true}, {"ACCUMULATOREACSINTERNO", true}, {"ACCUMULATOREACSCALCOLATO", true},
            {"ACSETAGNPRODUTTORE", true}, {"POMPASEMPREACCESA", true}, {"FIAMMADIRETTA_RFC", true},
            {"ZONACONRFC", true},
            {"VENTILAZIONEMECC_PRESENTE", false}, {"ACCUMULATOREACS", false}, {"ACSCONRICIRCOLO", false},
            {"ACSPRECEDENTE76", false}, {"USA_FREECOOLING", false}, {"ACCUMULATORERFC", false},
            {"QCLDA_ESPOSTOALSOLE", false}, {"MINIMOARIABAGNI", false},
            {"TEMPERATURAINTERNASPENTO", 15.0}, {"TEMPERATURAATTENUAZIONE", 15.0},
            {"ACSTEMPERATURAAMBIENTEACC", 20.0}, {"RFC_TMEDIA_ACCUMULO", 20.0}, {"TEMPERATURAINTERNA_DGN", 20.0},
            {"TEMPERATURAINTERNA_RFC", 26.0}, {"RFCTEMPERATURAAMBIENTEACC", 26.0},
            {"TEMPERATURAINTERNA_RFC_DGN", 26.0}, {"RFC_T_ACQUAIN", 22.0}, {"RFC_T_ACQUAOUT", 7.0},
            {"ACSTEMPERATURACALDA", 40}, {"ACSTEMPERATURACALDA_DGN", 40},
            {"ADDUTTANZAINTSTRUTTURE", 7.7}, {"ADDUTTANZAINTINFISSI", 7.7}, {"ADDUTTANZAINTDISCENDENTE", 5.9},
            {"ADDUTTANZAINTASCENDENTE", 10.0},
            {"VENTILAZIONEMINIMA", 0.5}, {"VENTILAZIONEMECC_ORE", 24}, {"VENTILAZIONE_COEFFICIENTE", 0.5 * 0.33333},
            {"VENT_TIPOFLUSSO", QStringLiteral("2")}, {"VENT_CONTEMPORANEITA", 0.6}, {"MINIMOARIAORE", 12},
            {"VELOCITAPOMPA", 0.6},
            {"TIPOLOGIAAPPORTI", QStringLiteral("Abitazioni fino a 120m²")}, {"UMIDITARELATIVAINTERNAMAX", 80.0},
            {"CAPACITATERMICA", 240}, {"ORESPEGNIMENTO8-16", 4}, {"ORESPEGNIMENTO16-8", 8},
            {"ESPOSIZIONEVENTO", QStringLiteral("Riparo Moderato")}, {"PERMEABILITAVENTO", QStringLiteral("Media")},
            {"DESTINAZIONEZONA", QStringLiteral("1")}, {"ISOLAMENTO", QStringLiteral("1")},
            {"INTONACI", QStringLiteral("1")}, {"PARETIESTERNE", QStringLiteral("1")},
            {"PAVIMENTI", QStringLiteral("1")},
            {"ACCUMULATOREACSISOLANTE", 0.01}, {"ACCUMULATOREACSCONDUTTIVITA", 0.05},
            {"ACCUMULATORERFCISOLANTE", 0.01}, {"ACCUMULATORERFCCONDUTTIVITA", 0.05}, {"QCLDA_ALTEZZALOCALI", 3},
            {"COMBUSTIBILERFC", QStringLiteral("Metano")},
            {"GLASER_TEMP_<mese>", 20}, {"GLASER_UMIDITA_<mese>", 65},
        });
        // The hot water fuel is that of the generator the project's cursor happens to stand on,
        // within whatever filter is active. With the table closed or empty the field is not
        // written.
        db::Table &generatori = pratica.DBISAMTableGENERATORE;
        if (generatori.active() && !generatori.isEmpty())
            albero.field(QStringLiteral("COMBUSTIBILEACS")).setString(generatori.field(QStringLiteral("COMBUSTIBILE")).asString());
        // The project's distribution method wins over the zone's own default, where DATI has one.
        if (const auto metodo = dati.findField(QStringLiteral("METODO_ETAD")))
            albero.field(QStringLiteral("METODO_ETAD")).setValue(metodo->value());
        albero.post();
        OrdinePerChiave(albero);
        // An unheated zone gets no plant row. For a heated one -1 picks the first plant; in a
        // building without plants the zone simply stays without a row.
        if (!nonServita)
            AggiungiImpiantoAZona(pratica, albero.field(kIdUnico).asInteger(), -1);
    }
    // Done without a question, as the user has already asked for the zone. It reads EDIFICIO
    // through another cursor, so the new zone must be posted by now. An unheated zone gains no
    // links from it, since only TIPO 1 is taken.
    AssociaGeneratoriZone(pratica, false);
}

// The plant takes the building's place in the order and the building moves down by one, so plants
// come before it and in the order they were made. With the building at 3, a first plant gets 3 and
// the building 4; a second one gets 4 and the building 5. Existing zones are not tied to the new
// plant here.
void AppendiNuovoImpianto(Pratica &pratica, const QString &descrizione)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    ControlliSospesi sospesi(albero);
    int ordine = 0;
    // Without a building row the plant is appended all the same, with ORDINE 0.
    if (albero.locate(kTipo, 0)) {
        ordine = int(albero.field(QStringLiteral("ORDINE")).asInteger());
        albero.edit();
        albero.field(QStringLiteral("ORDINE")).setInteger(ordine + 1);
        albero.post();
    }
    albero.append();
    // PADRE is 0 and not the building's key, so a plant stands beside the building and not under
    // it. ORDINE is known beforehand, so one post is enough. With these values LeggiDatiImpianto
    // finds no service, "0000", until a generator is added or the plant's data change:
    // TIPOGENERAZIONERFC is 1, and cooling needs more than 1.
    ImpostaValori(albero, {
        {"PADRE", 0}, {"ORDINE", ordine}, {"TIPO", 10}, {"ICONA", 10}, {"DESCRIZIONEBREVE", descrizione},
        {"ACS_LOCALEPERZONA", false}, {"RFC_VALVOLAPRESSOSTATICA", false}, {"RFC_UTA", false},
        {"DIST_ARIA_PRESENTE", false}, {"RFC_QLD_APPENDICEA", false}, {"ACCUMULATORERFC", false},
        {"QCLDA_ESPOSTOALSOLE", false},
        {"POMPASEMPREACCESA", true}, {"RFC_AUXEMISSIONE_113002", true}, {"FIAMMADIRETTA_RFC", true},
        {"METODO_ETAD", 1}, {"METODO_ETADW", schema::kMetodoEtadwNuovo}, {"TIPOGENERAZIONERFC", 1}, {"METODO_ETADARIA", 1},
        {"TIPOEMISSIONERFC", 1}, {"SISTEMAREGOLAZIONERFC", 1}, {"TIPOREGOLAZIONERFC", 1}, {"QCLDA_TIPOLOCALI", 1},
        {"TIPOMACCHINA_RFC", 1}, {"VETTOREENERGETICO_RFC", 1}, {"TIPOQLDWRFC", 0}, {"QCLDA_ALTEZZALOCALI", 3},
        {"RENDIMENTODISTRIB", 1.0}, {"RENDIMENTODISTRIBW", 1.0}, {"RFC_ETAMM_ETA2TO7", 1.0},
        {"POMPASEMPREACCESA_ACS", 1.0}, {"RFC_ETAMM_ETA<2..7>", 1.0}, {"NUMEROPIANIQLDW", 1.0},
        {"ACCUMULATORERFCSUPERFICIE", 1.0}, {"VELOCITAPOMPA_RFC", 1.0}, {"EER<1..4>_RFC", 1.0},
        {"W_AUX_EMISSIONE_RFC", 0.0}, {"POTENZANOMINALE_RFC", 0.0}, {"QCLDA_DIAMETROCANALI", 0.0},
        {"QCLDA_LUNGHEZZAEXT", 0.0}, {"QCLDA_LUNGHEZZAINT", 0.0}, {"W_AUX_GENERAZIONE_RFC", 0.0},
        {"VELOCITAPOMPA", 0.6}, {"RFC_T_ACQUAIN", 22.0}, {"RFC_T_ACQUAOUT", 7.0},
        {"RFCTEMPERATURAAMBIENTEACC", 26.0}, {"ACCUMULATORERFCISOLANTE", 0.01},
        {"ACCUMULATORERFCCONDUTTIVITA", 0.05}, {"RFC_TMEDIA_ACCUMULO", 20.0},
        {"COMBUSTIBILERFC", QStringLiteral("Metano")},
    });
    albero.post();
}

// Returns the key of the room, or -1 with nothing appended when the current row is neither a
// heated zone nor a room.
qint64 AppendiNuovoVano(Pratica &pratica, const QString &descrizione)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    qint64 zona = -1;
    // On a room the new one becomes its sibling in the same zone. An unheated zone (9) falls in
    // the default branch, so it receives no rooms.
    switch (TipoCorrente(albero)) {
    case 1: zona = albero.field(kIdUnico).asInteger(); break;
    case 2: zona = albero.field(kPadre).asInteger(); break;
    default: return -1;
    }
    ControlliSospesi sospesi(albero);
    albero.append();
    ImpostaValori(albero, {{"PADRE", zona}, {"TIPO", 2}, {"DESCRIZIONEBREVE", descrizione}, {"ICONA", 2},
                           {"VENTILAZIONEFVET", 0.6}, {"TASSORICAMBIOARIA", 0.5}});
    albero.post();
    OrdinePerChiave(albero);
    // Kept in a variable because the lighting row and the caller both need it.
    const qint64 vano = albero.field(kIdUnico).asInteger();
    // A room is born with one lighting row tied to its key; the project's ILLUMINAZIONE must be
    // open for this.
    db::Table &illuminazione = pratica.DBISAMTableILLUMINAZIONE;
    illuminazione.append();
    illuminazione.field(QStringLiteral("IDVANO")).setInteger(vano);
    illuminazione.post();
    return vano;
}

// Finds the place after the last generator of the same or a lower class and frees it by moving the
// later ones up by one. The table must show a single plant, in ascending ORDINE. With PRIORITA 1,
// 2, 3 at places 1, 2, 3 and class 2, the row at 3 moves to 4 and 3 is returned; with class 3
// nothing moves and the result is 4. An empty table gives 1.
int LiberaOrdinePerPriorita(db::Table &generatori, int classe)
{
    int ultimo = 0;
    // The rows to move are remembered first and changed afterwards, since changing ORDINE during
    // the walk could shift rows under the cursor when the table is sorted by it.
    std::vector<db::Bookmark> dopo;
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        // Once a higher class has been met, each following row counts as later, even one of a low
        // class. With PRIORITA 1, 3, 1 and class 1 both the second and the third row move, so
        // their order relative to each other is kept.
        if (dopo.empty() && generatori.field(QStringLiteral("PRIORITA")).asInteger() <= classe) {
            ultimo = int(generatori.field(QStringLiteral("ORDINE")).asInteger());
            continue;
        }
        dopo.push_back(generatori.bookmark());
    }
    if (dopo.empty())
        return ultimo + 1;
    generatori.gotoBookmark(dopo.front());
    // Read before the shift, which adds one to this very row.
    const int libero = int(generatori.field(QStringLiteral("ORDINE")).asInteger());
    // From the last one back, so that no two rows ever share a place.
    for (auto it = dopo.rbegin(); it != dopo.rend(); ++it) {
        generatori.gotoBookmark(*it);
        generatori.edit();
        generatori.field(QStringLiteral("ORDINE")).setInteger(generatori.field(QStringLiteral("ORDINE")).asInteger() + 1);
        generatori.post();
    }
    return libero;
}

// Writes two rows for one generator, a node in EDIFICIO and the data in GENERATORE, joined by
// IDGENERATORE and given the same ORDINE. It makes no zone links, so where they are needed
// AssociaGeneratoriZone has to follow; until then EsisteGeneratoreNonAssociato reports the new
// generator.
void AppendiNuovoGeneratore(Pratica &pratica, const QString &descrizione, const QString &tipoGeneratore,
                            bool riscaldamento, bool acs, bool raffrescamento, qint64 impianto)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    qint64 nodoImpianto = -1;
    // The plant of the current row wins: `impianto` counts only when the tree stands neither on a
    // plant nor on a generator, and a negative value then means the first plant.
    switch (TipoCorrente(albero)) {
    case 10: nodoImpianto = albero.field(kIdUnico).asInteger(); break;
    case 11: nodoImpianto = albero.field(kPadre).asInteger(); break;
    default: nodoImpianto = CercaVoce(pratica, 10, impianto); break;
    }
    if (nodoImpianto < 0)
        return;
    db::Table &dati = pratica.DBISAMTableDATI;
    db::Table &generatori = pratica.DBISAMTableGENERATORE;
    ControlliSospesi sospesi(albero);
    // The node is posted without ORDINE and IDGENERATORE, which are not known yet; they are added
    // once the GENERATORE row exists.
    albero.append();
    albero.field(kPadre).setInteger(nodoImpianto);
    albero.field(kTipo).setInteger(11);
    albero.field(QStringLiteral("TIPOVALUTAZIONE")).setValue(dati.field(QStringLiteral("TIPOVALUTAZIONE")).value());
    albero.field(QStringLiteral("DESCRIZIONEBREVE")).setString(descrizione);
    albero.field(QStringLiteral("ICONA")).setInteger(IndiceImmagineGeneratore(tipoGeneratore));
    albero.post();

    // Places are counted within one plant, so the filter has to come before the search for a free
    // one. It stays on when the routine ends.
    FiltraGeneratoriImpianto(pratica, nodoImpianto);
    generatori.last();
    // Must run before the new row is appended, or that row would be counted among the others and
    // might be moved too.
    const int ordine = LiberaOrdinePerPriorita(generatori, ClassificaTipoGeneratore(tipoGeneratore));
    const qint64 chiave = AggiungiGeneratore(generatori, ordine, nodoImpianto, tipoGeneratore, descrizione,
                                             riscaldamento, acs, raffrescamento);
    // These two kinds run on electricity, so their non-renewable factor is the project's own and
    // not the 1.0 of a new row. The archive may still replace it below.
    if (tipoGeneratore == QLatin1String("IMPIANTO RISCALDAMENTO ASSENTE")
        || tipoGeneratore == QLatin1String("CALDAIA ELETTRICA")) {
        generatori.edit();
        generatori.field(QStringLiteral("FC_EPNR")).setValue(dati.field(QStringLiteral("ELE_FP_NREN")).value());
        generatori.post();
    }
    // Relies on the tree cursor still standing on the node appended above; the steps in between
    // work on GENERATORE and the cogeneration tables.
    albero.edit();
    albero.field(QStringLiteral("ORDINE")).setInteger(ordine);
    if (chiave >= 0)
        albero.field(QStringLiteral("IDGENERATORE")).setInteger(chiave);
    albero.post();

    // From 1 October 2015 the carriers and their factors come from the archive table.
    if (dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() >= QDate(2015, 10, 1)) {
        db::Table &combustibili = pratica.DBISAMTableCOMBUSTIBILI;
        // Besides answering, a successful search leaves the archive on the row found, from which
        // the factors are read further down. A closed archive answers false, and the fuel and
        // factors already set then stay, except for the kind switched to Metano without a search.
        const auto inArchivio = [&combustibili](const QString &c) {
            return combustibili.active() && combustibili.locate(QStringLiteral("DESCRIZIONE"), c);
        };
        generatori.edit();
        // A missing heating plant goes from electricity to Metano, while an electric boiler keeps
        // electricity. District heating and biomass change only if the archive has their fuel;
        // otherwise they remain on the Metano they were created with.
        if (tipoGeneratore == QLatin1String("IMPIANTO RISCALDAMENTO ASSENTE"))
            generatori.field(QStringLiteral("COMBUSTIBILE")).setString(QStringLiteral("Metano"));
        else if (tipoGeneratore == QLatin1String("TELERISCALDAMENTO") && inArchivio(QStringLiteral("Teleriscaldamento")))
            generatori.field(QStringLiteral("COMBUSTIBILE")).setString(QStringLiteral("Teleriscaldamento"));
        else if (tipoGeneratore == QLatin1String("GENERATORE A BIOMASSA") && inArchivio(QStringLiteral("Pellets")))
            generatori.field(QStringLiteral("COMBUSTIBILE")).setString(QStringLiteral("Pellets"));
        // The search is repeated because the fuel may not be one of those tried above, and the
        // cursor must stand on the right row. For biomass with Pellets in the archive, the initial
        // 0.3 and 0.7 give way to FP_NREN and FP_REN; a fuel not found leaves the factors alone.
        if (inArchivio(generatori.field(QStringLiteral("COMBUSTIBILE")).asString())) {
            generatori.field(QStringLiteral("FC_EPNR")).setValue(combustibili.field(QStringLiteral("FP_NREN")).value());
            generatori.field(QStringLiteral("FC_EPR")).setValue(combustibili.field(QStringLiteral("FP_REN")).value());
        }
        generatori.post();
    }
    // AggiungiGeneratore appended the modules through a table of its own, so the project's open
    // one has to read them again.
    if (pratica.DBISAMTableCOGENERATORI.active())
        pratica.DBISAMTableCOGENERATORI.refresh();
}
