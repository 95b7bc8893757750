#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/routines/base/valori_non_numerici.h"

#include "calc/routines/base/codici_errore.h"
#include "calc/routines/base/gestori_sospesi.h"
#include "calc/routines/climate/clima_digitato.h"
#include "calc/routines/climate/irradianza_superficie.h"
#include "calc/routines/climate/mesi_stagione_riscaldamento.h"
#include "common/months.h"
#include "common/numbers.h"
#include "common/physics/geografia.h"
#include "common/physics/numero_mese.h"
#include "common/physics/orientamento.h"
#include "common/physics/stagioni_progetto.h"
#include "common/physics/vapore.h"
#include "platform/db/table.h"
#include "project/archives/comuni.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <QVariant>

#include <memory>
#include <vector>

namespace {

const QString kComune = QStringLiteral("COMUNE");

// The fields whose handlers follow the site: detached while the routine writes DATI.
constexpr const char *kCampiSeguiti[] = {
    "COMUNE", "T_MEZZIMESI_CALCOLATE", "ADDUTTANZAEXTSTRUTTURE", "ADDUTTANZAEXTINFISSI", "TEMPERATURA",
    "FASCIASOLARE", "LATITUDINEGRADI", "LATITUDINEPRIMI", "LONGITUDINEGRADI", "LONGITUDINEPRIMI", "ALTITUDINE",
};
// The fields whose change asks for the climate again.
constexpr const char *kCampiSito[] = {
    "COMUNE", "T_MEZZIMESI_CALCOLATE", "LATITUDINEGRADI", "LATITUDINEPRIMI", "LONGITUDINEGRADI",
    "LONGITUDINEPRIMI", "ALTITUDINE",
};
constexpr const char *kOrientamenti[] = {"N", "NW", "W", "SW", "S", "SE", "E", "NE", "ORIZ"};

QString Mese(int m) { return QLatin1String(MesiAbbreviati[size_t(m)]); }

// The site's coordinates and altitude come from the municipality, except while the user is typing
// them: then the run follows what was typed.
bool CoordinateDalComune(const QString &campo)
{
    for (const char *c : {"LATITUDINEGRADI", "LATITUDINEPRIMI", "LONGITUDINEGRADI", "LONGITUDINEPRIMI", "ALTITUDINE"})
        if (campo.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

// False, with the reason in `errori`, when the archive table lacks fields the routine reads.
bool CampiPresenti(db::Table &t, const QStringList &campi, const char *archivio, QStringList &errori)
{
    QStringList mancanti;
    for (const QString &c : campi)
        if (t.fieldIndex(c) < 0)
            mancanti << c;
    if (mancanti.isEmpty())
        return true;
    errori << QStringLiteral("Archivio %1 incompleto (mancano %2): dati climatici non calcolati")
                  .arg(QLatin1String(archivio), mancanti.join(QStringLiteral(", ")));
    return false;
}

QStringList CampiComune()
{
    return {QStringLiteral("COMUNE"), QStringLiteral("SIGLA"), QStringLiteral("ALTITUDINE"),
            QStringLiteral("LATITUDINEGRADI"), QStringLiteral("LATITUDINEPRIMI"), QStringLiteral("LONGITUDINEGRADI"),
            QStringLiteral("LONGITUDINEPRIMI"), QStringLiteral("ZONAVENTO"), QStringLiteral("ZONACLIMA"),
            QStringLiteral("GRADIGIORNO")};
}

QStringList CampiProvincia()
{
    return {QStringLiteral("REGIONE"), QStringLiteral("ALTITUDINE"), QStringLiteral("TEMPERATURA"),
            QStringLiteral("TEMPERATURAMAXESTIVA"), QStringLiteral("FASCIASOLARE"), QStringLiteral("UMIDITARELATIVA")};
}

QStringList CampiStazione()
{
    QStringList campi{QStringLiteral("STAZIONE"), QStringLiteral("SIGLA"), QStringLiteral("ZONAVENTO"),
                      QStringLiteral("VELOCITAVENTO"), QStringLiteral("GRADIENTEVERTICALE"),
                      QStringLiteral("ALTITUDINE")};
    for (const char *p : {"LATITUDINE", "LONGITUDINE"})
        for (const char *s : {"GRADI", "PRIMI", "SECONDI"})
            campi << QLatin1String(p) + QLatin1String(s);
    for (int m = 0; m < 12; ++m)
        for (const char *p : {"TEMPERATURA", "PRESSIONE", "IRRADIAMENTOORIZDIR", "IRRADIAMENTOORIZDIF"})
            campi << QLatin1String(p) + Mese(m);
    return campi;
}

struct Sito {
    int altitudine = 0;
    int latGradi = 0, latPrimi = 0, latSecondi = 0;
    int lonGradi = 0, lonPrimi = 0, lonSecondi = 0;
};

// Everything read from the archives before DATI is touched.
struct Clima {
    QString comune;  // as the archive spells it
    QString sigla, regione;
    Sito sito;
    bool stazioni = false;  // a station serves the site: the monthly series can be derived
    double velocitaVento = 0;
    QVariant temperaturaProvincia, temperaturaMaxProvincia;  // null when the province row lacks them
    int altitudineProvincia = 0;
    QVariant fasciaSolare, umiditaProvincia;  // null when the province row lacks them
    QString zonaClima;
    qint64 gradiGiorno = 0;
};

// The project holds a monthly climate of its own (entered on the climate page, or kept from an
// earlier station): outdoor temperatures and horizontal irradiation.
constexpr char kUsaClimaProgetto[] = ": il calcolo usa i dati climatici mensili del progetto";
constexpr char kClimaNonCalcolato[] = ": dati climatici mensili non calcolati";

bool ClimaDelProgetto(db::Table &dati)
{
    bool temperature = false, irradiazione = false;
    for (int m = 0; m < 12; ++m) {
        temperature = temperature || dati.field(QStringLiteral("GLASER_TEMPEXT_") + Mese(m)).asDouble() != 0.0;
        irradiazione = irradiazione || dati.field(QStringLiteral("IRRADIAMENTOORIZ") + Mese(m)).asDouble() > 0.0;
    }
    return temperature && irradiazione;
}

// Finds the wind station of the site. Without one the reason goes to `errori`, or, when the
// project has a monthly climate of its own that the calculation then uses, to `note`.
bool LeggiStazioni(Pratica &p, Clima &c, const QString &comune, int zonaVento, QStringList &errori,
                   QStringList &note)
{
    db::Table &stazioni = p.DBISAMTableDATISTAZIONI;
    QString motivo;
    if (!stazioni.active() || stazioni.isEmpty()) {
        motivo = QStringLiteral("L'archivio delle stazioni climatiche è vuoto o non disponibile per il comune \"%1\"")
                     .arg(comune);
    } else if (!CampiPresenti(stazioni, CampiStazione(), "delle stazioni climatiche", errori)) {
        return false;
    } else if (!CercaLocalitaPiuVicina(c.sito.latGradi, c.sito.latPrimi, 0, c.sito.lonGradi, c.sito.lonPrimi, 0,
                                       stazioni, true, zonaVento)) {
        motivo = QStringLiteral("Nessuna stazione climatica nella zona di vento %1 del comune \"%2\"")
                     .arg(zonaVento)
                     .arg(comune);
    } else {
        // a municipality whose row gives no wind zone lies, for the wind, in its station's
        const int zonaStazione = int(stazioni.field(QStringLiteral("ZONAVENTO")).asInteger());
        c.velocitaVento = stazioni.field(QStringLiteral("VELOCITAVENTO")).asDouble()
            * FattoreZonaVento(zonaVento > 0 ? zonaVento : zonaStazione, zonaStazione);
        return true;
    }
    if (ClimaDelProgetto(p.DBISAMTableDATI))
        note << motivo + QLatin1String(kUsaClimaProgetto);
    else
        errori << motivo + QLatin1String(kClimaNonCalcolato);
    return false;
}

// Reads the municipality, its province and the wind station. Without the municipality or its
// province the reason goes to `errori` and nothing is returned; without a station the
// municipality's own data are returned with `stazioni` false and the reason in `errori`. For a
// municipality just typed (`campo` COMUNE) `messaggioComune` takes what its look-up said: the
// refusal, or what the former name typed was.
std::unique_ptr<Clima> LeggiArchivi(Pratica &p, const QString &campo, QStringList &errori, QStringList &note,
                                    QString &messaggioComune)
{
    db::Table &dati = p.DBISAMTableDATI;
    db::Table &comuni = p.DBISAMTableDATICOMUNI;
    db::Table &province = p.DBISAMTableDATIPROVINCE;

    QString comune = dati.field(kComune).asString().trimmed();
    if (comune.isEmpty())
        return nullptr;  // no municipality chosen yet: nothing to derive, nothing to report
    const QString nonCalcolati = QStringLiteral(": dati climatici non calcolati");
    if (!comuni.active()) {
        errori << (p.motivoArchivi.isEmpty() ? QStringLiteral("Archivio dei comuni non disponibile") : p.motivoArchivi)
                      + nonCalcolati;
        return nullptr;
    }
    if (!CampiPresenti(comuni, CampiComune(), "dei comuni", errori))
        return nullptr;
    // a municipality typed anew takes its province from the archive when its name is of one
    // province; otherwise the project's province chooses it, and one that is not the
    // municipality's is refused
    QString motivo, nota;
    if (!CercaComune(comuni, comune, dati.field(QStringLiteral("SIGLA")).asString(), &motivo, campo == kComune,
                     &nota)) {
        errori << motivo + nonCalcolati;
        if (campo == kComune)
            messaggioComune = motivo;
        return nullptr;
    }
    if (!nota.isEmpty())
        note << nota;
    if (campo == kComune)
        messaggioComune = nota;
    comune = comuni.field(kComune).asString();

    auto c = std::make_unique<Clima>();
    c->comune = comune;
    c->sigla = comuni.field(QStringLiteral("SIGLA")).asString();
    if (!province.active() || !province.locate(QStringLiteral("SIGLA"), c->sigla)) {
        errori << QStringLiteral("La provincia \"%1\" del comune \"%2\" non è presente nell'archivio delle province")
                      .arg(c->sigla, comune) + nonCalcolati;
        return nullptr;
    }
    if (!CampiPresenti(province, CampiProvincia(), "delle province", errori))
        return nullptr;
    c->regione = province.field(QStringLiteral("REGIONE")).asString();
    c->altitudineProvincia = int(province.field(QStringLiteral("ALTITUDINE")).asInteger());
    c->temperaturaProvincia = province.field(QStringLiteral("TEMPERATURA")).value();
    c->temperaturaMaxProvincia = province.field(QStringLiteral("TEMPERATURAMAXESTIVA")).value();
    // the province's design temperatures hold at its own altitude: without it they cannot be
    // brought to the site's, and the project's own stay
    if (province.field(QStringLiteral("ALTITUDINE")).isNull()
        && (!c->temperaturaProvincia.isNull() || !c->temperaturaMaxProvincia.isNull())) {
        note << QStringLiteral("La provincia \"%1\" non indica in \"Dati climatici delle località\" l'altitudine a cui "
                               "valgono le sue temperature di progetto: il calcolo usa quelle del progetto")
                    .arg(c->sigla);
        c->temperaturaProvincia = QVariant();
        c->temperaturaMaxProvincia = QVariant();
    }
    c->fasciaSolare = province.field(QStringLiteral("FASCIASOLARE")).value();
    c->umiditaProvincia = province.field(QStringLiteral("UMIDITARELATIVA")).value();
    c->zonaClima = comuni.field(QStringLiteral("ZONACLIMA")).asString();
    c->gradiGiorno = comuni.field(QStringLiteral("GRADIGIORNO")).asInteger();

    const auto intero = [](db::Table &t, const char *f) { return int(t.field(QLatin1String(f)).asInteger()); };
    if (CoordinateDalComune(campo)) {
        c->sito = {intero(comuni, "ALTITUDINE"), intero(comuni, "LATITUDINEGRADI"), intero(comuni, "LATITUDINEPRIMI"),
                   0, int(qRound(comuni.field(QStringLiteral("LONGITUDINEGRADI")).asDouble())),
                   intero(comuni, "LONGITUDINEPRIMI"), 0};
    } else {
        c->sito = {intero(dati, "ALTITUDINE"),        intero(dati, "LATITUDINEGRADI"),
                   intero(dati, "LATITUDINEPRIMI"),   intero(dati, "LATITUDINESECONDI"),
                   intero(dati, "LONGITUDINEGRADI"),  intero(dati, "LONGITUDINEPRIMI"),
                   intero(dati, "LONGITUDINESECONDI")};
    }
    c->stazioni = LeggiStazioni(p, *c, comune, intero(comuni, "ZONAVENTO"), errori, note);
    return c;
}

void ScriviTemperature(db::Table &dati, db::Table &stazioni, const Clima &c)
{
    const double g = stazioni.field(QStringLiteral("GRADIENTEVERTICALE")).asDouble();
    const int dHp = c.sito.altitudine - c.altitudineProvincia;
    // the design temperatures come from the province: a row without them leaves the project's
    if (!c.temperaturaMaxProvincia.isNull()) {
        const double massima = c.temperaturaMaxProvincia.toDouble();
        double estiva = massima - dHp * g;
        if (estiva < 0.0 || massima <= 0.0)
            estiva = 0.0;
        dati.field(QStringLiteral("TEMPERATURAMAXESTIVA")).setDouble(estiva);
    }
    if (!c.temperaturaProvincia.isNull())
        dati.field(QStringLiteral("TEMPERATURA")).setDouble(c.temperaturaProvincia.toDouble() - dHp * g);

    const bool pressioniImputate = dati.field(QStringLiteral("PRESSIONEIMPUTATA")).asBool();
    const int dHs = c.sito.altitudine - int(stazioni.field(QStringLiteral("ALTITUDINE")).asInteger());
    for (int m = 0; m < 12; ++m) {
        const double tStazione = stazioni.field(QStringLiteral("TEMPERATURA") + Mese(m)).asDouble();
        const double umidita = stazioni.field(QStringLiteral("PRESSIONE") + Mese(m)).asDouble()
            / PressioneSaturazione(tStazione) * 100.0;
        const double t = tStazione - dHs * g;
        dati.field(QStringLiteral("GLASER_TEMPEXT_") + Mese(m)).setDouble(t);
        dati.field(QStringLiteral("TEMPERATUREMESIINTERI_") + Mese(m)).setDouble(t);
        dati.field(QStringLiteral("GLASER_UMIDITAEXT_") + Mese(m)).setDouble(umidita);
        if (!pressioniImputate)
            dati.field(QStringLiteral("PRESSIONE") + Mese(m))
                .setDouble(std::trunc(ArrotondaDecimali(2, PressioneSaturazione(t) * umidita / 100.0)));
    }
}

// The starred captions of the half-month grid by zone (their positions in it).
struct MezziMesiZona {
    const char *zona;
    const char *stelle;
};
constexpr MezziMesiZona kMezziMesi[] = {
    {"A", "0"}, {"B", ""}, {"C", "3"}, {"D", "1"}, {"E", "12"}, {"F", "12"},
};

const MezziMesiZona *MezziMesiDi(const QString &zona)
{
    for (const MezziMesiZona &m : kMezziMesi)
        if (zona == QLatin1String(m.zona))
            return &m;
    return nullptr;
}

// The captions of the partial months; their temperatures are CompletaTemperatureMensili's.
void ScriviMezziMesi(EsitoDatiClimatici &esito, const QString &zona)
{
    const DidascalieMezziMesi didascalie = DidascalieMezziMesiZona(zona, true);
    esito.didascalieMezziMesi = didascalie.mesi;
    esito.notaMezziMesi = didascalie.nota;
}

void ScriviIrradiazione(db::Table &dati, db::Table &stazioni)
{
    NomiMesi mesi;
    GiorniMensili riscaldati{}, giorniStagione{};
    const QString zona = dati.field(QStringLiteral("ZONACLIMA")).asString();
    const int numeroMesi = ImpostaMesiStagioneRiscaldamento(zona, mesi, riscaldati, giorniStagione);
    const int primo = NumeroMeseAbbreviato(mesi[0]);
    Piano piano;
    piano.riflettanza = dati.field(QStringLiteral("RIFLETTANZACIRCOSTANTE")).asDouble();
    dati.edit();
    for (const char *o : kOrientamenti) {
        const QString orientamento = QLatin1String(o);
        const bool orizzontale = orientamento == QLatin1String("ORIZ");
        piano.inclinazione = orizzontale ? 0.0 : 90.0;
        piano.azimut = AngoloOrientamento(orientamento);
        Mensili valori{};
        // the same day table twice: the partial-month step leaves the values as they are
        CalcolaIrradianzaSuperficie(valori, mesi, giorniStagione, giorniStagione, primo, piano, dati, stazioni, false,
                                    false);
        for (size_t k = 0; k < 12; ++k)
            dati.field(QStringLiteral("IRRADIAMENTO") + orientamento + mesi[k]).setDouble(valori[k]);
        if (orizzontale) {
            // the partial months of the season, which the heat-pump bins read in their place
            dati.field(QStringLiteral("IRRADIAMENTOORIZMM1")).setDouble(valori[0]);
            dati.field(QStringLiteral("IRRADIAMENTOORIZMM2")).setDouble(valori[size_t(std::max(numeroMesi, 1) - 1)]);
        }
    }
    dati.post();
}

} // namespace

DidascalieMezziMesi DidascalieMezziMesiZona(const QString &zonaClima, bool mezziMesiCalcolati)
{
    DidascalieMezziMesi d;
    if (!mezziMesiCalcolati)
        return d;
    d.nota = zonaClima != QLatin1String("B");
    if (const MezziMesiZona *m = MezziMesiDi(zonaClima))
        for (const char *k = m->stelle; *k; ++k)
            d.mesi[size_t(*k - '0')] += QLatin1Char('*');
    return d;
}

QString DomandaClimaMensileNuovoComune(const QString &comune)
{
    return QStringLiteral("Nessuna stazione climatica dell'archivio fornisce i dati mensili del comune \"%1\": la pagina "
                          "\"Dati climatici\" contiene i valori mensili inseriti per il sito precedente.\r\n\r\n"
                          "Mantenerli per il nuovo comune? Con \"No\" vengono cancellati e il calcolo chiede di "
                          "inserire quelli del nuovo sito")
        .arg(comune);
}

void SvuotaClimaMensile(db::Table &dati)
{
    dati.edit();
    for (const RigaClimaMensile &riga : kRigheClimaMensili)
        for (int m = 0; m < 12; ++m)
            dati.field(QLatin1String(riga.prefisso) + Mese(m)).clear();
    for (int m = 0; m < 12; ++m)
        dati.field(QStringLiteral("TEMPERATUREMESIINTERI_") + Mese(m)).clear();
    for (const char *f : {"GLASER_TEMPEXT_MM1", "GLASER_TEMPEXT_MM2", "IRRADIAMENTOORIZMM1", "IRRADIAMENTOORIZMM2"})
        dati.field(QLatin1String(f)).clear();
    dati.post();
}

double CalcolaTemperaturaMezzoMese(int giorniMese, int giorniRiscaldati, double valore, int indice,
                                   const NomiMesi &mesiStagione, db::Table &dati)
{
    Q_UNUSED(mesiStagione);
    if (giorniRiscaldati >= giorniMese)
        return valore;  // a whole month never reads DATI
    Mensili t{};
    for (int m = 0; m < 12; ++m)
        if (const QString campo = QStringLiteral("GLASER_TEMPEXT_") + Mese(m); dati.fieldIndex(campo) >= 0)
            t[size_t(m)] = dati.field(campo).asDouble();
    return TemperaturaMezzoMese(dati.field(QStringLiteral("ZONACLIMA")).asString(), giorniMese, giorniRiscaldati, valore,
                                indice, t);
}

EsitoDatiClimatici CalcolaDatiClimaticiComune(Pratica &pratica, const QString &campo,
                                              const SeguitiDatiClimatici &seguiti)
{
    EsitoDatiClimatici esito;
    // nothing is derived from a project datum that is no number (it would read as 0 and be
    // written on as a number): the calculation refuses the project and names it
    if (!CercaValoriNonNumerici(pratica.cArchivioPath, {QStringLiteral("DATI")}).empty())
        return esito;
    db::Table &dati = pratica.DBISAMTableDATI;
    db::Table &stazioni = pratica.DBISAMTableDATISTAZIONI;
    {
        const GestoriSospesi sospesi(dati, kCampiSeguiti, campo);
        const std::unique_ptr<Clima> c = LeggiArchivi(pratica, campo, esito.errori, esito.note, esito.comune);
        if (c) {
            dati.edit();
            dati.field(QStringLiteral("SIGLA")).setString(c->sigla);
            dati.field(QStringLiteral("REGIONE")).setString(c->regione);
            if (dati.field(kComune).asString() != c->comune)
                dati.field(kComune).setString(c->comune);
            if (CoordinateDalComune(campo)) {
                dati.field(QStringLiteral("ALTITUDINE")).setInteger(c->sito.altitudine);
                dati.field(QStringLiteral("LATITUDINEGRADI")).setInteger(c->sito.latGradi);
                dati.field(QStringLiteral("LATITUDINEPRIMI")).setInteger(c->sito.latPrimi);
                dati.field(QStringLiteral("LATITUDINESECONDI")).setInteger(0);
                dati.field(QStringLiteral("LONGITUDINEGRADI")).setInteger(c->sito.lonGradi);
                dati.field(QStringLiteral("LONGITUDINEPRIMI")).setInteger(c->sito.lonPrimi);
                dati.field(QStringLiteral("LONGITUDINESECONDI")).setInteger(0);
            }
            if (c->stazioni) {
                dati.field(QStringLiteral("VELOCITAVENTO")).setDouble(c->velocitaVento);
                // the station of the temperatures: the nearest one over the full coordinates;
                // there is one, as the wind search found one in the same table
                if (CercaLocalitaPiuVicina(c->sito.latGradi, c->sito.latPrimi, c->sito.latSecondi, c->sito.lonGradi,
                                           c->sito.lonPrimi, c->sito.lonSecondi, stazioni, false, 0))
                    ScriviTemperature(dati, stazioni, *c);
            }
            // a province row without them (the shipped archive) leaves the project's own
            if (!c->fasciaSolare.isNull())
                dati.field(QStringLiteral("FASCIASOLARE")).setInteger(c->fasciaSolare.toLongLong());
            if (!c->umiditaProvincia.isNull())
                dati.field(QStringLiteral("UMIDITARELATIVA")).setDouble(c->umiditaProvincia.toDouble());
            dati.field(QStringLiteral("ZONACLIMA")).setString(c->zonaClima);
            dati.field(QStringLiteral("GRADIGIORNO")).setInteger(c->gradiGiorno);
            dati.post();
            // a new municipality that no station serves: the monthly climate typed for the old
            // site stays only when the user says so
            if (campo == kComune && !c->stazioni && ClimaDelProgetto(dati) && seguiti.MantieniClimaMensile
                && !seguiti.MantieniClimaMensile(c->comune)) {
                SvuotaClimaMensile(dati);
                for (const QString &n : esito.note)
                    if (n.endsWith(QLatin1String(kUsaClimaProgetto)))
                        esito.errori << n.chopped(int(qstrlen(kUsaClimaProgetto))) + QLatin1String(kClimaNonCalcolato);
                esito.note.removeIf([](const QString &n) { return n.endsWith(QLatin1String(kUsaClimaProgetto)); });
            }

            if (c->stazioni) {
                esito.titoloPannello = QStringLiteral(" Dati calcolati sulla base dalla stazione climatica di ")
                    + stazioni.field(QStringLiteral("STAZIONE")).asString() + QStringLiteral(" (")
                    + stazioni.field(QStringLiteral("SIGLA")).asString() + QStringLiteral(")");
                CompletaTemperatureMensili(dati);
                if (dati.field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).asBool())
                    ScriviMezziMesi(esito, dati.field(QStringLiteral("ZONACLIMA")).asString());
                ScriviIrradiazione(dati, stazioni);
            } else {
                CompletaClimaDigitato(dati);
            }
            esito.aggiornati = true;

            if (seguiti.AggiornaRisparmioSolareDetrazioni)
                seguiti.AggiornaRisparmioSolareDetrazioni(campo);
            if (seguiti.AggiornaNormativaApplicazione)
                seguiti.AggiornaNormativaApplicazione(QStringLiteral("DATAAPPLICAZIONE"));
        }
        for (const QString &e : esito.errori)
            AggiungiErroreCalcolo(pratica.DBISAMTableERRORI, e, 0, kCodiceErroreDatiMancanti);
        for (const QString &n : esito.note)
            AggiungiErroreCalcolo(pratica.DBISAMTableERRORI, n, 0, kCodiceInformazione);
    }
    if (seguiti.CambiaMetodoConversioneElettrica)
        seguiti.CambiaMetodoConversioneElettrica(QStringLiteral("METODOCONVERSIONEELETTRICA"));
    return esito;
}

void AgganciaDatiClimatici(Pratica &pratica, const SeguitiDatiClimatici &seguiti,
                           std::function<void(const EsitoDatiClimatici &)> esito)
{
    using Ascolto = std::function<void(const EsitoDatiClimatici &)>;
    const auto stato = std::make_shared<std::pair<SeguitiDatiClimatici, Ascolto>>(seguiti, std::move(esito));
    Pratica *p = &pratica;
    for (const char *c : kCampiSito)
        pratica.DBISAMTableDATI.setOnChange(QLatin1String(c), [p, stato](db::Field f) {
            // held here: the handler may be replaced while it runs
            const auto s = stato;
            const EsitoDatiClimatici e = CalcolaDatiClimaticiComune(*p, f.name(), s->first);
            if (s->second)
                s->second(e);
        });
}
