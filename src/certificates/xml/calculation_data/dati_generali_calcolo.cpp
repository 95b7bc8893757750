/*
 * Fills the general data node by appending one child after another, so the order of the calls is
 * the order of the elements. Values come from two sources, the project's DATI row and the
 * certificate record, each read through its own small lambda. Two code functions translate stored
 * texts into the format's codes, and ScriviSerieClimatica turns twelve monthly fields into a list
 * for temperature, humidity and each orientation of irradiation. The format profile decides which
 * optional elements appear.
 */
#include "certificates/xml/calculation_data/dati_generali_calcolo.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/xml/certificate/dati_generali.h"
#include "certificates/xml/writing/valori_xml.h"
#include "common/months.h"
#include "common/numbers.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <utility>

namespace {

// The orientations of Irradiazioni in the format's order, with the suffix of their DATI fields.
struct OrientamentoIrradiazione {
    // `elemento` is written as the element name exactly as spelled, with its uneven capitals;
    // `campo` is the middle part of the DATI field name.
    const char *elemento, *campo;
};
// Sud stands last, so leaving it out does not shift the others.
constexpr OrientamentoIrradiazione OrientamentiIrradiazione[] = {
    {"nord", "N"},       {"nordEst", "NE"},       {"Est", "E"}, {"SudEst", "SE"}, {"SudOvest", "SW"}, {"Ovest", "W"},
    {"NordOvest", "NW"}, {"orizzontale", "ORIZ"}, {"Sud", "S"},
};

// Twelve `valore`, January first, of the DATI fields `prefisso` + "GEN" .. "DIC".
void ScriviSerieClimatica(ScritturaXML &scrittura, xml::Element nodo, db::Table &dati, const QString &prefisso)
{
    for (const char *mese : MesiAbbreviati)
        ImpostaNumeroNodo(scrittura, nodo.appendChild(QStringLiteral("valore")),
                          dati.field(prefisso + QLatin1String(mese)).asDouble(), 2);
}

} // namespace

QString CodiceTipologiaIntervento(const FormatProfile &profilo, const QString &tipo)
{
    // Compared as text, so a stored value with a space or a leading zero matches none of these and
    // falls to the defaults below.
    static const std::pair<const char *, const char *> codici[] = {
        {"11", "0"}, {"12", "2"}, {"13", "2"}, {"14", "3"}, {"15", "4"}};
    for (const auto &[testo, codice] : codici)
        if (tipo == QLatin1String(testo))
            return QLatin1String(codice);
    if (!profilo.tipologiaInterventoEstesa)
        return QStringLiteral("5");
    // Reached only with the extended list: "17" gives "5" with or without it, while "19" gives "6"
    // here and "5" in the short list.
    const bool riqualificazione =
        tipo == QLatin1String("16") || tipo == QLatin1String("17") || tipo == QLatin1String("18");
    return riqualificazione ? QStringLiteral("5") : QStringLiteral("6");
}

QString CodiceNumeroPiani(const QString &numeroPiani)
{
    // "10", "02" and an empty text all give "3", because nothing is converted to a number.
    return numeroPiani == QLatin1String("1") || numeroPiani == QLatin1String("2") ? numeroPiani : QStringLiteral("3");
}

void ScriviDatiGeneraliCalcolo(ScritturaXML &scrittura, ContestoCertificato &c, Pratica &pratica, xml::Element nodo)
{
    const FormatProfile &profilo = scrittura.profilo();
    db::Table &dati = pratica.DBISAMTableDATI;
    // This is the project's own DATI table, not a private cursor; every `dato` read below relies
    // on it standing on this first row.
    dati.first();
    // `dato` reads the project and `record` the certificate; they are not interchangeable, since
    // each field is looked up in just one of the two.
    const auto dato = [&](const char *campo) { return dati.field(QLatin1String(campo)); };
    const auto record = [&](const char *campo) { return c.Campo(QLatin1String(campo)); };
    const auto testo = [&](const char *nome, const QString &valore) {
        ImpostaTestoNodo(nodo.appendChild(QLatin1String(nome)), valore);
    };
    const auto numero = [&](const char *nome, double valore, int decimali) {
        ImpostaNumeroNodo(scrittura, nodo.appendChild(QLatin1String(nome)), valore, decimali);
    };

    if (profilo.tipologieDatiCalcolo) {
        testo("tipologiaEdilizia", QString::number(record("XML_TIPOLOGIAEDILIZIA").asInteger()));
        testo("tipologiaCostruttiva", QString::number(record("XML_TIPOLOGIACOSTRUTTIVA").asInteger()));
    }
    testo("tipologiaIntervento", CodiceTipologiaIntervento(profilo, dato("TIPOINTERVENTO").asString()));
    testo("proceduraCalcolo", QString::number(record("XML_PROCEDURACALCOLO").asInteger()));
    const QString valutazione = dato("TIPOVALUTAZIONE").asString();
    const bool valutata = VerificaNumero(valutazione, false);
    // The stored kinds count from 1 and the format's from 0, so "1" becomes 0 and "2" becomes 1. A
    // text that is not a number gives "1".
    testo("metodoCalcolo", valutata ? QString::number(dato("TIPOVALUTAZIONE").asInteger() - 1) : QStringLiteral("1"));
    testo("superficiCalcolo", QStringLiteral("0"));
    testo("codiceISTAT", CodiceISTATCertificato(scrittura, c, pratica));
    testo("regione", dato("REGIONE").asString());
    testo("comune", dato("COMUNE").asString());
    testo("indirizzo", TestoRecord(record("UBICAZIONE")));
    testo("civico", TestoRecord(record("CIVICO")));
    // The same code goes into both floor elements, as DATI holds a single number of floors here.
    const QString piani = CodiceNumeroPiani(dato("NUMEROPIANI").asString());
    testo("nPianiComplessivi", piani);
    testo("nPianiFTRisc", piani);
    // Kind 1 is the one written above as method 0. Testing `valutata` first keeps a text that is
    // not a number from being read as an integer.
    if (valutata && dato("TIPOVALUTAZIONE").asInteger() == 1)
        ImpostaDataNodo(scrittura, nodo.appendChild(QStringLiteral("dataTitoloAbilitativo")),
                        DataRegistrata(dato("PERMESSODATA").asDate()),
                        QStringLiteral("la data del titolo abilitativo"));
    testo("gradiGiorno", QString::number(dato("GRADIGIORNO").asInteger()));
    testo("zonaClimatica", dato("ZONACLIMA").asString());
    // The coordinates are taken from the certificate, while the altitude comes from DATI.
    numero("latitudineGIS", LatitudineCertificato(c), 4);
    numero("longitudineGIS", LongitudineCertificato(c), 4);
    numero("altitudine", dato("ALTITUDINE").asDouble(), 2);
    ScriviSerieClimatica(scrittura, nodo.appendChild(QStringLiteral("temperatureMedieMensili")), dati,
                         QStringLiteral("GLASER_TEMPEXT_"));
    ScriviSerieClimatica(scrittura, nodo.appendChild(QStringLiteral("UmiditaRelativaMensile")), dati,
                         QStringLiteral("GLASER_UMIDITAEXT_"));

    xml::Element irradiazioni = nodo.appendChild(QStringLiteral("Irradiazioni"));
    // South is written if the profile always wants it or if the writer applies the regional data
    // for this project's region; otherwise eight orientations remain of the nine.
    const bool sud = profilo.irradiazioneSudSempre || scrittura.datiEmiliaRomagna(dato("REGIONE").asString());
    for (const OrientamentoIrradiazione &o : OrientamentiIrradiazione)
        if (sud || QLatin1String(o.elemento) != QLatin1String("Sud"))
            ScriviSerieClimatica(scrittura, irradiazioni.appendChild(QLatin1String(o.elemento)), dati,
                                 QStringLiteral("IRRADIAMENTO") + QLatin1String(o.campo));
}
