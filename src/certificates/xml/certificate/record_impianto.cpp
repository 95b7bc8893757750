/*
 * Turns the plants of a building into `impianto` elements. ScriviImpiantoServizio settles the type
 * code and the energy carriers from the plant's texts, the region and the profile, then hands
 * everything to ScriviDatiImpianto, which only appends elements in a fixed order.
 * ImpiantiFontiRinnovabili works before them: it parses the multi-line text of the renewable
 * plants into the same record type that ScriviImpiantoServizio takes.
 */
#include "certificates/xml/certificate/record_impianto.h"

#include "certificates/xml/codes/codici_nazionali.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/writing/valori_xml.h"
#include "common/numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// annoInstallazione: the year when the text is a whole number above 999.
std::optional<qint64> AnnoInstallazione(const QString &anno)
{
    const std::optional<double> valore = TestoInNumero(anno);
    // The upper bound keeps the conversion to qint64 in range. "2005" gives 2005, while "2005.5",
    // "999" and a text that is no number give no year, and the caller then leaves the element out.
    if (!valore || *valore != std::floor(*valore) || *valore <= 999 || *valore > 1e9)
        return std::nullopt;
    return qint64(*valore);
}

} // namespace

void ScriviDatiImpianto(ScritturaXML &scrittura, xml::Element impianto, const QString &codice,
                        const QString &descrizione, bool catastoVuoto, double potenza, const QStringList &vettori,
                        const QString &catasto, const QString &anno)
{
    const FormatProfile &profilo = scrittura.profilo();
    ImpostaTestoNodo(impianto.appendChild(QStringLiteral("tipoImpianto")), codice);
    if (!descrizione.isEmpty())
        ImpostaTestoNodo(impianto.appendChild(QStringLiteral("descrizioneImpianto")), descrizione);
    if (const std::optional<qint64> annoInstallazione = AnnoInstallazione(anno))
        ImpostaTestoNodo(impianto.appendChild(QStringLiteral("annoInstallazione")), QString::number(*annoInstallazione));

    QString codiceCatasto;
    if (!catasto.isEmpty())
        codiceCatasto = TestoTroncato(catasto, profilo.lunghezzaCatastoImpianto);
    else if (!catastoVuoto)
        codiceCatasto = profilo.catastoImpiantoVuoto;
    // The element is appended in every case; an empty code with `catastoVuoto` set leaves
    // `codiceCatasto` empty here.
    ImpostaTestoNodo(impianto.appendChild(QStringLiteral("codiceCatastoRegionaleImpiantiTermici")), codiceCatasto);

    if (!vettori.isEmpty()) {
        xml::Element elenco = impianto.appendChild(QStringLiteral("vettoriEnergeticiUtilizzati"));
        // With a single carrier allowed, the first of the list is written, so the order in which
        // ElencaVettoriEnergetici adds its codes decides which one that is.
        for (const QString &vettore : profilo.tuttiIVettoriImpianto ? vettori : vettori.mid(0, 1))
            ImpostaTestoNodo(elenco.appendChild(QStringLiteral("vettore")), vettore);
    }
    ScriviNumeroDueDecimali(scrittura, impianto.appendChild(QStringLiteral("potenzaNominale")), potenza);
}

void ScriviImpiantoServizio(ScritturaXML &scrittura, xml::Element sezione, ServizioImpianto servizio,
                            const ImpiantoServizio &impianto, const QString &regioneEdificio)
{
    const FormatProfile &profilo = scrittura.profilo();
    // the Veneto registry's code, outside the codes of the public schemas
    const bool veneto = regioneEdificio == QLatin1String("VENETO") && !scrittura.schemaPubblico();
    // the type as the record names it; when it names none the list has, the generator's own kind
    QString codice = CodiceTipoImpianto(profilo, impianto.tipo, impianto.combustibile, regioneEdificio);
    // An empty type text yields the fallback code of the list, so an equal code shows that the
    // type text was not recognised. A type without any key word gives "31" outside Umbria, and a
    // `genere` of "Caldaia a condensazione" then turns it into "1".
    if (!impianto.genere.isEmpty() && codice == CodiceTipoImpianto(profilo, {}, impianto.combustibile, regioneEdificio))
        codice = CodiceTipoImpianto(profilo, impianto.genere, impianto.combustibile, regioneEdificio);
    // Must follow the lookup above, since it replaces whatever code was found.
    if (veneto && servizio != ServizioImpianto::TrasportoPersoneCose)
        codice = QStringLiteral("rv31");
    // The carriers depend on the type text alone, even when the code came from `genere`.
    const QStringList vettori =
        ElencaVettoriEnergetici(profilo, impianto.combustibile, impianto.tipo, regioneEdificio);
    ScriviDatiImpianto(scrittura, sezione.appendChild(QStringLiteral("impianto")), codice, impianto.tipo,
                       veneto && servizio == ServizioImpianto::ProduzioneACS, impianto.potenza, vettori,
                       impianto.catasto, impianto.anno);
}

QList<ImpiantoServizio> ImpiantiFontiRinnovabili(const QString &datiImpiantoMultiplo, const QString &combustibile)
{
    // "\r\n" stands first so that the pair counts as one line break.
    static const QRegularExpression finiRiga(QStringLiteral("\r\n|\n|\r"));
    QList<ImpiantoServizio> impianti;
    for (const QString &riga : datiImpiantoMultiplo.split(finiRiga)) {
        if (riga.trimmed().isEmpty())
            continue;
        const QStringList celle = riga.split(u'§');
        auto cella = [&celle](int i) { return i < celle.size() ? celle[i] : QString(); };
        // `genere` stays empty for these plants, so their type code rests on the type text alone.
        // A line "Fotovoltaico§2015§3,5" gives power 3.5 and an empty cadastre code.
        ImpiantoServizio impianto;
        impianto.tipo = cella(0);
        impianto.anno = cella(1);
        impianto.potenza = NumeroTollerante(cella(2));
        impianto.catasto = cella(3);
        impianto.combustibile = combustibile;
        impianti.append(impianto);
    }
    return impianti;
}
