/*
 * Fills the SACE record of a project from its archive tables, its calculation results and the
 * certificate record. PreparaQuadroSACE opens the tables, refreshes the summary and starts the
 * fetch, which a short-lived PrelievoSACE object carries out section by section, with later
 * sections reading fields that earlier ones wrote. Calculated values are written again at each
 * run, while the certifier's choices are normally only proposed. The grids live both as rows in
 * the context and as text in memo fields, and the load and save functions keep the two in step.
 * The last functions translate project codes into the registry's wording, with "Altro" or an empty
 * text when nothing fits.
 */
#include "certificates/regional/emilia_romagna/preleva_sace.h"

#include "calc/engine/results/riferimento_edificio.h"
#include "calc/routines/results/classi_energetiche.h"
#include "calc/routines/results/energia_primaria.h"
#include "calc/routines/envelope/indicatori_involucro.h"
#include "calc/routines/results/letture_progetto.h"
#include "calc/routines/cooling/raffrescamento.h"
#include "calc/routines/envelope/trasmittanze_medie.h"
#include "calc/verification/acs_locale_zone.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "certificates/documents/area_solare_estiva.h"
#include "certificates/documents/raccolta_dati_2015.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "certificates/regional/emilia_romagna/griglia_sace.h"
#include "certificates/regional/emilia_romagna/scelte_sace.h"
#include "common/number_text.h"
#include "common/numbers.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

const QString kAltroSACE = QStringLiteral("Altro");

// The grid rows of the context that a memo field keeps, with its columns.
QList<QStringList> &RigheDelMemoSACE(ContestoSACE &c, const QString &campo, const QStringList *&colonne)
{
    // Any name other than the first two falls through to the recommendations, so a new memo field
    // needs its own case here. The column pointer refers to a static list and stays valid after
    // the call.
    if (campo == QLatin1String("DATICATASTALI")) {
        colonne = &ColonneDatiCatastaliSACE();
        return c.righeDatiCatastali;
    }
    if (campo == QLatin1String("PROPRIETA")) {
        colonne = &ColonneProprietariSACE();
        return c.righeProprietari;
    }
    colonne = &ColonneRaccomandazioniSACE();
    return c.righeRaccomandazioni;
}

// The whole building's row of a monthly result table (plant -1).
bool RigaMensileSACE(db::Table &t, int ordine)
{
    // Success leaves the table's cursor on the row found, and callers read their fields from it
    // straight away. A closed table counts as a missing row, which is how a project without
    // results passes through.
    return t.active() && t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), {-1, ordine, -1});
}

// One run of the fetch. It keeps in members the values that several sections need and reaches the
// record through Campo. It holds references to the context and its project, so both must outlive
// it, and its totals start from zero only because a new object is made for each run.
class PrelievoSACE {
public:
    // Members are initialised in the order of their declaration: cartella_ needs p_, and lavoro_
    // needs cartella_. Moving the declarations below would open the database with a path not yet
    // built.
    PrelievoSACE(ContestoSACE &c, bool sovrascrivi)
        : c_(c), p_(c.fPraticaForm), sovrascrivi_(sovrascrivi), cartella_(p_.cArchivioPath),
          lavoro_(db::Database::openFolder(cartella_))
    {
    }

    QStringList Esegui();

private:
    db::Field Campo(const char *nome) { return c_.Campo(QLatin1String(nome)); }
    double Valore(const char *nome) { return Campo(nome).asDouble(); }
    // A calculated field: written at every run.
    void R(const char *nome, const QVariant &valore) { Campo(nome).setValue(valore); }
    // A field the certifier chooses: kept when it holds a value, unless overwriting.
    void E(const char *nome, const std::function<QVariant()> &valore)
    {
        // The value comes as a function so that the work behind it, such as a scan of the
        // generators, is done only when the field is going to be written.
        if (DaRiempire(Campo(nome), sovrascrivi_))
            Campo(nome).setValue(valore());
    }
    std::optional<double> Verifica(const char *tipo)
    {
        // No value means that the check table is closed or lacks this row. Callers then skip the
        // write, so a missing check is not recorded as a result of 0.
        db::Table &v = c_.DBISAMTableVERIFICHELEGGETEMP;
        if (!v.active() || !v.locate(QStringLiteral("TIPOCALCOLO"), QLatin1String(tipo)))
            return std::nullopt;
        return v.field(QStringLiteral("CALCOLATO")).asDouble();
    }
    std::optional<double> Totale(db::Table &t, int ordine)
    {
        if (!RigaMensileSACE(t, ordine))
            return std::nullopt;
        return t.field(QStringLiteral("TOTALE")).asDouble();
    }
    std::optional<double> Bilancio(const QString &descrizione)
    {
        // A separate table object on the same in-memory table, so the search does not move the
        // cursor of the project's own object. The description must match the stored row's text,
        // quotation marks included.
        db::Table bilancio(db::Database::memory(), p_.DBISAMTableBILANCIOENERGETICO.tableName());
        if (!db::Database::memory()->tableExists(bilancio.tableName()))
            return std::nullopt;
        bilancio.open();
        if (!bilancio.locate(QStringLiteral("DESCRIZIONE"), descrizione))
            return std::nullopt;
        return bilancio.field(QStringLiteral("TOTALE")).asDouble();
    }
    double SommaEP(bool rinnovabile, const QString &suffisso)
    {
        // The suffix chooses the set of results: empty for the building itself, "_2021" and
        // "_2015" for the other two sets that Prestazioni asks for. superficie_ must be set before
        // the call, because it is passed on as it stands.
        const auto somma = rinnovabile ? SommaEnergiaPrimariaRinnovabile : SommaEnergiaPrimariaNonRinnovabile;
        return somma(c_.DBISAMTableVERIFICHEMENSILITEMP, c_.DBISAMTableVERIFICHEMENSILIRFCTEMP,
                     c_.DBISAMTableVERIFICHEMENSILIILLTEMP, c_.DBISAMTableVERIFICHEMENSILITRATEMP, suffisso,
                     superficie_, -1);
    }

    void ValoriDiLavoro();
    void Generale();
    void DaAttestato();
    void Fabbricato();
    void Riscaldamento();
    void AcquaCaldaERaffrescamento();
    void AltriServizi();
    void Prestazioni();
    void IndiciServizi();
    void Raccomandazioni();
    double PotenzaGeneratori(const char *servizio) { return PotenzaGeneratoriServizio(lavoro_, servizio); }
    // The text of the service's one generator; "Altro" for none or several.
    QString GenerazioneServizio(const char *servizio);

    ContestoSACE &c_;
    Pratica &p_;
    const bool sovrascrivi_;
    const QString cartella_;
    db::DatabasePtr lavoro_;

    // working values
    qint64 zona_ = 0;
    int tipoEmissione_ = 0;
    QString sistemaRegolazione_;
    bool acsPerZona_ = false;
    bool rfcPerZona_ = false;
    // These plant-level cooling values stay 0 when cooling is organised by zone; the functions
    // that use them then take the zone case and do not look at them.
    double potenzaRfcImpianto_ = 0;
    int sistemaRegolazioneRfc_ = 0, tipoRegolazioneRfc_ = 0, tipoEmissioneRfc_ = 0;
    bool distribuzioneAria_ = false;
    double potenzaVentilatori_ = 0;
    double energiaFv_ = 0, potenzaFv_ = 0, superficieSolare_ = 0;
    // Set by Fabbricato from the project and set again by Prestazioni from the record's field;
    // SommaEP uses whichever was stored last.
    double superficie_ = 0;
};

void PrelievoSACE::ValoriDiLavoro()
{
    db::Table edificio(lavoro_, QStringLiteral("EDIFICIO"));
    edificio.open();
    // the zone of the key, else the first zone
    bool prima = true;
    // The first zone is taken provisionally and replaced if the zone of the key turns up, which
    // also ends the loop. With zones 5, 8, 9 and key 8 the result is 8; with key 12 it stays 5.
    // Rows of another TIPO are passed over.
    for (edificio.first(); !edificio.eof(); edificio.next()) {
        if (edificio.field(QStringLiteral("TIPO")).asInteger() != 1)
            continue;
        const qint64 id = edificio.field(QStringLiteral("IDUNICO")).asInteger();
        if (prima || id == c_.nIDUnicoZona)
            zona_ = id;
        prima = false;
        if (id == c_.nIDUnicoZona)
            break;
    }
    {
        db::Table impianti(lavoro_, QStringLiteral("IMPIANTIPERZONA"));
        impianti.open();
        // The comma expression moves to the first row when the zone has none of its own, and the
        // test then fails only for an empty table. In that case the emission stays 0 and the
        // regulation text empty, and both are later translated as "Altro".
        if (impianti.locate(QStringLiteral("IDZONA"), zona_) || (impianti.first(), !impianti.isEmpty())) {
            tipoEmissione_ = int(impianti.field(QStringLiteral("TIPOEMISSIONE")).asInteger());
            sistemaRegolazione_ = impianti.field(QStringLiteral("SISTEMAREGOLAZIONE")).asString();
        }
    }
    acsPerZona_ = NormalizzaAcsLocalePerZona(cartella_);
    qint64 nodo = 0;
    // The value 3 selects cooling by zone. It decides here whether plant-level data are read, and
    // later how cooled areas, power, emission and regulation are obtained. The nodo argument is
    // required by the call but not used afterwards.
    rfcPerZona_ = LeggiTipoGenerazioneRaffrescamento(nodo, p_) == 3;
    // The same table object is searched again for the row of TIPO 10, which holds the plant-level
    // data. This moves the cursor, so it must come after the loop over the zones.
    if (edificio.locate(QStringLiteral("TIPO"), 10)) {
        if (!rfcPerZona_) {
            potenzaRfcImpianto_ = edificio.field(QStringLiteral("POTENZANOMINALE_RFC")).asDouble();
            sistemaRegolazioneRfc_ = int(edificio.field(QStringLiteral("SISTEMAREGOLAZIONERFC")).asInteger());
            tipoRegolazioneRfc_ = int(edificio.field(QStringLiteral("TIPOREGOLAZIONERFC")).asInteger());
            tipoEmissioneRfc_ = int(edificio.field(QStringLiteral("TIPOEMISSIONERFC")).asInteger());
        }
        distribuzioneAria_ = edificio.field(QStringLiteral("DIST_ARIA_PRESENTE")).asBool();
        if (distribuzioneAria_)
            potenzaVentilatori_ = edificio.field(QStringLiteral("RSC_UTA_WNOMINALE_RIPRESA")).asDouble()
                                  + edificio.field(QStringLiteral("RSC_UTA_WNOMINALE_MANDATA")).asDouble();
    }
    db::Table generatori(lavoro_, QStringLiteral("GENERATORE"));
    generatori.open();
    // The totals are added to members that are never reset, so this method may run only once for
    // each object. Generators of other types contribute nothing here.
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const QString tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString();
        if (tipo == QLatin1String("FOTOVOLTAICO")) {
            energiaFv_ += generatori.field(QStringLiteral("ENERGIA_ELE_FOTOVOLTAICO")).asDouble();
            potenzaFv_ += generatori.field(QStringLiteral("FV_FATTOREPOTENZA")).asDouble()
                          * generatori.field(QStringLiteral("FV_SUPERFICIE")).asDouble();
        } else if (tipo == QLatin1String("SOLARE TERMICO")) {
            superficieSolare_ += generatori.field(QStringLiteral("ST_SUPERFICIE")).asDouble();
        }
    }
}

QString PrelievoSACE::GenerazioneServizio(const char *servizio)
{
    db::Table generatori(lavoro_, QStringLiteral("GENERATORE"));
    generatori.open();
    int quanti = 0;
    QString testo = kAltroSACE;
    // The counter grows only for generators that have the service flag, and the text is taken from
    // the first of them. Two boilers for heating therefore give "Altro", even if both are of the
    // same type.
    for (generatori.first(); !generatori.eof(); generatori.next())
        if (generatori.field(QLatin1String(servizio)).asBool() && ++quanti == 1)
            testo = TipoGeneratoreSACE(generatori);
    return quanti == 1 ? testo : kAltroSACE;
}

void PrelievoSACE::Generale()
{
    db::Table &dati = p_.DBISAMTableDATI;
    // Gives 3 unless TIPOVALUTAZIONE is 1. With 1 the intervention decides: "1" or "11" gives 1,
    // any other text gives 2.
    E("MOTIVAZIONEATTESTATO", [&]() -> QVariant {
        if (dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() != 1)
            return 3;
        const QString intervento = dati.field(QStringLiteral("TIPOINTERVENTO")).asString();
        return intervento == QLatin1String("1") || intervento == QLatin1String("11") ? 1 : 2;
    });
    E("METODOLOGIACALCOLO", [] {
        return QStringLiteral("Procedura e metodo di calcolo di progetto o di calcolo standardizzato (all. A-3 punto 3.1, 4.1)");
    });
    R("COMUNE", dati.field(QStringLiteral("COMUNE")).asString());
    R("PROVINCIA", dati.field(QStringLiteral("SIGLA")).asString());
    QString ubicazione = dati.field(QStringLiteral("UBICAZIONE")).asString();
    // An empty location writes nothing, so an address already in the record survives; the other
    // location fields are overwritten even with an empty text. Line breaks become spaces to keep
    // the address on one line.
    if (!ubicazione.isEmpty())
        R("INDIRIZZO", ubicazione.replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    R("DESTINAZIONEUSO", LeggiCategoriaZona(cartella_, c_.nIDUnicoZona));
    R("IMPIANTORSC", true);
    // Fabbricato and AcquaCaldaERaffrescamento read this field back to decide whether cooled area,
    // volume and power apply, so it must be written before they run.
    R("IMPIANTORFC", RigaMensileSACE(c_.DBISAMTableVERIFICHEMENSILIRFCTEMP, 23));
    bool acs = acsPerZona_;
    {
        db::Table generatori(lavoro_, QStringLiteral("GENERATORE"));
        generatori.open();
        // Starts from the zone-level answer and stops at the first generator that serves hot
        // water; when acsPerZona_ is already true no row is examined.
        for (generatori.first(); !acs && !generatori.eof(); generatori.next())
            acs = generatori.field(QStringLiteral("SERVIZIO_ACS")).asBool();
    }
    R("IMPIANTOACS", acs);
}

void PrelievoSACE::Fabbricato()
{
    db::Table &dati = p_.DBISAMTableDATI;
    R("VOLUMELORDO", dati.field(QStringLiteral("VOLUMELORDO")).asDouble());
    superficie_ = LeggiSuperficieNetta(cartella_, c_.nIDUnicoZona);
    R("SUPERFICIEUTILE", superficie_);
    R("SUPERFICIEDISPERDENTE", dati.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble());
    // Both operands are read back from the record, and the division is made only when neither is
    // 0. An envelope of 450 and a volume of 900 give 0.5.
    if (Valore("SUPERFICIEDISPERDENTE") != 0 && Valore("VOLUMELORDO") != 0)
        R("RAPPORTOSV", Valore("SUPERFICIEDISPERDENTE") / Valore("VOLUMELORDO"));

    const bool rfc = Campo("IMPIANTORFC").asBool();
    // Three cases: without cooling both values are 0; with cooling by zone the cooled zones are
    // added up; with a central plant the whole building counts as cooled and its area and volume
    // are copied.
    if (!rfc) {
        R("SUPERFICIEUTILERFC", 0.0);
        R("VOLUMELORDORFC", 0.0);
    } else if (rfcPerZona_) {
        double superficie = 0, volume = 0;
        db::Table zone(lavoro_, QStringLiteral("EDIFICIO"));
        db::Table impianti(lavoro_, QStringLiteral("IMPIANTIPERZONA"));
        zone.open();
        impianti.open();
        for (zone.first(); !zone.eof(); zone.next()) {
            if (zone.field(QStringLiteral("TIPO")).asInteger() != 1 || !zone.field(QStringLiteral("ZONACONRFC")).asBool())
                continue;
            // The zone's own flag is not enough: a plant row for the same zone with RFC true is
            // needed too. A zone marked as cooled but without such a row adds nothing to the area
            // or volume.
            if (!impianti.locate(QStringLiteral("IDZONA;RFC"), {zone.field(QStringLiteral("IDUNICO")).asInteger(), true}))
                continue;
            superficie += zone.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
            volume += zone.field(QStringLiteral("VOLUMELORDO")).asDouble();
        }
        R("SUPERFICIEUTILERFC", superficie);
        if (volume > 0)
            R("VOLUMELORDORFC", volume);
    } else {
        R("SUPERFICIEUTILERFC", Valore("SUPERFICIEUTILE"));
        R("VOLUMELORDORFC", Valore("VOLUMELORDO"));
    }
    // When the check is missing the field keeps what it had; nothing is written in its place.
    if (const auto v = Verifica("EpH,nd"))
        R("EPI", *v);
    // the calculation's own ratio, to the 4 decimals the file carries (0 when the building lets
    // no summer sun in); the legal check's row keeps 2 only; without either the field is left
    // empty and the file names it
    std::optional<double> asol =
        AreaSolareEstivaDelCalcolo(c_.DBISAMTableVERIFICHEMENSILIRFCTEMP, c_.nIDUnicoZona, superficie_);
    if (!asol)
        asol = Verifica("Asol,est");
    R("ASOLASUP", asol ? QVariant(*asol) : QVariant());
    R("YIE", CalcolaTrasmittanzaPeriodicaMediaZona(cartella_, -1));
    R("EPHNDLIM", TotaleVerificaPerSuperficieSACE(c_, QStringLiteral("_2021"), Valore("SUPERFICIEUTILE")));

    double pareti = 0, coperture = 0, pavimenti = 0, infissi = 0;
    // Both calls fill their arguments in the order walls, roofs, floors, windows. The record's
    // fields below follow another order, so match them by name and not by position.
    ElencaStruttureOpacheSACE(p_, pareti, coperture, pavimenti, infissi);
    double mPareti = 0, mCoperture = 0, mPavimenti = 0, mInfissi = 0;
    CalcolaTrasmittanzeMedieSACE(p_, mPareti, mCoperture, mPavimenti, mInfissi);
    R("U_OPACHE_VERT", pareti);
    R("U_VETRI", infissi);
    R("U_OPACHE_COPER", coperture);
    R("U_BASAMENTO", pavimenti);
    // The mean is never stored lower than the plain value of the same element: a plain value of
    // 0.30 with a mean of 0.28 stores 0.30, while a mean of 0.34 is stored as it is.
    R("U_MEDIA_OPACHE_VERT", std::max(mPareti, pareti));
    R("U_MEDIA_OPACHE_COPER", std::max(mCoperture, coperture));
    R("U_MEDIA_BASAMENTO", std::max(mPavimenti, pavimenti));
    R("U_MEDIA_VETRI", std::max(mInfissi, infissi));
}

void PrelievoSACE::Riscaldamento()
{
    // When the project is found to have no heating plant there is no generator power to add up, so
    // the zones' heat losses divided by 1000 stand in for it.
    R("POTENZA_RISCALDAMENTO", ControllaImpiantoRiscaldamentoAssente(p_, true) ? SommaDispersioniZone(p_) / 1000
                                                                                : PotenzaGeneratori("SERVIZIO_RSC"));
    // Proposals from the project. Each text comes from a translation function below, which gives
    // "Altro" when the project's value has no counterpart.
    E("SIS_GENERAZIONE", [&] { return GenerazioneServizio("SERVIZIO_RSC"); });
    E("SIS_REGOLAZIONE", [&] { return TipoRegolazioneSACE(sistemaRegolazione_); });
    E("SIS_EMISSIONE", [&] { return TipoEmissioneSACE(tipoEmissione_); });
    if (const auto v = Verifica("EtaH"))
        R("RSCETAG", *v);
}

void PrelievoSACE::AcquaCaldaERaffrescamento()
{
    R("POTENZA_RISCALDAMENTO_ACS", PotenzaGeneratori("SERVIZIO_ACS"));
    E("SIS_GENERAZIONE_ACS", [&] { return GenerazioneServizio("SERVIZIO_ACS"); });
    if (const auto v = Verifica("EtaW"))
        R("ACSETAG", *v);

    // Stays 0 without cooling, and is written even so, which clears the power left by an earlier
    // run. With cooling by zone the nominal powers of all the rows of TIPO 1 are added; otherwise
    // the plant's single value is used.
    double potenzaRfc = 0;
    if (Campo("IMPIANTORFC").asBool()) {
        if (rfcPerZona_) {
            db::Table zone(lavoro_, QStringLiteral("EDIFICIO"));
            zone.open();
            for (zone.first(); !zone.eof(); zone.next())
                if (zone.field(QStringLiteral("TIPO")).asInteger() == 1)
                    potenzaRfc += zone.field(QStringLiteral("POTENZANOMINALE_RFC")).asDouble();
        } else {
            potenzaRfc = potenzaRfcImpianto_;
        }
    }
    R("POTENZA_RFC", potenzaRfc);
    if (const auto v = Verifica("EtaC"))
        R("RFCETAG", *v);
    // Fixed proposals that do not depend on the project's data; the certifier is expected to
    // change them where they do not fit.
    E("SIS_GENERAZIONE_RFC", [] { return QStringLiteral("pompa di calore"); });
    E("SIS_DISTRIBUZIONE_RFC", [] { return QStringLiteral("Solo aria: unità monoblocco o split"); });
    E("SIS_EMISSIONE_RFC", [&] { return TipoEmissioneRaffrescamentoSACE(rfcPerZona_, tipoEmissioneRfc_); });
    E("SIS_REGOLAZIONE_RFC",
      [&] { return TipoRegolazioneRaffrescamentoSACE(rfcPerZona_, sistemaRegolazioneRfc_, tipoRegolazioneRfc_); });
}

void PrelievoSACE::AltriServizi()
{
    R("VENTILAZIONEINCLUSO", distribuzioneAria_);
    R("POTENZA_VEN", potenzaVentilatori_);
    R("VENETAG", 1.0);

    // Lighting counts as included when its result table has row 4, the same row that later gives
    // ILL_EP_NREN. Without it the lamps are not read and the power is written as 0.
    const bool illuminazione = RigaMensileSACE(c_.DBISAMTableVERIFICHEMENSILIILLTEMP, 4);
    R("ILLUMINAZIONEINCLUSO", illuminazione);
    R("ILLETAG", 1.0);
    double potenzaIll = 0;
    if (illuminazione) {
        db::Table lampade(lavoro_, QStringLiteral("ILLUMINAZIONE"));
        lampade.open();
        for (lampade.first(); !lampade.eof(); lampade.next())
            potenzaIll += lampade.field(QStringLiteral("POTENZAAPPARECCHI")).asDouble();
    }
    R("POTENZA_ILL", potenzaIll / 1000);

    R("TRASPORTOINCLUSO", RigaMensileSACE(c_.DBISAMTableVERIFICHEMENSILITRATEMP, 9));
    R("TRAETAG", 1.0);
    double millesimi = 0;
    {
        // The shares of all the zones are added first, because they scale the motors' power below.
        db::Table zone(lavoro_, QStringLiteral("EDIFICIO"));
        zone.open();
        for (zone.first(); !zone.eof(); zone.next())
            if (zone.field(QStringLiteral("TIPO")).asInteger() == 1)
                millesimi += zone.field(QStringLiteral("MILLESIMITRASPORTO")).asDouble();
    }
    double potenzaTra = 0;
    if (millesimi > 0) {
        db::Table trasporto(lavoro_, QStringLiteral("TRASPORTO"));
        trasporto.open();
        double motori = 0;
        for (trasporto.first(); !trasporto.eof(); trasporto.next())
            motori += trasporto.field(QStringLiteral("POTENZAMOTORE")).asDouble();
        // The shares are thousandths: zones with 250 in total and motors adding up to 4 give 250 *
        // 4 / 1000 = 1. With no share the motors are not read and the power stays 0.
        potenzaTra = millesimi * motori / 1000;
    }
    R("POTENZA_TRA", potenzaTra);

    // Presence is judged by the energy produced, not by the panels: a photovoltaic generator with
    // area but no energy is recorded as absent, with power 0. Solar thermal is judged by its area.
    R("FOTOVOLTAICOINCLUSO", energiaFv_ > 0);
    R("POTENZA_FV", energiaFv_ > 0 ? potenzaFv_ : 0.0);
    R("SOLARETERMICOINCLUSO", superficieSolare_ > 0);
    R("SOLARETERMICO_SUP", superficieSolare_ > 0 ? superficieSolare_ : 0.0);
}

void PrelievoSACE::Prestazioni()
{
    db::Table &h = c_.DBISAMTableVERIFICHEMENSILITEMP;
    if (const auto v = Totale(h, 7))
        R("QH", *v / 3.6);
    if (const auto v = Totale(h, 9))
        R("QHW", *v);
    if (const auto v = Totale(c_.DBISAMTableVERIFICHEMENSILIRFCTEMP, 11))
        R("QC", *v);
    if (const auto v = Totale(c_.DBISAMTableVERIFICHEMENSILIILLTEMP, 1))
        R("FABBILLUMINAZIONE", *v);

    // Takes the area as the record holds it, so that these sums and the indices of IndiciServizi
    // rest on the same figure. It must come before the first SommaEP, and after Fabbricato has
    // written the field.
    superficie_ = Valore("SUPERFICIEUTILE");
    const double epGlNren = SommaEP(false, QString());
    const double riferimento = SommaEP(false, QStringLiteral("_2021"));
    const double nuovo = SommaEP(false, QStringLiteral("_2015"));
    R("EPGLNREN", epGlNren);
    R("EPGLREN", SommaEP(true, QString()));
    R("EPGLEDRIF", riferimento);
    R("RIFERIMENTINEWEPGLNREN", nuovo);
    // Both classes are measured against the same "_2021" total; only the first argument changes,
    // the "_2015" total here and the building's own total for CLASSE.
    R("RIFERIMENTINEWCLASSE", CalcolaClasseEnergetica2015(nuovo, riferimento));
    R("CLASSE", CalcolaClasseEnergetica2015(epGlNren, riferimento));

    db::Table &dati = p_.DBISAMTableDATI;
    for (const char *campo : {"LATITUDINEGRADI", "LATITUDINEPRIMI", "LONGITUDINEGRADI", "LONGITUDINEPRIMI"})
        R(campo, dati.field(QLatin1String(campo)).value());
    const QString esportata = QStringLiteral("Energia elettrica totale da fotovoltaico \"exported\"");
    R("ENERGIAESPORTATA", Bilancio(esportata).value_or(0));
}

void PrelievoSACE::IndiciServizi()
{
    const double superficie = Valore("SUPERFICIEUTILE");
    // Each entry ties a record field to the result table and row that feed it. The loop below
    // treats them alike, except for those of the transport table, which it recognises by comparing
    // the table's address.
    const struct {
        const char *campo;
        db::Table *tabella;
        int ordine;
    } indici[] = {
        {"RSC_EP_REN", &c_.DBISAMTableVERIFICHEMENSILITEMP, 280},
        {"RSC_EP_NREN", &c_.DBISAMTableVERIFICHEMENSILITEMP, 21},
        {"RFC_EP_REN", &c_.DBISAMTableVERIFICHEMENSILIRFCTEMP, 284},
        {"RFC_EP_NREN", &c_.DBISAMTableVERIFICHEMENSILIRFCTEMP, 23},
        {"ACS_EP_REN", &c_.DBISAMTableVERIFICHEMENSILITEMP, 281},
        {"ACS_EP_NREN", &c_.DBISAMTableVERIFICHEMENSILITEMP, 24},
        {"VEN_EP_REN", &c_.DBISAMTableVERIFICHEMENSILITEMP, 152},
        {"VEN_EP_NREN", &c_.DBISAMTableVERIFICHEMENSILITEMP, 151},
        {"ILL_EP_REN", &c_.DBISAMTableVERIFICHEMENSILIILLTEMP, 5},
        {"ILL_EP_NREN", &c_.DBISAMTableVERIFICHEMENSILIILLTEMP, 4},
        {"TRA_EP_REN", &c_.DBISAMTableVERIFICHEMENSILITRATEMP, 8},
        {"TRA_EP_NREN", &c_.DBISAMTableVERIFICHEMENSILITRATEMP, 9},
    };
    for (const auto &i : indici) {
        const bool trasporto = i.tabella == &c_.DBISAMTableVERIFICHEMENSILITRATEMP;
        // Without its row a transport index is written as 0, while an index of any other service
        // is left as the record had it.
        if (!RigaMensileSACE(*i.tabella, i.ordine)) {
            if (trasporto)
                R(i.campo, 0.0);
            continue;
        }
        double totale = i.tabella->field(QStringLiteral("TOTALE")).asDouble();
        // Only transport rows are checked for their unit. 1 kWh is 3.6 MJ, so 7200 MJ becomes 2000
        // kWh, and over 100 m² the index is 20.
        if (trasporto && i.tabella->field(QStringLiteral("UNITAMISURA")).asString() == QLatin1String("MJ"))
            totale /= 3.6;
        R(i.campo, superficie > 0 ? totale / superficie : 0.0);
    }

    const double solare = Bilancio(QStringLiteral("Energia termica totale da solare termico \"on site\"")).value_or(0);
    db::Table &h = c_.DBISAMTableVERIFICHEMENSILITEMP;
    // For solar heat the used part is read and the exported part is the difference: 3000 produced
    // and 2400 used leave 600. Missing rows count as 0.
    const double consumata = Totale(h, 218).value_or(0) + Totale(h, 222).value_or(0);
    R("SOLARETERMICO_PRODUZIONE", solare);
    R("SOLARETERMICO_CONSUMATA", consumata);
    R("SOLARETERMICO_EXPORTED", solare - consumata);
    const double fv = Bilancio(QStringLiteral("Energia elettrica totale da fotovoltaico \"on site\"")).value_or(0);
    // Here it is the other way round: the exported part is read from the balance and the used part
    // is the difference. 5000 produced and 1800 exported leave 3200.
    const double fvEsportata = Bilancio(QStringLiteral("Energia elettrica totale da fotovoltaico \"exported\"")).value_or(0);
    R("FOTOVOLTAICO_PRODUZIONE", fv);
    R("FOTOVOLTAICO_EXPORTED", fvEsportata);
    R("FOTOVOLTAICO_CONSUMATA", fv - fvEsportata);
    // the building type is the certifier's: the tower block only as a first proposal
    E("TIPOLOGIAEDILIZIA", [] { return 1; });
}

void PrelievoSACE::Raccomandazioni()
{
    // The fetch is skipped only when the grid, the index and the class are all present. If one is
    // missing, or when overwriting, all three are taken from the project again. The test on the
    // rows works because Esegui has already loaded the grids.
    if (!sovrascrivi_ && !c_.righeRaccomandazioni.isEmpty() && Valore("EPGLNRENRAGG") != 0
        && !Campo("CLASSERAGG").asString().isEmpty())
        return;
    db::Table &dati = p_.DBISAMTableDATI;
    // A project value of 0 or less means no result after the works, and the index and class in the
    // record are left alone.
    if (dati.field(QStringLiteral("EPGLRAGG")).asDouble() > 0) {
        R("CLASSERAGG", dati.field(QStringLiteral("CLASSERAGG")).asString());
        R("EPGLNRENRAGG", dati.field(QStringLiteral("EPGLRAGG")).asDouble());
    }
    // This refreshes the rows in the context only; the memo text is written by SalvaGrigliaSACE.
    CaricaRaccomandazioniSACE(c_);
}

// What the certifier already typed into the project's certificate record (the 2015 window):
// taken under the rule of the fields he chooses, so that nothing is asked twice.
void PrelievoSACE::DaAttestato()
{
    db::Table attestato(db::Database::openFolder(p_.cArchivioPath), QStringLiteral("QUALIFICAZIONE"));
    // A project without a certificate record, or with an empty one, is a normal case: nothing is
    // taken over.
    if (!attestato.database()->tableExists(attestato.tableName()))
        return;
    attestato.open();
    if (attestato.isEmpty())
        return;
    attestato.first();
    const auto da = [&](const char *campo) { return attestato.field(QLatin1String(campo)); };
    // Each pair is the SACE field followed by the certificate's field; the names differ only for
    // the postcode. Null or blank values are passed over, so an empty certificate field does not
    // erase the record's, even when overwriting.
    for (const auto &[sace, certificato] :
         {std::pair{"ANNOCOSTRUZIONE", "ANNOCOSTRUZIONE"}, {"CAP", "EDIFICIO_CAP"}, {"CIVICO", "CIVICO"},
          {"PIANO", "PIANO"}, {"INTERNO", "INTERNO"}, {"DATA_SOPRALLUOGO", "DATA_SOPRALLUOGO"},
          {"RISCALDAMENTOANNO", "RISCALDAMENTOANNO"}, {"ACSANNO", "ACSANNO"}, {"RAFFRESCAMENTOANNO", "RAFFRESCAMENTOANNO"},
          {"VENTILAZIONEANNO", "VENTILAZIONEANNO"}, {"ILLUMINAZIONEANNO", "ILLUMINAZIONEANNO"},
          {"TRASPORTOANNO", "TRASPORTOANNO"}})
        if (const db::Field f = da(certificato); !f.isNull() && !f.asString().trimmed().isEmpty())
            E(sace, [&] { return f.value(); });
    // Only a ticked box is carried over; an unticked one leaves the record's value as it is.
    if (da("SOPRALLUOGO").asBool())
        E("SOPRALLUOGO", [] { return true; });
    // the building's cadastral line, when the grid has none
    const QString foglio = da("FOGLIO").asString().trimmed(), particella = da("PARTICELLA").asString().trimmed();
    if (c_.righeDatiCatastali.isEmpty() && (!foglio.isEmpty() || !particella.isEmpty())) {
        // The cells follow the order of ColonneDatiCatastaliSACE, with the fourth,
        // "Identificativo", left empty. The memo is written at once so that the saved text agrees
        // with the rows in the context.
        c_.righeDatiCatastali.append({foglio, particella, da("SUBALTERNO").asString().trimmed(), QString()});
        Campo("DATICATASTALI").setString(ScriviGrigliaSACE(ColonneDatiCatastaliSACE(), c_.righeDatiCatastali));
    }
}

QStringList PrelievoSACE::Esegui()
{
    // The order matters. The working values feed nearly every section. The grids must be loaded
    // before DaAttestato and Raccomandazioni test whether they are empty, and the record must be
    // in edit mode before the first field is set. Generale comes before Fabbricato because of the
    // cooling flag, and Fabbricato before Prestazioni and IndiciServizi because of the floor area.
    ValoriDiLavoro();
    QStringList avvisi;
    // An unreadable grid does not stop the fetch: it adds one warning to the list returned and the
    // remaining sections go on.
    for (const QString campo : {QStringLiteral("DATICATASTALI"), QStringLiteral("RACCOMANDAZIONI"), QStringLiteral("PROPRIETA")})
        if (!CaricaGrigliaSACE(c_, campo))
            avvisi << AvvisoGrigliaIllegibileSACE(campo);
    db::Table &q = c_.Record;
    q.first();
    q.edit();
    Generale();
    DaAttestato();
    Fabbricato();
    Riscaldamento();
    AcquaCaldaERaffrescamento();
    AltriServizi();
    Prestazioni();
    IndiciServizi();
    Raccomandazioni();
    PostaSeInModifica(q);
    return avvisi;
}

} // namespace

QStringList PrelevaDatiSACE(ContestoSACE &contesto, bool sovrascrivi)
{
    // The record and the result tables must already be open, as PreparaQuadroSACE leaves them. The
    // temporary object ends with the call, so no totals pass from one run to the next.
    return PrelievoSACE(contesto, sovrascrivi).Esegui();
}

QStringList PreparaQuadroSACE(ContestoSACE &contesto)
{
    contesto.ApriRecord();
    contesto.ApriTabelleRisultati();
    Pratica &p = contesto.fPraticaForm;
    // A summary function supplied by the context takes the place of the built-in one. Either way
    // the summary comes before the fetch, which reads the results. The built-in one runs only when
    // all eight tables in the list are open.
    if (contesto.RiepilogaBilancio) {
        contesto.RiepilogaBilancio();
    } else if (const db::Table *tabelle[] = {&p.DBISAMTableENERGIAPRIMARIA, &p.DBISAMTableBILANCIOENERGETICO,
                                             &p.DBISAMTableRIEPILOGOCOMBUSTIBILI, &p.DBISAMTableINDICIPRESTAZIONE,
                                             &p.DBISAMTableVERIFICHEMENSILI, &p.DBISAMTableVERIFICHEMENSILIRFC,
                                             &p.DBISAMTableVERIFICHEMENSILIILL, &p.DBISAMTableVERIFICHEMENSILITRA};
               std::all_of(std::begin(tabelle), std::end(tabelle), [](const db::Table *t) { return t->active(); })) {
        // a project not calculated yet has no results to summarise: the fetch finds no rows
        FinestraBilancioSenzaVideo senzaVideo;
        RiepilogaIndiciPrestazioneEnergetica(p, senzaVideo, -1);
    }
    // Passing false keeps what the certifier has already chosen when the window is prepared again.
    const QStringList avvisi = PrelevaDatiSACE(contesto, false);
    db::Table &q = contesto.Record;
    q.first();
    // Runs after the fetch, so that it covers the values just proposed as well as the older ones.
    // The record is then posted if it is in edit mode.
    PulisciScelteFuoriElencoSACE(q);
    PostaSeInModifica(q);
    return avvisi;
}

bool CaricaGrigliaSACE(ContestoSACE &contesto, const QString &campoMemo)
{
    const QStringList *colonne = nullptr;
    QList<QStringList> &righe = RigheDelMemoSACE(contesto, campoMemo, colonne);
    const QString testo = contesto.Campo(campoMemo).asString();
    // The mark is cleared before reading, so it always reflects the latest attempt and not an
    // earlier failure.
    contesto.griglieIllegibili.remove(campoMemo);
    // A blank memo returns before the rows are assigned: rows already in the context stay there.
    if (testo.trimmed().isEmpty())
        return true;
    QList<QStringList> lette;
    const bool ok = LeggiGrigliaSACE(testo, int(colonne->size()), lette);
    if (!ok)
        contesto.griglieIllegibili.insert(campoMemo);
    // The text is read into a separate list, which is empty after a failure. The context therefore
    // shows either the complete grid or no rows, never part of one.
    righe = lette;
    return ok;
}

void SalvaGrigliaSACE(ContestoSACE &contesto, const QString &campoMemo)
{
    const QStringList *colonne = nullptr;
    const QList<QStringList> &righe = RigheDelMemoSACE(contesto, campoMemo, colonne);
    if (righe.isEmpty() && contesto.griglieIllegibili.contains(campoMemo))
        return;  // nothing typed over a text that could not be read: the text stays
    db::Table &q = contesto.Record;
    // Edit mode is entered only if the record is not in it already. The post that follows saves
    // the whole record, so other changes still pending are saved together with the grid.
    if (!q.editing())
        q.edit();
    q.field(campoMemo).setString(ScriviGrigliaSACE(*colonne, righe));
    q.post();
    // The memo now holds a text written in the expected format, so the mark no longer applies and
    // a later save with no rows is allowed to empty the grid.
    contesto.griglieIllegibili.remove(campoMemo);
}

QString AvvisoGrigliaIllegibileSACE(const QString &campoMemo)
{
    // The last case takes every other name, as in RigheDelMemoSACE; the two must be extended
    // together.
    const QString griglia = campoMemo == QLatin1String("DATICATASTALI") ? QStringLiteral("dei dati catastali")
                            : campoMemo == QLatin1String("PROPRIETA")   ? QStringLiteral("dei proprietari")
                                                                        : QStringLiteral("delle raccomandazioni");
    return QStringLiteral("La griglia %1 salvata nel progetto non è leggibile: viene mostrata vuota e il testo salvato "
                          "resta invariato finché non si aggiungono righe.")
        .arg(griglia);
}

double TotaleVerificaPerSuperficieSACE(ContestoSACE &contesto, const QString &suffisso, double superficie)
{
    db::Table &h = contesto.DBISAMTableVERIFICHEMENSILITEMP;
    // Without row 70 the result is 0, which the caller stores as a limit of 0.
    if (!RigaMensileSACE(h, 70))
        return 0;
    const double totale = h.field(QStringLiteral("TOTALE") + suffisso).asDouble();
    // The suffix picks the column, for example TOTALE_2021. A total of 12000 over 100 gives 120;
    // with no area the total is returned undivided.
    return superficie > 0 ? totale / superficie : totale;
}

QString TipoGeneratoreSACE(db::Table &generatore)
{
    // Works on the table's current row and does not move it. The tests go from the specific to the
    // general: the generator type first, then a wood fuel, and only then the method of
    // calculation. A heat pump is thus recognised whatever its fuel and method fields hold.
    const QString tipo = generatore.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper();
    if (tipo == QLatin1String("GENERATORE A BIOMASSA"))
        return QStringLiteral("caldaia");
    if (tipo == QLatin1String("POMPA DI CALORE"))
        return generatore.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).asString() == QLatin1String("1")
                   ? QStringLiteral("pompa di calore a compressione")
                   : QStringLiteral("pompa di calore ad assorbimento");
    if (tipo == QLatin1String("TELERISCALDAMENTO"))
        return QStringLiteral("scambiatore di calore (teleriscaldamento)");
    if (tipo == QLatin1String("IMPIANTO RISCALDAMENTO ASSENTE"))
        return kAltroSACE;
    const QString combustibile = generatore.field(QStringLiteral("COMBUSTIBILE")).asString().toUpper();
    // Wood and pellets give "caldaia" before the method is looked at, so a type code that would
    // mean hot air or "Altro" below has no effect on them.
    if (combustibile == QLatin1String("LEGNAME") || combustibile == QLatin1String("PELLETS"))
        return QStringLiteral("caldaia");
    switch (generatore.field(QStringLiteral("METODO_ETAGN")).asInteger()) {
    case 1: {
        // Within method 1 the type code refines the answer: 4 and 5 give "Altro", 7 to 11 a hot
        // air generator, and the rest, 6 included, a boiler.
        const qint64 p23 = generatore.field(QStringLiteral("P23TIPO")).asInteger();
        if (p23 == 4 || p23 == 5)
            return kAltroSACE;
        if (p23 >= 7 && p23 <= 11)
            return QStringLiteral("generatore aria calda");
        return QStringLiteral("caldaia");
    }
    case 2:
    case 3:
        return QStringLiteral("caldaia");
    default:
        return kAltroSACE;
    }
}

QString TipoRegolazioneSACE(const QString &sistemaRegolazione)
{
    static const std::pair<const char *, const char *> testi[] = {
        {"Regolazione manuale", "Manuale"},
        {"Solo climatica (con sonda esterna)", "Solo Climatica / centralizzata"},
        {"Solo ambiente con regolatore", "Solo per singolo ambiente"},
        {"Climatica + ambiente con regolatore", "Per singolo ambiente più climatica"},
        {"Solo zona con regolatore", "Solo di zona"},
        {"Climatica + zona con regolatore", "Zona più climatica"},
    };
    // The whole text must match, case included; an empty or reworded regulation gives "Altro". The
    // registry texts are read as UTF-8 because some contain "più".
    for (const auto &[progetto, sace] : testi)
        if (sistemaRegolazione == QLatin1String(progetto))
            return QString::fromUtf8(sace);
    return kAltroSACE;
}

QString TipoEmissioneSACE(int tipoEmissione)
{
    // Several project codes share one text: 17 to 20 repeat the panels of 8 to 11, and 4 to 6 are
    // all radiators on an outside wall. The 0 left when no plant row was found gives "Altro".
    switch (tipoEmissione) {
    case 1: return QStringLiteral("Termoconvettori");
    case 2: return QStringLiteral("Ventilconvettori");
    case 3: return QStringLiteral("Bocchette in sistemi ad aria");
    case 4: case 5: case 6: return QStringLiteral("Radiatori su parete esterna isolata");
    case 7: return QStringLiteral("Radiatori su parete interna");
    case 8: case 17: return QStringLiteral("Pannelli annegati a pavimento isolati");
    case 9: case 18: return QStringLiteral("Pannelli annegati a pavimento");
    case 10: case 19: return QStringLiteral("Pannelli annegati a soffitto");
    case 11: case 20: return QStringLiteral("Pannelli a parete");
    case 12: return QStringLiteral("Generatore d’aria calda singolo a basamento o pensile");
    case 13: return QStringLiteral("Aerotermi ad acqua");
    case 14: return QStringLiteral("Generatore d’aria calda singolo pensile a condensazione");
    case 15: return QStringLiteral("Strisce radianti a fuoco diretto");
    case 16: return QStringLiteral("Riscaldatori ad infrarossi");
    default: return kAltroSACE;
    }
}

QString TipoEmissioneRaffrescamentoSACE(bool raffrescamentoPerZona, int tipoEmissioneRfc)
{
    // With cooling by zone the code was never read from the project and is still 0, so the switch
    // would give "Altro"; the fixed text avoids that.
    if (raffrescamentoPerZona)
        return QStringLiteral("Ventilconvettori");
    switch (tipoEmissioneRfc) {
    case 1: return QStringLiteral("Ventilconvettori");
    case 2: return QStringLiteral("Espansione diretta / SPLIT");
    case 3: return QStringLiteral("Armadi autonomi");
    case 4: return QStringLiteral("Sistemi ad aria canalizzata");
    case 5: return QStringLiteral("Pannelli annegati a pavimento isolati");
    case 6: return QStringLiteral("Pannelli annegati a soffitto");
    default: return kAltroSACE;
    }
}

QString TipoRegolazioneRaffrescamentoSACE(bool raffrescamentoPerZona, int sistemaRegolazioneRfc, int tipoRegolazioneRfc)
{
    if (raffrescamentoPerZona)
        return QStringLiteral("Solo di zona");
    // Manual regulation is tested before the system and prevails: system 2 with type 1 gives
    // "Manuale", not "Solo di zona".
    if (tipoRegolazioneRfc == 1)
        return QStringLiteral("Manuale");
    switch (sistemaRegolazioneRfc) {
    case 1: return QStringLiteral("Solo Climatica / centralizzata");
    case 2: return QStringLiteral("Solo di zona");
    case 3: return QStringLiteral("Solo per singolo ambiente");
    default: return kAltroSACE;
    }
}

QString CategoriaRaccomandazioneSACE(const QString &tipoIntervento)
{
    bool ok = false;
    const int codice = tipoIntervento.trimmed().toInt(&ok);
    // Text that is not a whole number gives no category, and so do the numbers outside 1 to 15.
    if (!ok)
        return {};
    if (codice >= 1 && codice <= 5)
        return QStringLiteral("REN 1 Fabbricato - Involucro opaco");
    if (codice == 6)
        return QStringLiteral("REN 2 Fabbricato - Involucro trasparente");
    // The codes are not grouped in sequence: 15 belongs with 7, while 14 between them has its own
    // category.
    if (codice == 7 || codice == 15)
        return QStringLiteral("REN 3 Impianto climatizzazione - Inverno");
    if (codice == 14)
        return QStringLiteral("REN 4 Impianto climatizzazione - Estate");
    if (codice == 8 || codice == 9)
        return QStringLiteral("REN 5 Altri impianti");
    if (codice >= 10 && codice <= 13)
        return QStringLiteral("REN 6 Fonti rinnovabili");
    return {};
}

void CaricaRaccomandazioniSACE(ContestoSACE &contesto)
{
    db::Table raccomandazioni(db::Database::openFolder(contesto.fPraticaForm.cArchivioPath), QStringLiteral("RACCOMANDAZIONI"));
    raccomandazioni.open();
    QList<QStringList> righe;
    // Tells a table without recommendations from one whose recommendations are all left out below.
    // In the first case the context keeps its rows; in the second they are replaced by an empty
    // list.
    bool almenoUna = false;
    for (raccomandazioni.first(); !raccomandazioni.eof(); raccomandazioni.next()) {
        // Only rows with a positive PADRE are recommendations for the grid; the others are neither
        // listed nor counted.
        if (raccomandazioni.field(QStringLiteral("PADRE")).asInteger() <= 0)
            continue;
        almenoUna = true;
        const double ritorno = raccomandazioni.field(QStringLiteral("TEMPORITORNO")).asDouble();
        // A recommendation without a positive payback time is counted but not listed. Three of
        // them with times 5, 0 and 12 give two rows, whose six cells follow
        // ColonneRaccomandazioniSACE, with the third left empty.
        if (ritorno <= 0)
            continue;
        // numbers without grouping: the grid's text keeps a number only when it has at most one
        // separator, and the registry file reads the cells back as numbers
        righe << QStringList{CategoriaRaccomandazioneSACE(raccomandazioni.field(QStringLiteral("TIPOINTERVENTO")).asString()),
                             raccomandazioni.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QString(),
                             FormattaNumeroPunto(ritorno, 0),
                             FormattaNumeroPunto(raccomandazioni.field(QStringLiteral("EPGLRAGG")).asDouble(), 2),
                             raccomandazioni.field(QStringLiteral("CLASSERAGG")).asString()};
    }
    if (almenoUna)
        contesto.righeRaccomandazioni = righe;
}
