/*
 * Fills the certificate record of the 2009 layout from the project's work folder: building data,
 * subjects, systems, indices, emissions, class and certifier. One object lives for a single run;
 * its first step gathers shared values such as electricity factors, local energies and renewable
 * sources, and the later steps write fields from them. Many steps read back fields written earlier
 * instead of the computed values, so a value kept by the fill rule also drives what is derived
 * from it. The order of the steps therefore matters.
 */
#include "certificates/documents/raccolta_dati_2009.h"

#include "archives/envelope/limits/limite_ep_zona_climatica.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "calc/verification/acs_locale_zone.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/generatori_certificato.h"
#include "certificates/documents/indici_attestato_2009.h"
#include "certificates/documents/record_certificato.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace {

// The TIPOCALCOLO key of the row with the EPi as calculated. Its presence tells Preparazione that
// there is a choice to offer between this value and the "EPi" row.
const QString kEPiReale = QStringLiteral("EPi,real");

// The subject roles of the record and the role searched in SOGGETTI (the second one when the
// first is missing).
struct RuoloSoggetto2009 {
    const char *prefisso;
    const char *figura;
    const char *figuraAlternativa;
};
// The prefix starts the names of the record's fields: COSTRUTTORE with the suffix _CAP gives
// COSTRUTTORE_CAP. For that role "Impresa" wins over "Costruttore" when both are present.
constexpr RuoloSoggetto2009 kRuoli2009[] = {
    {"PROPRIETA", "Committente", nullptr},
    {"PROGARCH", "Progettista Architettonico", nullptr},
    {"PROGIMP", "Progettista Impianti", nullptr},
    {"COSTRUTTORE", "Impresa", "Costruttore"},
    {"DIRLAV", "Direttore dei Lavori", nullptr},
};

// Keeps references to the context and the options, so it must not outlive them.
class Raccolta2009 {
public:
    // Members are initialised in the order of their declaration: cartella_ must stay declared
    // before lavoro_, which is opened from it.
    Raccolta2009(ContestoCertificato &c, const OpzioniRaccolta2009 &o)
        : c_(c), o_(o), sovrascrivi_(o.sovrascrivi), cartella_(c.fPraticaForm.cArchivioPath),
          lavoro_(db::Database::openFolder(cartella_))
    {
    }
    void Esegui();

private:
    db::Field Campo(const char *nome) { return c_.Campo(QLatin1String(nome)); }
    db::Field Campo(const QString &nome) { return c_.Campo(nome); }
    bool Riempi(const QString &nome) { return DaRiempire(Campo(nome), sovrascrivi_); }
    bool Riempi(const char *nome) { return Riempi(QLatin1String(nome)); }
    // Writes the value under the fill rule.
    void Metti(const QString &nome, const QVariant &valore)
    {
        if (Riempi(nome))
            Campo(nome).setValue(valore);
    }
    void Metti(const char *nome, const QVariant &valore) { Metti(QLatin1String(nome), valore); }
    // Writes the value only when the field is empty, overwrite or not.
    void MettiSeVuoto(const char *nome, const QVariant &valore)
    {
        if (CampoVuoto(Campo(nome)))
            Campo(nome).setValue(valore);
    }
    double Numero(const char *nome) { return Campo(nome).asDouble(); }
    db::Field Dati(const char *nome) { return c_.fPraticaForm.DBISAMTableDATI.field(QLatin1String(nome)); }
    // Empty when the checks table is not active or has no row of that type, which callers can tell
    // apart from a calculated 0.
    std::optional<double> Verifica(const QString &tipo)
    {
        db::Table &v = c_.DBISAMTableVERIFICHELEGGETEMP;
        if (!v.active() || !v.locate(QStringLiteral("TIPOCALCOLO"), tipo))
            return std::nullopt;
        return v.field(QStringLiteral("CALCOLATO")).asDouble();
    }
    // Without a check of that type the field keeps its content, even when overwriting.
    void DaVerifica(const char *campo, const QString &tipo)
    {
        if (const auto v = Verifica(tipo))
            Metti(campo, *v);
    }
    // A key of -1 stands for no single zone; with a zone the record counts one unit.
    bool Zona() const { return c_.nIDUnicoZona != -1; }

    void Preparazione();
    void Edificio();
    void Soggetti();
    void Impianti();
    void Indici();
    void Emissioni();
    void Classificazione();
    void Certificatore();
    void CopiaRaccomandazioni();

    ContestoCertificato &c_;
    const OpzioniRaccolta2009 &o_;
    const bool sovrascrivi_;
    const QString cartella_;
    db::DatabasePtr lavoro_;
    // Set by Preparazione and read by the later steps; the factors and the energies stay 0 when
    // nothing supplies them.
    double fpNren_ = 0, fpRen_ = 0;
    QString combustibileAcsZona_;
    bool acsPerZona_ = false;
    double qLocH_ = 0, qLocW_ = 0, energiaFV_ = 0;
    QStringList rinnovabili_;
    bool epiReale_ = false;
    // Decided in Indici and read again in Emissioni, so both renewable shares use the same kind of
    // divisor.
    bool residenziale_ = false;  // category "E1" of the limits and the renewable shares
};

// Edificio comes before Indici, which reads back the use, area and volume; Indici comes before
// Emissioni, which needs residenziale_, and before Classificazione, which reads EPEINV. Changing
// this order would derive values from empty fields or from an earlier gathering.
void Raccolta2009::Esegui()
{
    // Must run before TIPOCERTIFICATO gets its default below: Preparazione takes a 0 there as a
    // record not yet filled, and after the default it would ask about EPi only when overwriting.
    Preparazione();
    db::Table &q = c_.DBISAMTableQUALIFICAZIONE;
    // A record already in edit state keeps its pending changes and is simply continued.
    if (!q.editing())
        q.edit();
    MettiSeVuoto("VALIDITA", QStringLiteral("10 anni"));
    MettiSeVuoto("TIPOCERTIFICATO", 1);
    Edificio();
    Soggetti();
    Impianti();
    Indici();
    Emissioni();
    Classificazione();
    Certificatore();
    // what all the measures reach, as their calculation left it: without a result (none run, or
    // none reached) both stay empty, never a 0 standing for them
    const db::Field ritorno = Dati("TEMPORITORNORAGG");
    // The payback time is cut, not rounded: 7.9 gives 7.
    Metti("PRESTENERGRAGGTEMPORITORNO",
          ritorno.isNull() ? QVariant() : QVariant(qint64(std::trunc(ritorno.asDouble()))));
    // This one field decides for the measures too: when it is kept, the five slots of
    // recommendations are left alone as well; when it is filled, they are rewritten without a
    // check of their own. A reachable value of 0 or less empties the field.
    if (Riempi("PRESTENERGRAGG")) {
        const double raggiungibile = Dati("EPGLRAGG").asDouble();
        Campo("PRESTENERGRAGG").setValue(raggiungibile > 0 ? QVariant(raggiungibile) : QVariant());
        CopiaRaccomandazioni();
    }
    PostaSeInModifica(q);
}

// Collects what several steps share, before the record is put into edit state here. It writes no
// field itself.
void Raccolta2009::Preparazione()
{
    CalcolaFattoriEnergiaElettrica(c_.fPraticaForm, fpNren_, fpRen_, false);
    db::Table edificio(lavoro_, QStringLiteral("EDIFICIO"));
    edificio.open();
    // the zone certified (the first one when its key is not found), then the building row:
    // the first by key
    std::optional<qint64> primaZona, edificioId;
    bool trovata = false;
    // One pass finds two rows. With keys 7 (TIPO 1), 3 (TIPO 2) and 9 (TIPO 1) and zone 9
    // requested, the building key ends at 3, while the fuel is first taken from 7 and then
    // replaced by that of 9. With -1 requested the fuel of 7 stays.
    for (edificio.first(); !edificio.eof(); edificio.next()) {
        const qint64 id = edificio.field(QStringLiteral("IDUNICO")).asInteger();
        // Compares keys instead of trusting the table's order; rows of any TIPO take part.
        if (!edificioId || id < *edificioId)
            edificioId = id;
        if (edificio.field(QStringLiteral("TIPO")).asInteger() != 1)
            continue;
        if (!primaZona) {
            primaZona = id;
            combustibileAcsZona_ = edificio.field(QStringLiteral("COMBUSTIBILEACS")).asString();
        }
        if (!trovata && c_.nIDUnicoZona >= 0 && id == c_.nIDUnicoZona) {
            trovata = true;
            combustibileAcsZona_ = edificio.field(QStringLiteral("COMBUSTIBILEACS")).asString();
        }
    }
    // When true, Impianti takes the hot water fuel from the zone instead of the generators, and
    // Classificazione counts hot water as included without looking at them.
    acsPerZona_ = NormalizzaAcsLocalePerZona(cartella_);
    // An empty table leaves both local energies at 0.
    if (edificioId && edificio.locate(QStringLiteral("IDUNICO"), *edificioId)) {
        qLocH_ = edificio.field(QStringLiteral("FABBENERGIALOCALE")).asDouble();
        qLocW_ = edificio.field(QStringLiteral("FABBENERGIALOCALEACQUA")).asDouble();
    }

    db::Table generatori(lavoro_, QStringLiteral("GENERATORE"));
    generatori.open();
    for (generatori.first(); !generatori.eof(); generatori.next())
        if (generatori.field(QStringLiteral("TIPOGENERATORE")).asString() == QLatin1String("FOTOVOLTAICO"))
            energiaFV_ += generatori.field(QStringLiteral("ENERGIA_ELE_FOTOVOLTAICO")).asDouble();
    // Judged on the total of all photovoltaic rows, so a plant without production is not named
    // among the renewables.
    if (energiaFV_ > 0)
        rinnovabili_ << QStringLiteral("FOTOVOLTAICO");
    // A heat pump counts only if it takes local energy for one of the two services, while solar
    // and biomass generators count by their presence. Photovoltaic production of 1200, a heat pump
    // with both energies 0 and a solar generator give "FOTOVOLTAICO+SOLARE TERMICO" in the record.
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const QString tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString();
        if (tipo == QLatin1String("POMPA DI CALORE")) {
            if (generatori.field(QStringLiteral("FABBENERGIALOCALE")).asDouble() > 0
                || generatori.field(QStringLiteral("FABBENERGIALOCALEACQUA")).asDouble() > 0)
                AggiungiDistinto(rinnovabili_, tipo);
        } else if (tipo == QLatin1String("SOLARE TERMICO") || tipo == QLatin1String("GENERATORE A BIOMASSA"))
            AggiungiDistinto(rinnovabili_, tipo);
    }

    // The question is put only for a record without a certificate type or when overwriting, and
    // only if the real value exists, since the test before it cuts the evaluation short. Otherwise
    // the real value is preferred silently, and Indici falls back to the "EPi" row when there is
    // none.
    if (Campo("TIPOCERTIFICATO").asInteger() == 0 || sovrascrivi_) {
        epiReale_ = Verifica(kEPiReale).has_value()
                    && ChiediConfermaSiNo(QStringLiteral("Nelle verifiche di legge EPi è stato posto uguale ad EPi Limite.\r\n"
                                                         "Utilizzare nella stampa dell'attestato il valore reale di EPi così "
                                                         "come calcolato?"),
                                          QStringLiteral("YES"));
    } else
        epiReale_ = true;
}

void Raccolta2009::Edificio()
{
    Metti("EDIFICIO_COMUNE", Dati("COMUNE").asString());
    Metti("EDIFICIO_PROV", Dati("SIGLA").asString());
    // The field holds a single line, so line breaks become blanks.
    Metti("UBICAZIONE", Dati("UBICAZIONE").asString().replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    Metti("VOLUMELORDO", Dati("VOLUMELORDO").asDouble());
    Metti("SUPERFICIEDISPERDENTE", Dati("SUPERFICIEINVOLUCRO").asDouble());
    // Uses the record's surface and volume, which may be kept values differing from the project's.
    // A surface of 450 and a volume of 900 give 0.5; with either at 0 the ratio is not written.
    if (Numero("SUPERFICIEDISPERDENTE") != 0 && Numero("VOLUMELORDO") != 0)
        Metti("RAPPORTOSV", Numero("SUPERFICIEDISPERDENTE") / Numero("VOLUMELORDO"));
    Metti("NUMAPPARTAMENTI", Zona() ? qint64(1) : Dati("NUMEROUNITA").asInteger());
    // Area and use are read for the same zone key, so that the divisor and the category in Indici
    // describe the same part of the building.
    Metti("SUPERFICIEUTILE", LeggiSuperficieNetta(cartella_, c_.nIDUnicoZona));
    Metti("ZONACLIMATICA", Dati("ZONACLIMA").asString());
    Metti("GRADIGIORNO", QString::number(Dati("GRADIGIORNO").asInteger()));
    Metti("DESTINAZIONEUSO", LeggiCategoriaZona(cartella_, c_.nIDUnicoZona));
}

// A role not found in the table leaves its fields untouched, even when overwriting.
void Raccolta2009::Soggetti()
{
    if (!lavoro_->tableExists(QStringLiteral("SOGGETTI")))
        return;
    db::Table soggetti(lavoro_, QStringLiteral("SOGGETTI"));
    soggetti.open();
    // Leaves the cursor on the row it finds: the reads through `s` below depend on that position,
    // so nothing may move the table between the search and the last field of the role.
    const auto trova = [&soggetti](const char *figura) {
        for (soggetti.first(); !soggetti.eof(); soggetti.next())
            if (soggetti.field(QStringLiteral("FIGURA")).asString().compare(QLatin1String(figura), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const RuoloSoggetto2009 &r : kRuoli2009) {
        // The alternative is searched only after the first role fails, since a second search would
        // move the cursor off the row found.
        if (!trova(r.figura) && !(r.figuraAlternativa && trova(r.figuraAlternativa)))
            continue;
        const auto s = [&soggetti](const char *campo) { return soggetti.field(QLatin1String(campo)).asString(); };
        const QString p = QLatin1String(r.prefisso);
        const QString nome = s("NOME");
        // Surname first, then the name; without a name no trailing blank is added.
        Metti(p, nome.isEmpty() ? s("NOMINATIVO") : s("NOMINATIVO") + QLatin1Char(' ') + nome);
        const struct {
            const char *suffisso, *campo;
        } campi[] = {{"INDIRIZZO", "INDIRIZZO"}, {"NUMTELEMAIL", "TEL"}, {"_COGN", "NOMINATIVO"}, {"_NOME", "NOME"},
                     {"_COMUNE", "CITTA"},       {"_PROV", "PROVINCIA"},  {"_CAP", "CAP"},       {"NUMTELEMAIL2", "EMAIL"}};
        for (const auto &k : campi)
            Metti(p + QLatin1String(k.suffisso), s(k.campo));
    }
}

// Writes power, fuels and renewable energy of the two services; relies on the sums and the list
// made by Preparazione.
void Raccolta2009::Impianti()
{
    Metti("RISCALDAMENTOPOTENZANOMINALE", PotenzaGeneratoriServizio(lavoro_, "SERVIZIO_RSC"));
    // the fuels each once (any case), each followed by "; "
    const auto combustibili = [this](const char *servizio) {
        db::Table generatori(lavoro_, QStringLiteral("GENERATORE"));
        generatori.open();
        QStringList nomi;
        for (generatori.first(); !generatori.eof(); generatori.next()) {
            const QString tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString();
            if (!generatori.field(QLatin1String(servizio)).asBool() || tipo == QLatin1String("FOTOVOLTAICO")
                || tipo == QLatin1String("SOLARE TERMICO"))
                continue;
            const QString nome = generatori.field(QStringLiteral("COMBUSTIBILE")).asString();
            if (!nomi.contains(nome, Qt::CaseInsensitive))
                nomi << nome;
        }
        QString testo;
        for (const QString &n : nomi)
            testo += n + kSeparatoreCombustibili;
        return testo;
    };
    if (Riempi("COMBUSTIBILE"))
        Campo("COMBUSTIBILE").setString(combustibili("SERVIZIO_RSC"));
    Metti("ACSCOMBUSTIBILE", acsPerZona_ ? combustibileAcsZona_ : combustibili("SERVIZIO_ACS"));
    if (acsPerZona_)
        Metti("ACSTIPOLOGIA", QStringLiteral("Generatori per zona"));
    Metti("ACSPOTENZANOMINALE", PotenzaGeneratoriServizio(lavoro_, "SERVIZIO_ACS"));
    Metti("TIPOLOGIARINNOVABILI", rinnovabili_.join(QLatin1Char('+')));
    // The old layout adds the photovoltaic energy converted with the sum of both factors. With
    // local energies 1000 and 500, factors 2 and 0.5 and a production of 400, the new layout gets
    // 1500 and the old one 1500 + 2.5 × 400 = 2500.
    Metti("FRENERGIAANNUALE", o_.nuovoTracciato ? qLocH_ + qLocW_ : qLocH_ + qLocW_ + (fpNren_ + fpRen_) * energiaFV_);
    Metti("FRENERGIAANNUALE_ELE", energiaFV_);
}

void Raccolta2009::Indici()
{
    const QString destinazione = Campo("DESTINAZIONEUSO").asString();
    // Exact comparison, blank included: a text written otherwise counts as non-residential and is
    // divided by volume.
    residenziale_ = destinazione == QLatin1String("E1 (1)") || destinazione == QLatin1String("E1 (2)")
                    || destinazione == QLatin1String("E1 (3)");
    std::optional<double> epi = epiReale_ ? Verifica(kEPiReale) : std::nullopt;
    // Also covers the case where the real value was preferred but its row does not exist. With
    // neither row EPI keeps its content.
    if (!epi)
        epi = Verifica(QStringLiteral("EPi"));
    if (epi)
        Metti("EPI", *epi);
    if (Riempi("EPILIM")) {
        try {
            // Surface and volume come from the project's data here, not from the record, so edited
            // values in the record do not move the limit.
            const double limite =
                LimiteEPZonaClimatica(int(Dati("GRADIGIORNO").asInteger()),
                                      residenziale_ ? QStringLiteral("E1") : QStringLiteral("TUTTI"), QString(),
                                      Dati("SUPERFICIEINVOLUCRO").asDouble(), Dati("VOLUMELORDO").asDouble(), QDate(2010, 1, 1), false);
            // no band of the limits (-1): no limit, rather than a negative one or a 0
            if (limite >= 0)
                Campo("EPILIM").setDouble(limite);
            else
                Campo("EPILIM").clear();
        } catch (const ErroreCalcolo &e) {
            // the limits' archive table is missing: the rest of the record is still gathered
            MostraMessaggio(QStringLiteral("Impossibile calcolare EPi limite di legge: ") + e.messaggio());
        }
    }
    DaVerifica("EPIINV", QStringLiteral("EPi,invol"));
    DaVerifica("ETAG", QStringLiteral("etaG"));
    // Residential use refers to the useful area, any other to the gross volume. A local energy of
    // 2000 gives 20 over an area of 100, or 5 over a volume of 400. A divisor of 0 leaves the
    // share unwritten.
    const double divisore = residenziale_ ? Numero("SUPERFICIEUTILE") : Numero("VOLUMELORDO");
    if (divisore > 0)
        Metti("FONTIRINNOVABILIRISC", qLocH_ / divisore);
    DaVerifica("EPEINV", QStringLiteral("EPe"));
    DaVerifica("EPACS", QStringLiteral("EPacs"));
}

// Adds fuel and grid emissions of all generators and refers them to the useful area, whatever the
// use; the hot water renewable share is written here too.
void Raccolta2009::Emissioni()
{
    db::Table generatori(lavoro_, QStringLiteral("GENERATORE"));
    generatori.open();
    double combustibili = 0, rete = 0, reteAcqua = 0;
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const double fattore = FattoreCO2Combustibile2009(generatori.field(QStringLiteral("COMBUSTIBILE")).asString(), fpNren_);
        // A service that is switched off gets factor 0, so fuel quantities left in its column do
        // not count. The grid energies below are summed without looking at these flags.
        const double fattoreRsc = generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool() ? fattore : 0.0;
        const double fattoreAcs = generatori.field(QStringLiteral("SERVIZIO_ACS")).asBool() ? fattore : 0.0;
        combustibili += generatori.field(QStringLiteral("FABBCOMBUSTIBILE")).asDouble() * fattoreRsc
                        + generatori.field(QStringLiteral("FABBCOMBUSTIBILEACQUA")).asDouble() * fattoreAcs;
        rete += generatori.field(QStringLiteral("FABBENERGIARETE")).asDouble();
        reteAcqua += generatori.field(QStringLiteral("FABBENERGIARETEACQUA")).asDouble();
    }
    // without the grid's factor for the grid energy drawn, or without the area, the emissions
    // are not known: the field is left empty, never a 0 or an earlier gathering's value
    const bool note = fpNren_ > 0 || rete + reteAcqua == 0;
    // Grid energies of 1000 and 500 with a factor of 2 give 750; 300 of methane add 300 × 1.957 =
    // 587.1. The sum 1337.1 over an area of 100 gives 13.371. The test on the factor prevents a
    // division by 0, and a negative sum is raised to 0.
    const double emissioni = std::max((fpNren_ > 0 ? (rete + reteAcqua) / fpNren_ : 0.0) + combustibili, 0.0);
    const double superficie = Numero("SUPERFICIEUTILE");
    if (note && superficie > 0)
        Metti("EMCO2", emissioni / superficie);
    else if (Riempi("EMCO2"))
        Campo("EMCO2").clear();
    // The area must be known even when the divisor is the volume.
    if (superficie > 0) {
        const double divisore = residenziale_ ? superficie : Numero("VOLUMELORDO");
        if (divisore > 0)
            Metti("FONTIRINNOVABILIACS", qLocW_ / divisore);
    }
}

// Needs the indices already in the record. The inclusion flags are written before the class, which
// is worked out from the context.
void Raccolta2009::Classificazione()
{
    Metti("RISCALDAMENTOINCLUSO", true);
    Metti("RAFFRESCAMENTOINCLUSO", false);
    bool acs = acsPerZona_;
    if (!acs) {
        db::Table generatori(lavoro_, QStringLiteral("GENERATORE"));
        generatori.open();
        // Stops at the first generator serving hot water.
        for (generatori.first(); !generatori.eof() && !acs; generatori.next())
            acs = generatori.field(QStringLiteral("SERVIZIO_ACS")).asBool();
    }
    Metti("ACSINCLUSO", acs);
    Metti("ILLUMINAZIONEINCLUSO", false);
    Metti("CLASSEENERGETICA", ClasseAttestato2009(c_));
    Metti("QUALITAINVOLUCRO", QualitaInvolucro2009(Numero("EPEINV")));
    // Reads the flag back from the record, so a kept choice on hot water decides whether its index
    // enters the sum, not the value found above.
    Metti("PRESTENERGGLOB", SommaIndici2009(c_, Campo("ACSINCLUSO").asBool(), false, false));
}

// Works on empty fields only, so overwriting does not replace the certifier's data or an edited
// declaration.
void Raccolta2009::Certificatore()
{
    MettiSeVuoto("DATIINGRESSO", 1);  // "Progetto energetico"
    // A certifier kind already set also skips the lookup of the stored technician's data.
    if (Campo("TIPOTECNICO").asInteger() == 0) {
        Campo("TIPOTECNICO").setInteger(kTecnicoAbilitato);
        // The callback is optional, and calling an empty one would throw.
        if (o_.mostraTipoTecnico)
            o_.mostraTipoTecnico();
        const QString sistema = os::programSettings().SystemPath2015;
        // Tested before opening, so that an archive without the table just leaves the technician's
        // fields as they are. Of the table only the first row is used.
        if (db::Database::folderHasTable(sistema, QStringLiteral("CHIAVE"))) {
            db::Table chiave(db::Database::openFolder(sistema), QStringLiteral("CHIAVE"));
            chiave.open();
            chiave.first();
            if (!chiave.eof()) {
                const auto k = [&chiave](const char *campo) { return chiave.field(QLatin1String(campo)).asString(); };
                MettiSeVuoto("TECNICODENOMINAZIONE", k("TECNICONOME"));
                MettiSeVuoto("TECNICOTITOLO", k("TECNICOTITOLO"));
                MettiSeVuoto("TECNICOORDINE", k("TECNICOALBO") + QLatin1Char(' ') + k("TECNICONUMERO"));
            }
        }
    }
    MettiSeVuoto("TECNICODICHIARAZIONE",
                 QStringLiteral("Il soggetto certificatore dichiara ai sensi degli artt. 359 e 481 del Codice Penale e "
                                "dell'art. 3 del D.P.R. 75/2013 l'indipendenza e l'imparzialità di giudizio nei confronti "
                                "dei soggetti aventi causa nella costruzione e proprietà del fabbricato e degli impianti, "
                                "ovvero del proprietario, del costruttore, del progettista, del direttore dei lavori."));
    MettiSeVuoto("VERSIONEATTESTATO", QLatin1String(kVersioneAttestato2009));
}

// Replaces the five slots of measures as a whole. Without the table or without rows that pass the
// filter it returns before the clearing, and the slots keep what they had.
void Raccolta2009::CopiaRaccomandazioni()
{
    if (!lavoro_->tableExists(QStringLiteral("RACCOMANDAZIONI")))
        return;
    db::Table misure(lavoro_, QStringLiteral("RACCOMANDAZIONI"));
    misure.open();
    misure.setFilter(QStringLiteral("PADRE>0"));
    misure.setFiltered(true);
    misure.first();
    if (misure.eof())
        return;
    // All slots are emptied first, since the loop below may skip some, and these would otherwise
    // show measures of an earlier gathering.
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(i);
        Campo(QStringLiteral("INTERVENTI") + n).setString(QString());
        Campo(QStringLiteral("PRESTAZIONEENERGETICA") + n).setDouble(0);
        Campo(QStringLiteral("CLASSE") + n).setString(QString());
        Campo(QStringLiteral("TEMPORITORNO") + n).setInteger(0);
    }
    // the k-th measure fills slot k only with a payback time above 0
    for (int k = 1; k <= 5 && !misure.eof(); ++k, misure.next()) {
        const double ritorno = misure.field(QStringLiteral("TEMPORITORNO")).asDouble();
        if (ritorno <= 0)
            continue;
        const QString n = QString::number(k);
        Campo(QStringLiteral("INTERVENTI") + n).setString(misure.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
        Campo(QStringLiteral("PRESTAZIONEENERGETICA") + n).setDouble(misure.field(QStringLiteral("EPGLRAGG")).asDouble());
        Campo(QStringLiteral("CLASSE") + n).setString(misure.field(QStringLiteral("CLASSERAGG")).asString());
        Campo(QStringLiteral("TEMPORITORNO") + n).setInteger(qint64(std::trunc(ritorno)));
    }
}

} // namespace

// The emission factor of a fuel name in any case. Electricity has none of its own in the table: it
// is the reciprocal of the factor passed, so 2 gives 0.5, and 0 gives 0 instead of a division by
// it.
double FattoreCO2Combustibile2009(const QString &combustibile, double fpNonRinnovabile)
{
    const QString nome = combustibile.toUpper();
    // The search stops before the last letter, so the word matches with or without its accent, and
    // also inside a longer name.
    if (nome.contains(QLatin1String("ELETTRICIT")))
        return fpNonRinnovabile != 0 ? 1.0 / fpNonRinnovabile : 0.0;
    static const struct {
        const char *nome;
        double fattore;
    } kFattori[] = {{"METANO", 1.957},           {"GASOLIO", 3.173}, {"G.P.L.", 3.024},   {"OLIO COMBUSTIBILE", 3.16},
                    {"BUTANO", 1.957},           {"PROPANO", 1.957}, {"KEROSENE", 3.186}, {"LEGNAME", 0},
                    {"PELLETS", 0}};
    // Here the whole name must match. A name not listed gets 0, the same as wood and pellets, and
    // adds nothing to the emissions.
    for (const auto &f : kFattori)
        if (nome == QLatin1String(f.nome))
            return f.fattore;
    return 0;
}

// The object is a temporary that ends with this call, within the life of both references it holds.
void RaccogliDatiAttestato2009(ContestoCertificato &contesto, const OpzioniRaccolta2009 &opzioni)
{
    Raccolta2009(contesto, opzioni).Esegui();
}
