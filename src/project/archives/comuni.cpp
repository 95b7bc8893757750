#include "project/archives/comuni.h"

#include "platform/db/error.h"
#include "platform/db/statement.h"
#include "project/archives/estratti_csv.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

namespace {

struct RigaComune {
    QString comune, sigla;  // as the archive spells them: a row of its own
};

// A row of the archive found for a name.
struct RigaTrovata {
    qint64 rowid = 0;
    RigaComune riga;
    bool siglaNulla = false;  // the database orders a null before every text
};

RigaTrovata LeggiRiga(db::Statement &s)
{
    return {s.columnInt(0), {s.columnText(1), s.columnText(2)}, s.columnIsNull(2)};
}

// The names of an archive's municipalities that are not their own upper case as the archive
// keeps most of them (ASCII without lower-case letters: those are found through the index, by
// their exact spelling), read once for each state of the archive (its write stamp) and kept by
// their upper-case spelling: the whole of Unicode, as the database's upper() folds it.
struct NomiIrregolari {
    std::weak_ptr<db::Database> archivio;
    QString tabella;
    db::Database::WriteStamp stamp;
    QHash<QString, std::vector<RigaTrovata>> perMaiuscolo;
};

const NomiIrregolari &NomiComuni(db::Table &comuni)
{
    thread_local NomiIrregolari nomi;
    const db::DatabasePtr archivio = comuni.database();
    const db::Database::WriteStamp stamp = archivio->writeStamp();
    // MEMORY's stamp tells no change: its names are read again at every search
    if (!archivio->isMemory() && nomi.archivio.lock() == archivio && nomi.stamp == stamp
        && nomi.tabella.compare(comuni.tableName(), Qt::CaseInsensitive) == 0)
        return nomi;
    nomi = NomiIrregolari{archivio, comuni.tableName(), stamp, {}};
    db::Statement &s = archivio->cached(QStringLiteral("SELECT rowid, COMUNE, SIGLA FROM %1 WHERE COMUNE IS NOT NULL")
                                            .arg(archivio->sqlName(comuni.tableName())));
    db::StatementUse use(s);
    while (s.step()) {
        // a character other than ASCII's printable ones without lower-case letters
        const QByteArrayView testo = s.columnUtf8(1);
        if (std::all_of(testo.begin(), testo.end(), [](char c) { return c >= ' ' && c <= '~' && !(c >= 'a' && c <= 'z'); }))
            continue;
        RigaTrovata r = LeggiRiga(s);
        const QString maiuscolo = r.riga.comune.toUpper();
        nomi.perMaiuscolo[maiuscolo].push_back(std::move(r));
    }
    return nomi;
}

// Every row of the archive named `nome`, in the order of their province's code: the name as the
// archive keeps it, or one whose upper-case spelling is that of `nome`.
std::vector<RigaComune> RigheComune(db::Table &comuni, const QString &nome)
{
    const QString maiuscolo = nome.toUpper();
    std::vector<RigaTrovata> trovate;
    {
        const db::DatabasePtr archivio = comuni.database();
        db::Statement &s = archivio->cached(QStringLiteral("SELECT rowid, COMUNE, SIGLA FROM %1 WHERE COMUNE = ?1")
                                                .arg(archivio->sqlName(comuni.tableName())));
        db::StatementUse use(s);
        s.bind(1, maiuscolo);
        while (s.step())
            trovate.push_back(LeggiRiga(s));
    }
    const NomiIrregolari &nomi = NomiComuni(comuni);
    if (const auto it = nomi.perMaiuscolo.constFind(maiuscolo); it != nomi.perMaiuscolo.constEnd())
        for (const RigaTrovata &r : *it)
            if (std::none_of(trovate.begin(), trovate.end(), [&](const RigaTrovata &t) { return t.rowid == r.rowid; }))
                trovate.push_back(r);
    // as the database orders texts: by their bytes
    std::sort(trovate.begin(), trovate.end(), [](const RigaTrovata &a, const RigaTrovata &b) {
        if (a.siglaNulla != b.siglaNulla)
            return a.siglaNulla;
        const QByteArray sa = a.riga.sigla.toUtf8(), sb = b.riga.sigla.toUtf8();
        return sa != sb ? sa < sb : a.rowid < b.rowid;
    });
    std::vector<RigaComune> righe;
    for (RigaTrovata &r : trovate)
        righe.push_back(std::move(r.riga));
    return righe;
}

// "ROMA (RM)", "CASTRO (BG) e CASTRO (LE)".
QString ElencoRighe(const std::vector<RigaComune> &righe)
{
    QStringList voci;
    for (const RigaComune &r : righe)
        voci << QStringLiteral("%1 (%2)").arg(r.comune, r.sigla);
    const QString ultima = voci.takeLast();
    return voci.isEmpty() ? ultima : voci.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima;
}

} // namespace

bool CercaComune(db::Table &comuni, const QString &nome, const QString &sigla, QString *errore, bool siglaPrecedente)
{
    const QString n = nome.trimmed();
    const QString s = sigla.trimmed().toUpper();
    QString motivo;
    const RigaComune *scelta = nullptr;
    const std::vector<RigaComune> righe = n.isEmpty() ? std::vector<RigaComune>{} : RigheComune(comuni, n);
    for (const RigaComune &r : righe)
        if (!s.isEmpty() && r.sigla.compare(s, Qt::CaseInsensitive) == 0)
            scelta = &r;
    if (n.isEmpty()) {
        motivo = QStringLiteral("Non è stato indicato il comune");
    } else if (righe.empty()) {
        motivo = QStringLiteral("Il comune \"%1\" non è presente nell'archivio dei comuni").arg(n);
    } else if (!scelta && righe.size() == 1 && (s.isEmpty() || siglaPrecedente)) {
        scelta = &righe.front();
    } else if (!scelta && s.isEmpty()) {
        motivo = QStringLiteral("Il comune \"%1\" è in più province dell'archivio dei comuni (%2) e la provincia non è "
                                "indicata")
                     .arg(n, ElencoRighe(righe));
    } else if (!scelta && righe.size() > 1 && siglaPrecedente) {
        motivo = QStringLiteral("Il comune \"%1\" è in più province dell'archivio dei comuni (%2): indicare la provincia")
                     .arg(n, ElencoRighe(righe));
    } else if (!scelta) {
        motivo = QStringLiteral("Il comune \"%1\" non è nella provincia \"%2\": l'archivio dei comuni ha %3")
                     .arg(n, s, ElencoRighe(righe));
    }
    if (scelta && !comuni.locate(QStringLiteral("COMUNE;SIGLA"), {scelta->comune, scelta->sigla})) {
        motivo = QStringLiteral("Il comune \"%1\" non è presente nell'archivio dei comuni").arg(n);
        scelta = nullptr;
    }
    if (!scelta && errore)
        *errore = motivo;
    return scelta;
}

std::optional<QVariant> CampoComune(const db::DatabasePtr &archivi, const QString &nome, const QString &sigla,
                                    const QString &campo, QString *errore, bool siglaPrecedente)
{
    if (!archivi || !archivi->tableExists(QStringLiteral("DATICOMUNI"))) {
        if (errore)
            *errore = QStringLiteral("L'archivio dei comuni non è disponibile");
        return std::nullopt;
    }
    db::Table comuni(archivi, QStringLiteral("DATICOMUNI"));
    comuni.open();
    if (!CercaComune(comuni, nome, sigla, errore, siglaPrecedente))
        return std::nullopt;
    return comuni.field(campo).value();
}

QString AttribuzioneConfiniComunali()
{
    return QStringLiteral("Confini comunali: \u00a9 ISTAT, elaborazione openpolis "
                          "(https://github.com/openpolis/geojson-italy), licenza CC BY 4.0. "
                          "Le coordinate dei comuni sono il baricentro del territorio comunale "
                          "(centroide pesato sull'area del poligono), non la casa comunale.");
}
