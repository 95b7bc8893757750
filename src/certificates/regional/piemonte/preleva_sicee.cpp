/*
 * Turns the calculated project into the fields of one sheet record, in two phases and a closing
 * group. PrelevaDatiSICEE puts the record in edit state, LocalizzazioneRealeSICEE writes the
 * results for the real municipality, and the figures it leaves in ValoriSICEE go on to
 * LocalizzazioneTeoricaTorino. The helpers read the project's work tables through table objects of
 * their own and hand back plain structs. Many fields are computed from sheet fields written a few
 * statements earlier, so the record doubles as working memory and the order of the statements
 * matters. A guard object restores the project's modified mark however the run ends.
 */
#include "certificates/regional/piemonte/preleva_sicee.h"

#include "calc/routines/envelope/trasmittanze_medie.h"

#include "certificates/documents/indici_attestato_2009.h"

#include "archives/envelope/limits/limite_ep_zona_climatica.h"
#include "archives/envelope/limits/limite_requisito_regionale.h"
#include "archives/generators/cogeneratore.h"
#include "calc/engine/plants/servizi_impianto.h"
#include "calc/routines/results/classi_energetiche.h"
#include "calc/routines/base/controlla_edificio_pubblico.h"
#include "calc/routines/envelope/trasmittanze_medie.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "certificates/documents/compila_modello.h"
#include "certificates/regional/piemonte/avviso_sicee.h"
#include "certificates/regional/piemonte/contesto_sicee.h"
#include "certificates/regional/piemonte/localizzazione_torino.h"
#include "certificates/regional/piemonte/risultati_sicee.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <QDate>

#include <cmath>

namespace {

const QString kFotovoltaicoSICEE = QStringLiteral("FOTOVOLTAICO");
// Written to the sheet as it stands, accent included; FattoreEmissioneSICEE later recognises it by
// the upper-case stem without the accented letter.
const QString kElettricitaSICEE = QStringLiteral("Elettricità");

// On every way out of the fetch the notice goes and the project's modified mark is as it was:
// the sheet is made again from the project at every opening, so filling it changes nothing
// the certifier would have to save.
struct FineRunSICEE {
    Pratica &pratica;
    // Captured when the guard is built, so the guard has to exist before anything can touch the
    // mark. It must stay declared after pratica, because members are initialised in declaration
    // order and this one reads that reference.
    bool modificata = pratica.lPraticaModificata;
    ~FineRunSICEE()
    {
        NascondiInfoSicee();
        pratica.lPraticaModificata = modificata;
    }
};

// The marks and sums over the project's generators.
struct GeneratoriSICEE {
    // Forces the generation efficiency to 1 in LocalizzazioneRealeSICEE.
    bool teleriscaldamento = false;
    // One such row is enough to make the whole sheet count as electrically heated: it replaces the
    // fuel, the efficiencies, the efficiency limit and the nominal power.
    bool riscaldamentoAssente = false;
    double fotovoltaico = 0;  // ENERGIA_ELE_FOTOVOLTAICO of the photovoltaic rows
    QString combustibileRiscaldamento, combustibileAcs;  // of the first row serving the service; empty when none
    // Sums over the rows flagged for the service. A row serving both counts in full in both: a
    // single boiler of 24 with the two flags gives 24 and 24.
    double potenzaRiscaldamento = 0, potenzaAcs = 0;
    bool servizioAcs = false;
};

// POTENZANOMINALE of the current generator row; a cogenerator gives the thermal power of its
// active modules instead.
double PotenzaGeneratoreSICEE(db::Table &g)
{
    if (g.field(QStringLiteral("TIPOGENERATORE")).asString() != QLatin1String("COGENERATORE"))
        return g.field(QStringLiteral("POTENZANOMINALE")).asDouble();
    double etaEl = 0, etaTh = 0, pEl = 0, pTh = 0;
    // Fills all four totals through its reference arguments; only the thermal power is of use
    // here.
    TotaliModuliCogenerazione(g, etaEl, etaTh, pEl, pTh);
    return pTh;
}

// One pass over GENERATORE with a table opened here, so the cursor of the project's own table
// stays where it is.
GeneratoriSICEE LeggiGeneratoriSICEE(Pratica &pratica)
{
    GeneratoriSICEE r;
    db::Table g(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("GENERATORE"));
    g.open();
    // Flags rather than a test for empty text: a first row whose COMBUSTIBILE is blank still
    // counts as the first, and a later row does not take its place.
    bool primoRsc = true, primoAcs = true;
    for (g.first(); !g.eof(); g.next()) {
        const QString tipo = g.field(QStringLiteral("TIPOGENERATORE")).asString();
        const bool rsc = g.field(QStringLiteral("SERVIZIO_RSC")).asBool();
        const bool acs = g.field(QStringLiteral("SERVIZIO_ACS")).asBool();
        r.teleriscaldamento |= tipo == QLatin1String("TELERISCALDAMENTO");
        r.riscaldamentoAssente |= tipo == QLatin1String("IMPIANTO RISCALDAMENTO ASSENTE");
        r.servizioAcs |= acs;
        if (tipo == kFotovoltaicoSICEE)
            r.fotovoltaico += g.field(QStringLiteral("ENERGIA_ELE_FOTOVOLTAICO")).asDouble();
        else if (rsc && primoRsc) {
            r.combustibileRiscaldamento = g.field(QStringLiteral("COMBUSTIBILE")).asString();
            primoRsc = false;
        }
        // Not an else of the chain above, because one generator may supply the fuel of both
        // services. Photovoltaic rows are kept out of both choices.
        if (tipo != kFotovoltaicoSICEE && acs && primoAcs) {
            r.combustibileAcs = g.field(QStringLiteral("COMBUSTIBILE")).asString();
            primoAcs = false;
        }
        if (rsc)
            r.potenzaRiscaldamento += PotenzaGeneratoreSICEE(g);
        if (acs)
            r.potenzaAcs += PotenzaGeneratoreSICEE(g);
    }
    // With no row to take the fuel from, the service counts as electric, so the emission factor is
    // that of electricity.
    if (primoRsc)
        r.combustibileRiscaldamento = kElettricitaSICEE;
    if (primoAcs)
        r.combustibileAcs = kElettricitaSICEE;
    return r;
}

// The zone record of the sheet (the first zone for the building, or when the key matches none).
struct ZonaSICEE {
    QString combustibileAcs, sistemaRegolazione;
    int tipoEmissione = 0;
    double volumeLordo = 0, superficieInvolucro = 0;
    double dispersioniZone = 0;  // DISPERSIONETOTALE over every zone, W
};

// Returns the zone's own data and, on the way, fills the local energy figures and acsPerZona in v,
// which the caller needs before it chooses the hot-water fuel.
ZonaSICEE LeggiZonaSICEE(Pratica &pratica, qint64 zona, ValoriSICEE &v)
{
    ZonaSICEE z;
    const db::DatabasePtr lavoro = db::Database::openFolder(pratica.cArchivioPath);
    db::Table edificio(lavoro, QStringLiteral("EDIFICIO"));
    edificio.setIndexName(QStringLiteral("CodIndex"));
    edificio.open();
    edificio.first();
    // Both figures come from the first row in CodIndex order, so they must be read before the
    // locate and the filter below move the cursor.
    v.fabbEnergiaLocale = edificio.field(QStringLiteral("FABBENERGIALOCALE")).asDouble();
    v.fabbEnergiaLocaleAcqua = edificio.field(QStringLiteral("FABBENERGIALOCALEACQUA")).asDouble();
    // Done before the filter on TIPO = 1, which would hide this row. When there is no such row,
    // acsPerZona keeps the value it came in with.
    if (edificio.locate(QStringLiteral("TIPO"), 10))
        v.acsPerZona = edificio.field(QStringLiteral("ACS_LOCALEPERZONA")).asBool();
    edificio.setFilter(QStringLiteral("TIPO = 1"));
    edificio.setFiltered(true);
    for (edificio.first(); !edificio.eof(); edificio.next())
        z.dispersioniZone += edificio.field(QStringLiteral("DISPERSIONETOTALE")).asDouble();
    // A key that matches no zone falls back to the first one in index order. If the table is still
    // at its end after that, there are no zones, and the struct goes back with empty texts and
    // zeros.
    if (!edificio.findKey({zona}))
        edificio.first();
    if (edificio.eof())
        return z;
    z.combustibileAcs = edificio.field(QStringLiteral("COMBUSTIBILEACS")).asString();
    z.tipoEmissione = int(edificio.field(QStringLiteral("TIPOEMISSIONE")).asInteger());
    z.sistemaRegolazione = edificio.field(QStringLiteral("SISTEMAREGOLAZIONE")).asString();
    z.volumeLordo = edificio.field(QStringLiteral("VOLUMELORDO")).asDouble();
    z.superficieInvolucro = edificio.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble();
    return z;
}

// The responsible persons of the sheet from the project's subjects.
void ScriviResponsabiliSICEE(ContestoSICEE &c)
{
    db::Table soggetti(db::Database::openFolder(c.fPraticaForm.cArchivioPath), QStringLiteral("SOGGETTI"));
    soggetti.open();
    static const std::pair<const char *, const char *> kFigure[] = {
        {"PROGETTISTA", "PROG_"}, {"DIRETTORE DEI LAVORI", "DL_"}, {"IMPRESA", "COST_"}};
    // Sheet suffix first, SOGGETTI column second. With the prefix of the role, the pair CELL and
    // TEL1 copies the works director's TEL1 into DL_CELL.
    static const std::pair<const char *, const char *> kCampi[] = {
        {"COGNOME", "NOMINATIVO"}, {"NOME", "NOME"},   {"INDIRIZZO", "INDIRIZZO"}, {"CAP", "CAP"},
        {"COMUNE", "CITTA"},       {"PROVINCIA", "PROVINCIA"}, {"EMAIL", "EMAIL"}, {"TEL", "TEL"},
        {"CELL", "TEL1"},          {"FAX", "FAX"}};
    for (const auto &[figura, prefisso] : kFigure) {
        // A role without a subject is skipped, and its sheet fields keep what they held.
        if (!soggetti.locate(QStringLiteral("FIGURA"), QLatin1String(figura), {true, true}))
            continue;
        for (const auto &[campo, origine] : kCampi)
            c.Campo(QLatin1String(prefisso) + QLatin1String(campo)).setString(soggetti.field(QLatin1String(origine)).asString());
    }
}

// kg of CO2 per kWh of the fuel's energy, ×1000; `altrimenti` for a fuel outside the table.
double FattoreEmissioneSICEE(const QString &combustibile, double fEl, double altrimenti)
{
    // Upper case on one side makes the comparisons below independent of how the fuel is typed.
    const QString c = combustibile.toUpper();
    for (const char *f : {"METANO", "BUTANO", "PROPANO"})
        if (c == QLatin1String(f))
            return 203;
    if (c == QLatin1String("GASOLIO") || c == QLatin1String("KEROSENE"))
        return 264;
    if (c == QLatin1String("G.P.L."))
        return 234;
    if (c == QLatin1String("OLIO COMBUSTIBILE"))
        return 275;
    if (c == QLatin1String("LEGNAME") || c == QLatin1String("PELLETS"))
        return 0;
    // Dividing by fEl undoes the conversion already inside the energy index. With QH 100, fEl 2
    // and no heating plant, ETAG is 0.5 and EPI 200; the factor 470 / 2 = 235 then gives 200 * 235
    // / 1000 = 47 kg, the same as 100 * 0.47. The test also avoids a division by zero.
    if (c.contains(QLatin1String("ELETTRICIT")))
        return fEl > 0 ? 470 / fEl : 0;
    return altrimenti;
}

// Phase 1: the building where it stands.
void LocalizzazioneRealeSICEE(ContestoSICEE &c, ValoriSICEE &v)
{
    Pratica &p = c.fPraticaForm;
    db::Table &dati = p.DBISAMTableDATI;
    dati.first();
    // campo reaches the sheet, dato the DATI row, and numero reads a sheet field back. What numero
    // returns depends on the lines already run, so a statement moved above the one that fills its
    // input would work on the record's earlier content.
    const auto campo = [&](const char *nome) { return c.Campo(QLatin1String(nome)); };
    const auto dato = [&](const char *nome) { return dati.field(QLatin1String(nome)); };
    const auto numero = [&](const char *nome) { return campo(nome).asDouble(); };

    double fEl = 1, fElRinnovabile = 0;
    CalcolaFattoriEnergiaElettrica(p, fEl, fElRinnovabile, false);
    const GeneratoriSICEE gen = LeggiGeneratoriSICEE(p);
    const ZonaSICEE zona = LeggiZonaSICEE(p, v.zona, v);

    campo("COMBUSTIBILE").setString(gen.riscaldamentoAssente ? kElettricitaSICEE : gen.combustibileRiscaldamento);
    campo("COMBUSTIBILE_ACS").setString(v.acsPerZona ? zona.combustibileAcs : gen.combustibileAcs);
    campo("COMUNE").setString(dato("COMUNE").asString());
    campo("PROVINCIA").setString(dato("SIGLA").asString());
    ScriviResponsabiliSICEE(c);
    campo("DESTINAZIONEUSO").setString(LeggiCategoriaZona(p.cArchivioPath, v.zona));
    // Chooses the limits asked for further down, so it has to be set before
    // LimiteRequisitoRegionale and LimiteEPZonaClimatica are called.
    v.classe = c.ControllaNonResidenziale() ? QStringLiteral("TUTTI") : QStringLiteral("E1");
    v.Vz = zona.volumeLordo;
    v.Sz = zona.superficieInvolucro;
    campo("VOLUMELORDO").setDouble(v.foglioZona ? v.Vz : dato("VOLUMELORDO").asDouble());
    campo("SUPERFICIEDISPERDENTE").setDouble(v.foglioZona ? v.Sz : dato("SUPERFICIEINVOLUCRO").asDouble());
    // Envelope surface over gross volume: 600 / 1000 gives 0.6. If either is zero the ratio is not
    // written.
    if (numero("SUPERFICIEDISPERDENTE") != 0 && numero("VOLUMELORDO") != 0)
        campo("RAPPORTOSV").setDouble(numero("SUPERFICIEDISPERDENTE") / numero("VOLUMELORDO"));
    // the mean transmittances of the dispersing walls and of the windows, from the heat-loss
    // results; a group without elements leaves the field empty for the file to name
    double uPareti = -1, uInfissi = -1, areaPareti = 0, areaInfissi = 0;
    CalcolaTrasmittanzeMedieInvolucro(p, uPareti, uInfissi, areaPareti, areaInfissi, v.zona);
    for (const auto &[nome, u] : {std::pair{"U_MEDIA_OPACHE", uPareti}, std::pair{"U_MEDIA_VETRI", uInfissi}})
        if (u > 0)
            campo(nome).setDouble(u);
        else
            campo(nome).clear();
    campo("ZONACLIMATICA").setString(dato("ZONACLIMA").asString());
    campo("GRADIGIORNO").setInteger(dato("GRADIGIORNO").asInteger());
    campo("SUPERFICIEUTILE").setDouble(LeggiSuperficieNetta(p.cArchivioPath, v.zona));
    // Kept for the steps that work per square metre, the emissions and the national class.
    v.SU = numero("SUPERFICIEUTILE");
    campo("EDIFICIOPUBBLICO").setString(ControllaEdificioPubblico(dati) ? QStringLiteral("SI") : QStringLiteral("NO"));

    // The presence of the law row governs both kinds of sheet: without it neither QH nor its limit
    // is written, even for a single zone.
    if (const RigaLeggeSICEE pie = LeggiVerificaSICEE(p, QStringLiteral("EPi-Pie")); pie.presente) {
        if (v.foglioZona) {
            campo("QH").setDouble(v.PerUnita(TotaleZonaSICEE(p, v.zona, 7)));
            campo("QH_LIM").setDouble(LimiteRequisitoRegionale(dati, v.classe, false, v.Vz));
        } else {
            campo("QH").setDouble(pie.calcolato);
            campo("QH_LIM").setDouble(pie.limite);
        }
    }
    const double qhwb = LeggiVerificaSICEE(p, QStringLiteral("QHW")).calcolato;
    const double qwnd = v.foglioZona ? TotaleZonaSICEE(p, v.zona, 9) : 0;
    campo("QHW").setDouble(v.foglioZona ? qwnd : qhwb);
    if (!v.foglioZona)
        campo("QACS_RINNOVABILI").setDouble(v.fabbEnergiaLocaleAcqua);
    else if (qhwb > 0)
        campo("QACS_RINNOVABILI").setDouble(v.fabbEnergiaLocaleAcqua * qwnd / qhwb);
    if (v.foglioZona)
        campo("EPEINV").setDouble(v.PerUnita(TotaleZonaSICEE(p, v.zona, 11, true)));
    else if (const RigaLeggeSICEE epe = LeggiVerificaSICEE(p, QStringLiteral("EPe")); epe.presente)
        campo("EPEINV").setDouble(epe.calcolato);
    if (v.foglioZona)
        campo("EPACS").setDouble(v.PerUnita(TotaleZonaSICEE(p, v.zona, 24)));
    else if (const RigaLeggeSICEE epacs = LeggiVerificaSICEE(p, QStringLiteral("EPacs")); epacs.presente)
        campo("EPACS").setDouble(epacs.calcolato);
    // A negative index is raised to zero here, before it enters the gross index, the emissions and
    // the class.
    if (numero("EPACS") < 0)
        campo("EPACS").setDouble(0);

    // The efficiencies; a project without heating plant counts as heated by electricity.
    if (const RigaLeggeSICEE r = LeggiVerificaSICEE(p, QStringLiteral("etaGn")); r.presente)
        campo("ETAGN").setDouble(r.calcolato);
    // The order settles conflicts, since the last assignment wins: district heating overrides the
    // calculated value, and a missing heating plant overrides both.
    if (gen.teleriscaldamento)
        campo("ETAGN").setDouble(1);
    if (gen.riscaldamentoAssente && fEl > 0)
        campo("ETAGN").setDouble(1 / fEl);
    static const std::pair<const char *, const char *> kRendimenti[] = {{"ETAE", "etaE"}, {"ETARG", "etaRg"}, {"ETAD", "etaD"}};
    for (const auto &[eta, tipo] : kRendimenti) {
        if (const RigaLeggeSICEE r = LeggiVerificaSICEE(p, QLatin1String(tipo)); r.presente)
            campo(eta).setDouble(r.calcolato);
        // Overrides the calculated value too. With these three at 1, the product below reduces to
        // ETAGN, that is 1 / fEl.
        if (gen.riscaldamentoAssente)
            campo(eta).setDouble(1);
    }
    const RigaLeggeSICEE etag = LeggiVerificaSICEE(p, QStringLiteral("etaG"));
    // The etaG row holds percentages while the sheet takes fractions: 75 becomes 0.75.
    if (gen.riscaldamentoAssente)
        campo("ETAG").setDouble(numero("ETAD") * numero("ETARG") * numero("ETAE") * numero("ETAGN"));
    else if (etag.presente)
        campo("ETAG").setDouble(etag.calcolato / 100);
    if (gen.riscaldamentoAssente) {
        const double kw = zona.dispersioniZone / 1000;
        // The logarithm wants kW and a positive argument. Zones losing 100000 W in total give 100
        // kW, so (77 + 3 * 2) / 100 = 0.83; with no losses the constant term alone remains, 0.77.
        campo("ETAG_LIM_NAZIOANLE").setDouble(zona.dispersioniZone > 0 ? (77 + 3 * std::log10(kw)) / 100 : 0.77);
    } else if (etag.presente) {
        campo("ETAG_LIM_NAZIOANLE").setDouble(etag.limite / 100);
    }
    // Needs QH and ETAG already in the sheet: 60 / 0.75 gives 80. With a zero efficiency EPI is
    // left untouched.
    if (numero("ETAG") != 0)
        campo("EPI").setDouble(numero("QH") / numero("ETAG"));
    campo("EPI_LIM_NAZIOANLE").setDouble(LimiteEPZonaClimatica(int(dato("GRADIGIORNO").asInteger()), v.classe, QString(),
                                                               numero("SUPERFICIEDISPERDENTE"), numero("VOLUMELORDO"),
                                                               QDate(2010, 1, 1), false));
    campo("EPI_LORDO").setDouble(numero("EPI") + numero("EPACS"));

    // Emissions: a hot-water fuel outside the table keeps the heating factor.
    const double fRsc = FattoreEmissioneSICEE(campo("COMBUSTIBILE").asString(), fEl, 0);
    // Both fuels are read back from the sheet, so the replacement by electricity for a missing
    // heating plant is already in them.
    const double fAcs = FattoreEmissioneSICEE(campo("COMBUSTIBILE_ACS").asString(), fEl, fRsc);
    if (numero("VOLUMELORDO") > 0) {
        // The indices are per square metre for a residential sheet and per cubic metre otherwise,
        // so the quantity must match. With 100 m², EPI 150, EPACS 20 and methane for both, 3045 +
        // 406 = 3451 kg; over 400 m³ GASSERRA is about 8.63.
        const double a = v.Residenziale() ? v.SU : numero("VOLUMELORDO");
        const double kg = a * numero("EPI") * fRsc / 1000 + a * numero("EPACS") * fAcs / 1000;
        campo("GASSERRA").setDouble(kg / numero("VOLUMELORDO"));
        campo("BOSCOEQUIVALENTE").setDouble(kg / 100000);
    }
    campo("EPI_NAZIONALE").setDouble(numero("EPI"));
    // Works on values read back from the sheet, so it must follow the indices, the national limit
    // and the surfaces.
    campo("CLASSENAZIONALE").setString(CalcolaClasseEnergeticaDM2009(numero("QHW") > 0, !c.ControllaNonResidenziale(),
                                                                     numero("EPI"), numero("EPACS"),
                                                                     numero("EPI_LIM_NAZIOANLE"), v.SU,
                                                                     numero("VOLUMELORDO")));
    campo("QUALITAINVOLUCRO").setString(ClasseQualitaEstiva(numero("EPEINV")));
    // This is the project's own table, which may be closed, hence the check before locate. Closed,
    // or without a heat pump, the field gets 0; with several heat pumps only the one located
    // counts.
    db::Table &generatori = p.DBISAMTableGENERATORE;
    campo("COPPOMPA").setDouble(generatori.active()
                                        && generatori.locate(QStringLiteral("TIPOGENERATORE"), QStringLiteral("POMPA DI CALORE"))
                                    ? generatori.field(QStringLiteral("COPPOMPA")).asDouble()
                                    : 0);
    // Only a default: a reason already in the record is kept.
    if (campo("MOTIVAZIONE").asString().isEmpty())
        campo("MOTIVAZIONE").setString(QStringLiteral("Nuova costruzione"));
    campo("METODOCALCOLO").setString(QStringLiteral("UNI/TS 11300"));
    campo("SOFTWARE").setString(QString::fromUtf8(kProgrammaCertificati));
    campo("PRODUTTORE").setString(QStringLiteral("Velmora srl"));
    campo("RISPONDENZAUNI11300").setString(RispondenzaUNI11300SICEE());
    campo("DATAAPPLICAZIONE").setValue(dato("PERMESSODATA").value());
    // Reads back the date written on the line above, so the two must stay in this order.
    campo("NORMATIVA").setString(NormativaSICEE(campo("DATAAPPLICAZIONE").asDate()));
    campo("POTENZANOMINALE").setDouble(gen.riscaldamentoAssente ? 0 : gen.potenzaRiscaldamento);
    campo("PN_ACS").setDouble(gen.potenzaAcs);
    QString terminale;
    DescriviTipoTerminale(zona.tipoEmissione, terminale);
    campo("TIPOEROGAZIONE").setString(terminale);
    campo("TIPOREGOLAZIONE").setString(zona.sistemaRegolazione);
    campo("PROD_ELETTRICO_RINNOV").setDouble(gen.fotovoltaico);
    campo("PROD_TERMICO_RINNOV").setDouble(numero("QACS_RINNOVABILI") + v.fabbEnergiaLocale);
}

} // namespace

QString ClasseQualitaEstiva(double epeInv)
{
    return QualitaInvolucro2009(epeInv);  // the summer classes of the 2009 guidelines
}

QString NormativaSICEE(const QDate &applicazione)
{
    if (!applicazione.isValid())
        return QStringLiteral("-");
    // The comparisons are strict and run from the newest rule to the oldest, so the first match is
    // the latest one in force. A permit of 24 February 2007 fails this test and falls to the next;
    // one of the 25th passes.
    if (applicazione > QDate(2007, 2, 24))
        return QStringLiteral("D.C.R. 98-1247");
    if (applicazione > QDate(2005, 10, 8))
        return QStringLiteral("D.Lgs. 192/2005");
    if (applicazione > QDate(1994, 8, 1))
        return QStringLiteral("L. 10/1991");
    if (applicazione > QDate(1978, 2, 21))
        return QStringLiteral("L. 373/1976");
    return QStringLiteral("-");
}

QString RispondenzaUNI11300SICEE()
{
    QString testo = QStringLiteral(
        "Certificato di conformità alle norme UNI/TS 11300-1:2014, UNI/TS 11300-2:2014, UNI/TS 11300-3:2010, "
        "UNI/TS 11300-4:2012, raccomandazione CTI R14:2013, rilasciato dal Comitato Termotecnico Italiano (CTI) n. ");
    // The date is optional: with number 12 and 5 March 2015 the text ends in "n. 12 del
    // 05/03/2015.", without a valid date in "n. 12.".
    testo += os::programSettings().NumeroCertificatoSoftware.trimmed();
    if (const QDate data = os::programSettings().DataCertificatoSoftware; data.isValid())
        testo += QStringLiteral(" del ") + data.toString(QStringLiteral("dd/MM/yyyy"));
    return testo + QLatin1Char('.');
}

void PrelevaDatiSICEE(ContestoSICEE &contesto)
{
    Pratica &pratica = contesto.fPraticaForm;
    // Built before any other step, so an exception in either phase still hides the notice and
    // restores the mark.
    FineRunSICEE fine{pratica};
    // Cleared at the start so that an error from an earlier fetch does not outlive it; the Torino
    // phase may set it again.
    contesto.lErroreCalcolo = false;
    db::Table &dati = pratica.DBISAMTableDATI;
    dati.first();
    if (dati.field(QStringLiteral("COMUNE")).asString() != QLatin1String("TORINO"))
        MostraInfoSicee(QStringLiteral("Fase 1 di 3 ..."), QStringLiteral("Localizzazione reale dell'edificio ..."));
    db::Table &record = contesto.DBISAMTableQUADROSICEE;
    if (!record.active())
        contesto.ApriRecord();
    // Both phases assign fields without opening an edit themselves, so the record must be in edit
    // state from here.
    if (!record.editing())
        record.edit();

    ValoriSICEE valori;
    valori.zona = contesto.nIDUnicoZona;
    // An identifier of -1 stands for the whole building; another value makes a sheet for that
    // zone, with zone totals in place of the building's results.
    valori.foglioZona = contesto.nIDUnicoZona != -1;
    LocalizzazioneRealeSICEE(contesto, valori);
    LocalizzazioneTeoricaTorino(contesto, valori);

    // Closing group, on the results of the real municipality again.
    const bool acs = valori.acsPerZona || LeggiGeneratoriSICEE(pratica).servizioAcs;
    contesto.Campo(QStringLiteral("SERVIZIINCLUSI"))
        .setString(acs ? QStringLiteral("Riscaldamento e acqua calda sanitaria") : QStringLiteral("Riscaldamento"));
    // The Torino phase may have recalculated the project, so DATI is put back on its first row
    // before it is read.
    dati.first();
    contesto.Campo(QStringLiteral("EPGL_RAGGIUNGIBILE")).setDouble(dati.field(QStringLiteral("EPGLRAGG")).asDouble());
    // The fields go to the table before the callback runs, which may be empty and may open and
    // post edits of its own. The second call below posts what it leaves pending.
    PostaSeInModifica(record);
    if (contesto.CopiaRaccomandazioni)
        contesto.CopiaRaccomandazioni(contesto);
    PostaSeInModifica(record);
}
