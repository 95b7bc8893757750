/*
 * Writes two parts of a plant service's XML, its storage tank and its auxiliary electricity, and
 * does so for heating (H), hot water (W) and cooling (C). For the tank, the service letter picks a
 * set of column names, through which one shared body reads the plant row, while the monthly losses
 * come from the certificate's result tables. For the auxiliaries, the letter picks the result
 * series to read, and one helper writes each month and the year with the same split. Heating and
 * hot water share one result table, where the series code and key tell them apart; cooling has a
 * table of its own.
 */
#include "certificates/xml/plants/accumulo_ausiliari.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/document/pratica.h"

namespace {

// The kind of a space outside the heated zones.
constexpr qint64 kTipoNonServita = 9;

// The fields of a tank by service.
struct CampiAccumulo {
    // A null name marks a column the service lacks, so code that uses such an entry must test it,
    // or the service, before reading the row. The sets below are filled by position: two names
    // swapped would still compile and read the wrong column.
    const char *presente, *calcolato, *isolante, *conduttivita, *superficie, *kBoll, *temperatura, *volume, *zona;
};
constexpr CampiAccumulo kAccumuloRiscaldamento{
    "ACCUMULATORERSC",           "ACCUMULATORERSCCALCOLATO", "ACCUMULATORERSCISOLANTE",
    "ACCUMULATORERSCCONDUTTIVITA", "ACCUMULATORERSCSUPERFICIE", "ACCUMULATORERSCKBOLL",
    "RSCTEMPERATURACALDA",       "ACCUMULATOREVOLUME",       "ACCUMULO_RSC_ZONA"};
constexpr CampiAccumulo kAccumuloACS{
    "ACCUMULATOREACS",           "ACCUMULATOREACSCALCOLATO", "ACCUMULATOREACSISOLANTE",
    "ACCUMULATOREACSCONDUTTIVITA", "ACCUMULATOREACSSUPERFICIE", "ACCUMULATOREACSKBOLL",
    "ACSTEMPERATURACALDA",       "ACCUMULATOREVOLUMEACS",    "ACCUMULO_ACS_ZONA"};
// a cooling tank's coefficient is always computed; it has no volume and no zone
constexpr CampiAccumulo kAccumuloRaffrescamento{
    "ACCUMULATORERFC",           nullptr,                    "ACCUMULATORERFCISOLANTE",
    "ACCUMULATORERFCCONDUTTIVITA", "ACCUMULATORERFCSUPERFICIE", nullptr,
    "RFC_TMEDIA_ACCUMULO",       nullptr,                    nullptr};

// "0" for a key no item has, "2" for a space outside the heated zones, "1" for any other item.
QString UbicazioneZona(Pratica &pratica, qint64 zona)
{
    db::Query q(db::Database::openFolder(pratica.cArchivioPath),
                QStringLiteral("SELECT TIPO FROM EDIFICIO WHERE IDUNICO = :ZONA"));
    q.bind(QStringLiteral("ZONA"), zona);
    db::Table &t = q.open();
    // The end must be tested before TIPO is read, since an unknown key leaves no current row.
    if (t.eof())
        return QStringLiteral("0");
    return t.field(QStringLiteral("TIPO")).asInteger() == kTipoNonServita ? QStringLiteral("2") : QStringLiteral("1");
}

// A month of the auxiliaries.
void ScriviMeseAusiliari(ScritturaXML &s, xml::Element nodo, double generazione, double totale, double emissione)
{
    FigliXML f(s, nodo);
    f.numero("generazione", generazione, 2);
    f.numero("uta", 0, 2);
    // Distribution is whatever the other two leave of the total: with a total of 10, generation 3
    // and emission 2 it is 5. The total comes before the emission in the parameters, so callers
    // must keep that order.
    f.numero("distribuzione", totale - generazione - emissione, 2);
    f.numero("emissione", emissione, 2);
}

} // namespace

void ScriviAccumulo(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                    xml::Element impianto, const ServizioImpiantoXML &sv)
{
    const CampiAccumulo *campi = sv.servizio == 'H'   ? &kAccumuloRiscaldamento
                                 : sv.servizio == 'W' ? &kAccumuloACS
                                 : sv.servizio == 'C' ? &kAccumuloRaffrescamento
                                                      : nullptr;
    if (!campi || !sv.vero(campi->presente))
        return;

    // W/K from the exchange surface, the insulation's thickness and conductivity, or as given
    double dispersione = 0;
    // The null test comes first because cooling has no such column. It also keeps cooling out of
    // the other branch, whose kBoll name is null for it.
    if (!campi->calcolato || sv.vero(campi->calcolato)) {
        const double spessore = sv.numero(campi->isolante), conduttivita = sv.numero(campi->conduttivita);
        // heating tests the thickness alone, hot water and cooling its product with the conductivity
        const bool valido = sv.servizio == 'H' ? spessore > 0 : spessore * conduttivita > 0;
        // Surface 2, thickness 0.05 and conductivity 0.04 give 2 / 0.05 × 0.04 = 1.6. Without
        // valid insulation data the coefficient stays 0 and the division is skipped.
        if (valido)
            dispersione = sv.numero(campi->superficie) / spessore * conduttivita;
    } else {
        dispersione = sv.numero(campi->kBoll);
    }

    QString ubicazione;
    SerieMensile perdite;
    // Cooling has to branch off before the zone lookup, as its zone column name is null.
    if (sv.servizio == 'C') {
        const double ambiente = sv.numero("RFCTEMPERATURAAMBIENTEACC");
        // Both bounds count as inside: 20 and 26 give "1", 26.5 gives "0".
        ubicazione = ambiente >= 20 && ambiente <= 26 ? QStringLiteral("1") : QStringLiteral("0");
        perdite = LeggiSerie(certificato.DBISAMTableVERIFICHEMENSILIRFCTEMP, 17, sv.chiaveServizio(), sv.impianto);
    } else {
        ubicazione = UbicazioneZona(pratica, sv.intero(campi->zona));
        db::Table &r = certificato.DBISAMTableVERIFICHEMENSILITEMP;
        if (sv.servizio == 'H') {
            perdite = LeggiSerie(r, -6, sv.chiave, sv.impianto);
            // The hot water's series is read here under the heating key, not under
            // chiaveServizio() as for the hot-water service itself.
            if (sv.combinato)
                perdite += LeggiSerie(r, -7, sv.chiave, sv.impianto);
        } else {
            perdite = LeggiSerie(r, -7, sv.chiaveServizio(), sv.impianto);
        }
    }

    // The elements are created only now, so a service without a tank leaves no empty accumulo
    // behind.
    FigliXML serbatoio(scrittura, impianto.appendChild(QStringLiteral("accumulo")).appendChild(QStringLiteral("serbatoio")));
    serbatoio.numero("dispersioneTermica", dispersione, 2);
    serbatoio.numero("temperaturaMedia", sv.numero(campi->temperatura), 2);
    serbatoio.numero("volume", campi->volume ? sv.numero(campi->volume) : 0, 2);
    serbatoio.testo("ubicazione", ubicazione);
    ScriviValoriMensili(scrittura,
                        serbatoio.figlio("risultati").appendChild(QStringLiteral("perditeAccumulo")), perdite.mesi,
                        perdite.anno);
}

void ScriviAusiliariElettrici(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                              xml::Element ausiliariElettrici, const ServizioImpiantoXML &sv)
{
    // The sums below need these to start at zero, as does hot water, which never sets the
    // emission.
    SerieMensile totale, generazione, emissione;
    if (sv.servizio == 'H') {
        db::Query q(db::Database::openFolder(pratica.cArchivioPath));
        // A negative key stands for the whole plant and takes the links of all its zones. The ZONA
        // condition and its bind depend on the same test and must change together.
        q.setSql(QStringLiteral("SELECT IDZONA FROM IMPIANTIPERZONA WHERE IDIMPIANTO = :IMPIANTO") +
                 (sv.chiave >= 0 ? QStringLiteral(" AND IDZONA = :ZONA") : QString()) +
                 QStringLiteral(" ORDER BY IDZONA, ORDINE, IDUNICO"));
        q.bind(QStringLiteral("IMPIANTO"), sv.impianto);
        if (sv.chiave >= 0)
            q.bind(QStringLiteral("ZONA"), sv.chiave);
        db::Table &r = certificato.DBISAMTableVERIFICHEMENSILITEMP;
        for (db::Table &legami = q.open(); !legami.eof(); legami.next()) {
            const qint64 zona = legami.field(QStringLiteral("IDZONA")).asInteger();
            // The key is the link's zone, not the service's, so a whole-plant service still adds
            // up zone by zone. A plant without links ends with zeros.
            totale += LeggiSerie(r, 20, zona, sv.impianto);
            emissione += LeggiSerie(r, -20, zona, sv.impianto);
            generazione += LeggiSerie(r, -21, zona, sv.impianto);
        }
    } else if (sv.servizio == 'W') {
        db::Table &r = certificato.DBISAMTableVERIFICHEMENSILITEMP;
        totale = LeggiSerie(r, 23, sv.chiaveServizio(), sv.impianto);
        generazione = LeggiSerie(r, -23, sv.chiaveServizio(), sv.impianto);
    } else if (sv.servizio == 'C') {
        db::Table &r = certificato.DBISAMTableVERIFICHEMENSILIRFCTEMP;
        totale = LeggiSerie(r, 22, sv.chiaveServizio(), sv.impianto);
        emissione = LeggiSerie(r, -24, sv.chiaveServizio(), sv.impianto);
        generazione = LeggiSerie(r, -25, sv.chiaveServizio(), sv.impianto);
    }

    xml::Element mensili = ausiliariElettrici.appendChild(QStringLiteral("valoriMensili"));
    // Generation, total and emission, in the order the helper takes them. Summing the unrounded
    // months makes the year's distribution the sum of the monthly ones, whatever yearly figure the
    // series carry.
    double anno[3] = {0, 0, 0};
    for (size_t m = 0; m < 12; ++m) {
        ScriviMeseAusiliari(scrittura, mensili.appendChild(QStringLiteral("mese")), generazione.mesi[m], totale.mesi[m],
                        emissione.mesi[m]);
        anno[0] += generazione.mesi[m];
        anno[1] += totale.mesi[m];
        anno[2] += emissione.mesi[m];
    }
    ScriviMeseAusiliari(scrittura, ausiliariElettrici.appendChild(QStringLiteral("valoriAnnuali")), anno[0], anno[1],
                    anno[2]);
}
