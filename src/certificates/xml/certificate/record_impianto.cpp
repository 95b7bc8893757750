#include "certificates/xml/certificate/record_impianto.h"

#include "certificates/xml/codes/codici_nazionali.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/writing/valori_xml.h"
#include "common/numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <initializer_list>

namespace {

// The standard name of a plant type and, for the names made of plain words, the words taken
// out of a description; no words: only a description equal to the name counts.
struct NomeTipoImpianto {
    const char *nome;
    std::initializer_list<const char *> parole;
};

const NomeTipoImpianto NomiTipiImpianto[] = {
    {"Caldaia standard", {"Caldaia", "standard"}},
    {"Caldaia a condensazione", {"Caldaia", "condensazione"}},
    {"Stufa o caminetto", {}},
    {"Riscaldamento elettrico", {"Riscaldamento", "elettrico"}},
    {"HP elettrica aria-aria", {}},
    {"HP elettrica aria-acqua", {}},
    {"HP elettrica acqua-aria", {}},
    {"HP elettrica acqua-acqua", {}},
    {"HP ad assorbimento aria-aria", {}},
    {"HP ad assorbimento aria-acqua", {}},
    {"HP ad assorbimento acqua-aria", {}},
    {"HP ad assorbimento acqua-acqua", {}},
    {"HP a motore endotermico aria-aria", {}},
    {"HP a motore endotermico aria-acqua", {}},
    {"HP a motore endotermico acqua-aria", {}},
    {"HP a motore endotermico acqua-acqua", {}},
    {"Impianto solare termico", {}},
    {"Impianto fotovoltaico", {}},
    {"Cogeneratore", {}},
    {"Teleriscaldamento", {}},
    {"Eolico", {}},
    {"Ventilatori", {}},
    {"Lampade ad incandescenza", {"Lampade", "incandescenza"}},
    {"Lampade fluorescenti", {"Lampade", "fluorescenti"}},
    {"Lampade a led", {"Lampade", "led"}},
    {"Lampade a scarica", {"Lampade", "scarica"}},
    {"Ascensore a motore elettrico a fune con contrappeso", {}},
    {"Ascensore a motore elettrico a fune con argano agganciato", {}},
    {"Ascensore idraulico", {"Ascensore", "idraulico"}},
    {"Scala mobile", {"Scala", "mobile"}},
    {"Marciapiede mobile", {"Marciapiede", "mobile"}},
    {"Altro", {}},
};

// annoInstallazione: the year when the text is a whole number above 999.
std::optional<qint64> AnnoInstallazione(const QString &anno)
{
    const std::optional<double> valore = TestoInNumero(anno);
    if (!valore || *valore != std::floor(*valore) || *valore <= 999 || *valore > 1e9)
        return std::nullopt;
    return qint64(*valore);
}

} // namespace

QString DescrizioneImpiantoAggiuntiva(const QString &codice, const QString &descrizione)
{
    bool intero = false;
    const int tipo = codice.toInt(&intero);
    if (!intero)
        return descrizione;
    if (tipo < 0 || tipo >= int(std::size(NomiTipiImpianto)))
        return {};
    const NomeTipoImpianto &nome = NomiTipiImpianto[tipo];
    if (descrizione == QString::fromUtf8(nome.nome))
        return QStringLiteral(" ");
    if (nome.parole.size() == 0)
        return {};
    QString resto = descrizione;
    for (const char *parola : nome.parole)
        resto.remove(QString::fromUtf8(parola), Qt::CaseSensitive);
    return resto;
}

void ScriviDatiImpianto(ScritturaXML &scrittura, xml::Element impianto, const QString &codice,
                        const QString &descrizione, bool catastoVuoto, double potenza, const QStringList &vettori,
                        const QString &catasto, const QString &anno)
{
    const FormatProfile &profilo = scrittura.profilo();
    ImpostaTestoNodo(impianto.appendChild(QStringLiteral("tipoImpianto")), codice);
    if (!descrizione.isEmpty())
        ImpostaTestoNodo(impianto.appendChild(QStringLiteral("descrizioneImpianto")),
                         profilo.descrizioneImpiantoAggiuntiva ? DescrizioneImpiantoAggiuntiva(codice, descrizione)
                                                               : descrizione);
    if (const std::optional<qint64> annoInstallazione = AnnoInstallazione(anno))
        ImpostaTestoNodo(impianto.appendChild(QStringLiteral("annoInstallazione")), QString::number(*annoInstallazione));

    QString codiceCatasto;
    if (!catasto.isEmpty())
        codiceCatasto = TestoTroncato(catasto, profilo.lunghezzaCatastoImpianto);
    else if (!catastoVuoto)
        codiceCatasto = profilo.catastoImpiantoVuoto;
    ImpostaTestoNodo(impianto.appendChild(QStringLiteral("codiceCatastoRegionaleImpiantiTermici")), codiceCatasto);

    if (!vettori.isEmpty()) {
        xml::Element elenco = impianto.appendChild(QStringLiteral("vettoriEnergeticiUtilizzati"));
        for (const QString &vettore : profilo.tuttiIVettoriImpianto ? vettori : vettori.mid(0, 1))
            ImpostaTestoNodo(elenco.appendChild(QStringLiteral("vettore")), vettore);
    }
    ScriviNumeroDueDecimali(scrittura, impianto.appendChild(QStringLiteral("potenzaNominale")), potenza);
}

void ScriviImpiantoServizio(ScritturaXML &scrittura, xml::Element sezione, ServizioImpianto servizio,
                            const ImpiantoServizio &impianto, const QString &regioneEdificio)
{
    const FormatProfile &profilo = scrittura.profilo();
    const bool veneto = regioneEdificio == QLatin1String("VENETO");
    // the type as the record names it; when it names none the list has, the generator's own kind
    QString codice = CodiceTipoImpianto(profilo, impianto.tipo, impianto.combustibile, regioneEdificio);
    if (!impianto.genere.isEmpty() && codice == CodiceTipoImpianto(profilo, {}, impianto.combustibile, regioneEdificio))
        codice = CodiceTipoImpianto(profilo, impianto.genere, impianto.combustibile, regioneEdificio);
    if (veneto && servizio != ServizioImpianto::TrasportoPersoneCose)
        codice = QStringLiteral("rv31");
    const QStringList vettori =
        ElencaVettoriEnergetici(profilo, impianto.combustibile, impianto.tipo, regioneEdificio);
    ScriviDatiImpianto(scrittura, sezione.appendChild(QStringLiteral("impianto")), codice, impianto.tipo,
                       veneto && servizio == ServizioImpianto::ProduzioneACS, impianto.potenza, vettori,
                       impianto.catasto, impianto.anno);
}

QList<ImpiantoServizio> ImpiantiFontiRinnovabili(const QString &datiImpiantoMultiplo, const QString &combustibile)
{
    static const QRegularExpression finiRiga(QStringLiteral("\r\n|\n|\r"));
    QList<ImpiantoServizio> impianti;
    for (const QString &riga : datiImpiantoMultiplo.split(finiRiga)) {
        if (riga.trimmed().isEmpty())
            continue;
        const QStringList celle = riga.split(u'§');
        auto cella = [&celle](int i) { return i < celle.size() ? celle[i] : QString(); };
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
