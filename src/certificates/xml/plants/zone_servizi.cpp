/*
 * Writes the calculation data's zones grouped by service. ScriviZoneServizi reads the zone rows
 * into memory with one flag per service, then walks a table of containers, element names and
 * builder functions and calls the builder for each zone the service covers. The three builders
 * here open the zone through ZonaCalcoloXML, write its identifier first and then append the other
 * children one by one, so the order of the statements is the order of the elements in the file.
 * Needs are looked up in the monthly results tables of the certificate context, not calculated
 * here, so those tables must be filled beforehand.
 */
#include "certificates/xml/plants/zone_servizi.h"

#include "calc/routines/ventilation/coefficienti_ventilazione.h"
#include "calc/routines/cooling/raffrescamento.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/routines/climate/temperature_medie.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/calculation_data/risultati_sottosistema.h"
#include "certificates/xml/writing/valori_xml.h"
#include "certificates/xml/calculation_data/zona_calcolo.h"
#include "certificates/xml/envelope/zone_climatizzazione.h"
#include "project/document/pratica.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

SerieRisultati RigaServizioZona(db::Table &risultati, int codice, qint64 zona)
{
    // The plant key is fixed at kImpiantoNessuno, so a result code and a zone are enough to pick
    // the row.
    return LeggiSerieRisultati(risultati, codice, zona, kImpiantoNessuno);
}

// `fabbisogno` with the twelve months and the year of the row.
void ScriviFabbisognoZona(ScritturaXML &s, xml::Element nodo, const SerieRisultati &r)
{
    ScriviValoriMensili(s, nodo.appendChild(QStringLiteral("fabbisogno")), r.mesi, r.anno);
}

// The airtightness class text, without regard to case: "0" low, "1" medium, "2" any other.
QString CodicePermeabilita(const QString &classe)
{
    if (classe.compare(QLatin1String("Bassa"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    if (classe.compare(QLatin1String("Media"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1");
    return QStringLiteral("2");
}

} // namespace

void ScriviZonaACS(ScritturaXML &s, ContestoCertificato &certificato, Pratica &pratica, xml::Element zonaW, qint64 zona)
{
    ZonaCalcoloXML z(s, pratica, zona);
    // The element was appended by the caller before this test, so a zone that is not found leaves
    // it empty in the list.
    if (!z.trovata())
        return;
    db::Table &h = certificato.DBISAMTableVERIFICHEMENSILITEMP;
    z.ScriviIdentificativo(zonaW);
    FigliXML f(s, zonaW);
    // the row's total; the calculation writes the daily volume in every month and no total
    const SerieRisultati volume = RigaServizioZona(h, 8, zona);
    // The largest month stands in for a missing total because every month holds the same daily
    // volume: a total of 0 and twelve months of 120 give 120, where a sum would give 1440.
    f.numero("fabbisognoGiornaliero",
             volume.anno > 0 ? volume.anno : *std::max_element(volume.mesi.begin(), volume.mesi.end()), 2);
    f.numero("temperaturaErogazione", z.campo("ACSTEMPERATURACALDA").asDouble(), 2);
    // The mains temperature is not a field of the zone; it is worked out as the yearly mean over
    // the calendar months.
    f.numero("temperaturaRete", CalcolaTemperaturaMediaAnnua(z.dati(), MesiCalendario()), 2);
    ScriviFabbisognoZona(s, zonaW, RigaServizioZona(h, 9, zona));
}

void ScriviZonaVentilazione(ScritturaXML &s, ContestoCertificato &certificato, Pratica &pratica, xml::Element zonaV,
                            qint64 zona)
{
    ZonaCalcoloXML z(s, pratica, zona);
    if (!z.trovata())
        return;
    z.ScriviIdentificativo(zonaV);
    FigliXML f(s, zonaV);
    // The stored type and the written flag run opposite ways: type "1" gives "0", and any other
    // text, an empty one included, gives "1".
    f.testo("meccanica", z.campo("TIPOVENTILAZIONE").asString() == QLatin1String("1") ? QStringLiteral("0")
                                                                                       : QStringLiteral("1"));
    f.numero("portataAriaImmissione", z.campo("VENTILAZIONE_QVE_SUP").asDouble(), 2);
    const double immissione = z.campo("VENTILAZIONE_THETASUP").asDouble();
    if (s.profilo().temperaturaImmissioneMensile) {
        Mensili mesi{};
        // There is one supply temperature per zone, so the monthly form repeats it: 18 becomes
        // twelve `valore` of 18.
        mesi.fill(immissione);
        ScriviDodiciValori(s, f.figlio("temperaturaImmissione"), mesi);
    } else {
        f.numero("temperaturaImmissione", immissione, 2);
    }
    f.numero("portataAriaEstrazione", z.campo("VENTILAZIONE_QVE_EXT").asDouble(), 2);
    db::Table &dati = z.dati();
    f.testo("facciateEsposte",
            dati.field(QStringLiteral("PIUFACCEALVENTO")).asBool() ? QStringLiteral("1") : QStringLiteral("0"));
    // The same class text gives both the code and n50, so the two children agree; n50 also depends
    // on whether the building is a single-family house.
    const QString permeabilita = dati.field(QStringLiteral("PERMEABILITAALVENTO")).asString();
    f.testo("permeabilitaInvolucro", CodicePermeabilita(permeabilita));
    f.numero("n50",
             LeggiRicambiPermeabilita(permeabilita, dati.field(QStringLiteral("RESIDENZIALEMONOFAMILIARE")).asBool()), 2);
    ScriviFabbisognoZona(s, zonaV, RigaServizioZona(certificato.DBISAMTableVERIFICHEMENSILITEMP, 150, zona));
}

void ScriviZonaIlluminazione(ScritturaXML &s, ContestoCertificato &certificato, Pratica &pratica, xml::Element zonaL,
                             qint64 zona)
{
    ZonaCalcoloXML z(s, pratica, zona);
    if (!z.trovata())
        return;
    db::Table vani(z.lavoro(), QStringLiteral("EDIFICIO"));
    vani.open();
    // Equal bounds keep only the rows whose leading key is this zone, which are its rooms.
    vani.setRange({zona}, {zona});
    db::Table luci(z.lavoro(), QStringLiteral("ILLUMINAZIONE"));
    luci.open();
    double potenza = 0, illuminamentoPerArea = 0, illuminamento = 0, area = 0;
    int illuminati = 0;
    for (vani.first(); !vani.eof(); vani.next()) {
        const qint64 vano = vani.field(QStringLiteral("IDUNICO")).asInteger();
        luci.setRange({vano}, {vano});
        luci.first();
        // A room without a lighting row is left out altogether: its area must not enter the
        // divisor of the mean, or it would count as a room with 0 lux.
        if (luci.eof())
            continue;
        const double e = luci.field(QStringLiteral("ILLUMINAMENTOMANTENUTO")).asDouble();
        const double a = vani.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
        potenza += luci.field(QStringLiteral("POTENZAAPPARECCHI")).asDouble();
        illuminamento += e;
        illuminamentoPerArea += e * a;
        area += a;
        ++illuminati;
    }
    // Rooms of 20 and 10 m² with 300 and 500 lux give (6000 + 5000) / 30 = 366.67, written as 366.
    // If both areas were 0 the result would be 800 / 2 = 400, and a zone with no lit room gives 0
    // without dividing.
    const double lux = area > 0 ? illuminamentoPerArea / area : illuminati > 0 ? illuminamento / illuminati : 0;

    z.ScriviIdentificativo(zonaL);
    FigliXML f(s, zonaL);
    // Fifteen significant digits in the 'g' form drop trailing zeros and the binary noise of the
    // sum: 120.0 reads "120", and 0.1 + 0.2 reads "0.3".
    f.testo("tipoLampada", QStringLiteral("Lampade da %1 Watt totali").arg(QString::number(potenza, 'g', 15)));
    f.testo("lux", QString::number(qint64(std::trunc(lux))));
    // Lighting has a results table of its own, and only the year is written, as a plain number
    // without the monthly values of the other services.
    f.numero("fabbisogno", RigaServizioZona(certificato.DBISAMTableVERIFICHEMENSILIILLTEMP, 1, zona).anno, 2);
}

void ScriviZoneServizi(ScritturaXML &s, ContestoCertificato &certificato, Pratica &pratica, xml::Element zone)
{
    // The zones are copied out of the table first, so that its cursor is gone before the builders
    // open theirs on the same data.
    struct ZonaServizi {
        qint64 chiave;
        bool raffrescata, acquaCalda, ventilata, illuminata;
    };
    qint64 impiantoRaffrescamento = 0;
    const int generazioneRaffrescamento = LeggiTipoGenerazioneRaffrescamento(impiantoRaffrescamento, pratica);
    QList<ZonaServizi> zoneProgetto;
    {
        db::Table t(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
        t.open();
        const auto vero = [&](const char *campo) { return t.field(QLatin1String(campo)).asBool(); };
        for (t.first(); !t.eof(); t.next()) {
            // EDIFICIO holds rooms as well as zones; only rows of kind 1 are zones.
            if (t.field(QStringLiteral("TIPO")).asInteger() != 1)
                continue;
            const QString categoria = t.field(QStringLiteral("CATEGORIAZONA")).asString();
            // The values follow the member order of ZonaServizi. The four flags are all bool, so
            // two swapped conditions would still compile and fill the wrong lists.
            zoneProgetto.append({t.field(QStringLiteral("IDUNICO")).asInteger(),
                                 generazioneRaffrescamento == 2 || (generazioneRaffrescamento == 3 && vero("ZONACONRFC")),
                                 vero("ZONACONACS"), vero("RSC_UTA") && vero("DIST_ARIA_PRESENTE"),
                                 categoria != QLatin1String("E1 (1)") && categoria != QLatin1String("E1 (2)")});
        }
    }
    using Costruttore = void (*)(ScritturaXML &, ContestoCertificato &, Pratica &, xml::Element, qint64);
    struct Lista {
        QString contenitore;
        const char *elemento;
        // Points to the flag that admits a zone to this list; a null pointer admits every zone.
        bool ZonaServizi::*servizio;
        Costruttore costruttore;
    };
    static bool ZonaServizi::*const sempre = nullptr;
    const Lista liste[] = {
        {QStringLiteral("zoneHeating"), "zonaH", sempre, &ScriviZonaRiscaldamento},
        {QStringLiteral("zoneCooling"), "zonaC", &ZonaServizi::raffrescata, &ScriviZonaRaffrescamento},
        {QStringLiteral("zoneWater"), "zonaW", &ZonaServizi::acquaCalda, &ScriviZonaACS},
        {QStringLiteral("zoneVentilation"), "zonaV", &ZonaServizi::ventilata, &ScriviZonaVentilazione},
        {s.profilo().nomeZoneIlluminazione, "zonaL", &ZonaServizi::illuminata, &ScriviZonaIlluminazione},
    };
    for (const Lista &l : liste) {
        // The container is appended before any zone is tested, so a service that no zone has still
        // gets its empty container.
        xml::Element contenitore = zone.appendChild(l.contenitore);
        for (const ZonaServizi &z : zoneProgetto)
            if (!l.servizio || z.*l.servizio)
                l.costruttore(s, certificato, pratica, contenitore.appendChild(QLatin1String(l.elemento)), z.chiave);
    }
}
