/*
 * Carries a measure's changes into a copy of the project by editing rows of that copy. When the
 * measure is appended, its kind decides between deleting the generators it replaces and adding a
 * solar thermal or photovoltaic one; kinds outside 7 to 13 change nothing at that point. The later
 * steps build a filter from the plant, zone or element class, gather the matching rows as
 * bookmarks and then write to each. The measure row supplies the values, except for a structure
 * code, which the caller passes in.
 */
#include "analysis/measures/interventi_campi.h"
#include "analysis/measures/interventi_modifiche.h"

#include "calc/engine/pass/filtro_temporaneo.h"
#include "common/messages.h"
#include "common/tree_walks.h"
#include "platform/db/filter.h"
#include "platform/db/table.h"
#include "project/items/generatori.h"
#include "project/document/pratica.h"

#include <QStringList>
#include <vector>

using namespace campi_interventi;

namespace {

const QString kSolareTermico = QStringLiteral("SOLARE TERMICO");
const QString kImpianto = QStringLiteral("IDIMPIANTO");

// Each name is used both to read the measure row and to write the destination row, so a field
// listed here must exist under the same name in both tables.
const char *const kCampiMacchinaFrigorifera[] = {
    "TIPOMACCHINA_RFC", "VETTOREENERGETICO_RFC", "COMBUSTIBILERFC", "FIAMMADIRETTA_RFC", "POTENZANOMINALE_RFC",
    "EER1_RFC", "EER2_RFC", "EER3_RFC", "EER4_RFC", "RFC_ETAMM_ETA2TO7", "W_AUX_GENERAZIONE_RFC", "RFC_T_ACQUAIN",
    "RFC_T_ACQUAOUT", "RFC_ETAMM_ETA2", "RFC_ETAMM_ETA3", "RFC_ETAMM_ETA4", "RFC_ETAMM_ETA5", "RFC_ETAMM_ETA6",
    "RFC_ETAMM_ETA7", "RFC_VALVOLAPRESSOSTATICA"};
const char *const kCampiRegolazione[] = {"SISTEMAREGOLAZIONE", "TIPOPRODOTTO"};
const char *const kCampiAcsLocale[] = {"ACSETAGNPRODUTTORE", "ACSPROSPETTO31INDEX", "ACSETAGN"};

qint64 Impianto(db::Table &misura) { return misura.field(kImpianto).asInteger(); }

// The zone's condition, added only for a zone (keys of 1 and below are the building).
QString FiltroZona(const QString &filtro, const char *campo, qint64 zona)
{
    // With zona 12 and campo IDZONA the filter gains " AND IDZONA=12"; with -1, 0 or 1 it comes
    // back unchanged and takes in the whole building.
    return zona > 1 ? filtro + QStringLiteral(" AND %1=%2").arg(QLatin1String(campo)).arg(zona) : filtro;
}

// Every row the filter shows receives the fields of the measure row, one by one.
template <size_t N>
void CopiaCampiMisura(db::Table &destinazione, const QString &filtro, db::Table &misura, const char *const (&campi)[N])
{
    // The bookmarks are gathered before the first edit, so posting a row cannot disturb the walk
    // over the rows still to come.
    const std::vector<db::Bookmark> righe = RigheFiltrate(destinazione, filtro, [] { return true; });
    for (const db::Bookmark &riga : righe) {
        if (!destinazione.gotoBookmark(riga))
            continue;
        destinazione.edit();
        for (const char *campo : campi)
            destinazione.field(QLatin1String(campo)).setValue(misura.field(QLatin1String(campo)).value());
        destinazione.post();
    }
}

// The service condition of the generators that a kind replaces.
QString ServiziSostituiti(int tipo)
{
    // A generator serving both heating and hot water matches neither kind 7 nor kind 8, so it
    // survives those; kind 9 takes it, along with generators serving just one of the two.
    switch (tipo) {
    case 7: return QStringLiteral("SERVIZIO_RSC AND NOT SERVIZIO_ACS");
    case 8: return QStringLiteral("NOT SERVIZIO_RSC AND SERVIZIO_ACS");
    default: return QStringLiteral("(SERVIZIO_RSC OR SERVIZIO_ACS)");
    }
}

struct ClasseElementi {
    // A "%1" here is replaced by the orientation condition. The OR parts are in parentheses
    // because a zone condition is later appended with AND and must bind to the whole filter.
    const char *filtro;
    const char *nome;  // as the message names it
};

// The elements of the class of each structure kind (1 to 6).
const ClasseElementi kClassi[] = {
    {"TIPO=3 AND (PARETEINTERNA IS NULL OR NOT PARETEINTERNA) AND %1 AND UPPER(DESCRIZIONE) LIKE '%PARETE%'",
     "strutture opache verticali verso l'esterno"},
    {"TIPO=3 AND PARETEINTERNA AND CONFINE>0 AND %1 AND UPPER(DESCRIZIONE) LIKE '%PARETE%'",
     "strutture opache verticali verso zone non riscaldate"},
    {"TIPO=4 AND (PARETEINTERNA IS NULL OR NOT PARETEINTERNA) AND TIPOSOLAIO='1'",
     "strutture opache orizzontali verso l'esterno (pavimenti)"},
    {"TIPO=4 AND PARETEINTERNA AND CONFINE>0 AND (TIPOSOLAIO IS NULL OR TIPOSOLAIO<>'5')",
     "strutture opache orizzontali verso zone non riscaldate"},
    {"TIPO=4 AND (PARETEINTERNA IS NULL OR NOT PARETEINTERNA) AND (TIPOSOLAIO='3' OR TIPOSOLAIO='4')",
     "coperture esterne"},
    {"TIPO=5 AND (PARETEINTERNA IS NULL OR NOT PARETEINTERNA) AND %1", "componenti finestrati"},
};

// The orientation of an inside partition, as the program writes it, in any letter case.
const QString kNonParetiInterne = QStringLiteral("(ORIENTAMENTO IS NULL OR UPPER(ORIENTAMENTO)<>'PARETE INTERNA')");

} // namespace

void EliminaGeneratoriSostituiti(db::Table &generatori, int tipo, qint64 impianto)
{
    // Solar thermal generators are excluded by type, and the plant key keeps the generators of
    // other plants out of the deletion.
    const QString filtro = ServiziSostituiti(tipo) + QStringLiteral(" AND TIPOGENERATORE<>") + db::filterQuote(kSolareTermico)
                           + QStringLiteral(" AND IDIMPIANTO=") + QString::number(impianto);
    // The keys are noted while the generator rows still exist, because the heat-pump rows are
    // found by them afterwards.
    std::vector<qint64> eliminati;
    {
        FiltroTemporaneo f(generatori, filtro);
        // There is no next() in this loop: it relies on remove() leaving the cursor on the
        // following row, and a next() here would skip rows.
        for (generatori.first(); !generatori.eof();) {
            eliminati.push_back(generatori.field(kIdUnico).asInteger());
            generatori.remove();
        }
    }
    if (eliminati.empty())
        return;
    for (const char *nome : kTabellePompeDiCalore) {
        // The heat-pump tables are opened on the generators' own database, so the deletion stays
        // within the same copy.
        db::Table righe(generatori.database(), QLatin1String(nome));
        righe.open();
        for (const qint64 id : eliminati) {
            FiltroTemporaneo f(righe, QStringLiteral("IDGENERATORE=") + QString::number(id));
            for (righe.first(); !righe.eof();)
                righe.remove();
        }
    }
}

void SenzaAcsLocale(db::Table &edificio, qint64 impianto)
{
    // A plant key with no TIPO 10 row leaves the table untouched.
    if (!edificio.locate(QStringLiteral("TIPO;IDUNICO"), {10, impianto}))
        return;
    edificio.edit();
    edificio.field(QStringLiteral("ACS_LOCALEPERZONA")).setBool(false);
    edificio.post();
}

void ModificheAggiuntaIntervento(Pratica &copia, db::Table &misura, bool acsLocale)
{
    const int tipo = misura.field(QStringLiteral("TIPOINTERVENTO")).asString().toInt();
    const qint64 impianto = Impianto(misura);
    db::Table &generatori = copia.DBISAMTableGENERATORE;
    // Kind 8 with local hot water fails this test and then leaves at the next range check, so the
    // append changes nothing for it; its data goes into the zones through ApplicaAcsLocale.
    if (tipo == 7 || tipo == 9 || (tipo == 8 && !acsLocale)) {
        EliminaGeneratoriSostituiti(generatori, tipo, impianto);
        if (tipo == 9)
            SenzaAcsLocale(copia.DBISAMTableEDIFICIO, impianto);
        return;
    }
    if (tipo < 10 || tipo > 13)
        return;
    if (tipo == 11 || tipo == 12)
        SenzaAcsLocale(copia.DBISAMTableEDIFICIO, impianto);
    const bool fotovoltaico = tipo == 13;
    // The two flags after the names come out as true, false for kind 10, false, true for kind 11,
    // true, true for kind 12, and false, false for kind 13.
    const qint64 id = AggiungiGeneratore(generatori, tipo == 11 ? 0 : 1, impianto,
                                         fotovoltaico ? QStringLiteral("FOTOVOLTAICO") : kSolareTermico,
                                         fotovoltaico ? QStringLiteral("FV interventi migliorativi")
                                                      : QStringLiteral("ST interventi migliorativi"),
                                         tipo == 10 || tipo == 12, tipo == 11 || tipo == 12, false);
    if (fotovoltaico) {
        // The edit acts on the current row, so it depends on AggiungiGeneratore leaving this
        // cursor on the generator it has just appended.
        generatori.edit();
        generatori.field(QStringLiteral("QUOTE_FV_AUTOMATICHE")).setBool(true);
        generatori.post();
    }
    misura.edit();
    misura.field(QStringLiteral("CODICESTRUTTURA")).setString(QString::number(id));
    misura.post();
}

void ApplicaMacchinaFrigorifera(db::Table &edificio, db::Table &misura, qint64 zona)
{
    const qint64 impianto = Impianto(misura);
    const std::optional<QVariant> generazione =
        edificio.lookup(QStringLiteral("TIPO;IDUNICO"), {10, impianto}, QStringLiteral("TIPOGENERAZIONERFC"));
    if (!generazione)
        return;
    // With 2 the single plant row is written and zona plays no part; with 3 the zones flagged
    // ZONACONRFC are written, narrowed to one when zona is above 1. Any other value changes
    // nothing.
    if (generazione->toInt() == 2)
        CopiaCampiMisura(edificio, QStringLiteral("TIPO=10 AND IDUNICO=") + QString::number(impianto), misura,
                         kCampiMacchinaFrigorifera);
    else if (generazione->toInt() == 3)
        CopiaCampiMisura(edificio, FiltroZona(QStringLiteral("TIPO=1 AND ZONACONRFC"), "IDUNICO", zona), misura,
                         kCampiMacchinaFrigorifera);
}

void ApplicaRegolazione(db::Table &impiantiPerZona, db::Table &misura, qint64 zona)
{
    // The plant condition stays in force even for a single zone, so a link of that zone to another
    // plant is not touched.
    CopiaCampiMisura(impiantiPerZona, FiltroZona(QStringLiteral("IDIMPIANTO=") + QString::number(Impianto(misura)), "IDZONA", zona),
                     misura, kCampiRegolazione);
}

void ApplicaAcsLocale(db::Table &edificio, db::Table &misura, qint64 zona)
{
    CopiaCampiMisura(edificio, FiltroZona(QStringLiteral("TIPO=1"), "IDUNICO", zona), misura, kCampiAcsLocale);
}

bool ApplicaStrutturaElementi(const db::DatabasePtr &copia, int tipo, qint64 zona, const QString &codice)
{
    // The range check also protects the table lookup below, which uses tipo - 1 as its index.
    if (codice.isEmpty() || tipo < 1 || tipo > 6)
        return false;
    const ClasseElementi &classe = kClassi[tipo - 1];
    QString filtro = QString::fromUtf8(classe.filtro);
    // Three of the six filters have no "%1", and QString::arg warns when it finds no marker to
    // replace. The "%" signs of the LIKE pattern are not followed by a digit, so arg leaves them
    // alone.
    if (filtro.contains(QLatin1String("%1")))
        filtro = filtro.arg(kNonParetiInterne);
    bool applicata = false;
    // The test differs from FiltroZona: here 0 and 1 also count as keys to search below, and only
    // a negative key takes the whole building.
    if (zona >= 0) {
        // the rooms of the zone: every row listed below it
        db::Table albero(copia, QStringLiteral("EDIFICIO"));
        albero.open();
        QStringList chiavi;
        ElencaDiscendenti(albero, zona, chiavi);
        // Elements are matched by IDVANO, so the zone's own key is dropped and only the rows below
        // it remain. Zone 12 with rows 13 and 14 gives " AND IDVANO IN (13,14)". With nothing
        // below the zone, FALSE matches no element, which also avoids an empty IN list.
        chiavi.removeAll(QString::number(zona));
        filtro += chiavi.isEmpty() ? QStringLiteral(" AND FALSE")
                                   : QStringLiteral(" AND IDVANO IN (") + chiavi.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    db::Table elementi(copia, QStringLiteral("ELEMENTI"));
    elementi.open();
    for (const db::Bookmark &riga : RigheFiltrate(elementi, filtro, [] { return true; })) {
        if (!elementi.gotoBookmark(riga))
            continue;
        elementi.edit();
        elementi.field(QStringLiteral("CODICESTRUTTURA")).setString(codice);
        elementi.post();
        // Set only after a row has really been written, so a class whose bookmarks all fail to
        // open counts as missing too.
        applicata = true;
    }
    if (!applicata)
        MostraMessaggio(QStringLiteral("Attenzione intervento migliorativo non valido! Non sono presenti ")
                        + QString::fromUtf8(classe.nome) + QStringLiteral(" all'interno della pratica"));
    return applicata;
}
