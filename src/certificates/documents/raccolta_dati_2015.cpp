/*
 * Works out the fields of one certificate record from the project's archives and the results of
 * the last calculation, for the whole building (key -1) or for a single thermal zone.
 * PrelevaDatiAttestato2015 builds a short-lived Raccolta, whose Esegui loads the zones and the
 * cooling plant, puts the QUALIFICAZIONE record in edit, runs the steps and posts it. The steps
 * run in a fixed order, because later ones read back what earlier ones left in the record and in
 * the shared members: net area, zone shares, primary energy. Most writes pass through Numero and
 * Testo, which leave a filled field alone unless overwriting was asked for. The two FACCIA
 * functions at the end grade the envelope for winter and summer.
 */
#include "certificates/documents/raccolta_dati_2015.h"

#include "calc/engine/results/indici_calcolo.h"
#include "calc/engine/results/riferimento_edificio.h"
#include "calc/routines/results/classi_energetiche.h"
#include "calc/routines/results/energia_primaria.h"
#include "calc/routines/envelope/indicatori_involucro.h"
#include "calc/routines/results/letture_progetto.h"
#include "calc/routines/cooling/raffrescamento.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/routines/results/verifiche_legge.h"
#include "calc/verification/acs_locale_zone.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "calc/verification/verifiche_legge_2015.h"
#include "certificates/documents/area_solare_estiva.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/generatori_certificato.h"
#include "certificates/documents/record_certificato.h"
#include "common/number_text.h"
#include "common/numbers.h"
#include "common/physics/combustibili.h"
#include "common/table_routines.h"
#include "common/tree_walks.h"
#include "platform/db/database.h"
#include "project/archives/comuni.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <QDate>

#include <functional>
#include <optional>
#include <vector>

namespace {

const QString kElettricita = QStringLiteral("Elettricità");
// Written both as the cooling and as the hot water plant type when the generators belong to the
// zones and not to a central plant.
const QString kGeneratoriPerZona = QStringLiteral("Generatori per zona");
const QString kImpiantoSimulato = QStringLiteral("Impianto simulato in quanto assente");

// The generators' kinds as the certificate shows them: "Caldaia a gas a condensazione; Pompa di calore".
QString DescriviTipiGeneratori(const QStringList &tipi)
{
    // Only the first letter is raised and all the rest lowered, so an acronym inside a kind loses
    // its capitals as well. An empty list gives an empty text.
    QStringList testi;
    for (const QString &tipo : tipi)
        testi << tipo.left(1).toUpper() + tipo.mid(1).toLower();
    return testi.join(QStringLiteral("; "));
}

// A thermal zone of the certificate, as the steps read it.
struct ZonaCertificato {
    // IDUNICO of the zone in EDIFICIO, the same value as the certificate's key when a single zone
    // is certified.
    qint64 id = 0;
    // millesimiTrasporto is the zone's part, in thousandths, of the power of the transport plants.
    double superficie = 0, volume = 0, involucro = 0, potenzaRfc = 0, millesimiTrasporto = 0;
    bool conRfc = false;
    // Code 2 means the fuel named in combustibileRfc; any other code is shown as electricity by
    // ImpiantiServizi.
    int vettoreRfc = 0;
    QString combustibileRfc, combustibileAcs;
};

// The six services in the order of the shares.
enum Servizio { kRsc, kAcs, kRfc, kIll, kVen, kTra, kServizi };

// One object serves one gathering. It holds references to the context and its project, so both
// must outlive it, and its members carry results from one step to the next.
class Raccolta {
public:
    Raccolta(ContestoCertificato &c, bool sovrascrivi)
        : c_(c), p_(c.fPraticaForm), sovrascrivi_(sovrascrivi), chiave_(c.nIDUnicoZona),
          cartella_(p_.cArchivioPath), lavoro_(db::Database::openFolder(cartella_))
    {
    }

    void Esegui();

private:
    db::Field Campo(const char *nome) { return c_.Campo(QLatin1String(nome)); }
    db::Field Campo(const QString &nome) { return c_.Campo(nome); }
    // The answer depends on the field's present content, so asking again after a write may give a
    // different result within the same gathering.
    bool Riempi(const char *nome) { return DaRiempire(Campo(nome), sovrascrivi_); }
    void Scrivi(const char *nome, const QVariant &valore) { Campo(nome).setValue(valore); }
    // The value now in the record, or the computed one when the field takes it: the tests
    // that follow read the computed value, not its two-decimal copy.
    double Numero(const char *nome, const std::function<double()> &calcola)
    {
        // A value that stays in the record is returned as it is, so a figure typed by the
        // certifier also feeds the later calculations that use this result.
        if (!Riempi(nome))
            return Campo(nome).asDouble();
        const double v = calcola();
        Scrivi(nome, v);
        return v;
    }
    // The computation is passed as a function so that it runs only when the field takes the
    // result; tables are not scanned for a field that is kept.
    void Testo(const char *nome, const std::function<QString()> &calcola)
    {
        if (Riempi(nome))
            Scrivi(nome, calcola());
    }

    bool HaRiga(db::Table &t, int codice)
    {
        // Only the presence of the row counts, not its value: a service whose row holds zeros
        // still counts as calculated. Plant -1 picks the row that belongs to no single plant.
        return t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), {chiave_, codice, -1});
    }
    double TotaleRiga(db::Table &t, int codice)
    {
        // The twelve months land in a local that is dropped; only the returned total is used.
        Mensili m;
        return LeggiRigaRisultatiMensili(t, QString(), codice, m, chiave_, true, false, -1);
    }
    // An empty result means that the check has no row, which differs from a calculated 0. The
    // callers choose what to do: ETAG is then left as it was, while RFCETAG and ACSETAG become 0.
    std::optional<double> Verifica(const char *tipo)
    {
        db::Table &v = c_.DBISAMTableVERIFICHELEGGETEMP;
        if (!v.locate(QStringLiteral("TIPOCALCOLO"), QLatin1String(tipo)))
            return std::nullopt;
        return v.field(QStringLiteral("CALCOLATO")).asDouble();
    }
    // An empty suffix reads the real building, "_2021" the reference building. The result depends
    // on superficie_, so Fabbricato has to run before any call.
    double EPNonRinnovabile(const QString &suffisso)
    {
        return SommaEnergiaPrimariaNonRinnovabile(c_.DBISAMTableVERIFICHEMENSILITEMP, c_.DBISAMTableVERIFICHEMENSILIRFCTEMP,
                                                  c_.DBISAMTableVERIFICHEMENSILIILLTEMP,
                                                  c_.DBISAMTableVERIFICHEMENSILITRATEMP, suffisso, superficie_, chiave_);
    }
    bool Zona() const { return chiave_ != -1; }

    void Impianti();
    void Intestazione();
    void Ubicazione();
    void Fabbricato();
    void Indici();
    void Serramenti();
    void ConsumiEmissioni();
    void Classi();
    void ImpiantiServizi();
    void Rinnovabili();
    void Date();
    void IndiciServizi();
    void Raccomandazioni();

    // Σ power of the generators of a service: a cogenerator by its active modules.
    double PotenzaGeneratori(const char *servizio);
    // The distinct fuels of the generators of a service (solar and photovoltaic left out).
    QString CombustibiliGeneratori(const char *servizio);
    // The TOTALE of the energy balance row with exactly this description, or nothing when the
    // balance has no such row.
    std::optional<double> TotaleBilancio(const QString &descrizione);

    // Members are initialised in the order they are declared here: p_ is taken from c_, cartella_
    // from p_ and lavoro_ from cartella_. Moving one above the member it is built from would read
    // it before it exists.
    ContestoCertificato &c_;
    Pratica &p_;
    const bool sovrascrivi_;
    const qint64 chiave_;
    const QString cartella_;
    db::DatabasePtr lavoro_;
    // With a zone certificate it holds that zone alone, or nothing when the key matches no thermal
    // zone, so front() needs an empty test first.
    std::vector<ZonaCertificato> zone_;
    bool acsPerZona_ = false;
    // 3 means cooling generators per zone; any other value is handled as one central plant.
    int tipoRaffrescamento_ = 1;
    // Power and carrier of the central cooling plant. They keep 0 and an empty text when cooling
    // is per zone or the plant's node is not found.
    double potenzaRfcImpianto_ = 0;
    QString vettoreRfcImpianto_;
    // Net area that divides the indices and the emissions. It is set by Fabbricato and may be the
    // area already in the record, not the one read from the project.
    double superficie_ = 0;
    // Set by Indici and read by Classi, so the class follows the index shown on the certificate
    // even when that index was kept from before.
    double epGlNren_ = 0;
    // The part of each building result that belongs to the certificate, in the order of Servizio.
    // All ones suits the whole building; ConsumiEmissioni replaces them for a zone.
    std::array<double, kServizi> quote_{1, 1, 1, 1, 1, 1};
};

// Everything read before the record goes into edit is kept in members; after that the steps write
// into the open record, which is posted once at the end.
void Raccolta::Esegui()
{
    // the zones of the certificate: every thermal zone, or the one of the key
    {
        db::Table edificio(lavoro_, QStringLiteral("EDIFICIO"));
        edificio.open();
        for (edificio.first(); !edificio.eof(); edificio.next()) {
            // Type 1 marks the thermal zones among the nodes of the building tree.
            if (edificio.field(QStringLiteral("TIPO")).asInteger() != 1)
                continue;
            const qint64 id = edificio.field(QStringLiteral("IDUNICO")).asInteger();
            if (Zona() && id != chiave_)
                continue;
            ZonaCertificato z;
            z.id = id;
            z.superficie = edificio.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
            z.volume = edificio.field(QStringLiteral("VOLUMELORDO")).asDouble();
            z.involucro = edificio.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble();
            z.potenzaRfc = edificio.field(QStringLiteral("POTENZANOMINALE_RFC")).asDouble();
            z.millesimiTrasporto = edificio.field(QStringLiteral("MILLESIMITRASPORTO")).asDouble();
            z.conRfc = edificio.field(QStringLiteral("ZONACONRFC")).asBool();
            z.vettoreRfc = int(edificio.field(QStringLiteral("VETTOREENERGETICO_RFC")).asInteger());
            z.combustibileRfc = edificio.field(QStringLiteral("COMBUSTIBILERFC")).asString();
            z.combustibileAcs = edificio.field(QStringLiteral("COMBUSTIBILEACS")).asString();
            zone_.push_back(z);
        }
    }
    // Read before the steps because ImpiantiServizi chooses by it between the zones' own hot water
    // data and the generators of the project.
    acsPerZona_ = NormalizzaAcsLocalePerZona(cartella_);
    Impianti();

    db::Table &q = c_.DBISAMTableQUALIFICAZIONE;
    // The steps write to whichever record this table stands on, so none of them may move it before
    // the final post.
    q.first();
    q.edit();
    // The order matters. Intestazione decides the included services that Fabbricato and
    // ImpiantiServizi read back, Fabbricato sets the area that Indici and the steps after it
    // divide by, and Indici leaves the index that Classi grades.
    Intestazione();
    Ubicazione();
    Fabbricato();
    Indici();
    Serramenti();
    ConsumiEmissioni();
    Classi();
    ImpiantiServizi();
    Rinnovabili();
    Date();
    IndiciServizi();
    Raccomandazioni();
    PostaSeInModifica(q);
}

void Raccolta::Impianti()
{
    // Receives the identifier of the cooling plant's node, used below to find its row in the tree.
    qint64 nodo = 0;
    tipoRaffrescamento_ = LeggiTipoGenerazioneRaffrescamento(nodo, p_);
    if (tipoRaffrescamento_ == 3)
        return;  // cooling generators per zone: no power or carrier of a plant node
    db::Table edificio(lavoro_, QStringLiteral("EDIFICIO"));
    edificio.open();
    // Type 10 is searched together with the identifier, so a node of another type with that number
    // is not taken. Without a match the power stays 0 and the carrier empty.
    if (!edificio.locate(QStringLiteral("TIPO;IDUNICO"), {10, nodo}))
        return;
    potenzaRfcImpianto_ = edificio.field(QStringLiteral("POTENZANOMINALE_RFC")).asDouble();
    // Code 1 gives electricity; any other code takes the name of the plant's fuel in the form used
    // on the certificate.
    vettoreRfcImpianto_ = edificio.field(QStringLiteral("VETTOREENERGETICO_RFC")).asInteger() == 1
                              ? kElettricita
                              : NomeCombustibileCertificato(edificio.field(QStringLiteral("COMBUSTIBILERFC")).asString());
}

void Raccolta::Intestazione()
{
    // a reason of the older models is none of this one's: the certifier chooses it
    if (Campo("TIPOCERTIFICATO").asInteger() < 6)
        Scrivi("TIPOCERTIFICATO", 0);
    // Written whatever the overwrite choice. Text that is not a number converts to 0, so it
    // becomes "3" just like an empty field, "1" or "2"; a "4" is kept.
    const QString oggetto = Campo("OGGETTOAPE").asString();
    if (oggetto.isEmpty() || oggetto.toInt() < 3)
        Scrivi("OGGETTOAPE", QStringLiteral("3"));
    db::Table &dati = p_.DBISAMTableDATI;
    // A project without a unit count leaves the field as it is, even when overwriting, so a typed
    // number is not replaced by 0.
    if (Riempi("NUMAPPARTAMENTI") && dati.field(QStringLiteral("NUMEROUNITA")).asInteger() >= 1)
        Scrivi("NUMAPPARTAMENTI", dati.field(QStringLiteral("NUMEROUNITA")).asInteger());

    const auto servizio = [&](const char *campo, bool incluso) {
        if (Riempi(campo))
            Scrivi(campo, incluso);
    };
    // Heating is included without looking for a result row, unlike the other five services.
    servizio("RISCALDAMENTOINCLUSO", true);
    // A service counts as included when the last calculation left its row in the monthly results.
    // These are the same rows from which IndiciServizi takes the non-renewable index of each
    // service.
    servizio("RAFFRESCAMENTOINCLUSO", HaRiga(c_.DBISAMTableVERIFICHEMENSILIRFCTEMP, 23));
    servizio("ACSINCLUSO", HaRiga(c_.DBISAMTableVERIFICHEMENSILITEMP, 24));
    servizio("ILLUMINAZIONEINCLUSO", HaRiga(c_.DBISAMTableVERIFICHEMENSILIILLTEMP, 4));
    servizio("TRASPORTOINCLUSO", HaRiga(c_.DBISAMTableVERIFICHEMENSILITRATEMP, 9));
    servizio("VENTILAZIONEINCLUSO", HaRiga(c_.DBISAMTableVERIFICHEMENSILITEMP, 151));
}

void Raccolta::Ubicazione()
{
    db::Table &dati = p_.DBISAMTableDATI;
    const auto copia = [&](const char *campo, const char *origine) {
        if (Riempi(campo))
            Scrivi(campo, dati.field(QLatin1String(origine)).value());
    };
    copia("EDIFICIO_REGIONE", "REGIONE");
    copia("EDIFICIO_COMUNE", "COMUNE");
    copia("EDIFICIO_PROV", "SIGLA");
    // An empty address in the project does not blank one already written on the certificate.
    if (!dati.field(QStringLiteral("UBICAZIONE")).asString().isEmpty())
        copia("UBICAZIONE", "UBICAZIONE");
    for (const char *campo : {"LATITUDINEGRADI", "LATITUDINEPRIMI", "LONGITUDINEGRADI", "LONGITUDINEPRIMI"})
        copia(campo, campo);
    // Seconds equal to 0 are not written, so an empty field stays empty.
    for (const char *campo : {"LATITUDINESECONDI", "LONGITUDINESECONDI"})
        if (dati.field(QLatin1String(campo)).asInteger() != 0)
            copia(campo, campo);
    // The municipality is searched by name and province together; when the archive has no match
    // the field keeps its content.
    if (Riempi("CODICECATASTALE"))
        if (const auto codice = CampoComune(p_.DBISAMTableDATICOMUNI.database(), dati.field(QStringLiteral("COMUNE")).asString(),
                                            dati.field(QStringLiteral("SIGLA")).asString(), QStringLiteral("CODICECATASTALE")))
            Scrivi("CODICECATASTALE", *codice);
    copia("ZONACLIMATICA", "ZONACLIMA");
    Testo("DESTINAZIONEUSO", [&] { return LeggiCategoriaZona(cartella_, chiave_); });
    Testo("TIPOCATASTO", [] { return QStringLiteral("1"); });
}

void Raccolta::Fabbricato()
{
    db::Table &dati = p_.DBISAMTableDATI;
    // Numero returns the area already in the record when the field is kept, so a typed area
    // becomes the divisor of the later indices.
    superficie_ = Numero("SUPERFICIEUTILE", [&] { return LeggiSuperficieNetta(cartella_, chiave_); });
    const bool raffrescamento = Campo("RAFFRESCAMENTOINCLUSO").asBool();
    const bool perZona = tipoRaffrescamento_ == 3;

    // Σ over the cooled zones that have a cooling plant link
    const auto sommaRaffrescata = [&](double ZonaCertificato::*valore) {
        // The member pointer chooses what is summed, area or volume. A zone is added once however
        // many cooling links it has, since one match is enough. With a linked cooled zone of 80
        // and an unlinked one of 60 the sum is 80.
        db::Table collegamenti(lavoro_, QStringLiteral("IMPIANTIPERZONA"));
        collegamenti.open();
        double somma = 0;
        for (const ZonaCertificato &z : zone_)
            if (z.conRfc && collegamenti.locate(QStringLiteral("IDZONA;RFC"), {z.id, true}))
                somma += z.*valore;
        return somma;
    };
    // Three cases: cooling not included writes 0, a central plant writes the whole figure,
    // generators per zone write the sum of the cooled zones. A sum of 0 writes nothing, so the
    // field keeps what it holds.
    const auto raffrescato = [&](const char *campo, double ZonaCertificato::*valore, double intero) {
        if (!Riempi(campo))
            return;
        if (!raffrescamento)
            Scrivi(campo, 0);
        else if (!perZona)
            Scrivi(campo, intero);
        else if (const double somma = sommaRaffrescata(valore); somma > 0)
            Scrivi(campo, somma);
    };
    raffrescato("SUPERFICIEUTILERFC", &ZonaCertificato::superficie, superficie_);

    // The building's volume comes from the project data and a zone's from its own node. A zone
    // without a volume leaves the field alone.
    if (Riempi("VOLUMELORDO")) {
        if (!Zona())
            Scrivi("VOLUMELORDO", dati.field(QStringLiteral("VOLUMELORDO")).asDouble());
        else if (!zone_.empty() && zone_.front().volume > 0)
            Scrivi("VOLUMELORDO", zone_.front().volume);
    }
    // Must follow the gross volume above, because the whole figure is read back from the record.
    raffrescato("VOLUMELORDORFC", &ZonaCertificato::volume, Campo("VOLUMELORDO").asDouble());

    Numero("SUPERFICIEDISPERDENTE", [&] {
        if (!Zona())
            return dati.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble();
        // A key that matches no zone gives 0, which also stops the ratio below from being written.
        return zone_.empty() ? 0.0 : zone_.front().involucro;
    });
    // Both are read back from the record, so typed values count too. A surface of 300 and a volume
    // of 600 give 0.5; if either is 0 the ratio is not written, which also avoids a division by
    // zero.
    const double s = Campo("SUPERFICIEDISPERDENTE").asDouble(), v = Campo("VOLUMELORDO").asDouble();
    if (Riempi("RAPPORTOSV") && s != 0 && v != 0)
        Scrivi("RAPPORTOSV", s / v);
}

void Raccolta::Indici()
{
    db::Table &h = c_.DBISAMTableVERIFICHEMENSILITEMP;
    // The stored index is the starting value, so the winter face further down is graded on it when
    // the field is kept.
    double epiInv = Campo("EPIINV").asDouble();
    // EPH,nd from the calculation's own need (the zone's, or the building's sum for -1), never
    // from a legal-check row that a blocked check may not have written
    if (Riempi("EPIINV")) {
        epiInv = LeggiIndiceRaffrescamentoInvolucro(h, QString(), chiave_, superficie_);
        Scrivi("EPIINV", epiInv);
    }
    // the calculation's July row at its own precision (the legal check's row keeps 2 decimals:
    // 0.0254 would read 0.03, the limit), else the legal check's value for the building; without
    // either it stays 0 and the record check names it as missing
    const double asol = Numero("ASOLASUP", [&] {
        if (const std::optional<double> a = AreaSolareEstivaDelCalcolo(c_))
            return *a;
        // A check value of 0 is treated as missing, not as a result. For a zone this source is
        // skipped, since the check describes the building.
        if (!Zona())
            if (const std::optional<double> a = Verifica("Asol,est"); a && *a > 0)
                return *a;
        return 0.0;
    });
    const double yie = Numero("YIE", [&] { return CalcolaTrasmittanzaPeriodicaMediaZona(cartella_, chiave_); });

    // the reference need of the certificate's own zone (of the building for -1) over its area
    Testo("FACCIAEPHND", [&] {
        // The limit is the same figure that IndiciServizi later writes as EPHNDLIM.
        return FacciaInvernale(epiInv, LeggiIndiceRaffrescamentoInvolucro(h, QStringLiteral("_2021"), chiave_, superficie_));
    });
    // Uses the returned values and not the stored ones, so a freshly computed 0.0304 is graded as
    // above 0.03 even if the record would show 0.03.
    Testo("FACCIAEPCND", [&] { return FacciaEstiva(asol, yie); });

    epGlNren_ = Numero("EPGLNREN", [&] { return EPNonRinnovabile(QString()); });
    Numero("EPGLREN", [&] {
        return SommaEnergiaPrimariaRinnovabile(c_.DBISAMTableVERIFICHEMENSILITEMP, c_.DBISAMTableVERIFICHEMENSILIRFCTEMP,
                                               c_.DBISAMTableVERIFICHEMENSILIILLTEMP,
                                               c_.DBISAMTableVERIFICHEMENSILITRATEMP, QString(), superficie_, chiave_);
    });
}

void Raccolta::Serramenti()
{
    // When both areas are kept there is nothing to compute, so the two table scans are skipped.
    if (!Riempi("TELAIOM2") && !Riempi("VETROM2"))
        return;
    // windows of every room: the count of each window type among the elements
    QHash<QString, int> conteggio;
    db::Table elementi(lavoro_, QStringLiteral("ELEMENTI"));
    elementi.open();
    // Rows of type 5 are the windows; they are grouped by structure code, which is matched with
    // CODICE of the window archive below.
    for (elementi.first(); !elementi.eof(); elementi.next())
        if (elementi.field(QStringLiteral("TIPO")).asInteger() == 5)
            ++conteggio[elementi.field(QStringLiteral("CODICESTRUTTURA")).asString()];
    double telaio = 0, vetro = 0;
    db::Table infissi(lavoro_, QStringLiteral("INFISSI"));
    infissi.open();
    for (infissi.first(); !infissi.eof(); infissi.next()) {
        // A window type that no element uses is not in the hash and gives 0, so it adds nothing.
        const int n = conteggio.value(infissi.field(QStringLiteral("CODICE")).asString());
        const bool doppio = infissi.field(QStringLiteral("INFISSODOPPIO")).asBool();
        // A double window adds its outer frame to the inner one. Three windows with frames of 0.5
        // and 0.4 give 3 × 0.9 = 2.7; the glass below is summed in the same way.
        telaio += n * (infissi.field(QStringLiteral("SUPERFICIETELAIO")).asDouble()
                       + (doppio ? infissi.field(QStringLiteral("SUPERFICIETELAIOEXT")).asDouble() : 0.0));
        vetro += n * (infissi.field(QStringLiteral("SUPERFICIEVETRO")).asDouble()
                      + (doppio ? infissi.field(QStringLiteral("SUPERFICIEVETROEXT")).asDouble() : 0.0));
    }
    // Each area goes through its own test again, since only one of the two fields may be free.
    Numero("TELAIOM2", [&] { return telaio; });
    Numero("VETROM2", [&] { return vetro; });
}

std::optional<double> Raccolta::TotaleBilancio(const QString &descrizione)
{
    // Opens the in-memory table of the same name through a handle of its own, so the search does
    // not rely on where the project's handle stands.
    db::Table bilancio(db::Database::memory(), p_.DBISAMTableBILANCIOENERGETICO.tableName());
    bilancio.open();
    if (!bilancio.locate(QStringLiteral("DESCRIZIONE"), descrizione))
        return std::nullopt;
    return bilancio.field(QStringLiteral("TOTALE")).asDouble();
}

void Raccolta::ConsumiEmissioni()
{
    // Has to come first: the fuel summary and the energy balance read further down are the tables
    // this pass prepares. The caller's own function is preferred; without it the summary runs on
    // the given balance window or on one that shows nothing.
    if (c_.RiepilogaBilancio) {
        c_.RiepilogaBilancio();
    } else {
        FinestraBilancioSenzaVideo senzaVideo;
        // The -1 asks for the whole building even when a zone is certified; the shares below then
        // bring the figures down to the zone.
        RiepilogaIndiciPrestazioneEnergetica(p_, c_.Bilancio ? *c_.Bilancio : senzaVideo, -1);
    }
    if (Zona()) {
        // Each share comes from the result row of its own service, because a zone can weigh
        // differently on heating than on hot water or lighting.
        quote_[kRsc] = CalcolaQuotaRisultatoEdificio(c_.DBISAMTableVERIFICHEMENSILITEMP, 27, chiave_);
        quote_[kAcs] = CalcolaQuotaRisultatoEdificio(c_.DBISAMTableVERIFICHEMENSILITEMP, 28, chiave_);
        quote_[kRfc] = CalcolaQuotaRisultatoEdificio(c_.DBISAMTableVERIFICHEMENSILIRFCTEMP, 31, chiave_);
        quote_[kIll] = CalcolaQuotaRisultatoEdificio(c_.DBISAMTableVERIFICHEMENSILIILLTEMP, 4, chiave_);
        quote_[kVen] = CalcolaQuotaRisultatoEdificio(c_.DBISAMTableVERIFICHEMENSILITEMP, 151, chiave_);
        quote_[kTra] = CalcolaQuotaRisultatoEdificio(c_.DBISAMTableVERIFICHEMENSILITRATEMP, 9, chiave_);
    }

    // consumption per carrier group, each in its own unit
    enum Gruppo { kElettricita_, kGas, kGpl, kCarbone, kGasolio, kBiomasse, kTeleriscaldamento, kAltro, kGruppi };
    // The braces set every group to 0, so a carrier the project does not use is written as 0.
    std::array<double, kGruppi> consumi{};
    QStringList altri;
    {
        db::Table riepilogo(db::Database::memory(), p_.DBISAMTableRIEPILOGOCOMBUSTIBILI.tableName());
        riepilogo.open();
        for (riepilogo.first(); !riepilogo.eof(); riepilogo.next()) {
            const QString nome = riepilogo.field(QStringLiteral("COMBUSTIBILE")).asString();
            const QString n = nome.toUpper();
            // Consumption of one service for this fuel, already reduced to the part of the
            // certificate.
            const auto consumo = [&](const char *campo, Servizio s) {
                return riepilogo.field(QLatin1String(campo)).asDouble() * quote_[s];
            };
            // Heating and hot water are kept apart from cooling because district heating takes
            // only these two. With 1000 for heating at a share of 0.25 and 200 for hot water at
            // 0.5 the sum is 250 + 100 = 350.
            const double termico = consumo("RSCCONSUMO", kRsc) + consumo("ACSCONSUMO", kAcs);
            const double base = termico + consumo("RFCCONSUMO", kRfc);
            // Names are compared in capitals and mostly in full, so a fuel with a slightly
            // different name falls into the last group. Lighting, ventilation and transport are
            // added only to electricity.
            if (n == QLatin1String("METANO"))
                consumi[kGas] += base;
            else if (n == QLatin1String("GASOLIO") || n == QLatin1String("OLIO COMBUSTIBILE"))
                consumi[kGasolio] += base;
            else if (n == QLatin1String("G.P.L.") || n == QLatin1String("PROPANO"))
                consumi[kGpl] += base;
            else if (n == QLatin1String("LEGNAME") || n == QLatin1String("PELLETS"))
                consumi[kBiomasse] += base;
            else if (n.contains(QLatin1String("ELETTRIC")))  // "Elettricità" and "Energia elettrica" alike
                consumi[kElettricita_] += base + consumo("ILLCONSUMO", kIll) + consumo("VENCONSUMO", kVen)
                                          + consumo("TRACONSUMO", kTra);
            else if (n.contains(QLatin1String("CARBONE")))
                consumi[kCarbone] += base;
            else if (n == QLatin1String("TELERISCALDAMENTO"))
                consumi[kTeleriscaldamento] += termico;
            else {
                // Fuels of different units can meet in this sum, which is why their names are
                // collected for the description field.
                consumi[kAltro] += base;
                altri << nome;
            }
        }
    }

    // CO2 of the carriers delivered to the building, per service
    std::array<double, kServizi> co2{};
    double co2Totale = 0;
    {
        db::Table bilancio(db::Database::memory(), p_.DBISAMTableBILANCIOENERGETICO.tableName());
        bilancio.open();
        db::Table &combustibili = p_.DBISAMTableCOMBUSTIBILI;
        // The columns must keep the order of Servizio: the same index picks the column, the share
        // and the total of the service.
        static const char *const kColonne[kServizi] = {"RSC", "ACS", "RFC", "ILL", "VEN", "TRA"};
        for (bilancio.first(); !bilancio.eof(); bilancio.next()) {
            // The word is searched with its quotation marks, as the balance descriptions carry it.
            // Rows without it get a factor of 0 and add nothing, so energy exported or used on
            // site does not count.
            const bool fornita = bilancio.field(QStringLiteral("DESCRIZIONE")).asString().contains(QLatin1String("\"delivered\""));
            // If the fuel table is not open the factor is 0 and so are the emissions; the step
            // still goes on.
            const double f = fornita && combustibili.active()
                                 ? LeggiFattoreCO2(combustibili, cartella_, bilancio.field(QStringLiteral("COMBUSTIBILE")).asString())
                                 : 0.0;
            for (int s = 0; s < kServizi; ++s) {
                // For example 2000 for heating at a share of 0.25 and a factor of 0.2 adds 100,
                // both to heating and to the overall total.
                const double termine = bilancio.field(QLatin1String(kColonne[s])).asDouble() * quote_[size_t(s)] * f;
                co2[size_t(s)] += termine;
                co2Totale += termine;
            }
        }
    }
    const auto emissione = [&](const char *campo, double totale) {
        // Turns a yearly total into a value per square metre: 100 over 50 m² is written as 2. A
        // negative total or a missing area gives 0, which also avoids dividing by zero.
        Numero(campo, [&] { return totale < 0 || superficie_ <= 0 ? 0.0 : totale / superficie_; });
    };
    emissione("EMCO2", co2Totale);
    emissione("CO2H", co2[kRsc]);
    emissione("CO2C", co2[kRfc]);
    emissione("CO2W", co2[kAcs]);
    emissione("CO2V", co2[kVen]);
    emissione("CO2L", co2[kIll]);
    emissione("CO2T", co2[kTra]);

    // Liquid and gaseous biomass are fixed at 0, since no fuel name is sorted into them above.
    const std::pair<const char *, double> campiConsumo[] = {
        {"CONSUMOELETTRICITA", consumi[kElettricita_]}, {"CONSUMOGASNATURALE", consumi[kGas]},
        {"CONSUMOGPL", consumi[kGpl]},                  {"CONSUMOCARBONE", consumi[kCarbone]},
        {"CONSUMOGASOLIO", consumi[kGasolio]},          {"CONSUMOBIOMASSESOL", consumi[kBiomasse]},
        {"CONSUMOALTRO", consumi[kAltro]},              {"CONSUMOTELERISCALDAMENTO", consumi[kTeleriscaldamento]},
        {"CONSUMOBIOMASSELIQ", 0.0},                    {"CONSUMOBIOMASSEGAS", 0.0},
    };
    for (const auto &[campo, valore] : campiConsumo) {
        // The copy is needed because a lambda cannot capture a structured binding before C++20.
        const double v = valore;
        Numero(campo, [v] { return v; });
    }

    // The photovoltaic rows of the balance cover the whole building, so a zone takes only its
    // part; the whole building takes all of it.
    const double quotaFotovoltaico = Zona() ? CalcolaQuotaFotovoltaicoZona(cartella_, chiave_) : 1.0;
    // Must be written before the self-consumed energy, which subtracts it.
    Numero("FRENERGIAANNUALE_ELE", [&] {
        return TotaleBilancio(QStringLiteral("Energia elettrica totale da fotovoltaico \"exported\"")).value_or(0.0)
               * quotaFotovoltaico;
    });
    // Energy used on site is the on-site total less what is exported. With 3000 on site, 1200
    // exported and a share of 0.5 it is 1500 - 600 = 900. The exported part is read back from the
    // record, so it already includes the share and may be a typed value. Without an on-site row
    // the result is 0.
    Numero("CONSUMOFOTOVOLTAICO", [&] {
        const auto inSito = TotaleBilancio(QStringLiteral("Energia elettrica totale da fotovoltaico \"on site\""));
        return inSito ? *inSito * quotaFotovoltaico - Campo("FRENERGIAANNUALE_ELE").asDouble() : 0.0;
    });
    Numero("CONSUMOSOLARE", [&] {
        // Solar heat has a share of its own, taken from the monthly results, and not that of
        // photovoltaics.
        const double quota = Zona() ? CalcolaQuotaRighe218e222(c_.DBISAMTableVERIFICHEMENSILITEMP, chiave_) : 1.0;
        return TotaleBilancio(QStringLiteral("Energia termica totale da solare termico \"on site\"")).value_or(0.0) * quota;
    });
    Testo("CONSUMOALTRO_DESCRIZIONE", [&] { return altri.join(QLatin1Char(' ')); });
}

void Raccolta::Classi()
{
    // With no reference building, or no 2015 one (their passes not run), or a reference building
    // without its generation efficiencies, there is no class to give.
    const bool determinabile = RiferimentiNonDeterminabili(p_.DBISAMTableERRORI).isEmpty();
    // 0 stands for "no usable reference" and blocks both classes below.
    const double riferimento = determinabile ? EPNonRinnovabile(QStringLiteral("_2021")) : 0.0;
    // Here a missing reference writes an empty text, so with overwrite an earlier class is
    // removed; the class of the requirements below is kept instead.
    if (Riempi("CLASSEENERGETICA"))
        Scrivi("CLASSEENERGETICA", riferimento > 0 ? CalcolaClasseEnergetica2015(epGlNren_, riferimento) : QString());
    // The same building under the minimum requirements: the pass of the limits in force for the
    // project, the only one the calculation ran for them.
    const double epRiferimento = Numero("RIFERIMENTIEPGLNREN", [&] {
        // The suffix depends on the project data, so the rows read are those of the limits that
        // apply to this project.
        return determinabile ? EPNonRinnovabile(SuffissoLimiti2015(p_.DBISAMTableDATI)) : 0.0;
    });
    // A class typed by the certifier stays when the calculation cannot give one.
    if (Riempi("RIFERIMENTICLASSE") && riferimento > 0 && epRiferimento > 0)
        Scrivi("RIFERIMENTICLASSE", CalcolaClasseEnergetica2015(epRiferimento, riferimento));
}

double Raccolta::PotenzaGeneratori(const char *servizio) { return PotenzaGeneratoriServizio(lavoro_, servizio); }

// The argument is the name of the yes/no field of GENERATORE that marks the service, such as
// SERVIZIO_RSC. A fuel shared by several generators is named once.
QString Raccolta::CombustibiliGeneratori(const char *servizio)
{
    db::Table generatori(lavoro_, QStringLiteral("GENERATORE"));
    generatori.open();
    QStringList nomi;
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const QString tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString();
        if (generatori.field(QLatin1String(servizio)).asBool() && tipo != QLatin1String("FOTOVOLTAICO")
            && tipo != QLatin1String("SOLARE TERMICO"))
            AggiungiDistinto(nomi, NomeCombustibileCertificato(generatori.field(QStringLiteral("COMBUSTIBILE")).asString()));
    }
    return UnisciCombustibili(nomi);
}

void Raccolta::ImpiantiServizi()
{
    // Read from the record and not from the results, so a service switched off by the certifier
    // also empties its power and its fuel here.
    const bool raffrescamento = Campo("RAFFRESCAMENTOINCLUSO").asBool();
    const bool rfcPerZona = tipoRaffrescamento_ == 3;

    Numero("RISCALDAMENTOPOTENZANOMINALE", [&] { return PotenzaGeneratori("SERVIZIO_RSC"); });
    // Written only when the check has a value; otherwise the field is left alone, not set to 0.
    if (Riempi("ETAG"))
        if (const auto eta = Verifica("EtaH"))
            Scrivi("ETAG", *eta);
    Testo("COMBUSTIBILE", [&] { return CombustibiliGeneratori("SERVIZIO_RSC"); });

    // Tests for an empty text and not for the overwrite choice, so a description typed by the
    // certifier survives in either case.
    if (Campo("RAFFRESCAMENTOTIPOLOGIA").asString().isEmpty() && rfcPerZona)
        Scrivi("RAFFRESCAMENTOTIPOLOGIA", kGeneratoriPerZona);
    Numero("RAFFRESCAMENTOPOTENZANOMINALE", [&] {
        if (!raffrescamento)
            return 0.0;
        if (!rfcPerZona)
            return potenzaRfcImpianto_;
        double somma = 0;
        for (const ZonaCertificato &z : zone_)
            somma += z.potenzaRfc;
        return somma;
    });
    Numero("RFCETAG", [&] { return Verifica("EtaC").value_or(0.0); });
    Testo("RAFFRESCAMENTOCOMBUSTIBILE", [&] {
        if (!raffrescamento)
            return QString();
        if (!rfcPerZona)
            return vettoreRfcImpianto_;
        QStringList vettori;
        // Every carrier code but 2 is named as electricity. Zones that share a carrier add it
        // once.
        for (const ZonaCertificato &z : zone_)
            AggiungiDistinto(vettori, z.vettoreRfc != 2 ? kElettricita : NomeCombustibileCertificato(z.combustibileRfc));
        return UnisciCombustibili(vettori);
    });

    if (Riempi("ACSTIPOLOGIA") && acsPerZona_)
        Scrivi("ACSTIPOLOGIA", kGeneratoriPerZona);
    // With hot water made per zone the power is a fixed 1, and no generators are summed.
    Numero("ACSPOTENZANOMINALE", [&] { return acsPerZona_ ? 1.0 : PotenzaGeneratori("SERVIZIO_ACS"); });
    Numero("ACSETAG", [&] {
        // The legal check's EtaW belongs to the building, so a zone with its own hot water reads
        // the efficiency from the monthly results under its key.
        if (Zona() && acsPerZona_)
            return LeggiVerificaEtaW(c_.DBISAMTableVERIFICHEMENSILITEMP, QString(), chiave_);
        return Verifica("EtaW").value_or(0.0);
    });
    Testo("ACSCOMBUSTIBILE", [&] {
        if (!acsPerZona_)
            return CombustibiliGeneratori("SERVIZIO_ACS");
        QStringList nomi;
        for (const ZonaCertificato &z : zone_)
            AggiungiDistinto(nomi, NomeCombustibileCertificato(z.combustibileAcs));
        return UnisciCombustibili(nomi);
    });

    const auto elettrico = [&](const char *campo, const char *incluso) {
        // These services run on electricity alone, so the fuel text only tells whether the service
        // is included; for an excluded one it is empty.
        Testo(campo, [&] { return Campo(incluso).asBool() ? kElettricita : QString(); });
    };
    elettrico("VENTILAZIONECOMBUSTIBILE", "VENTILAZIONEINCLUSO");
    elettrico("ILLUMINAZIONECOMBUSTIBILE", "ILLUMINAZIONEINCLUSO");
    elettrico("TRASPORTOCOMBUSTIBILE", "TRASPORTOINCLUSO");

    // When lighting is not included this field is not touched at all, not even set to 0.
    if (Campo("ILLUMINAZIONEINCLUSO").asBool())
        Numero("ILLUMINAZIONEPOTENZANOMINALE", [&] {
            // Holds the identifiers of the nodes below the zone as text, which is why IDVANO is
            // turned into text before the search. It stays empty and unused for the whole
            // building.
            QStringList vani;
            if (Zona()) {
                db::Table albero(lavoro_, QStringLiteral("EDIFICIO"));
                albero.open();
                ElencaDiscendenti(albero, chiave_, vani);
            }
            db::Table luci(lavoro_, QStringLiteral("ILLUMINAZIONE"));
            luci.open();
            double watt = 0;
            for (luci.first(); !luci.eof(); luci.next())
                if (!Zona() || vani.contains(QString::number(luci.field(QStringLiteral("IDVANO")).asInteger())))
                    watt += luci.field(QStringLiteral("POTENZAAPPARECCHI")).asDouble();
            // From watts to kilowatts: luminaires of 1500 W give 1.5.
            return watt / 1000;
        });
    if (Campo("TRASPORTOINCLUSO").asBool())
        Numero("TRASPORTOPOTENZANOMINALE", [&] {
            // The plants linked to the certified zone. For the whole building the list stays empty
            // and every transport plant is counted.
            QList<qint64> impianti;
            if (Zona()) {
                db::Table collegamenti(lavoro_, QStringLiteral("IMPIANTIPERZONA"));
                collegamenti.open();
                for (collegamenti.first(); !collegamenti.eof(); collegamenti.next())
                    if (collegamenti.field(QStringLiteral("IDZONA")).asInteger() == chiave_)
                        impianti << collegamenti.field(QStringLiteral("IDIMPIANTO")).asInteger();
            }
            double potenza = 0, millesimi = 0;
            db::Table trasporto(lavoro_, QStringLiteral("TRASPORTO"));
            trasporto.open();
            for (trasporto.first(); !trasporto.eof(); trasporto.next())
                if (!Zona() || impianti.contains(trasporto.field(QStringLiteral("IDIMPIANTO")).asInteger()))
                    potenza += trasporto.field(QStringLiteral("POTENZAMOTORE")).asDouble();
            for (const ZonaCertificato &z : zone_)
                millesimi += z.millesimiTrasporto;
            // The motors' power is scaled by the thousandths of the zones on the certificate: 4
            // with 250 thousandths gives 1. Without any thousandths the result is 0.
            return millesimi > 0 ? potenza * millesimi / 1000 : 0.0;
        });

    if (Riempi("TIPOGENERATORE") && ControllaImpiantoRiscaldamentoAssente(p_, false))
        Scrivi("TIPOGENERATORE", kImpiantoSimulato);
    if (Riempi("ACSTIPOLOGIA") && ControllaBollitoreACSSimulato(p_))
        Scrivi("ACSTIPOLOGIA", kImpiantoSimulato);
    // otherwise "Tipo di impianto" names the generators' own kinds
    Testo("TIPOGENERATORE", [&] { return DescriviTipiGeneratori(TipiGeneratoriServizio(lavoro_, "SERVIZIO_RSC")); });
    Testo("ACSTIPOLOGIA", [&] { return DescriviTipiGeneratori(TipiGeneratoriServizio(lavoro_, "SERVIZIO_ACS")); });
}

void Raccolta::Rinnovabili()
{
    if (!Riempi("TIPOLOGIARINNOVABILI"))
        return;  // the values text stays as it is: empty, it would be empty again
    double picco = 0, collettori = 0, pompe = 0;
    bool fotovoltaico = false, solare = false, pompa = false;
    db::Table generatori(lavoro_, QStringLiteral("GENERATORE"));
    generatori.open();
    db::Table &h = c_.DBISAMTableVERIFICHEMENSILITEMP;
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const QString tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString();
        if (tipo == QLatin1String("FOTOVOLTAICO")) {
            fotovoltaico = true;
            // Peak power is the panel area times its power factor, summed over the fields: 20 m²
            // at 0.15 adds 3.
            picco += generatori.field(QStringLiteral("FV_SUPERFICIE")).asDouble()
                     * generatori.field(QStringLiteral("FV_FATTOREPOTENZA")).asDouble();
        } else if (tipo == QLatin1String("SOLARE TERMICO")) {
            solare = true;
            collettori += generatori.field(QStringLiteral("ST_SUPERFICIE")).asDouble();
        } else if (tipo == QLatin1String("POMPA DI CALORE")) {
            // a heat pump counts as renewable when it drew heat from its source
            const qint64 chiave = -10 * generatori.field(QStringLiteral("IDUNICO")).asInteger();
            // The results of a generator are stored under -10 times its identifier, so generator 7
            // is searched as -70. Either of the two rows is enough; a heat pump with neither is
            // not listed and its power is not added.
            if (h.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {chiave, 282})
                || h.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {chiave, 283})) {
                pompa = true;
                pompe += generatori.field(QStringLiteral("POTENZANOMINALE")).asDouble();
            }
        }
    }
    // The two lists must be filled in the same order, because each line of the values text belongs
    // to the line of the kinds text at the same position.
    QStringList tipi, valori;
    if (fotovoltaico) {
        tipi << QStringLiteral("Impianto fotovoltaico");
        valori << FormattaNumero(picco, 2);
    }
    if (pompa) {
        tipi << QStringLiteral("Pompa di calore");
        valori << FormattaNumero(pompe, 2);
    }
    if (solare) {
        tipi << QStringLiteral("Impianto solare termico");
        // The unit is added because this value is an area, while the other two are powers.
        valori << FormattaNumero(collettori, 2) + QStringLiteral(" m²");
    }
    // Written without a further test since the start of the method already made it; with no
    // renewable source the text is empty.
    Scrivi("TIPOLOGIARINNOVABILI", UnisciRighe(tipi));
    Testo("FRPOTENZANOMINALE", [&] { return UnisciRighe(valori); });
}

void Raccolta::Date()
{
    // Both dates ignore the overwrite choice. The technician's date comes first because the
    // validity is counted from it, so a date typed earlier also moves the expiry.
    if (CampoVuoto(Campo("DATAASSTECNICO")))
        Scrivi("DATAASSTECNICO", QDate::currentDate());
    // ten years on; from 29 February, 28 February of a year without it
    if (CampoVuoto(Campo("VALIDITA2015")))
        Scrivi("VALIDITA2015", Campo("DATAASSTECNICO").asDate().addYears(10));
}

void Raccolta::IndiciServizi()
{
    db::Table &h = c_.DBISAMTableVERIFICHEMENSILITEMP;
    db::Table &c = c_.DBISAMTableVERIFICHEMENSILIRFCTEMP;
    db::Table &l = c_.DBISAMTableVERIFICHEMENSILIILLTEMP;
    db::Table &t = c_.DBISAMTableVERIFICHEMENSILITRATEMP;
    // Ties each field to its result table and row, so a new service index needs only a new line
    // here.
    const struct {
        const char *campo;
        db::Table *tabella;
        int riga;
    } indici[] = {
        {"RSCEPREN", &h, 280},          {"RSCEPNREN", &h, 21},         {"RFCEPREN", &c, 284},
        {"RFCEPNREN", &c, 23},          {"ACSEPREN", &h, 281},         {"ACSEPNREN", &h, 24},
        {"VENTILAZIONEEPREN", &h, 152}, {"VENTILAZIONEEPNREN", &h, 151}, {"ILLUMINAZIONEEPREN", &l, 5},
        {"ILLUMINAZIONEEPNREN", &l, 4}, {"TRASPORTOEPREN", &t, 8},     {"TRASPORTOEPNREN", &t, 9},
    };
    // The yearly total over the net area: 4500 over 90 m² gives 50. Without an area the index is
    // 0, with no division by zero.
    for (const auto &i : indici)
        Numero(i.campo, [&] { return superficie_ > 0 ? TotaleRiga(*i.tabella, i.riga) / superficie_ : 0.0; });
    Numero("EPHNDLIM", [&] { return LeggiIndiceRaffrescamentoInvolucro(h, QStringLiteral("_2021"), chiave_, superficie_); });
    // The same reference figure against which Classi grades the building.
    Numero("EPGLEDRIF", [&] { return EPNonRinnovabile(QStringLiteral("_2021")); });
}

// The recommendation code of a kind of works: "1" to "6", empty for none.
QString CodiceIntervento(const QString &tipo)
{
    // Spaces around the number are accepted: " 12 " gives "6" and "15" gives "3". Text that is not
    // a number, or a number outside 1 to 15, gives an empty code, and Raccomandazioni then skips
    // the measure.
    bool ok = false;
    const int n = tipo.trimmed().toInt(&ok);
    if (!ok)
        return {};
    if (n >= 1 && n <= 5)
        return QStringLiteral("1");
    if (n == 6)
        return QStringLiteral("2");
    if (n == 7 || n == 15)
        return QStringLiteral("3");
    if (n == 14)
        return QStringLiteral("4");
    if (n == 8 || n == 9)
        return QStringLiteral("5");
    if (n >= 10 && n <= 13)
        return QStringLiteral("6");
    return {};
}

void Raccolta::Raccomandazioni()
{
    // When both the overall index and the class after the works are present and nothing is to be
    // overwritten, the whole step ends here, and the single measures stay as they are too.
    if (Campo("PRESTENERGRAGG").asDouble() != 0 && !Campo("CLASSERAGG").asString().isEmpty() && !sovrascrivi_)
        return;
    db::Table &dati = p_.DBISAMTableDATI;
    // The project's overall result is copied only when it has an index above 0; otherwise the two
    // fields keep their content.
    if (dati.field(QStringLiteral("EPGLRAGG")).asDouble() > 0) {
        Scrivi("CLASSERAGG", dati.field(QStringLiteral("CLASSERAGG")).asString());
        Scrivi("PRESTENERGRAGG", dati.field(QStringLiteral("EPGLRAGG")).asDouble());
    }
    struct Misura {
        QString descrizione, classe, codice;
        double ritorno, ep;
    };
    std::vector<Misura> misure;
    {
        db::Table righe(lavoro_, QStringLiteral("RACCOMANDAZIONI"));
        righe.open();
        // Rows without a parent are skipped. The order of the table decides which slot a measure
        // gets.
        for (righe.first(); !righe.eof(); righe.next())
            if (righe.field(QStringLiteral("PADRE")).asInteger() > 0)
                misure.push_back({righe.field(QStringLiteral("DESCRIZIONEBREVE")).asString(),
                                  righe.field(QStringLiteral("CLASSERAGG")).asString(),
                                  CodiceIntervento(righe.field(QStringLiteral("TIPOINTERVENTO")).asString()),
                                  righe.field(QStringLiteral("TEMPORITORNO")).asDouble(),
                                  righe.field(QStringLiteral("EPGLRAGG")).asDouble()});
    }
    if (misure.empty())
        return;  // the six slots keep what they hold
    // The record has six slots. Each is cleared before it is filled, so none keeps part of an
    // earlier measure and those beyond the last measure end up empty. Measures after the sixth are
    // not shown.
    for (int n = 1; n <= 6; ++n) {
        const QString s = QString::number(n);
        for (const char *campo : {"CODICEINT", "INTERVENTI", "CLASSE"})
            Campo(QLatin1String(campo) + s).setString(QString());
        for (const char *campo : {"PRESTAZIONEENERGETICA", "TEMPORITORNO"})
            Campo(QLatin1String(campo) + s).setDouble(0);
        if (size_t(n) > misure.size())
            continue;
        const Misura &m = misure[size_t(n - 1)];
        // A measure without a payback time or a known code leaves its slot empty, and the
        // following ones do not move up: if the second is skipped, slots 1 and 3 are filled and 2
        // stays blank.
        if (m.ritorno <= 0 || m.codice.isEmpty())
            continue;
        // The stored code is "REN" followed by the digit, so works of type 14 become "REN4".
        Campo(QStringLiteral("CODICEINT") + s).setString(QStringLiteral("REN") + m.codice);
        Campo(QStringLiteral("INTERVENTI") + s).setString(m.descrizione);
        // The field holds whole numbers, so 7.6 is stored as 8.
        Campo(QStringLiteral("TEMPORITORNO") + s).setInteger(qint64(ArrotondaDecimali(0, m.ritorno)));
        Campo(QStringLiteral("CLASSE") + s).setString(m.classe);
        Campo(QStringLiteral("PRESTAZIONEENERGETICA") + s).setDouble(m.ep);
    }
}

} // namespace

// Grades the winter quality from "1", the best, to "3". Both bounds belong to the better grade:
// with a limit of 50 a need of 50 gives "1", 80 gives "2" and 90 gives "3", as the second bound is
// 85. With a limit of 0 any need above 0 gives "3".
QString FacciaInvernale(double epIInv, double limite)
{
    return QLatin1String(epIInv <= limite ? "1" : epIInv <= 1.7 * limite ? "2" : "3");
}

// Counts how many of the two summer limits are met: both give "1", one gives "2", none gives "3".
// So 0.02 with 0.20 is "2", and 0.05 with 0.20 is "3". Values equal to a limit meet it, and so
// does an area ratio of 0.
QString FacciaEstiva(double asolSuAsup, double yie)
{
    if (asolSuAsup <= 0.03)
        return QLatin1String(yie <= 0.14 ? "1" : "2");
    return QLatin1String(yie <= 0.14 ? "2" : "3");
}

// Expects the context's tables to be open and a certificate record to be there, since the
// gathering edits the first one. The object lasts only for this statement, so nothing is carried
// over to the next call.
void PrelevaDatiAttestato2015(ContestoCertificato &contesto, bool sovrascrivi)
{
    Raccolta(contesto, sovrascrivi).Esegui();
}
