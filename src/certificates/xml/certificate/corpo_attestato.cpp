/*
 * Writes the body of the certificate, section after section, from the certificate's record and the
 * project's data. One context object, built once at the entry point at the end, is passed to every
 * section writer and supplies the field readers, the node helpers and the regional variants. Nodes
 * are appended as the code runs, so the order of calls is the order of elements in the result.
 * Missing data is reported to the writer while the sections carry on, which lets one run collect
 * several gaps. Two small functions that choose national codes are shared with other code.
 */
#include "certificates/xml/certificate/corpo_attestato.h"

#include "calc/engine/results/riferimento_edificio.h"
#include "certificates/documents/compila_modello.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/generatori_certificato.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/xml/codes/codici_nazionali.h"
#include "certificates/xml/certificate/dati_generali.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/writing/scrittura_xml.h"
#include "certificates/xml/codes/liste_codici.h"
#include "certificates/xml/certificate/record_energia.h"
#include "certificates/xml/certificate/record_impianto.h"
#include "certificates/xml/certificate/record_raccomandazione.h"
#include "certificates/xml/writing/valori_xml.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"

#include <QDate>

#include <cmath>

namespace {

// What every section of the body reads: the record, the project, the format and the regions.
struct CorpoAttestato {
    // The first three members are references, so this object must not outlive the call that builds
    // it.
    ScritturaXML &scrittura;
    ContestoCertificato &c;
    Pratica &pratica;
    QString regione;          // the writer's argument
    QString regioneEdificio;  // EDIFICIO_REGIONE

    const FormatProfile &profilo() const { return scrittura.profilo(); }
    // the variants of a region's registry, in the versions without a public schema only
    bool veneto() const { return regioneEdificio == QLatin1String("VENETO") && !scrittura.schemaPubblico(); }
    bool umbria() const { return regioneEdificio == QLatin1String("UMBRIA") && !scrittura.schemaPubblico(); }

    db::Field campo(const QString &nome) const { return c.Campo(nome); }
    QString testo(const char *nome) const { return TestoRecord(campo(QLatin1String(nome))); }
    // A free text of the body, cut as the format wants it.
    QString testoBreve(const char *nome) const { return TestoTroncato(testo(nome), profilo().lunghezzaTestiAttestato); }
    double numero(const QString &nome) const { return campo(nome).asDouble(); }
    double numero(const char *nome) const { return numero(QLatin1String(nome)); }
    bool vero(const char *nome) const { return campo(QLatin1String(nome)).asBool(); }

    // Each call appends a new child and never looks for an existing one: calling it twice with the
    // same name gives two elements.
    void testoNodo(xml::Element padre, const char *nome, const QString &valore) const
    {
        ImpostaTestoNodo(padre.appendChild(QLatin1String(nome)), valore);
    }
    void numeroNodo(xml::Element padre, const char *nome, double valore, int decimali) const
    {
        ImpostaNumeroNodo(scrittura, padre.appendChild(QLatin1String(nome)), valore, decimali);
    }
    // A date of the record; the zero date of stored documents counts as none.
    void dataNodo(xml::Element padre, const char *nome, const char *campoData, const QString &descrizione) const
    {
        ImpostaDataNodo(scrittura, padre.appendChild(QLatin1String(nome)),
                        DataRegistrata(campo(QLatin1String(campoData)).asDate()), descrizione);
    }
    // The schema wants a class in every classification: an empty one stops the export.
    void classificazione(xml::Element padre, const char *nome, const char *classe, const char *indice,
                         const char *descrizione) const
    {
        // Reporting does not return early. The element is written even with an empty class, so
        // later sections can still add their own missing data to the same run.
        if (testo(classe).isEmpty())
            scrittura.segnalaMancante(QString::fromUtf8(descrizione));
        ScriviClassificazione(scrittura, padre.appendChild(QLatin1String(nome)), testo(classe), numero(indice));
    }
    // The renewable index comes first and the non-renewable one second, in the parameters as in
    // the output. Both are plain strings, so swapped arguments would compile unnoticed.
    void prestazione(xml::Element sezione, const char *rinnovabile, const char *nonRinnovabile) const
    {
        xml::Element p = sezione.appendChild(QStringLiteral("prestazione"));
        numeroNodo(p, "epren", numero(rinnovabile), 2);
        numeroNodo(p, "epnren", numero(nonRinnovabile), 2);
    }
};

QString BandieraCorpo(bool vero) { return vero ? QStringLiteral("1") : QStringLiteral("0"); }

void ScriviInfo(const CorpoAttestato &a, xml::Element ape)
{
    xml::Element info = ape.appendChild(QStringLiteral("info"));
    a.testoNodo(info, "copyright", QStringLiteral("FORMATO XML APE2015 STANDARD NAZIONALE"));
    // The regional variants are tested before the profile, so a version set there applies only
    // when neither regional variant does. The two cannot both hold, since each compares the same
    // region with a different name.
    a.testoNodo(info, "versione", a.veneto()   ? QStringLiteral("7.00")
                                  : a.umbria() ? QStringLiteral("11.00beta5")
                                               : a.profilo().versioneAttestato);

    xml::Element attestato = ape.appendChild(QStringLiteral("datiAttestato"));
    // The element is left out altogether, not written empty, unless the Umbria variant or the
    // profile asks for it.
    if (a.umbria() || a.profilo().codiceISTATRegioneSempre) {
        // The province is passed along with the region, so both record fields take part in the
        // choice of the code.
        const QString codice = CodiceISTATRegione(a.regioneEdificio, a.testo("EDIFICIO_PROV"));
        if (codice.isEmpty())
            a.scrittura.segnalaMancante(QStringLiteral("la regione dell'edificio (\"%1\" non è una regione italiana)")
                                            .arg(a.regioneEdificio));
        a.testoNodo(attestato, "codiceISTATRegione", codice);
    }
    a.testoNodo(attestato, "codiceIdentificativo",
                TestoTroncato(a.testo("CODICECERTIFICATO"), a.profilo().lunghezzaCodiceIdentificativo));
    a.dataNodo(attestato, "dataScadenza", "VALIDITA2015", QStringLiteral("la data di fine validità dell'attestato"));
}

void ScriviPrestazioni(const CorpoAttestato &a, xml::Element ape)
{
    // Two branches hang under this node: the quality of the envelope in winter and summer, then
    // the global class with the reference class beside it. The energy consumptions go to a
    // separate node further down.
    xml::Element globale = ape.appendChild(QStringLiteral("prestazioneGlobale"));
    xml::Element fabbricato = globale.appendChild(QStringLiteral("prestazioneEnergeticaFabbricato"));
    ScriviQualitaInvolucro(fabbricato.appendChild(QStringLiteral("inverno")), a.testo("FACCIAEPHND"));
    ScriviQualitaInvolucro(fabbricato.appendChild(QStringLiteral("estate")), a.testo("FACCIAEPCND"));
    xml::Element energetica = globale.appendChild(QStringLiteral("prestazioneEnergeticaGlobale"));
    a.testoNodo(energetica, "edificioEnergiaQuasiZero", BandieraCorpo(a.vero("ENERGIAQUASIZERO")));
    a.classificazione(energetica, "classificazione", "CLASSEENERGETICA", "EPGLNREN",
                      "la classe energetica dell'edificio");
    a.classificazione(globale.appendChild(QStringLiteral("riferimenti")), "classificazioneNuovi", "RIFERIMENTICLASSE",
                      "RIFERIMENTIEPGLNREN", "la classe energetica dell'edificio di riferimento (requisiti minimi)");

    // The order of this table is the order of the elements in the file. The units hold non-ASCII
    // characters such as "Nm³", which is why they are read with `fromUtf8` below, while the ASCII
    // names can use `QLatin1String`.
    static const struct {
        const char *elemento, *campo, *unita;
    } vettori[] = {
        {"energiaElettricaRete", "CONSUMOELETTRICITA", "kWh"}, {"gasNaturale", "CONSUMOGASNATURALE", "Nm³"},
        {"gpl", "CONSUMOGPL", "kg"},                           {"carbone", "CONSUMOCARBONE", "kg"},
        {"gasolioOlioCombustibile", "CONSUMOGASOLIO", "kg"},   {"biomasseSolide", "CONSUMOBIOMASSESOL", "kg"},
        {"biomasseLiquide", "CONSUMOBIOMASSELIQ", "kg"},       {"biomasseGassose", "CONSUMOBIOMASSEGAS", "Nm³"},
        {"solareFotovoltaico", "CONSUMOFOTOVOLTAICO", "kWh"},  {"solareTermico", "CONSUMOSOLARE", "kWh"},
        {"teleriscaldamento", "CONSUMOTELERISCALDAMENTO", "kWh"}, {"altro", "CONSUMOALTRO", "kWh"},
    };
    xml::Element impianti = ape.appendChild(QStringLiteral("prestazioneImpianti"));
    for (const auto &v : vettori) {
        const double consumo = a.numero(v.campo);
        // Written as a negated comparison so that a NaN is skipped together with zero and negative
        // values; `consumo <= 0` would let a NaN through.
        if (!(consumo > 0))
            continue;
        // Only this last entry carries a free description; the others pass an empty text.
        const bool altro = QLatin1String(v.elemento) == QLatin1String("altro");
        ScriviConsumoAnnuo(a.scrittura, impianti.appendChild(QLatin1String(v.elemento)), QString::fromUtf8(v.unita),
                           altro, a.regione, altro ? a.testo("CONSUMOALTRO_DESCRIZIONE") : QString(), consumo);
    }
    // These totals are written even at zero, unlike the consumptions above, which are dropped when
    // they are not positive.
    a.numeroNodo(impianti, "epglnren", a.numero("EPGLNREN"), 2);
    a.numeroNodo(impianti, "epglren", a.numero("EPGLREN"), 2);
    a.numeroNodo(impianti, "emissioniCO2", a.numero("EMCO2"), 2);
}

// Reads six numbered slots of the record, then the class reachable with all the measures together.
// The energy and building data follow here because they come next in the body.
void ScriviRaccomandazioni(const CorpoAttestato &a, xml::Element ape)
{
    xml::Element raccomandazioni = ape.appendChild(QStringLiteral("raccomandazioni"));
    int misure = 0;
    for (int i = 1; i <= 6; ++i) {
        // The slot number completes the field names: slot 3 reads CLASSE3, PRESTAZIONEENERGETICA3,
        // CODICEINT3 and so on.
        const QString n = QString::number(i);
        const QString classe = a.campo(QStringLiteral("CLASSE") + n).asString();
        const double indice = a.numero(QStringLiteral("PRESTAZIONEENERGETICA") + n);
        // A slot with no class or no positive index counts as unused and is skipped without a
        // message, even if its other fields are filled. Gaps between slots are therefore allowed.
        if (classe.isEmpty() || !(indice > 0))
            continue;
        // the code is "REN1" to "REN6": its last digit, from 0
        const QString codice = a.campo(QStringLiteral("CODICEINT") + n).asString().trimmed();
        // `digitValue` gives -1 for a character that is not a digit, the same value used for an
        // empty code. The empty case is tested first because `back()` must not be called on an
        // empty string.
        const int cifra = codice.isEmpty() ? -1 : codice.back().digitValue();
        // One test covers an empty code, a code that does not end in a digit and one that ends in
        // 0. Unlike an unused slot, this one is reported with its number, since the rest of the
        // measure is there.
        if (cifra < 1) {
            a.scrittura.segnalaMancante(QStringLiteral("il codice dell'intervento raccomandato n. %1").arg(i));
            continue;
        }
        // The code is passed counting from 0: "REN3" gives the digit 3 and is passed as 2.
        ScriviInterventoRaccomandato(a.scrittura, raccomandazioni.appendChild(QStringLiteral("interventoRaccomandato")),
                                     cifra - 1, a.campo(QStringLiteral("INTERVENTI") + n).asString(), indice, classe,
                                     int(a.campo(QStringLiteral("TEMPORITORNO") + n).asInteger()),
                                     a.campo(QStringLiteral("RISTRUTTURAZIONE") + n).asBool());
        // Counts only the measures really written. If every filled slot has an unusable code, the
        // message below is reported in addition to the one for each slot.
        ++misure;
    }
    if (misure == 0)
        a.scrittura.segnalaMancante(QStringLiteral("almeno un intervento raccomandato con la sua classe energetica e la "
                                                   "sua prestazione raggiungibile"));
    a.classificazione(raccomandazioni, "classificazione", "CLASSERAGG", "PRESTENERGRAGG",
                      "la classe energetica raggiungibile con tutti gli interventi raccomandati");

    ScriviEnergiaEsportata(a.scrittura, ape.appendChild(QStringLiteral("datiEnergetici")), QStringLiteral("0"),
                           a.numero("FRENERGIAANNUALE_ELE"));

    xml::Element fabbricato = ape.appendChild(QStringLiteral("datiFabbricato"));
    a.numeroNodo(fabbricato, "volumeRiscaldato", a.numero("VOLUMELORDO"), 2);
    a.numeroNodo(fabbricato, "superficieDisperdente", a.numero("SUPERFICIEDISPERDENTE"), 2);
    // Ratios keep 4 decimals where areas and volumes have 2: a value of 0.4567 would shrink to
    // 0.46.
    a.numeroNodo(fabbricato, "rapportoSV", a.numero("RAPPORTOSV"), 4);
    a.numeroNodo(fabbricato, "ephnd", a.numero("EPIINV"), 2);
    a.numeroNodo(fabbricato, "rapportoAsolAsupUtile", a.numero("ASOLASUP"), 4);
    a.numeroNodo(fabbricato, "yie", a.numero("YIE"), 4);
}

// One service of `datiImpianti` with one plant: the fields of its type, fuel, year, cadastre
// code and power; then its efficiency and its indices, when it has them.
struct ServizioAttestato {
    // The entries of the table below are filled by position, and nearly all members are strings. A
    // member added or moved here shifts the fields without a compile error, so both must change
    // together.
    const char *elemento;
    const char *incluso;  // nullptr: always written
    ServizioImpianto servizio;
    const char *tipo, *combustibile, *anno, *catasto, *potenza;
    const char *efficienza;  // nullptr: none
    const char *epren, *epnren;
    const char *generatori;  // the service's flag in GENERATORE, whose kind gives the type code; nullptr: none
};

// The order is the order of the sections in the file. `ScriviDatiImpianti` also uses the
// ventilation entry as the mark for placing the renewable plants, so that entry must stay, once,
// right after hot water.
constexpr ServizioAttestato ServiziAttestato[] = {
    {"climatizzazioneInvernale", nullptr, ServizioImpianto::ClimatizzazioneInvernale, "TIPOGENERATORE", "COMBUSTIBILE",
     "RISCALDAMENTOANNO", "RSCCATASTOIMPIANTI", "RISCALDAMENTOPOTENZANOMINALE", "ETAG", "RSCEPREN", "RSCEPNREN", "SERVIZIO_RSC"},
    {"climatizzazioneEstiva", "RAFFRESCAMENTOINCLUSO", ServizioImpianto::ClimatizzazioneEstiva,
     "RAFFRESCAMENTOTIPOLOGIA", "RAFFRESCAMENTOCOMBUSTIBILE", "RAFFRESCAMENTOANNO", "RFCCATASTOIMPIANTI",
     "RAFFRESCAMENTOPOTENZANOMINALE", "RFCETAG", "RFCEPREN", "RFCEPNREN", nullptr},
    {"produzioneACS", "ACSINCLUSO", ServizioImpianto::ProduzioneACS, "ACSTIPOLOGIA", "ACSCOMBUSTIBILE", "ACSANNO",
     "ACSCATASTOIMPIANTI", "ACSPOTENZANOMINALE", "ACSETAG", "ACSEPREN", "ACSEPNREN", "SERVIZIO_ACS"},
    {"ventilazioneMeccanica", "VENTILAZIONEINCLUSO", ServizioImpianto::VentilazioneMeccanica, "VENTILAZIONETIPOLOGIA",
     "VENTILAZIONECOMBUSTIBILE", "VENTILAZIONEANNO", "VENTILAZIONECATASTOIMPIANTI", "VENTILAZIONEPOTENZANOMINALE",
     nullptr, "VENTILAZIONEEPREN", "VENTILAZIONEEPNREN", nullptr},
    {"illuminazione", "ILLUMINAZIONEINCLUSO", ServizioImpianto::Illuminazione, "ILLUMINAZIONETIPOLOGIA",
     "ILLUMINAZIONECOMBUSTIBILE", "ILLUMINAZIONEANNO", "ILLUMINAZIONECATASTOIMPIANTI", "ILLUMINAZIONEPOTENZANOMINALE",
     nullptr, "ILLUMINAZIONEEPREN", "ILLUMINAZIONEEPNREN", nullptr},
    {"trasportoPersoneCose", "TRASPORTOINCLUSO", ServizioImpianto::TrasportoPersoneCose, "TRASPORTOTIPOLOGIA",
     "TRASPORTOCOMBUSTIBILE", "TRASPORTOANNO", "TRASPORTOCATASTOIMPIANTI", "TRASPORTOPOTENZANOMINALE", nullptr,
     "TRASPORTOEPREN", "TRASPORTOEPNREN", nullptr},
};

void ScriviServizio(const CorpoAttestato &a, xml::Element impianti, const ServizioAttestato &s)
{
    // A service without an inclusion flag, here winter heating, skips this test and is written in
    // every case.
    if (s.incluso && !a.vero(s.incluso))
        return;
    xml::Element sezione = impianti.appendChild(QLatin1String(s.elemento));
    // Only heating and hot water can be simulated. The service is compared first, so the project
    // check runs just for the service it concerns.
    const bool simulato = (s.servizio == ServizioImpianto::ClimatizzazioneInvernale
                           && ControllaImpiantoRiscaldamentoAssente(a.pratica, false))
                          || (s.servizio == ServizioImpianto::ProduzioneACS && ControllaBollitoreACSSimulato(a.pratica));
    // A simulated plant gets this text in place of its plant data, but its efficiency and indices
    // are still written below.
    if (simulato)
        a.testoNodo(sezione, "impiantoSimulato", QStringLiteral("SIMULATO IN QUANTO ASSENTE"));
    else {
        // The work folder is opened only for services that name a generator flag. With no flag or
        // no generator found the list is empty, and `value(0)` then gives an empty string where
        // `generi[0]` would be out of range.
        const QStringList generi = s.generatori ? TipiGeneratoriServizio(db::Database::openFolder(a.pratica.cArchivioPath), s.generatori) : QStringList();
        ScriviImpiantoServizio(a.scrittura, sezione, s.servizio,
                               // the plant's description as the certificate prints it
                               {TestoCampoModello(a.c, QLatin1String(s.tipo)), a.testo(s.combustibile), a.testo(s.anno),
                                a.testo(s.catasto),
                                a.numero(s.potenza), generi.value(0)},
                               a.regioneEdificio);
    }
    // Ventilation, lighting and transport have no efficiency field, so their sections go straight
    // to the indices.
    if (s.efficienza)
        a.numeroNodo(sezione, "efficienza", a.numero(s.efficienza), 2);
    a.prestazione(sezione, s.epren, s.epnren);
}

void ScriviDatiImpianti(const CorpoAttestato &a, xml::Element ape)
{
    xml::Element impianti = ape.appendChild(QStringLiteral("datiImpianti"));
    // the renewable plants stand after hot water, before ventilation
    for (const ServizioAttestato &s : ServiziAttestato) {
        // This stands outside `ScriviServizio` on purpose: the renewable plants are written even
        // when ventilation itself is not included and its section is skipped. Their presence
        // depends only on the type field of the record.
        if (s.servizio == ServizioImpianto::VentilazioneMeccanica && !a.testo("TIPOLOGIARINNOVABILI").isEmpty()) {
            xml::Element rinnovabili = impianti.appendChild(QStringLiteral("produzioneFontiRinnovabili"));
            // One section holds all the plants: the two multiple-value fields are split into a
            // list, and each item is appended to the same node.
            for (const ImpiantoServizio &impianto :
                 ImpiantiFontiRinnovabili(a.testo("FRDATIIMPIANTOMULTIPLO"), a.testo("FRCOMBUSTIBILE")))
                ScriviImpiantoServizio(a.scrittura, rinnovabili, ServizioImpianto::ProduzioneFontiRinnovabili, impianto,
                                       a.regioneEdificio);
        }
        ScriviServizio(a, impianti, s);
    }
}

void ScriviCertificatore(const CorpoAttestato &a, xml::Element ape)
{
    // An empty note becomes a single space, so the element still has some text.
    a.testoNodo(ape, "informazioniMiglioramento",
                a.testo("NOTE").isEmpty() ? QStringLiteral(" ") : a.testoBreve("NOTE"));

    xml::Element soggetto = ape.appendChild(QStringLiteral("soggettoCertificatore"));
    // This code is used three times: it is written as it is, it decides whether the denomination
    // appears, and it takes part in the choice of the independence statement.
    const QString tipo = CodiceTipoSoggettoCertificatore(a.c.TipoTecnicoRecord());
    a.testoNodo(soggetto, "tipoSoggettoCertificatore", tipo);
    a.testoNodo(soggetto, "nome", a.testoBreve("NOMECERTIFICATORE"));
    a.testoNodo(soggetto, "cognome", a.testoBreve("COGNOMECERTIFICATORE"));
    // The denomination is left out only for type "1"; for any other code, an empty one included,
    // the element is written even if its text is empty.
    if (tipo != QLatin1String("1"))
        a.testoNodo(soggetto, "denominazione", a.testoBreve("TECNICODENOMINAZIONE"));
    a.testoNodo(soggetto, "indirizzo", a.testoBreve("TECNICOINDIRIZZO"));
    a.testoNodo(soggetto, "email", a.testoBreve("TECNICOTELEMAIL"));
    a.testoNodo(soggetto, "telefono", a.testoBreve("TECNICOTELEMAIL2"));
    a.testoNodo(soggetto, "titolo", a.testoBreve("TECNICOTITOLO"));
    a.testoNodo(soggetto, "ordineIscrizione", a.testoBreve("TECNICOORDINE"));
    // the reduced file of format 5 knows only the national statement (0) and a region's own (1):
    // the certificate prints the national one
    const bool ridotto5 = a.scrittura.fileRidotto() && a.scrittura.formato() == FormatoXML::v5;
    // The element's name and its value are chosen by separate conditions: the Veneto variant
    // changes only the name, the reduced file of format 5 only the value.
    a.testoNodo(soggetto, a.veneto() ? "dichirazioneIndipendenza" : "dichiarazioneIndipendenza",
                ridotto5 ? QStringLiteral("0")
                         : CodiceDichiarazioneIndipendenza(a.regioneEdificio, tipo,
                                                           a.campo(QStringLiteral("TIPOCERTIFICATO")).asInteger()));
    a.testoNodo(soggetto, "informazioniAggiuntive", a.testoBreve("INFOAGGIUNTIVE"));

    a.testoNodo(ape, "sopralluogoObbligatorio", BandieraCorpo(a.vero("SOPRALLUOGO")));
    xml::Element software = ape.appendChild(QStringLiteral("softwareUtilizzato"));
    // These two flags are constants of the program, not fields of the record, so they are the same
    // in every certificate.
    a.testoNodo(software, "requisitiRispondenzaRisultati", BandieraCorpo(kSoftwareRispondente));
    a.testoNodo(software, "calcoloSemplificato", BandieraCorpo(kCalcoloSemplificato));
    a.dataNodo(ape, "dataEmissione", "DATAASSTECNICO", QStringLiteral("la data di emissione dell'attestato"));
}

void ScriviDatiExtra(const CorpoAttestato &a, xml::Element ape)
{
    xml::Element extra = ape.appendChild(QStringLiteral("datiExtra"));
    a.testoNodo(extra, "comune", a.testoBreve("EDIFICIO_COMUNE"));
    const QString cap = a.testo("EDIFICIO_CAP");
    a.testoNodo(extra, "CAP", cap.isEmpty() ? QStringLiteral("00000") : cap);
    a.testoNodo(extra, "provincia", a.testoBreve("EDIFICIO_PROV"));
    a.testoNodo(extra, "regione", a.testoBreve("EDIFICIO_REGIONE"));
    // This is the project's shared DATI cursor, not a private one. It is moved to the first row
    // and left there, and the degree days and both ownership flags below are read from that row.
    db::Table &dati = a.pratica.DBISAMTableDATI;
    dati.first();
    // Written as a whole number, with halves rounded away from zero: 2404.5 gives "2405".
    a.testoNodo(extra, "gradiGiorno",
                QString::number(std::llround(dati.field(QStringLiteral("GRADIGIORNO")).asDouble())));
    a.dataNodo(extra, "dataSopralluogo", "DATA_SOPRALLUOGO", QStringLiteral("la data del sopralluogo"));
    a.testoNodo(extra, "softwareUtilizzato", QString::fromUtf8(kProgrammaCertificati));
    // This number comes from the settings of the installation, so it cannot be filled in from the
    // record. Spaces alone count as missing, and the message tells the user where to set it.
    const QString numero = os::programSettings().NumeroCertificatoSoftware.trimmed();
    if (numero.isEmpty())
        a.scrittura.segnalaMancante(
            QStringLiteral("il numero del certificato di conformità del software (impostazione dell'installazione: %1)")
                .arg(QString::fromUtf8(kDoveImpostazioniEsportazioni)));
    a.testoNodo(extra, "numeroCertificatoSoftware", numero);
    a.numeroNodo(extra, "ephndLim", a.numero("EPHNDLIM"), 2);
    // One condition governs two things that must agree: the name of the reference index just below
    // and the presence of the two typology elements at the end.
    const bool standard = a.profilo().datiExtraRiferimentoStandard || a.umbria();
    // Both names carry the same value, EPGLEDRIF; only the element's name changes.
    a.numeroNodo(extra, standard ? "EPglnrenRifStandard" : "epglnrRif", a.numero("EPGLEDRIF"), 2);
    a.testoNodo(extra, a.veneto() ? "propritaEdificio" : "proprietaEdificio",
                CodiceProprietaEdificio(dati.field(QStringLiteral("EDIFICIOPUBBLICO")).asBool(),
                                        dati.field(QStringLiteral("EDIFICIOUSOPUBBLICO")).asBool()));
    if (standard) {
        a.testoNodo(extra, "tipologiaEdilizia", QString::number(a.campo(QStringLiteral("XML_TIPOLOGIAEDILIZIA")).asInteger()));
        a.testoNodo(extra, "tipologiaCostruttiva",
                    QString::number(a.campo(QStringLiteral("XML_TIPOLOGIACOSTRUTTIVA")).asInteger()));
    }
}

} // namespace

// The tests run in order of precedence. Umbria gives "0" whatever the other arguments are;
// elsewhere subject type "0" gives "3" whatever the certificate type; only then does the
// certificate type count, with 6 giving "0" and any other value "1". Code 2 is never returned.
QString CodiceDichiarazioneIndipendenza(const QString &regioneEdificio, const QString &tipoSoggetto,
                                        qint64 tipoCertificato)
{
    if (regioneEdificio == QLatin1String("UMBRIA"))
        return QStringLiteral("0");
    if (tipoSoggetto == QLatin1String("0"))
        return QStringLiteral("3");
    // the schema's codes: 0 a new building, 1 an existing one (a renovation too), 2 a public
    // building certified on behalf of its owner, 3 the employee of a public body
    return tipoCertificato == 6 ? QStringLiteral("0") : QStringLiteral("1");
}

// Public ownership wins over public use: a building with both flags gives "1", one with public use
// alone gives "2", and one with neither gives "0".
QString CodiceProprietaEdificio(bool pubblico, bool usoPubblico)
{
    return pubblico ? QStringLiteral("1") : usoPubblico ? QStringLiteral("2") : QStringLiteral("0");
}

void ScriviCorpoAttestato(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica, xml::Element ape,
                          const QString &regione, const QString &destinazioneUso)
{
    // The members are filled in the order they are declared. The last two are both `QString`, so
    // exchanging them would compile and would make the regional variants depend on the caller's
    // region instead of the building's.
    const CorpoAttestato a{scrittura, c, pratica, regione, c.Campo(QStringLiteral("EDIFICIO_REGIONE")).asString()};
    ScriviInfo(a, ape);
    // The general data has its own writer, which does not take the context object, and its place
    // between the information and the performance sections is part of the order of the body.
    ScriviDatiGenerali(scrittura, c, pratica, ape.appendChild(QStringLiteral("datiGenerali")), destinazioneUso);
    ScriviPrestazioni(a, ape);
    ScriviRaccomandazioni(a, ape);
    ScriviDatiImpianti(a, ape);
    ScriviCertificatore(a, ape);
    ScriviDatiExtra(a, ape);
}
