/*
 * Assembles the calculation section by appending children to one XML node in a fixed order, with
 * ScriviDatiCalcolo calling the other writers in turn. The building summary first gathers its
 * totals in a RiepilogoVentilazione and then writes them, while the plants go through a
 * ScritturaImpianti that lives just for the call. That class keeps two cursors on the same table,
 * one for plants and one for zones, and the row each stands on is state shared with the part
 * writers, so a cursor must be placed before it is handed on. A negative zone means the whole
 * building throughout; otherwise the zone narrows the summary, the zone lists and the result rows.
 */
#include "certificates/xml/calculation_data/dati_calcolo.h"

#include "calc/engine/results/riferimento_edificio.h"
#include "calc/routines/envelope/trasmittanze_medie.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/plants/accumulo_ausiliari.h"
#include "certificates/xml/envelope/ambienti_confinanti.h"
#include "certificates/xml/calculation_data/dati_generali_calcolo.h"
#include "certificates/xml/plants/distribuzione.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/plants/fotovoltaico_trasporto.h"
#include "certificates/xml/plants/lista_generatori.h"
#include "certificates/xml/envelope/locali.h"
#include "certificates/xml/calculation_data/risultati_calcolo.h"
#include "certificates/xml/plants/servizio_impianto_xml.h"
#include "certificates/xml/envelope/stratigrafie.h"
#include "certificates/xml/plants/uta_solare.h"
#include "certificates/xml/envelope/vetrate.h"
#include "certificates/xml/plants/zone_servizi.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/document/pratica.h"

#include <QList>

#include <algorithm>

namespace {

const QString kImpiantoSimulato = QStringLiteral("SIMULATO IN QUANTO ASSENTE");

// Asks for the folder database anew at each call; ScritturaImpianti keeps one result in lavoro_
// for its tables and its zone queries, the free functions call this each time.
db::DatabasePtr Lavoro(Pratica &pratica) { return db::Database::openFolder(pratica.cArchivioPath); }

// Reads the row the cursor stands on, so the caller must have placed it first; the same holds for
// Intero.
bool Vero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asBool(); }
qint64 Intero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asInteger(); }

// The zones (kind 1) in tree order, or only the one zone.
QList<qint64> ZoneDelCertificato(Pratica &pratica, qint64 zona, const char *condizione = nullptr)
{
    QList<qint64> chiavi;
    db::Table t(Lavoro(pratica), QStringLiteral("EDIFICIO"));
    t.open();
    for (t.first(); !t.eof(); t.next()) {
        // `condizione` names a yes/no field of EDIFICIO that the zone must also have set; null
        // takes the zones whatever their flags.
        if (Intero(t, "TIPO") != 1 || (condizione && !Vero(t, condizione)))
            continue;
        const qint64 chiave = Intero(t, "IDUNICO");
        // A requested zone that failed the condition above never gets here, so the list comes back
        // empty and the caller writes nothing for it.
        if (zona < 0 || chiave == zona)
            chiavi.append(chiave);
    }
    return chiavi;
}

// What a plant walk needs of one plant.
struct ImpiantoProgetto {
    qint64 chiave = 0;
    bool raffrescamentoPerZona = false;  // TIPOGENERAZIONERFC 3
    bool acsPerZona = false;             // ACS_LOCALEPERZONA
    bool doppioFlusso = false;           // supply and extract fans of the air handling
    bool utaRaffrescamento = false;      // RFC_UTA
};

// A generator of the plant serving both heating and hot water, by bound values.
bool GeneratoreCombinato(Pratica &pratica, qint64 impianto)
{
    db::Query q(Lavoro(pratica), QStringLiteral("SELECT IDUNICO FROM GENERATORE WHERE SERVIZIO_RSC AND SERVIZIO_ACS "
                                                "AND IDIMPIANTO = :IMPIANTO"));
    q.bind(QStringLiteral("IMPIANTO"), impianto);
    // One row is enough, and both flags must be on the same generator: a plant with one generator
    // for heating and another for hot water is not combined.
    return !q.open().eof();
}

class ScritturaImpianti {
public:
    ScritturaImpianti(ScritturaXML &s, ContestoCertificato &c, Pratica &p, xml::Element impianti, qint64 zona)
        : s_(s), c_(c), p_(p), impianti_(impianti), zona_(zona), lavoro_(Lavoro(p)),
          edificio_(lavoro_, QStringLiteral("EDIFICIO")), zone_(lavoro_, QStringLiteral("EDIFICIO"))
    {
        // Both cursors stay open for the life of the object; ScriviImpianto and ImpiantoDiZona
        // move them with locate instead of opening new ones.
        edificio_.open();
        zone_.open();
        // Worked out once and applied to every plant. The profile is tested first, so a format
        // without simulated plants skips the check and leaves the flag false.
        simulato_ = s.profilo().impiantoSimulato && ControllaImpiantoRiscaldamentoAssente(p, false);
        bollitoreSimulato_ = s.profilo().impiantoSimulato && ControllaBollitoreACSSimulato(p);
    }

    void Scrivi()
    {
        // The plants are collected before any is written, because ScriviImpianto moves edificio_
        // with locate and hands it to other writers, which would disturb a loop still running on
        // it.
        QList<ImpiantoProgetto> lista;
        for (edificio_.first(); !edificio_.eof(); edificio_.next()) {
            if (Intero(edificio_, "TIPO") != 10)
                continue;
            // The values follow the field order of ImpiantoProgetto; a field inserted or moved
            // there must be moved here too, since three of the four flags could swap places and
            // still compile.
            lista.append({Intero(edificio_, "IDUNICO"), Intero(edificio_, "TIPOGENERAZIONERFC") == 3,
                          Vero(edificio_, "ACS_LOCALEPERZONA"),
                          Vero(edificio_, "RSC_UTA_VENT_RIPRESA") && Vero(edificio_, "RSC_UTA_VENT_MANDATA"),
                          Vero(edificio_, "RFC_UTA")});
        }
        for (const ImpiantoProgetto &i : lista)
            ScriviImpianto(i);
    }

private:
    SerieRisultati RigaH(int ordine, qint64 voce, qint64 impianto)
    {
        return LeggiSerie(c_.DBISAMTableVERIFICHEMENSILITEMP, ordine, voce, impianto);
    }
    // Same key as RigaH but on the cooling table. An order number has a meaning only together with
    // its table: the cooling need is row 31 here, the heating need row 27 there.
    SerieRisultati RigaC(int ordine, qint64 voce, qint64 impianto)
    {
        return LeggiSerie(c_.DBISAMTableVERIFICHEMENSILIRFCTEMP, ordine, voce, impianto);
    }

    // `listaZone`: the zones linked to the plant for the service (the flags' condition), or the
    // writer's zone alone.
    void ListaZone(xml::Element servizio, qint64 impianto, const QString &flag)
    {
        xml::Element lista = servizio.appendChild(QStringLiteral("listaZone"));
        if (zona_ >= 0) {
            ScriviIdentificativoBreve(lista.appendChild(QStringLiteral("idZona")), QString::number(zona_));
            return;
        }
        // `flag` is a condition on columns, such as RSC AND ACS, and not a value, so it is joined
        // into the text; the callers pass fixed literals. The plant key is a value and is bound.
        // The ordering keeps the list the same from one export to the next.
        db::Query q(lavoro_, QStringLiteral("SELECT IDZONA FROM IMPIANTIPERZONA WHERE IDIMPIANTO = :IMPIANTO AND ") +
                                 flag + QStringLiteral(" ORDER BY IDZONA, ORDINE, IDUNICO"));
        q.bind(QStringLiteral("IMPIANTO"), impianto);
        for (db::Table &t = q.open(); !t.eof(); t.next())
            ScriviIdentificativoBreve(lista.appendChild(QStringLiteral("idZona")),
                                      QString::number(t.field(QStringLiteral("IDZONA")).asInteger()));
    }
    void ZonaSola(xml::Element servizio, qint64 zona)
    {
        // Takes the zone from the argument and not from zona_, which is negative when the whole
        // building is written while the service is still handled zone by zone.
        ScriviIdentificativoBreve(servizio.appendChild(QStringLiteral("listaZone")).appendChild(QStringLiteral("idZona")),
                                  QString::number(zona));
    }
    void Fabbisogno(xml::Element servizio, const SerieRisultati &serie)
    {
        ScriviValoriMensili(s_, servizio.appendChild(QStringLiteral("fabbisogno")), serie.mesi, serie.anno);
    }
    void Simulato(xml::Element servizio)
    {
        servizio.appendChild(QStringLiteral("impiantoSimulato")).setText(kImpiantoSimulato);
    }
    void Ventilazione(xml::Element servizio, const ImpiantoProgetto &i, const QString &flag)
    {
        xml::Element v = servizio.appendChild(QStringLiteral("ventilazione"));
        ListaZone(v, i.chiave, flag);
        // The energy comes from row 150 of the heating table even when the element is written
        // under cooling; what changes between the two uses is the flag that selects the zones.
        Fabbisogno(v, RigaH(150, kRisultatoImpianto, i.chiave));
        // Code 1 needs both the supply and the extract fan flags of the plant; with one of them
        // alone the code is 0.
        v.appendChild(QStringLiteral("tipoFlusso")).setText(i.doppioFlusso ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // The plant's parts for one service: generation, storage, air handling and solar where
    // asked, distribution and auxiliaries; `senzaImpianto` leaves out what a simulated plant has
    // not.
    void Parti(xml::Element impianto, const ServizioImpiantoXML &sv, bool uta, bool solare, bool senzaImpianto)
    {
        // The calls follow the order in which the children appear in the element. Heating asks for
        // air handling and solar, central hot water for solar alone, cooling and the services
        // handled zone by zone for neither.
        if (!senzaImpianto)
            ScriviListaGeneratori(s_, c_, p_, impianto.appendChild(QStringLiteral("generazione")), sv);
        ScriviAccumulo(s_, c_, p_, impianto, sv);
        if (uta)
            ScriviUTA(s_, c_, impianto, sv);
        if (solare)
            ScriviSolareTermico(s_, c_, p_, impianto, sv);
        // The return comes after storage and solar, so a simulated plant still gets those and
        // loses generation, distribution and electric auxiliaries.
        if (senzaImpianto)
            return;
        ScriviDistribuzione(s_, c_, p_, impianto, sv);
        ScriviAusiliariElettrici(s_, c_, p_, impianto.appendChild(QStringLiteral("ausiliariElettrici")), sv);
    }

    xml::Element NuovoImpianto(const QString &descrizione)
    {
        // Appended straight to the list, so each service written on its own is a sibling element:
        // a plant with separate central hot water and central cooling gives three.
        xml::Element impianto = impianti_.appendChild(QStringLiteral("impianto"));
        impianto.appendChild(QStringLiteral("descrizione")).setText(descrizione);
        return impianto;
    }

    // The central services read the writer's zone's share of the plant's rows, or the plant's.
    qint64 ChiaveCentrale() const { return zona_ >= 0 ? zona_ : kRisultatoImpianto; }

    void ScriviImpianto(const ImpiantoProgetto &i)
    {
        // The yearly totals of the whole plant decide which services exist, even when a single
        // zone is written, so the set of elements does not depend on that zone's share.
        const bool ventilazione = RigaH(150, kRisultatoImpianto, i.chiave).anno > 0;
        const bool acs = RigaH(22, kRisultatoImpianto, i.chiave).anno > 0;
        const bool raffrescamento = RigaC(19, kRisultatoImpianto, i.chiave).anno > 0;
        // Hot water produced locally in the zones rules out the combined form, even if a generator
        // of the plant is marked for both services.
        const bool combinato = !i.acsPerZona && GeneratoreCombinato(p_, i.chiave);
        // Must come before any element is created: it leaves edificio_ on the plant for the part
        // writers, and a key that is not found ends the method without a half-filled element.
        if (!edificio_.locate(QStringLiteral("IDUNICO"), i.chiave))
            return;

        // heating, always
        xml::Element h = NuovoImpianto(combinato ? QStringLiteral("Impianto Riscaldamento e A.C.S.")
                                                 : QStringLiteral("Impianto Riscaldamento"));
        xml::Element servizio = h.appendChild(QStringLiteral("servizio"));
        xml::Element rsc = servizio.appendChild(QStringLiteral("riscaldamento"));
        ListaZone(rsc, i.chiave, QStringLiteral("RSC"));
        Fabbisogno(rsc, RigaH(27, kRisultatoImpianto, i.chiave));
        if (simulato_)
            Simulato(rsc);
        // The combined form depends on the generator and not on the hot-water total: with row 22
        // at 0 the hot-water block is still written here, whereas a separate hot-water element
        // needs that total above 0.
        if (combinato) {
            xml::Element w = servizio.appendChild(QStringLiteral("acs"));
            // Both flags are required, so a zone linked to the plant for heating alone is listed
            // under heating but not here.
            ListaZone(w, i.chiave, QStringLiteral("RSC AND ACS"));
            Fabbisogno(w, RigaH(28, kRisultatoImpianto, i.chiave));
            if (bollitoreSimulato_)
                Simulato(w);
        }
        if (ventilazione)
            Ventilazione(servizio, i, QStringLiteral("VEN"));
        Parti(h, {i.chiave, edificio_, ChiaveCentrale(), i.acsPerZona, combinato, 'H'}, true, true, simulato_);

        // A combined plant has already written its hot water inside the heating element; a second
        // element would count the same need twice.
        if (!combinato && acs) {
            if (i.acsPerZona) {
                // One element per zone that has hot water, restricted to the certificate's zone
                // when there is one. The need is the zone's own row with plant -1, not a share of
                // the plant's row, and the parts receive zone_ in place of edificio_.
                for (const qint64 zona : ZoneDelCertificato(p_, zona_, "ZONACONACS"))
                    ImpiantoDiZona(QStringLiteral("Impianto A.C.S."), "acs", zona, RigaH(28, zona, -1),
                                   {-1, zone_, zona, true, combinato, 'W'});
            } else {
                xml::Element w = NuovoImpianto(QStringLiteral("Impianto A.C.S."));
                xml::Element acsServizio = w.appendChild(QStringLiteral("servizio")).appendChild(QStringLiteral("acs"));
                ListaZone(acsServizio, i.chiave, QStringLiteral("ACS"));
                Fabbisogno(acsServizio, RigaH(28, kRisultatoImpianto, i.chiave));
                if (bollitoreSimulato_)
                    Simulato(acsServizio);
                // The simulated water heater governs here, not the simulated heating plant, so one
                // service can lose its generation and distribution while the other keeps them.
                Parti(w, {i.chiave, edificio_, ChiaveCentrale(), false, combinato, 'W'}, false, true, bollitoreSimulato_);
            }
        }

        // Cooling is the last service, so leaving here skips nothing else.
        if (!raffrescamento)
            return;
        if (i.raffrescamentoPerZona) {
            for (const qint64 zona : ZoneDelCertificato(p_, zona_, "ZONACONRFC"))
                ImpiantoDiZona(QStringLiteral("Impianto Raffrescamento"), "raffrescamento", zona, RigaC(31, zona, -1),
                               {-1, zone_, zona, true, combinato, 'C'});
            return;
        }
        // Puts the cursor back on the plant, because the part writers called above were handed
        // edificio_ and the cooling parts below read from it again.
        edificio_.locate(QStringLiteral("IDUNICO"), i.chiave);
        xml::Element c = NuovoImpianto(QStringLiteral("Impianto Raffrescamento"));
        xml::Element cServizio = c.appendChild(QStringLiteral("servizio"));
        xml::Element rfc = cServizio.appendChild(QStringLiteral("raffrescamento"));
        ListaZone(rfc, i.chiave, QStringLiteral("RFC"));
        Fabbisogno(rfc, RigaC(31, kRisultatoImpianto, i.chiave));
        // The same ventilation need may already be under heating; it is repeated here only if the
        // plant's air handling also cools.
        if (ventilazione && i.utaRaffrescamento)
            Ventilazione(cServizio, i, QStringLiteral("RFC"));
        // The last argument is a plain false: neither simulation flag touches cooling, so its
        // generation, distribution and auxiliaries are written in full.
        Parti(c, {i.chiave, edificio_, ChiaveCentrale(), false, combinato, 'C'}, false, false, false);
    }

    // One plant element of a service handled zone by zone, the zones' cursor on the zone.
    void ImpiantoDiZona(const QString &descrizione, const char *nomeServizio, qint64 zona, const SerieRisultati &serie,
                        const ServizioImpiantoXML &sv)
    {
        // Places zone_ before Parti runs, since `sv` carries that cursor; a zone that is not found
        // adds no element at all.
        if (!zone_.locate(QStringLiteral("IDUNICO"), zona))
            return;
        xml::Element impianto = NuovoImpianto(descrizione);
        xml::Element servizio = impianto.appendChild(QStringLiteral("servizio")).appendChild(QLatin1String(nomeServizio));
        ZonaSola(servizio, zona);
        Fabbisogno(servizio, serie);
        Parti(impianto, sv, false, false, false);
    }

    // The first three members are references, so the object must not outlive the caller's writer,
    // certificate and project; ScriviImpianti uses it as a temporary.
    ScritturaXML &s_;
    ContestoCertificato &c_;
    Pratica &p_;
    xml::Element impianti_;
    qint64 zona_;
    // Must stay declared before the two tables: members are initialised in declaration order and
    // both tables are built from it.
    db::DatabasePtr lavoro_;
    db::Table edificio_;  // on the plant
    db::Table zone_;      // on the zone of a service handled zone by zone
    bool simulato_ = false, bollitoreSimulato_ = false;
};

} // namespace

double RiepilogoVentilazione::EfficienzaRecupero() const
{
    // Zones with flows 100 and 300 and efficiencies 0.8 and 0.6 give (80 + 180) / 400 = 0.65. A
    // further zone without recovery leaves that unchanged, as it enters neither sum. The test on
    // the flow also avoids a division by zero.
    return portataRecupero > 0 ? std::min(portataPesata / portataRecupero, 1.0) : 0.0;
}

RiepilogoVentilazione LeggiRiepilogoVentilazione(Pratica &pratica, qint64 zona)
{
    RiepilogoVentilazione r;
    db::Table t(Lavoro(pratica), QStringLiteral("EDIFICIO"));
    t.open();
    bool prima = true;
    for (t.first(); !t.eof(); t.next()) {
        // If the requested zone is not found, every row is skipped and the summary keeps its
        // zeros, an empty category list and an empty ventilation type.
        if (Intero(t, "TIPO") != 1 || (zona >= 0 && Intero(t, "IDUNICO") != zona))
            continue;
        if (prima)
            r.tipoVentilazionePrimaZona = t.field(QStringLiteral("TIPOVENTILAZIONE")).asString();
        prima = false;
        const QString categoria = t.field(QStringLiteral("CATEGORIAZONA")).asString();
        if (!r.categorie.contains(categoria))
            r.categorie.append(categoria);
        const double volume = t.field(QStringLiteral("VOLUMENETTO")).asDouble();
        // Net volume times air change rate: 250 at a rate of 0.5 adds 125 to the total flow.
        const double portata = volume * t.field(QStringLiteral("TASSORICAMBIOARIA")).asDouble();
        r.portata += portata;
        r.volumeNetto += volume;
        if (Vero(t, "VENTILAZIONE_RECUPERATORE")) {
            r.portataRecupero += portata;
            r.portataPesata += portata * t.field(QStringLiteral("VENTILAZIONE_ETAHRUN")).asDouble();
        }
    }
    return r;
}

int CodiceTipologiaVentilazione(const FormatProfile &profilo, const QString &tipo)
{
    if (tipo == QLatin1String("2"))
        return 1;
    if (tipo == QLatin1String("3"))
        return 3;
    // Without the profile's flag a "4" falls through to 0, the same code as "1", an empty text or
    // an unknown one.
    if (tipo == QLatin1String("4") && profilo.ventilazioneImpiantoFabbricato)
        return 2;
    return 0;
}

void ScriviFabbricato(ScritturaXML &s, ContestoCertificato &c, Pratica &pratica, xml::Element fabbricato, qint64 zona)
{
    // Read first because the categories drive the groups below, while the flows and the net volume
    // are needed only later.
    const RiepilogoVentilazione r = LeggiRiepilogoVentilazione(pratica, zona);
    // a group holds every zone of its category, whatever the certificate's zone
    for (const QString &categoria : r.categorie)
        ScriviSubEdificio(s, pratica, fabbricato.appendChild(QStringLiteral("subEdificio")), categoria);
    // The groups were appended directly to the node before this point, so they precede the totals.
    // The net volume is summed from the zones; the other three totals come from the certificate
    // record.
    FigliXML f(s, fabbricato);
    f.numero("superficieNetta", c.Campo(QStringLiteral("SUPERFICIEUTILE")).asDouble(), 2);
    f.numero("volumeNetto", r.volumeNetto, 2);
    f.numero("superficieLordaDisperdente", c.Campo(QStringLiteral("SUPERFICIEDISPERDENTE")).asDouble(), 2);
    f.numero("volumeLordoClimatizzato", c.Campo(QStringLiteral("VOLUMELORDO")).asDouble(), 2);

    // The -1 start values mark a transmittance that was not found, which keeps "no such surface"
    // apart from a real value; the areas start at 0.
    double uPareti = -1, uInfissi = -1, areaPareti = 0, areaInfissi = 0;
    CalcolaTrasmittanzeMedieInvolucro(pratica, uPareti, uInfissi, areaPareti, areaInfissi, zona);
    FigliXML a(s, f.figlio("altriDatiSintetici"));
    a.numero("superficieOpacaTotale", areaPareti, 2);
    a.numero("superficieVetrataTotale", areaInfissi, 2);
    // without opaque dispersing walls there is no mean transmittance to write (the format takes
    // none for them); without windows the format's own zero goes with their area of 0
    if (uPareti < 0)
        s.segnalaMancante(QStringLiteral(
            "la trasmittanza media delle superfici opache: l'involucro non ha pareti opache disperdenti"));
    if (uInfissi < 0)
        s.segnalaAvviso(QStringLiteral("l'involucro non ha serramenti: la loro trasmittanza media è scritta 0"));
    // The -1 mark must not reach the document, so it becomes 0 here. The element is written even
    // after the missing-data report above.
    a.numero("superficieOpacaTrasmittanzaMedia", std::max(uPareti, 0.0), 4);
    a.numero("superficieVetrataTrasmittanzaMedia", std::max(uInfissi, 0.0), 4);
    a.numero("portataVentilazioneEffettivaTotale", r.portata, 2);
    a.testo("tipologiaVentilazione",
            QString::number(CodiceTipologiaVentilazione(s.profilo(), r.tipoVentilazionePrimaZona)));
    // "da valorizzare solo se ci sono recuperatori", both schemas: no 0 for a house without them
    if (r.portataRecupero > 0)
        a.numero("efficienzaRecuperoMedia", r.EfficienzaRecupero(), 2);

    if (s.profilo().recordTrasporto != RecordTrasporto::Nessuno && c.Campo(QStringLiteral("TRASPORTOINCLUSO")).asBool())
        ScriviTrasporto(s, c, pratica, f.figlio("trasporto"));
    // Looks at the generators of all plants, whatever the zone, and one match is enough to create
    // the element.
    db::Query fv(Lavoro(pratica), QStringLiteral("SELECT IDUNICO FROM GENERATORE WHERE TIPOGENERATORE = :TIPO"));
    fv.bind(QStringLiteral("TIPO"), QStringLiteral("FOTOVOLTAICO"));
    if (!fv.open().eof())
        ScriviFotovoltaico(s, c, pratica, f.figlio("fotovoltaico"), -1);
}

void ScriviImpianti(ScritturaXML &s, ContestoCertificato &c, Pratica &pratica, xml::Element impianti, qint64 zona)
{
    // The temporary opens its cursors when built and lives until Scrivi returns, so they serve
    // just this walk.
    ScritturaImpianti(s, c, pratica, impianti, zona).Scrivi();
}

void ScriviDatiCalcolo(ScritturaXML &s, ContestoCertificato &c, Pratica &pratica, xml::Element datiCalcolo, qint64 zona)
{
    const FormatProfile &profilo = s.profilo();
    // Each f.figlio call below creates its section at that moment, so moving a call moves the
    // section in the output.
    FigliXML f(s, datiCalcolo);
    FigliXML info(s, f.figlio("info"));
    info.testo("copyright", QStringLiteral("FORMATO XML APE2015 STANDARD NAZIONALE - COMPLETO"));
    info.testo("versione", profilo.versioneDatiCalcolo);
    info.testo("dataVersione", profilo.dataVersioneDatiCalcolo);
    // The general data, the zones per service and the component lists take no zone: they are
    // written alike for a single zone and for the whole building.
    ScriviDatiGeneraliCalcolo(s, c, pratica, f.figlio("datiGenerali"));
    ScriviFabbricato(s, c, pratica, f.figlio("fabbricato"), zona);
    ScriviImpianti(s, c, pratica, f.figlio("impianti"), zona);
    ScriviZoneServizi(s, c, pratica, f.figlio("zone"));
    // One private cursor serves both the adjoining spaces and the results, leaving the project's
    // own EDIFICIO cursor where it is.
    db::Table edificio(Lavoro(pratica), QStringLiteral("EDIFICIO"));
    edificio.open();
    ScriviAltriAmbientiConfinanti(s, f.figlio("altriAmbientiConfinanti"), edificio);
    xml::Element componenti = f.figlio("componenti");
    ScriviListaStratigrafie(s, pratica, componenti.appendChild(QStringLiteral("listaStratigrafie")));
    ScriviListaVetrate(s, pratica, componenti.appendChild(QStringLiteral("listaVetrate")));
    ScriviRisultatiCalcolo(s, c, pratica, f.figlio("risultatiCalcolo"), edificio, zona);
}
