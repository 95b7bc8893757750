#include "certificates/xml/calculation_data/fabbisogni.h"

#include "calc/engine/generators/righe_generatori_zone.h"
#include "calc/routines/results/risultati_mensili.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/calculation_data/risultati_sottosistema.h"
#include "certificates/xml/writing/valori_xml.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <QList>

#include <algorithm>
#include <initializer_list>

namespace {

// The item of the integration rows of the whole building.
constexpr qint64 kChiaveIntegrazione = -999990;
// The integration rows of one zone: heating and hot water.
constexpr int kIntegrazioneZonaRiscaldamento = -998;
constexpr int kIntegrazioneZonaACS = -999;

// One quantity: its yearly value and its twelve months in calendar order. Period -1 is the year.
struct SerieBilancio {
    double anno = 0;
    Mensili mesi{};
    double operator[](int periodo) const { return periodo < 0 ? anno : mesi[size_t(periodo)]; }
};

// The row of the item, plant -1, months placed by their names; energies in kWh, efficiencies
// (`inKWh` false) as stored. A missing row gives zeros.
SerieBilancio LeggiSerieBilancio(db::Table &risultati, int codice, qint64 chiave, bool inKWh = true)
{
    SerieBilancio s;
    s.anno = LeggiRigaRisultatiMensili(risultati, QString(), codice, s.mesi, chiave, inKWh, true, kImpiantoNessuno);
    return s;
}

// The generation losses of heating (or of hot water, `acs`) of the item, kWh by calendar month:
// what each generator takes in beyond the heat it gives out (rows 27 and -1, for hot water 28
// and -2, of the generator), the zone's part of it as the calculation shares the generator's
// input, by the zone's heat at the generation output (row 18, for hot water 22). A heat pump
// and a solar collector have no loss of generation of their own (UNI/TS 11300-4: the heat pump's
// COP and the collector's efficiency already hold them, and the heat they draw from the source
// or the sun is no input of the row): their output above their input is not a negative loss.
SerieBilancio PerditeGenerazione(Pratica &pratica, db::Table &risultati, qint64 zona, bool acs)
{
    const int ingresso = acs ? 28 : 27, uscita = acs ? -2 : -1, peso = acs ? 22 : 18;
    const bool edificio = zona == kRisultatoProgetto;
    db::Table generatori(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("GENERATORE"));
    generatori.open();
    SerieBilancio perdite;
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const QString tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper();
        if (!generatori.field(acs ? QStringLiteral("SERVIZIO_ACS") : QStringLiteral("SERVIZIO_RSC")).asBool()
            || tipo == QLatin1String("POMPA DI CALORE") || tipo == QLatin1String("SOLARE TERMICO"))
            continue;
        const qint64 impianto = generatori.field(QStringLiteral("IDIMPIANTO")).asInteger();
        const qint64 chiave = -10 * generatori.field(QStringLiteral("IDUNICO")).asInteger();
        Mensili in{}, out{}, zonaMesi{}, impiantoMesi{};
        LeggiRigaRisultatiMensili(risultati, QString(), ingresso, in, chiave, true, true, impianto);
        LeggiRigaRisultatiMensili(risultati, QString(), uscita, out, chiave, true, true, impianto);
        double zonaAnno = 0, impiantoAnno = 0;
        if (!edificio) {
            zonaAnno = LeggiRigaRisultatiMensili(risultati, QString(), peso, zonaMesi, zona, true, true, impianto);
            impiantoAnno = LeggiRigaRisultatiMensili(risultati, QString(), peso, impiantoMesi, -2, true, true, impianto);
        }
        for (size_t m = 0; m < 12; ++m) {
            const double g = in[m] - out[m];
            const double quota =
                edificio ? g : QuotaZonaGeneratore(g, zonaMesi[m], impiantoMesi[m], zonaAnno, impiantoAnno, true);
            perdite.mesi[m] += quota;
            perdite.anno += quota;
        }
    }
    return perdite;
}

double QuozienteBilancio(double numeratore, double denominatore)
{
    return denominatore > 0 ? numeratore / denominatore : 0;
}

// The envelope terms that heating and cooling share: rows -201, 1, 2, 4, 5.
struct InvolucroBilancio {
    SerieBilancio extraFlusso, dispersioni, ventilazione, solari, interni;
};

InvolucroBilancio LeggiInvolucro(db::Table &risultati, qint64 zona)
{
    return {LeggiSerieBilancio(risultati, -201, zona), LeggiSerieBilancio(risultati, 1, zona),
            LeggiSerieBilancio(risultati, 2, zona), LeggiSerieBilancio(risultati, 4, zona),
            LeggiSerieBilancio(risultati, 5, zona)};
}

struct CombustibileBilancio {
    QString nome, unita;
    SerieBilancio consumo;
};

// The fuels of the summary whose yearly consumption of the service (RSCCONSUMO, RFCCONSUMO,
// ACSCONSUMO) is above 0, in the table's order, with their monthly consumptions; read through a
// cursor of its own, so that the project window's keeps its filter and row.
QList<CombustibileBilancio> LeggiCombustibiliBilancio(const QString &tabella, const QString &campo)
{
    QList<CombustibileBilancio> combustibili;
    if (tabella.isEmpty() || !db::Database::memory()->tableExists(tabella))
        return combustibili;
    db::Table riepilogo(db::Database::memory(), tabella);
    riepilogo.setFilter(campo + QStringLiteral(" > 0"));
    riepilogo.setFiltered(true);
    riepilogo.open();
    for (riepilogo.first(); !riepilogo.eof(); riepilogo.next()) {
        CombustibileBilancio c{riepilogo.field(QStringLiteral("COMBUSTIBILE")).asString(),
                               riepilogo.field(QStringLiteral("UMCONSUMO")).asString(),
                               {}};
        c.consumo.anno = riepilogo.field(campo).asDouble();
        for (size_t m = 0; m < 12; ++m)
            c.consumo.mesi[m] = riepilogo.field(campo + QLatin1String(MesiAbbreviati[m])).asDouble();
        combustibili.append(c);
    }
    return combustibili;
}

class BilancioFabbisogni {
public:
    BilancioFabbisogni(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica, db::Table &edificio,
                       qint64 zona);

    // The services of one period (0 to 11 a month, -1 the year) appended to `nodo`.
    void Scrivi(xml::Element nodo, int periodo) const;

private:
    // One value of the balance, with its decimals.
    struct Voce {
        const char *nome;
        double valore;
        int decimali = 2;
    };
    void Numero(xml::Element padre, const char *nome, double valore, int decimali = 2) const
    {
        ImpostaNumeroNodo(scrittura_, padre.appendChild(QLatin1String(nome)), valore, decimali);
    }
    // Appends `nome` with the values, in order.
    void Gruppo(xml::Element padre, const char *nome, std::initializer_list<Voce> voci) const
    {
        xml::Element gruppo = padre.appendChild(QLatin1String(nome));
        for (const Voce &v : voci)
            Numero(gruppo, v.nome, v.valore, v.decimali);
    }
    // `involucro`: the terms heating and cooling share, then the service's own.
    void ScriviInvolucro(xml::Element servizio, const InvolucroBilancio &r, int p,
                         std::initializer_list<Voce> propri) const;
    // The emission and generation auxiliaries and the rest of their total, never below 0.
    void ScriviAusiliari(xml::Element impianto, double emissione, double totale, double generazione) const
    {
        const double distribuzione = std::max(0.0, totale - emissione - generazione);
        Gruppo(impianto, "ausiliariElettrici", {{"ausiliariEmissione", emissione},
                                                {"ausiliariDistribuzione", distribuzione},
                                                {"ausiliariGenerazione", generazione}});
    }
    void ScriviEnergiaPrimaria(xml::Element padre, double nonRinnovabile, double rinnovabile, double totale) const
    {
        Gruppo(padre, "energiaPrimaria", {{"QPnr", nonRinnovabile}, {"QPr", rinnovabile}, {"QP", totale}});
    }
    // One `combustibile` per fuel; without any, one of `ripiego` (when given) with 0 kWh.
    void ScriviCombustibili(xml::Element impianto, const QList<CombustibileBilancio> &combustibili, int p,
                            const QString *ripiego = nullptr) const;
    void ScriviRiscaldamento(xml::Element nodo, int p) const;
    void ScriviRaffrescamento(xml::Element nodo, int p) const;
    void ScriviACS(xml::Element nodo, int p) const;
    void ScriviAltri(xml::Element nodo, int p) const;

    ScritturaXML &scrittura_;
    int decimaliRendimenti_;
    bool rfcIncluso_, acsIncluso_, ventilazioneInclusa_, illuminazioneInclusa_, trasportoIncluso_;
    QString combustibileRfc_;

    // heating
    InvolucroBilancio invH_;
    SerieBilancio hNd_, hQlr_, hImp_, hQeOut_, hQle_, hEtaR_, hQdOut_, hQld_, hQla_, hQgOut_, hQgIn_,
        hInt_, hAuxEm_, hAux_, hAuxGen_, hQPnr_, hQPr_, hQP_, hQlg_;
    // cooling
    InvolucroBilancio invC_;
    SerieBilancio cNd_, cQeOut_, cQle_, cQlr_, c15_, c16_, cQla_, cQgOut_, cQgIn_, cInt_, cAuxEm_, cAux_, cAuxGen_,
        cQPnr_, cQPr_, cQP_;
    // hot water
    SerieBilancio wVol_, wIn_, wErOut_, wLer_, wQla_, wOut_, wInt_, wAux_, wAuxGen_, wQPnr_, wQPr_, wQP_, wQlg_;
    // ventilation, lighting, transport
    SerieBilancio vAux_, vQPnr_, vQPr_, vQP_, lQel_, lQPnr_, lQPr_, lQP_, tQel_, tQPnr_, tQPr_, tQP_;

    QList<CombustibileBilancio> combustibiliRsc_, combustibiliRfc_, combustibiliAcs_;
};

BilancioFabbisogni::BilancioFabbisogni(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica,
                                       db::Table &edificio, qint64 zona)
    : scrittura_(scrittura), decimaliRendimenti_(scrittura.profilo().decimaliRendimentiRiscaldamento)
{
    const auto vero = [&](const char *campo) { return c.Campo(QLatin1String(campo)).asBool(); };
    rfcIncluso_ = vero("RAFFRESCAMENTOINCLUSO");
    acsIncluso_ = vero("ACSINCLUSO");
    ventilazioneInclusa_ = vero("VENTILAZIONEINCLUSO");
    illuminazioneInclusa_ = vero("ILLUMINAZIONEINCLUSO");
    trasportoIncluso_ = vero("TRASPORTOINCLUSO");
    combustibileRfc_ = c.Campo(QStringLiteral("RAFFRESCAMENTOCOMBUSTIBILE")).asString();
    const bool edificioIntero = zona == kRisultatoProgetto;

    // the rows of the zone: table, code, where it goes, and whether it is an energy (an
    // efficiency is kept as stored)
    enum Tabella { H, C, L, T };
    struct Riga {
        Tabella tabella;
        int codice;
        SerieBilancio BilancioFabbisogni::*serie;
        bool energia = true;
    };
    using B = BilancioFabbisogni;
    static constexpr Riga righe[] = {
        // heating
        {H, 70, &B::hNd_}, {H, 10, &B::hQlr_}, {H, 7, &B::hImp_}, {H, 11, &B::hQeOut_}, {H, 12, &B::hQle_},
        {H, 14, &B::hEtaR_, false}, {H, 15, &B::hQdOut_}, {H, 16, &B::hQld_}, {H, -6, &B::hQla_}, {H, 18, &B::hQgOut_}, {H, 27, &B::hQgIn_},
        {H, -20, &B::hAuxEm_}, {H, 20, &B::hAux_}, {H, -21, &B::hAuxGen_}, {H, 21, &B::hQPnr_},
        {H, 280, &B::hQPr_}, {H, 29, &B::hQP_},
        // cooling
        {C, 70, &B::cNd_}, {C, 11, &B::cQeOut_}, {C, 13, &B::cQle_}, {C, 14, &B::cQlr_}, {C, 15, &B::c15_},
        {C, 16, &B::c16_}, {C, 17, &B::cQla_}, {C, 19, &B::cQgOut_}, {C, 31, &B::cQgIn_}, {C, -24, &B::cAuxEm_},
        {C, 20, &B::cAux_}, {C, -25, &B::cAuxGen_}, {C, 23, &B::cQPnr_}, {C, 284, &B::cQPr_}, {C, 24, &B::cQP_},
        // hot water
        {H, 8, &B::wVol_}, {H, 28, &B::wIn_}, {H, 9, &B::wErOut_}, {H, -7, &B::wQla_}, {H, 22, &B::wOut_},
        {H, 23, &B::wAux_}, {H, -23, &B::wAuxGen_}, {H, 24, &B::wQPnr_}, {H, 281, &B::wQPr_}, {H, 30, &B::wQP_},
        // ventilation, lighting, transport (its non-renewable row is 9, its renewable 8)
        {H, 150, &B::vAux_}, {H, 151, &B::vQPnr_}, {H, 152, &B::vQPr_}, {H, 153, &B::vQP_},
        {L, 3, &B::lQel_}, {L, 4, &B::lQPnr_}, {L, 5, &B::lQPr_}, {L, 6, &B::lQP_},
        {T, 7, &B::tQel_}, {T, 9, &B::tQPnr_}, {T, 8, &B::tQPr_}, {T, 10, &B::tQP_},
    };
    db::Table *const tabelle[] = {&c.DBISAMTableVERIFICHEMENSILITEMP, &c.DBISAMTableVERIFICHEMENSILIRFCTEMP,
                                  &c.DBISAMTableVERIFICHEMENSILIILLTEMP, &c.DBISAMTableVERIFICHEMENSILITRATEMP};
    for (const Riga &r : righe)
        this->*r.serie = LeggiSerieBilancio(*tabelle[r.tabella], r.codice, zona, r.energia);

    db::Table &h = *tabelle[H];
    // the calculation keeps the daily volume of hot water (l/gg) in every month of its row; the
    // format wants the volume of the period in m³
    if (h.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), {zona, 8, kImpiantoNessuno})
        && h.field(QStringLiteral("UNITAMISURA")).asString() == QLatin1String("l/gg")) {
        wVol_.anno = 0;
        for (size_t m = 0; m < 12; ++m)
            wVol_.anno += wVol_.mesi[m] = wVol_.mesi[m] * LunghezzeMesi[m] / 1000.0;
    }
    invH_ = LeggiInvolucro(h, zona);
    invC_ = LeggiInvolucro(*tabelle[C], zona);
    // the integration rows: the building's, or the zone's own; cooling's is the building's for a zone too
    hInt_ = edificioIntero ? LeggiSerieBilancio(h, 21, kChiaveIntegrazione)
                           : LeggiSerieBilancio(h, kIntegrazioneZonaRiscaldamento, zona);
    cInt_ = LeggiSerieBilancio(*tabelle[C], 21, kChiaveIntegrazione);
    if (scrittura.profilo().integrazioneACS)
        wInt_ = edificioIntero ? LeggiSerieBilancio(h, 24, kChiaveIntegrazione)
                               : LeggiSerieBilancio(h, kIntegrazioneZonaACS, zona);
    wLer_.anno = CalcolaPerditeErogazioneACS(h, edificio, true, true, zona, wLer_.mesi);
    hQlg_ = PerditeGenerazione(pratica, h, zona, false);
    wQlg_ = PerditeGenerazione(pratica, h, zona, true);

    const QString riepilogo = pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI.tableName();
    combustibiliRsc_ = LeggiCombustibiliBilancio(riepilogo, QStringLiteral("RSCCONSUMO"));
    combustibiliRfc_ = LeggiCombustibiliBilancio(riepilogo, QStringLiteral("RFCCONSUMO"));
    combustibiliAcs_ = LeggiCombustibiliBilancio(riepilogo, QStringLiteral("ACSCONSUMO"));
}

void BilancioFabbisogni::ScriviInvolucro(xml::Element servizio, const InvolucroBilancio &r, int p,
                                         std::initializer_list<Voce> propri) const
{
    xml::Element involucro = servizio.appendChild(QStringLiteral("involucro"));
    Numero(involucro, "extraFlusso", r.extraFlusso[p]);
    Numero(involucro, "trasmissione", r.dispersioni[p] - r.extraFlusso[p]);
    Numero(involucro, "ventilazione", r.ventilazione[p]);
    Numero(involucro, "apportiSolari", r.solari[p]);
    Numero(involucro, "apportiInterni", r.interni[p]);
    Numero(involucro, "apportiLatenti", 0);
    for (const Voce &v : propri)
        Numero(involucro, v.nome, v.valore, v.decimali);
}

void BilancioFabbisogni::ScriviCombustibili(xml::Element impianto, const QList<CombustibileBilancio> &combustibili,
                                            int p, const QString *ripiego) const
{
    const auto scrivi = [&](const QString &nome, double consumo, const QString &unita) {
        xml::Element nodo = impianto.appendChild(QStringLiteral("combustibile"));
        ImpostaTestoNodo(nodo.appendChild(QStringLiteral("tipoCombustibile")), nome);
        Numero(nodo, "cmb", consumo, 3);
        ImpostaTestoNodo(nodo.appendChild(QStringLiteral("unMisura")), unita);
    };
    for (const CombustibileBilancio &c : combustibili)
        scrivi(c.nome, c.consumo[p], c.unita);
    if (combustibili.isEmpty() && ripiego)
        scrivi(*ripiego, 0, QStringLiteral("kWh"));
}

void BilancioFabbisogni::ScriviRiscaldamento(xml::Element servizio, int p) const
{
    ScriviInvolucro(servizio, invH_, p, {{"QHnd", hNd_[p]}, {"Qlr", hQlr_[p]}, {"QHimp", hImp_[p]}});

    const int d = decimaliRendimenti_;
    // the control losses of a period from its efficiency (a percentage); the year's are the sum of
    // the months' when the months have their efficiencies, as the calculation writes them
    const auto regolazione = [&](int periodo) {
        return PerditeDaRendimento(hEtaR_[periodo], hQeOut_[periodo] + hQle_[periodo]);
    };
    double perditeRegolazione = 0;
    const bool mesiConRendimento = std::any_of(hEtaR_.mesi.begin(), hEtaR_.mesi.end(), [](double v) { return v > 0; });
    if (p >= 0 || !mesiConRendimento)
        perditeRegolazione = regolazione(p);
    else
        for (int mese = 0; mese < 12; ++mese)
            perditeRegolazione += regolazione(mese);
    // each efficiency a ratio of the period's energies, as the format wants it (a pure number);
    // the generation's of the year too, never the heating efficiency of the certificate
    const double uscitaEmissione = hQeOut_[p] + hQle_[p];
    const double etaG = QuozienteBilancio(hQgOut_[p], hQgIn_[p]);
    xml::Element impianto = servizio.appendChild(QStringLiteral("impianto"));
    Gruppo(impianto, "emissione",
           {{"QeOut", hQeOut_[p]}, {"Qle", hQle_[p]}, {"ETAe", QuozienteBilancio(hQeOut_[p], uscitaEmissione), d}});
    Gruppo(impianto, "regolazione",
           {{"Qlr", perditeRegolazione},
            {"ETAr", QuozienteBilancio(uscitaEmissione, uscitaEmissione + perditeRegolazione), d}});
    Gruppo(impianto, "distribuzione",
           {{"QdOut", hQdOut_[p]}, {"Qld", hQld_[p]}, {"ETAd", QuozienteBilancio(hQdOut_[p], hQdOut_[p] + hQld_[p]), d}});
    Gruppo(impianto, "accumulo", {{"Qla", hQla_[p]}});
    Gruppo(impianto, "generazione", {{"QgOut", hQgOut_[p]}, {"Qlg", hQlg_[p]}, {"ETAg", etaG, d},
                                     {"Qintegrazione", hInt_[p]}});
    ScriviAusiliari(impianto, hAuxEm_[p], hAux_[p], hAuxGen_[p]);
    ScriviEnergiaPrimaria(impianto, hQPnr_[p], hQPr_[p], hQP_[p]);
    ScriviCombustibili(impianto, combustibiliRsc_, p);
}

void BilancioFabbisogni::ScriviRaffrescamento(xml::Element servizio, int p) const
{
    ScriviInvolucro(servizio, invC_, p, {{"QCnd", cNd_[p]}, {"QCimp", cQeOut_[p]}});
    if (!rfcIncluso_)
        return;

    const double e = cQeOut_[p], k = cQle_[p], r = cQlr_[p];
    const double uscitaDistribuzione = e + k + r, perditeDistribuzione = c15_[p] + c16_[p];
    xml::Element impianto = servizio.appendChild(QStringLiteral("impianto"));
    Gruppo(impianto, "emissione", {{"QeOut", e}, {"Qle", k}, {"ETAe", QuozienteBilancio(e, e + k)}});
    Gruppo(impianto, "regolazione", {{"Qlr", r}, {"ETAr", QuozienteBilancio(e + k, e + k + r)}});
    Gruppo(impianto, "distribuzione",
           {{"QdOut", uscitaDistribuzione}, {"Qld", perditeDistribuzione},
            {"ETAd", QuozienteBilancio(uscitaDistribuzione, uscitaDistribuzione + perditeDistribuzione)}});
    Gruppo(impianto, "accumulo", {{"Qla", cQla_[p]}});
    // a chiller's energy in is what its EER (ηmm) asks for the cold it gives out: UNI/TS 11300-3
    // has no loss of generation, and input minus output is none
    Gruppo(impianto, "generazione", {{"QgOut", cQgOut_[p]}, {"Qlg", 0.0},
                                     {"ETAg", QuozienteBilancio(cQgOut_[p], cQgIn_[p])},
                                     {"Qintegrazione", cInt_[p]}});
    ScriviAusiliari(impianto, cAuxEm_[p], cAux_[p], cAuxGen_[p]);
    ScriviEnergiaPrimaria(impianto, cQPnr_[p], cQPr_[p], cQP_[p]);
    // without a fuel of its own, the cooling carrier of the certificate
    ScriviCombustibili(impianto, combustibiliRfc_, p, &combustibileRfc_);
}

void BilancioFabbisogni::ScriviACS(xml::Element servizio, int p) const
{
    Gruppo(servizio, "consumi", {{"VolAcs", wVol_[p]}, {"Qw", wIn_[p]}});
    if (!acsIncluso_)
        return;

    const double erogata = wErOut_[p], perditeErogazione = wLer_[p], accumulo = wQla_[p], generata = wOut_[p];
    const double uscitaDistribuzione = erogata + perditeErogazione;
    const double perditeDistribuzione = generata - (accumulo + uscitaDistribuzione);
    xml::Element impianto = servizio.appendChild(QStringLiteral("impianto"));
    Numero(impianto, "QerOut", erogata);
    Numero(impianto, "Qler", perditeErogazione);
    Gruppo(impianto, "distribuzione",
           {{"QdOut", uscitaDistribuzione}, {"Qld", perditeDistribuzione},
            {"ETAd", QuozienteBilancio(uscitaDistribuzione, uscitaDistribuzione + perditeDistribuzione)}});
    Gruppo(impianto, "accumulo", {{"Qla", accumulo}});
    Gruppo(impianto, "generazione", {{"QgOut", generata}, {"Qlg", wQlg_[p]},
                                     {"ETAg", QuozienteBilancio(generata, wIn_[p])}, {"Qintegrazione", wInt_[p]}});
    Gruppo(impianto, "ausiliariElettrici", {{"ausiliariDistribuzione", std::max(0.0, wAux_[p] - wAuxGen_[p])},
                                            {"ausiliariGenerazione", wAuxGen_[p]}});
    // a month's total primary energy is its two parts; the year's has a row of its own
    ScriviEnergiaPrimaria(impianto, wQPnr_[p], wQPr_[p], p < 0 ? wQP_.anno : wQPnr_[p] + wQPr_[p]);
    ScriviCombustibili(impianto, combustibiliAcs_, p);
}

void BilancioFabbisogni::ScriviAltri(xml::Element nodo, int p) const
{
    const auto totale = [p](const SerieBilancio &qp, const SerieBilancio &nonRinnovabile,
                            const SerieBilancio &rinnovabile) {
        return p < 0 ? qp.anno : nonRinnovabile[p] + rinnovabile[p];
    };
    if (ventilazioneInclusa_) {
        xml::Element servizio = nodo.appendChild(QStringLiteral("ventilazione"));
        Numero(servizio, "ausiliariElettrici", vAux_[p]);
        ScriviEnergiaPrimaria(servizio, vQPnr_[p], vQPr_[p], totale(vQP_, vQPnr_, vQPr_));
    }
    if (illuminazioneInclusa_) {
        xml::Element servizio = nodo.appendChild(QStringLiteral("illuminazione"));
        Numero(servizio, "Qel", lQel_[p]);
        ScriviEnergiaPrimaria(servizio, lQPnr_[p], lQPr_[p], totale(lQP_, lQPnr_, lQPr_));
    }
    if (trasportoIncluso_) {
        xml::Element servizio = nodo.appendChild(QStringLiteral("trasporto"));
        Numero(servizio, "Qel", tQel_[p]);
        ScriviEnergiaPrimaria(servizio, tQPnr_[p], tQPr_[p], tQP_[p]);
    }
}

void BilancioFabbisogni::Scrivi(xml::Element nodo, int p) const
{
    ScriviRiscaldamento(nodo.appendChild(QStringLiteral("riscaldamento")), p);
    ScriviRaffrescamento(nodo.appendChild(QStringLiteral("raffrescamento")), p);
    ScriviACS(nodo.appendChild(QStringLiteral("acs")), p);
    ScriviAltri(nodo, p);
}

} // namespace

void ScriviFabbisogni(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica, xml::Element nodo,
                      db::Table &edificio, bool mensile, qint64 zona)
{
    const BilancioFabbisogni bilancio(scrittura, c, pratica, edificio, zona);
    if (!mensile) {
        bilancio.Scrivi(nodo, -1);
        return;
    }
    for (int mese = 0; mese < 12; ++mese)
        bilancio.Scrivi(nodo.appendChild(QStringLiteral("mese")), mese);
}
