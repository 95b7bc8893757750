#include "project/archives/comuni.h"

#include "platform/db/error.h"
#include "platform/db/statement.h"
#include "project/archives/altri_nomi_comuni.h"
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

// The names of an archive's municipalities read once for each state of the archive (its write
// stamp): those that are not their own upper case as the archive keeps most of them (ASCII
// without lower-case letters: those are found through the index, by their exact spelling), by
// their upper-case spelling, the whole of Unicode as the database's upper() folds it; every row
// by the key of its name (ChiaveNomeComune) and by its ISTAT code, for the forms people write.
struct NomiIrregolari {
    std::weak_ptr<db::Database> archivio;
    QString tabella;
    db::Database::WriteStamp stamp;
    QHash<QString, std::vector<RigaTrovata>> perMaiuscolo;
    QHash<QString, std::vector<RigaTrovata>> perChiave;
    QHash<QString, std::vector<RigaTrovata>> perCodice;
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
    nomi = NomiIrregolari{archivio, comuni.tableName(), stamp, {}, {}, {}};
    const bool codici = comuni.findField(QStringLiteral("CODICEISTAT")).has_value();
    db::Statement &s = archivio->cached(QStringLiteral("SELECT rowid, COMUNE, SIGLA%1 FROM %2 WHERE COMUNE IS NOT NULL")
                                            .arg(codici ? QStringLiteral(", CODICEISTAT") : QString(),
                                                 archivio->sqlName(comuni.tableName())));
    db::StatementUse use(s);
    while (s.step()) {
        RigaTrovata r = LeggiRiga(s);
        nomi.perChiave[ChiaveNomeComune(r.riga.comune)].push_back(r);
        if (codici && !s.columnIsNull(3))
            nomi.perCodice[s.columnText(3)].push_back(r);
        // a character other than ASCII's printable ones without lower-case letters
        const QByteArrayView testo = s.columnUtf8(1);
        if (std::all_of(testo.begin(), testo.end(), [](char c) { return c >= ' ' && c <= '~' && !(c >= 'a' && c <= 'z'); }))
            continue;
        const QString maiuscolo = r.riga.comune.toUpper();
        nomi.perMaiuscolo[maiuscolo].push_back(std::move(r));
    }
    return nomi;
}

// As the database orders texts: by their bytes, the null province first.
void OrdinaPerProvincia(std::vector<RigaTrovata> &trovate)
{
    std::sort(trovate.begin(), trovate.end(), [](const RigaTrovata &a, const RigaTrovata &b) {
        if (a.siglaNulla != b.siglaNulla)
            return a.siglaNulla;
        const QByteArray sa = a.riga.sigla.toUtf8(), sb = b.riga.sigla.toUtf8();
        return sa != sb ? sa < sb : a.rowid < b.rowid;
    });
}

void Aggiungi(std::vector<RigaTrovata> &trovate, const RigaTrovata &r)
{
    if (std::none_of(trovate.begin(), trovate.end(), [&](const RigaTrovata &t) { return t.rowid == r.rowid; }))
        trovate.push_back(r);
}

std::vector<RigaComune> SoloRighe(std::vector<RigaTrovata> trovate)
{
    OrdinaPerProvincia(trovate);
    std::vector<RigaComune> righe;
    for (RigaTrovata &r : trovate)
        righe.push_back(std::move(r.riga));
    return righe;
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
            Aggiungi(trovate, r);
    return SoloRighe(std::move(trovate));
}

// "31/12/2018"
QString Data(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The rows that another name of the extract leads to (a name of the other language, a name
// merged away or renamed since 2014). `nota` says what the name was when it leads to one
// municipality; `piu` what it was when it may be one of several.
std::vector<RigaComune> RigheAltroNome(db::Table &comuni, const QString &nome, QString &nota, QString &piu)
{
    const std::vector<AltroNomeComune> altri = AltriNomiComune(ChiaveNomeComune(nome));
    if (altri.empty())
        return {};
    const NomiIrregolari &nomi = NomiComuni(comuni);
    std::vector<RigaTrovata> trovate;
    for (const AltroNomeComune &a : altri)
        for (const RigaTrovata &r : nomi.perCodice.value(a.codiceIstat))
            Aggiungi(trovate, r);
    std::vector<RigaComune> righe = SoloRighe(std::move(trovate));
    if (righe.empty())
        return righe;
    const AltroNomeComune &a = altri.front();
    const QString ex = QStringLiteral("Il comune \"%1\" (%2), soppresso il %3,").arg(a.nome, a.exSigla, Data(a.data));
    if (a.tipo == QLatin1String("fusione"))
        piu = ex + QStringLiteral(" è confluito per fusione in uno dei comuni istituiti il %1 nella sua provincia")
                       .arg(Data(a.data.addDays(1)));
    if (righe.size() == 1) {
        const QString nuovo = QStringLiteral("%1 (%2)").arg(righe.front().comune, righe.front().sigla);
        if (a.tipo == QLatin1String("fusione"))
            nota = ex + QStringLiteral(" è confluito per fusione nel comune %1: si usano i dati di questo").arg(nuovo);
        else if (a.tipo == QLatin1String("ridenominazione"))
            nota = QStringLiteral("Il comune \"%1\" ha preso il nome %2 dal %3: si usano i dati di questo")
                       .arg(a.nome, nuovo, Data(a.data.addDays(1)));
    }
    return righe;
}

// The edit distance of two keys.
int Distanza(const QString &a, const QString &b)
{
    std::vector<int> riga(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        riga[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonale = riga[0];
        riga[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int sopra = riga[j];
            riga[j] = std::min({riga[j] + 1, riga[j - 1] + 1, diagonale + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonale = sopra;
        }
    }
    return riga[b.size()];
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

// The names of the archive nearest to `nome`, at most five: first those that hold all of it
// (CORTINA for CORTINA D'AMPEZZO), then by the fewest letters to change.
QString NomiVicini(db::Table &comuni, const QString &nome)
{
    const QString chiave = ChiaveNomeComune(nome);
    if (chiave.isEmpty())
        return {};
    struct Vicino {
        bool contiene;
        int distanza;
        RigaTrovata riga;
    };
    std::vector<Vicino> vicini;
    const NomiIrregolari &nomi = NomiComuni(comuni);
    for (auto it = nomi.perChiave.constBegin(); it != nomi.perChiave.constEnd(); ++it) {
        const bool contiene = chiave.size() >= 4 && it.key().contains(chiave);
        const int distanza = Distanza(chiave, it.key());
        if (contiene || distanza <= std::max<qsizetype>(2, chiave.size() / 3))
            for (const RigaTrovata &r : *it)
                vicini.push_back({contiene, contiene ? int(it.key().size() - chiave.size()) : distanza, r});
    }
    std::sort(vicini.begin(), vicini.end(), [](const Vicino &a, const Vicino &b) {
        if (a.contiene != b.contiene)
            return a.contiene;
        if (a.distanza != b.distanza)
            return a.distanza < b.distanza;
        return a.riga.riga.comune != b.riga.riga.comune ? a.riga.riga.comune < b.riga.riga.comune
                                                         : a.riga.riga.sigla < b.riga.riga.sigla;
    });
    if (vicini.size() > 5)
        vicini.resize(5);
    if (vicini.empty())
        return {};
    std::vector<RigaComune> righe;
    for (const Vicino &v : vicini)
        righe.push_back(v.riga.riga);
    return QStringLiteral(" (nomi più vicini: %1)").arg(ElencoRighe(righe));
}

} // namespace

bool CercaComune(db::Table &comuni, const QString &nome, const QString &sigla, QString *errore, bool siglaPrecedente,
                 QString *nota)
{
    const QString n = nome.trimmed();
    const QString s = sigla.trimmed().toUpper();
    QString motivo, notaAltroNome, piuComuni;
    std::vector<RigaComune> righe;
    if (!n.isEmpty()) {
        // as the archive spells it; then as people write it (case, accents, apostrophes, blanks);
        // then by another name of the same municipality
        righe = RigheComune(comuni, n);
        if (righe.empty()) {
            std::vector<RigaTrovata> trovate = NomiComuni(comuni).perChiave.value(ChiaveNomeComune(n));
            righe = SoloRighe(std::move(trovate));
        }
        if (righe.empty())
            righe = RigheAltroNome(comuni, n, notaAltroNome, piuComuni);
    }
    // names that differ beyond their letter case: different municipalities
    const bool nomiDiversi = std::any_of(righe.begin(), righe.end(), [&](const RigaComune &r) {
        return r.comune.toUpper() != righe.front().comune.toUpper();
    });
    std::vector<RigaComune> inProvincia;
    for (const RigaComune &r : righe)
        if (!s.isEmpty() && r.sigla.compare(s, Qt::CaseInsensitive) == 0)
            inProvincia.push_back(r);
    const RigaComune *scelta = inProvincia.size() == 1 ? &inProvincia.front() : nullptr;
    // several municipalities of other names that the name may be: the user chooses
    const auto piuNomi = [&](const std::vector<RigaComune> &candidati) {
        return (piuComuni.isEmpty() ? QStringLiteral("Il nome \"%1\" può essere più comuni dell'archivio dei comuni")
                                          .arg(n)
                                    : piuComuni)
            + QStringLiteral(" (%1): indicare il comune").arg(ElencoRighe(candidati));
    };
    if (n.isEmpty()) {
        motivo = QStringLiteral("Non è stato indicato il comune");
    } else if (righe.empty()) {
        motivo = QStringLiteral("Il comune \"%1\" non è presente nell'archivio dei comuni").arg(n) + NomiVicini(comuni, n);
    } else if (scelta) {
    } else if (inProvincia.size() > 1) {
        motivo = piuNomi(inProvincia);
    } else if (righe.size() == 1 && (s.isEmpty() || siglaPrecedente)) {
        scelta = &righe.front();
    } else if (nomiDiversi && (s.isEmpty() || siglaPrecedente)) {
        motivo = piuNomi(righe);
    } else if (s.isEmpty()) {
        motivo = QStringLiteral("Il comune \"%1\" è in più province dell'archivio dei comuni (%2) e la provincia non è "
                                "indicata")
                     .arg(n, ElencoRighe(righe));
    } else if (righe.size() > 1 && siglaPrecedente) {
        motivo = QStringLiteral("Il comune \"%1\" è in più province dell'archivio dei comuni (%2): indicare la provincia")
                     .arg(n, ElencoRighe(righe));
    } else {
        motivo = QStringLiteral("Il comune \"%1\" non è nella provincia \"%2\": l'archivio dei comuni ha %3")
                     .arg(n, s, ElencoRighe(righe));
    }
    if (scelta && !comuni.locate(QStringLiteral("COMUNE;SIGLA"), {scelta->comune, scelta->sigla})) {
        motivo = QStringLiteral("Il comune \"%1\" non è presente nell'archivio dei comuni").arg(n);
        scelta = nullptr;
    }
    if (!scelta && errore)
        *errore = motivo;
    if (scelta && nota)
        *nota = notaAltroNome;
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
