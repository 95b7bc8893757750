#include "project/archives/comuni.h"

#include "platform/db/error.h"
#include "project/archives/estratti_csv.h"

#include <QHash>

#include <cmath>

namespace {

// Decimal degrees as whole degrees and minutes, the minutes rounded.
std::pair<int, int> gradiPrimi(double gradi)
{
    int g = int(std::floor(gradi));
    int p = int(std::lround((gradi - g) * 60.0));
    if (p == 60) {
        ++g;
        p = 0;
    }
    return {g, p};
}

// The letters of a province name, accents and punctuation dropped ("FORLI' - CESENA").
QString lettere(const QString &nome)
{
    QString out;
    for (const QChar c : nome.normalized(QString::NormalizationForm_D).toUpper())
        if (c >= u'A' && c <= u'Z')
            out += c;
    return out;
}

// The solar band of each province, by the names of the archive's table of bands; the names
// that the current provinces spell otherwise are matched through the second list.
int FasciaSolare(const QString &provincia)
{
    static const QHash<QString, int> fasce = [] {
        const char *const bande[] = {
            "ALESSANDRIA, AOSTA, AREZZO, ASTI, BELLUNO, BERGAMO, BIELLA, BOLZANO, COMO, CUNEO, GORIZIA, LECCO, "
            "LODI, MANTOVA, MILANO, NOVARA, PADOVA, PAVIA, PISTOIA, PORDENONE, PRATO, TORINO, TRIESTE, UDINE, "
            "VARESE, VERBANIA, VERCELLI, VERONA, VICENZA",
            "ANCONA, L'AQUILA, ASCOLI PICENO, BOLOGNA, BRESCIA, CREMONA, FERRARA, FIRENZE, FORLI' - CESENA, "
            "GENOVA, ISERNIA, LA SPEZIA, LUCCA, MASSA - CARRARA, MODENA, PARMA, PERUGIA, PESARO URBINO, PIACENZA, "
            "RAVENNA, REGGIO EMILIA, RIETI, RIMINI, ROVIGO, SALERNO, SAVONA, SIENA, SONDRIO, TERAMO, TERNI, "
            "TRENTO, TREVISO, VENEZIA, VITERBO",
            "AVELLINO, BENEVENTO, CAGLIARI, CAMPOBASSO, CHIETI, FOGGIA, FROSINONE, GROSSETO, IMPERIA, LIVORNO, "
            "MACERATA, MATERA, PESCARA, PISA, POTENZA, ROMA",
            "BARI, BRINDISI, CASERTA, CATANZARO, CROTONE, LATINA, LECCE, MESSINA, NAPOLI, NUORO, ORISTANO, "
            "REGGIO CALABRIA, SASSARI, TARANTO, VIBO VALENTIA",
            "AGRIGENTO, CALTANISSETTA, CATANIA, COSENZA, ENNA, PALERMO, RAGUSA, SIRACUSA, TRAPANI",
        };
        QHash<QString, int> h;
        for (int b = 0; b < 5; ++b)
            for (const QString &nome : QString::fromUtf8(bande[b]).split(QStringLiteral(", ")))
                h.insert(lettere(nome), b + 1);
        const std::pair<const char *, const char *> altriNomi[] = {
            {"VERBANO-CUSIO-OSSOLA", "VERBANIA"}, {"VALLE D'AOSTA", "AOSTA"},
            {"REGGIO NELL'EMILIA", "REGGIO EMILIA"}, {"REGGIO DI CALABRIA", "REGGIO CALABRIA"},
            {"PESARO E URBINO", "PESARO URBINO"},
        };
        for (const auto &[attuale, tabella] : altriNomi)
            h.insert(lettere(QLatin1String(attuale)), h.value(lettere(QLatin1String(tabella))));
        return h;
    }();
    return fasce.value(lettere(provincia), 0);
}

// Municipalities whose values the archive's own updates give, over those of the extracts.
void ComuniAggiornati(db::Table &comuni)
{
    if (CercaComune(comuni, QStringLiteral("GRAVELLONA TOCE"), QStringLiteral("VB"))) {
        comuni.edit();
        comuni.field(QStringLiteral("GRADIGIORNO")).setInteger(2579);
        comuni.post();
    }
    if (CercaComune(comuni, QStringLiteral("BORGOMEZZAVALLE"), QStringLiteral("VB"))) {
        comuni.edit();
        comuni.field(QStringLiteral("GRADIGIORNO")).setInteger(3061);
        comuni.field(QStringLiteral("ZONACLIMA")).setString(QStringLiteral("F"));
        comuni.field(QStringLiteral("GGRISCALDAMENTO")).setInteger(200);
        comuni.field(QStringLiteral("ALTITUDINE")).setInteger(582);
        comuni.field(QStringLiteral("TEMPERATURA")).setDouble(-7.16);
        comuni.field(QStringLiteral("VELOCITAVENTO")).setDouble(4.17);
        comuni.field(QStringLiteral("ZONAVENTO")).setInteger(2);
        comuni.field(QStringLiteral("NOTE")).setString(
            QStringLiteral("comune istituito dopo l'atto: valori dell'aggiornamento degli archivi"));
        comuni.post();
    }
}

} // namespace

int CaricaComuniProvince(const db::DatabasePtr &archivi, const QString &cartellaSorgenti)
{
    db::Database::Transaction t(*archivi);
    {
        Estratto e(cartellaSorgenti, "province.csv");
        db::Table province(archivi, QStringLiteral("DATIPROVINCE"));
        province.open();
        while (e.riga()) {
            province.append();
            province.field(QStringLiteral("PROVINCIA")).setString(e.testo("PROVINCIA"));
            province.field(QStringLiteral("SIGLA")).setString(e.testo("SIGLA"));
            province.field(QStringLiteral("REGIONE")).setString(e.testo("REGIONE"));
            if (const int fascia = FasciaSolare(e.testo("PROVINCIA")); fascia > 0)
                province.field(QStringLiteral("FASCIASOLARE")).setInteger(fascia);
            province.post();
        }
    }
    int n = 0;
    Estratto e(cartellaSorgenti, "comuni.csv");
    db::Table comuni(archivi, QStringLiteral("DATICOMUNI"));
    comuni.open();
    while (e.riga()) {
        const QString zona = e.testo("ZONACLIMA");
        if (zona.size() != 1 || zona[0] < u'A' || zona[0] > u'F')
            e.errore(QStringLiteral("zona climatica \"%1\" non valida").arg(zona));
        const auto [latG, latP] = gradiPrimi(e.numero("LATITUDINE"));
        const auto [lonG, lonP] = gradiPrimi(e.numero("LONGITUDINE"));
        comuni.append();
        comuni.field(QStringLiteral("COMUNE")).setString(e.testo("COMUNE"));
        comuni.field(QStringLiteral("SIGLA")).setString(e.testo("SIGLA"));
        comuni.field(QStringLiteral("CODICEISTAT")).setString(e.testo("CODICEISTAT"));
        comuni.field(QStringLiteral("CODICECATASTALE")).setString(e.testo("CODICECATASTALE"));
        comuni.field(QStringLiteral("LATITUDINEGRADI")).setInteger(latG);
        comuni.field(QStringLiteral("LATITUDINEPRIMI")).setInteger(latP);
        comuni.field(QStringLiteral("LONGITUDINEGRADI")).setDouble(lonG);
        comuni.field(QStringLiteral("LONGITUDINEPRIMI")).setInteger(lonP);
        comuni.field(QStringLiteral("ALTITUDINE")).setInteger(qint64(e.numero("ALTITUDINE")));
        comuni.field(QStringLiteral("GRADIGIORNO")).setInteger(qint64(e.numero("GRADIGIORNO")));
        comuni.field(QStringLiteral("ZONACLIMA")).setString(zona);
        comuni.field(QStringLiteral("FUSO")).setBool(e.testo("FUSO") == QLatin1String("1"));
        if (const QString note = e.testo("NOTE"); !note.isEmpty())
            comuni.field(QStringLiteral("NOTE")).setString(note);
        comuni.post();
        ++n;
    }
    ComuniAggiornati(comuni);
    t.commit();
    return n;
}

QString TestoComuneNonTrovato(const QString &nome, const QString &sigla)
{
    if (sigla.isEmpty())
        return QStringLiteral("Il comune \"%1\" non è presente nell'archivio dei comuni.").arg(nome);
    return QStringLiteral("Il comune \"%1\" (%2) non è presente nell'archivio dei comuni.").arg(nome, sigla);
}

bool CercaComune(db::Table &comuni, const QString &nome, const QString &sigla, QString *errore)
{
    const QString n = nome.trimmed();
    const QString s = sigla.trimmed();
    const db::LocateOptions senzaMaiuscole{.caseInsensitive = true};
    const bool trovato = !n.isEmpty()
                         && (s.isEmpty() ? comuni.locate(QStringLiteral("COMUNE"), n, senzaMaiuscole)
                                         : comuni.locate(QStringLiteral("COMUNE;SIGLA"), {n, s}, senzaMaiuscole));
    if (!trovato && errore)
        *errore = TestoComuneNonTrovato(n, s);
    return trovato;
}

QString AttribuzioneConfiniComunali()
{
    return QStringLiteral("Confini comunali: \u00a9 ISTAT, elaborazione openpolis "
                          "(https://github.com/openpolis/geojson-italy), licenza CC BY 4.0. "
                          "Le coordinate dei comuni sono il baricentro del territorio comunale "
                          "(centroide pesato sull'area del poligono), non la casa comunale.");
}
