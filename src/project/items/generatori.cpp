/*
 * Creates a generator row with its defaults, then the cogeneration rows that hang on it.
 * AggiungiGeneratore fills the row it appends in several passes, posts it and reads its key; that
 * key goes down to the modules, and the key of each module to its curve. The order is parent
 * first, child after, because a child row stores the key of a parent already posted. The defaults
 * are lists of field names and values, and some of these lists tolerate fields that the table
 * lacks.
 */
#include "project/items/generatori.h"

#include "common/physics/cursori.h"
#include "common/physics/generatori.h"
#include "project/schema/edificio.h"
#include "project/schema/table_layout.h"
#include "project/items/tipi_generatore.h"

namespace {

using schema::InitialValue;

const QString kBiomassa = QStringLiteral("GENERATORE A BIOMASSA");
const QString kSolare = QStringLiteral("SOLARE TERMICO");
const QString kFotovoltaico = QStringLiteral("FOTOVOLTAICO");

// One entry can stand for several columns, because its name goes through schema::expandName first:
// EER<1..4>_RFC is a single line of the list. With `seEsiste` a missing column is skipped, without
// it the strict lookup is used. The table must already be in append or edit state, and posting is
// left to the caller.
void imposta(db::Table &t, std::initializer_list<InitialValue> valori, bool seEsiste = false)
{
    for (const InitialValue &v : valori)
        for (const QString &nome : schema::expandName(QLatin1String(v.field)))
            if (!seEsiste)
                t.field(nome).setValue(v.value);
            else if (const auto campo = t.findField(nome))
                campo->setValue(v.value);
}

// These go through the strict form of imposta, so a column listed here must exist in the oldest
// GENERATORE this code can meet; a column of a later schema belongs in a list that passes
// `seEsiste`.
void impostaPredefiniti(db::Table &g)
{
    imposta(g, {
        {"TEMPERATURAACQUA", 70},
        {"RENDIMENTODISTRIB", 1},
        {"COPPOMPA", 1},
        {"GENERATORECONACS", true},
        {"ACSTEMPERATURACALDA", 40},
        {"ACCUMULATOREACS", false},
        {"ACCUMULATOREACSINTERNO", true},
        {"VOLUMEACCUMULATOREACS", 10},
        {"ACSMINORE35KW", true},
        {"ACSPRECEDENTE76", false},
        {"ACSCONRICIRCOLO", false},
        {"CONDENSAZIONE_C50", 0.1},
        {"CONDENSAZIONE_C30", 0.8},
        {"TEMPERATURARITORNO", 40},
        {"CENED_ACS_TIPOIMPIANTO", "1"},
        {"CENED_ACS_VERSIONE", "1"},
        {"CENED_ACS_AUSILIARI", 0},
        {"CENED_ACS_AUSILIARI_DIST", 0},
        {"CENED_ACS_AUSILIARI_ACC", 0},
        {"CENED_RSC_AUSILIARI", 0},
        {"CENED_RSC_AUSILIARI_DIST", 0},
        {"CENED_RSC_AUSILIARI_ACC", 0},
        {"METODO_ETAD", 1},
        {"POMPASEMPREACCESA", true},
        {"VELOCITAPOMPA", 0.6},
        {"ACCUMULATOREACSCALCOLATO", true},
        {"ACCUMULATOREACSSUPERFICIE", 1},
        {"ACCUMULATOREACSISOLANTE", 0.01},
        {"ACCUMULATOREACSCONDUTTIVITA", 0.05},
        {"ACCUMULATOREACSKBOLL", 1},
        {"ACSETAGNPRODUTTORE", true},
        {"ACSETAGN", 1},
        {"P23TIPO", 1},
        {"METODO_ETAGN", 1},
        {"ETAGN", 1},
        {"ACSTEMPERATURAAMBIENTEACC", 20},
        {"METODO_ETADW", schema::kMetodoEtadwNuovo},
        {"B2_UBICAZIONE", 1},
        {"B2_TIPOBRUCIATORE", 1},
        {"TIPOGENERAZIONEACS", 1},
        {"ACSPROSPETTO31INDEX", 1},
        {"CALCOLA_TRITORNO", false},
        {"CURVATERMINALIEROGAZIONE", 1.3},
        {"POTENZATERMINALIEROGAZIONE", 1},
        {"B3_MULTIDELTATFUMIACQUA", 20},
        {"B3_MULTIOSSIGENO", 6},
        {"B3_NUMEROSTADI", 1},
        {"FATTOREDIRIPRESA", 1},
        {"COMBUSTIBILEACS", "Metano"},
        {"ETAWER", 1},
        {"METODO_ETAWER", 1},
        {"TIPOGENERAZIONERFC", 1},
        {"TIPOEMISSIONERFC", 1},
        {"SISTEMAREGOLAZIONERFC", 1},
        {"TIPOREGOLAZIONERFC", 1},
        {"W_AUX_EMISSIONE_RFC", 0},
        {"TIPOQLDWRFC", 1},
        {"NUMEROPIANIQLDW", 1},
        {"ACCUMULATORERFC", false},
        {"RFCTEMPERATURAAMBIENTEACC", 26},
        {"ACCUMULATORERFCSUPERFICIE", 1},
        {"ACCUMULATORERFCISOLANTE", 0.01},
        {"ACCUMULATORERFCCONDUTTIVITA", 0.05},
        {"RFC_TMEDIA_ACCUMULO", 20},
        {"W_AUX_DISTR_VN_RFC", 0},
        {"W_AUX_DISTR_PO_RFC", 0},
        {"VELOCITAPOMPA_RFC", 1},
        {"POTENZANOMINALE_RFC", 0},
        {"QCLDA_DIAMETROCANALI", 0},
        {"QCLDA_LUNGHEZZAEXT", 0},
        {"QCLDA_LUNGHEZZAINT", 0},
        {"QCLDA_ALTEZZALOCALI", 3},
        {"QCLDA_TIPOLOCALI", 1},
        {"TIPOMACCHINA_RFC", 1},
        {"W_AUX_GENERAZIONE_RFC", 0},
        {"VETTOREENERGETICO_RFC", 1},
        {"EER<1..4>_RFC", 1},
        {"QCLDA_ESPOSTOALSOLE", false},
        {"RFC_T_ACQUAIN", 22},
        {"RFC_T_ACQUAOUT", 7},
        {"RFC_ETAMM_ETA<2..7>", 1},
    });
}

// Two kinds start on electricity, the two solar kinds have no fuel, and whatever is left starts on
// Metano, biomass included. AppendiNuovoGeneratore may replace the value afterwards from the fuel
// archive.
QString combustibile(const QString &tipo)
{
    if (tipo == QLatin1String("IMPIANTO RISCALDAMENTO ASSENTE") || tipo == QLatin1String("CALDAIA ELETTRICA"))
        return QStringLiteral("Elettricità");
    if (tipo == kSolare || tipo == kFotovoltaico)
        return QString();
    return QStringLiteral("Metano");
}

} // namespace

qint64 AggiungiGeneratore(db::Table &g, int ordine, qint64 idImpianto, const QString &tipo,
                          const QString &descrizione, bool servizioRSC, bool servizioACS, bool servizioRFC)
{
    const bool biomassa = tipo == kBiomassa;
    // Solar thermal and photovoltaic rows leave FLUIDOTERMOVETTORE unset.
    const bool senzaFluido = tipo == kSolare || tipo == kFotovoltaico;
    g.append();
    imposta(g, {{"IDIMPIANTO", idImpianto}, {"TIPOGENERATORE", tipo}, {"DESCRIZIONE", descrizione}});
    impostaPredefiniti(g);
    g.field("COMBUSTIBILE").setString(combustibile(tipo));
    if (!senzaFluido)
        g.field("FLUIDOTERMOVETTORE").setString(QStringLiteral("ACQUA"));
    // PRIORITA comes from the same ClassificaTipoGeneratore with which AppendiNuovoGeneratore
    // looks for a free ORDINE, so the two agree; changing one side alone would break the grouping
    // by class. TIPO 11 is also the kind of the generator's node in EDIFICIO.
    imposta(g, {
        {"SERVIZIO_RSC", servizioRSC},
        {"SERVIZIO_ACS", servizioACS},
        {"SERVIZIO_RFC", servizioRFC},
        {"ICONA", IndiceImmagineGeneratore(tipo)},
        {"TIPO", 11},
        {"TIPOACCUMULATOREACS", "A"},
        {"METODO_SOLARE", 2},
        {"ST_TIPOSISTEMA", 1},
        {"ST_COEFFCONTROLLO", 1},
        {"ST_TAUX", 2000},
        {"ST_ETALOOP_CALCOLATO", false},
        {"ST_ETALOOP", 0.8},
        {"ST_TIPOCIRCOLAZIONE", 1},
        {"ST_TUBAZIONIISOLAMENTO", 1},
        {"ST_TUBAZIONIUBICAZIONE", 1},
        {"FATTOREOMBREGGIATURA", 1},
        {"METODO_PDC", 1},
        {"PDC_FONTESORGFREDDA", "2"},
        {"PDC_TIPOLOGIAPOMPA", "1"},
        {"METODO_BM", 1},
        {"BM_TIPOCARICAMENTO", 1},
        {"BM_TIPOCONTROLLOARIA", 1},
        {"BM_TIPOBIOMASSA", "1"},
        {"TR_F_TEL", 1},
        {"PRIORITA", ClassificaTipoGeneratore(tipo)},
        {"ORDINE", ordine},
        {"CG_METODOCALCOLO", 1},
    });
    // Fields of later schemas: an older GENERATORE (an upgrade step runs before them) lacks them.
    imposta(g, {{"POMPASEMPREACCESA_ACS", 1}, {"QUOTE_FV_AUTOMATICHE", false}}, true);
    imposta(g, {
        {"PDC_T_SORGFREDDA", 15},
        {"PDC_T_POZZOCALDO_H", 20},
        {"PDC_T_CALDA_OFF", 45},
        {"PDC_T_FREDDA_OFF", -5},
        {"PDC_T_NOMINALE_BRUCIATORE", 100},
    });
    // Tolerant again. The monthly temperatures start equal to the single values set just before,
    // 15 for PDC_T_SORGFREDDA and 20 for PDC_T_POZZOCALDO_H. FC_EPNR and FC_EPR add up to 1: 0.3
    // and 0.7 for biomass, 1.0 and 0.0 for the other kinds.
    imposta(g, {
        {"TEMPMENSILI_SORGENTE_FREDDA", false},
        {"TEMPMENSILI_POZZO_CALDO", false},
        {"PDC_T_POZZOCALDO_W", 40},
        {"PDC_T_SORGFREDDA_<mese>", 15},
        {"PDC_T_POZZOCALDO_H_<mese>", 20},
        {"PDC_PRES_SERVIZIO_ACS", true},
        {"PDC_PRES_SERVIZIO_RSC", false},
        {"AUXSEMPREACCESI", false},
        {"FC_EPNR", biomassa ? 0.3 : 1.0},
        {"FC_EPR", biomassa ? 0.7 : 0.0},
        {"PERCENTUALE_FR", 0},
        {"GELE_DELTA_T", 50},
        {"GELE_FATTORE_PERDITA_NOTO", false},
        {"SERVIZIO_RSC_POMPA", true},
        {"SERVIZIO_ACS_POMPA", true},
        {"ACSSIMULATA", false},
    }, true);
    g.post();
    // The key is read from the posted row, before anything else can move the cursor.
    const qint64 chiave = g.field("IDUNICO").asInteger();

    db::Table cogeneratori(g.database(), QStringLiteral("COGENERATORI"));
    db::Table cogencurve(g.database(), QStringLiteral("COGENCURVE"));
    // Three modules with ten points each make 3 rows in COGENERATORI and 30 in COGENCURVE,
    // whatever the kind of generator.
    CreaModuliCogeneratore(cogeneratori, cogencurve, chiave, 3);
    return chiave;
}

// With a count of 1 or more exactly one module is active, the first; a count of zero appends
// nothing.
void CreaModuliCogeneratore(db::Table &cogeneratori, db::Table &cogencurve, qint64 idGeneratore, int count)
{
    ApriSeChiusa(cogeneratori);
    ControlliSospesi sospesi(cogeneratori);
    for (int i = 1; i <= count; ++i) {
        cogeneratori.append();
        cogeneratori.field("IDGENERATORE").setInteger(idGeneratore);
        cogeneratori.field("MODULOATTIVO").setBool(i == 1);
        cogeneratori.field("NOMEMODULO").setString(QStringLiteral("Unità n° %1").arg(i));
        cogeneratori.post();
        // The module must be posted by now, since its curve points store its IDUNICO.
        CreaCurvaCogeneratore(cogencurve, cogeneratori.field("IDUNICO").asInteger(), 10);
    }
}

void CreaCurvaCogeneratore(db::Table &cogencurve, qint64 idCogeneratore, int count)
{
    ApriSeChiusa(cogencurve);
    for (int i = 1; i <= count; ++i) {
        cogencurve.append();
        cogencurve.field("IDCOGENERATORE").setInteger(idCogeneratore);
        // The cast keeps the division from being an integer one, which would give 0 for each point
        // but the last. With a count of 10 the factors are 0.1, 0.2 and so on to exactly 1; a
        // count of zero never gets here.
        cogencurve.field("FC_EL").setDouble(double(i) / count);
        cogencurve.post();
    }
}
