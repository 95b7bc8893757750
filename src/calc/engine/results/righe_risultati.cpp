#include "calc/engine/results/righe_risultati.h"

#include "calc/engine/pass/filtro_temporaneo.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

#include <QHash>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <compare>
#include <map>
#include <vector>

namespace {

bool Trova(db::Table &t, qint64 idEdificio, int ordine, qint64 idImpianto)
{
    return t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{idEdificio, ordine, idImpianto});
}

qint64 Intero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asInteger(); }

bool VuotaNelPassaggio(db::Table &t, const QString &suffisso)
{
    for (int k = 0; k < 12; ++k)
        if (t.field(ColonnaMese(k + 1, suffisso)).asDouble() != 0)
            return false;
    return t.field(ColonnaTotale(suffisso)).asDouble() == 0;
}

// Empty in the columns of every pass: a row the reference building still needs stays.
bool Vuota(db::Table &t)
{
    for (const QString &s : SuffissiPassaggi())
        if (!VuotaNelPassaggio(t, s))
            return false;
    return true;
}

// The columns `Vuota` and the removal rules read: the walk that removes the empty rows has every
// page bring them, since a full row stops `Vuota` at its first value and the next page would
// otherwise read each column left out by a statement of its own.
const QStringList &ColonneRigheVuote()
{
    static const QStringList colonne = [] {
        QStringList c{QStringLiteral("ORDINE"), QStringLiteral("IDUNICOEDIFICIO")};
        for (const QString &s : SuffissiPassaggi()) {
            for (int k = 0; k < 12; ++k)
                c << ColonnaMese(k + 1, s);
            c << ColonnaTotale(s);
        }
        return c;
    }();
    return colonne;
}

double TotaleRiga(db::Table &t, qint64 idEdificio, int ordine, const QString &suffisso)
{
    // The first row of the pair in key order, whatever its plant.
    t.setIndexName(QString());
    const bool trovata = t.findKey(QVariantList{idEdificio, ordine});
    return trovata ? t.field(ColonnaTotale(suffisso)).asDouble() : 0;
}

// Deletes the rows in one statement: one by one, each would cost a statement and a move.
void EliminaRighe(db::Table &t, const std::vector<qint64> &righe)
{
    if (righe.empty())
        return;
    QStringList elenco;
    elenco.reserve(qsizetype(righe.size()));
    for (qint64 r : righe)
        elenco << QString::number(r);
    db::Query elimina(t.database(), QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT value FROM json_each(?1))")
                                        .arg(t.database()->sqlName(t.tableName())));
    elimina.bind(1, QLatin1Char('[') + elenco.join(QLatin1Char(',')) + QLatin1Char(']'));
    elimina.exec();
}

// The rows of the filter in key order: `elimina` says, row by row, whether the row goes; they go
// together at the end (the rule reads each row as it stands, whatever went before it). The filter
// must hold every row that `elimina` could remove or that its rule reads.
template <typename Regola>
void EliminaFiltrate(db::Table &t, const QString &filtro, Regola elimina)
{
    std::vector<qint64> righe;
    {
        FiltroTemporaneo f(t, filtro);
        t.setIndexName(QString());
        for (t.first(); !t.eof(); t.next())
            if (elimina())
                righe.push_back(t.currentRowid());
    }
    EliminaRighe(t, righe);
}

// As EliminaFiltrate; the others of the table stay, and the cursor ends past the last row, where
// a scan of the whole table leaves it.
template <typename Regola>
void ScorriFiltrate(db::Table &t, const QString &filtro, Regola elimina)
{
    EliminaFiltrate(t, filtro, elimina);
    t.last();
    t.next();
}

// The rows that can read empty in every pass's columns: those whose totals are. A value as read
// rounds to the field's decimals, so the filter takes every total below 1 in size and `Vuota`
// decides on all the columns.
const QString &FiltroQuasiVuote()
{
    static const QString filtro = [] {
        QStringList termini;
        for (const QString &s : SuffissiPassaggi())
            termini << QStringLiteral("(%1 IS NULL OR (%1 > -1 AND %1 < 1))").arg(ColonnaTotale(s));
        return termini.join(QStringLiteral(" AND "));
    }();
    return filtro;
}

// The texts a write gives a row, besides its values.
struct TestiScritti {
    int mesiStagione;
    QString simbolo, descrizione, unita;
    NomiMesi nomiMesi;
    int indice;
    QString suffisso;
    bool grassetto;
};

struct Chiave {
    qint64 edificio;
    int ordine;
    qint64 impianto;
    auto operator<=>(const Chiave &) const = default;
};

// The texts and values of the row in edit, posted.
void CompilaRiga(db::Table &tabella, const TestiScritti &x, const Mensili &valori, double totale, bool sommaMesi,
                 bool accumula)
{
    tabella.field(QStringLiteral("INDICE")).setInteger(x.indice);
    tabella.field(QStringLiteral("TIPOCALCOLO")).setString(x.simbolo);
    tabella.field(QStringLiteral("DESCRIZIONE")).setString(x.descrizione);
    tabella.field(QStringLiteral("UNITAMISURA")).setString(x.unita);
    tabella.field(QStringLiteral("MESIRISCALDAMENTO")).setInteger(x.mesiStagione);
    double somma = 0;
    for (int k = 0; k < 12; ++k) {
        tabella.field(ColonnaNomeMese(k + 1)).setString(x.nomiMesi[k]);
        const db::Field mese = tabella.field(ColonnaMese(k + 1, x.suffisso));
        mese.setDouble(accumula ? mese.asDouble() + valori[k] : valori[k]);
        somma += mese.asDouble();
    }
    const db::Field tot = tabella.field(ColonnaTotale(x.suffisso));
    tot.setDouble(sommaMesi ? somma : accumula ? tot.asDouble() + totale : totale);
    tabella.field(QStringLiteral("BOLD")).setBool(x.grassetto);
    tabella.post();
}

bool SoloZeri(const Mensili &valori, double totale, bool sommaMesi)
{
    if (!sommaMesi && totale != 0)
        return false;
    return std::all_of(valori.begin(), valori.end(), [](double v) { return v == 0; });
}

// The season days: a missing row leaves the days the step had.
constexpr int kOrdineGiorniStagione = -101;

} // namespace

struct RigheVuoteRinviate::Stato {
    struct Attesa {
        qint64 idUnico;
        TestiScritti testi;
    };
    struct Tabella {
        db::Table *cursore;
        // The last number given or kept. While rows wait, every new row of the table takes
        // the number after it: the table's own sequence does not know the kept ones.
        qint64 ultimo;
        std::map<Chiave, Attesa> attese;
    };
    std::vector<Tabella> tabelle;
    Stato *precedente = nullptr;

    static void Scrivi(Tabella &x, std::map<Chiave, Attesa>::iterator it)
    {
        const Chiave k = it->first;
        const Attesa a = std::move(it->second);
        x.attese.erase(it);
        NuovaRigaRisultati(*x.cursore, k.edificio, k.ordine, k.impianto, a.idUnico);
        CompilaRiga(*x.cursore, a.testi, Mensili{}, 0, true, false);
    }
};

namespace {

// The waiting of the pass that runs; one calculation runs at a time, on one thread.
RigheVuoteRinviate::Stato *gAttesa = nullptr;

// The waiting of the cursor's table; none outside a pass or for another table.
RigheVuoteRinviate::Stato::Tabella *InAttesa(const db::Table &t)
{
    if (gAttesa)
        for (RigheVuoteRinviate::Stato::Tabella &x : gAttesa->tabelle)
            if (x.cursore == &t)
                return &x;
    return nullptr;
}

// Keeps the zero row (k) of the table waiting, or updates the texts of one that waits: false
// when the row is to be written now.
bool Rinvia(db::Table &t, const Chiave &k, const TestiScritti &x)
{
    RigheVuoteRinviate::Stato::Tabella *tabella = InAttesa(t);
    if (!tabella || k.edificio == -1 || k.ordine == kOrdineGiorniStagione)
        return false;
    if (const auto it = tabella->attese.find(k); it != tabella->attese.end()) {
        it->second.testi = x;
        return true;
    }
    tabella->attese.emplace(k, RigheVuoteRinviate::Stato::Attesa{++tabella->ultimo, x});
    return true;
}

// The number kept for the waiting row (k), which stops waiting; 0 when none waits.
qint64 TogliAttesa(const db::Table &t, const Chiave &k)
{
    RigheVuoteRinviate::Stato::Tabella *tabella = InAttesa(t);
    if (!tabella)
        return 0;
    const auto it = tabella->attese.find(k);
    if (it == tabella->attese.end())
        return 0;
    const qint64 id = it->second.idUnico;
    tabella->attese.erase(it);
    return id;
}

} // namespace

RigheVuoteRinviate::RigheVuoteRinviate(std::initializer_list<db::Table *> tabelle)
    : stato_(std::make_unique<Stato>())
{
    for (db::Table *t : tabelle)
        stato_->tabelle.push_back({t, t->database()->lastAutoInc(t->tableName()), {}});
    stato_->precedente = gAttesa;
    gAttesa = stato_.get();
}

RigheVuoteRinviate::~RigheVuoteRinviate()
{
    if (gAttesa == stato_.get())
        gAttesa = stato_->precedente;
}

void RigheVuoteRinviate::chiudi()
{
    for (Stato::Tabella &x : stato_->tabelle) {
        x.attese.clear();
        x.cursore->database()->raiseAutoInc(x.cursore->tableName(), x.ultimo);
    }
    if (gAttesa == stato_.get())
        gAttesa = stato_->precedente;
}

void NuovaRigaRisultati(db::Table &tabella, qint64 idEdificio, int ordine, qint64 idImpianto, qint64 idUnico)
{
    RigheVuoteRinviate::Stato::Tabella *x = InAttesa(tabella);
    if (idUnico <= 0 && x)
        idUnico = ++x->ultimo;
    tabella.append();
    tabella.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(idEdificio);
    tabella.field(QStringLiteral("IDIMPIANTO")).setInteger(idImpianto);
    tabella.field(QStringLiteral("ORDINE")).setInteger(ordine);
    if (idUnico > 0)
        tabella.field(QStringLiteral("IDUNICO")).setInteger(idUnico);
}

void ScriviRigheRinviate(db::Table &tabella, const std::function<bool(qint64, int, qint64)> &prendi)
{
    RigheVuoteRinviate::Stato::Tabella *x = InAttesa(tabella);
    if (!x)
        return;
    for (auto it = x->attese.begin(); it != x->attese.end();) {
        const auto prossima = std::next(it);
        if (prendi(it->first.edificio, it->first.ordine, it->first.impianto))
            RigheVuoteRinviate::Stato::Scrivi(*x, it);
        it = prossima;
    }
}

std::vector<RigaRinviata> RigheRinviate(const db::Table &tabella)
{
    std::vector<RigaRinviata> righe;
    if (RigheVuoteRinviate::Stato::Tabella *x = InAttesa(tabella))
        for (const auto &[k, a] : x->attese)
            righe.push_back({k.edificio, k.ordine, k.impianto, a.idUnico, a.testi.indice, a.testi.simbolo,
                             a.testi.descrizione, a.testi.unita, a.testi.grassetto});
    return righe;
}

void ScriviRigaRinviata(db::Table &tabella, qint64 idEdificio, int ordine, qint64 idImpianto)
{
    RigheVuoteRinviate::Stato::Tabella *x = InAttesa(tabella);
    if (!x)
        return;
    if (const auto it = x->attese.find(Chiave{idEdificio, ordine, idImpianto}); it != x->attese.end())
        RigheVuoteRinviate::Stato::Scrivi(*x, it);
}

const QStringList &SuffissiPassaggi()
{
    static const QStringList suffissi{QString(), QStringLiteral("_2015"), QStringLiteral("_2021")};
    return suffissi;
}

void ScriviRigaRisultatiMensili(db::Table &tabella, qint64 idEdificio, int ordine, int mesiStagione,
                                const QString &simbolo, const QString &descrizione, const QString &unita,
                                const NomiMesi &nomiMesi, const Mensili &valori, double totale, bool accodaSempre,
                                bool sommaMesi, int indice, const QString &suffisso, bool grassetto, qint64 idImpianto,
                                bool accumula)
{
    const TestiScritti testi{mesiStagione, simbolo, descrizione, unita, nomiMesi, indice, suffisso, grassetto};
    // Values set as the found row holds them are not written (the cursor layer's post), so the
    // row's key and texts leave the cursor's rows valid.
    if (!accodaSempre && Trova(tabella, idEdificio, ordine, idImpianto)) {
        tabella.edit();  // the row found holds the key already
    } else if (accodaSempre) {
        NuovaRigaRisultati(tabella, idEdificio, ordine, idImpianto);
    } else {
        // A new row: zeros added to nothing are zeros, so a zero row may wait whether it adds or not.
        const Chiave k{idEdificio, ordine, idImpianto};
        if (SoloZeri(valori, totale, sommaMesi) && Rinvia(tabella, k, testi))
            return;
        NuovaRigaRisultati(tabella, idEdificio, ordine, idImpianto, TogliAttesa(tabella, k));
    }
    CompilaRiga(tabella, testi, valori, totale, sommaMesi, accumula);
}

void LeggiGiorniStagioneZona(GiorniMensili &giorni, const QString &servizio, qint64 idEdificio,
                             db::Table &risultatiH, db::Table &risultatiC, const QString &suffisso)
{
    const bool raffrescamento = servizio == QLatin1String("RFC");
    db::Table &t = raffrescamento ? risultatiC : risultatiH;
    if (!Trova(t, idEdificio, -101, -1))
        return;
    for (int k = 0; k < 12; ++k)
        giorni[k] = int(t.field(ColonnaMese(k + 1, suffisso)).asDouble());
    if (raffrescamento && idEdificio == -2 && giorni[0] > 0 && giorni[11] > 0)
        giorni = {0, 0, 0, 15, 31, 30, 31, 31, 30, 14, 0, 0};
}

void CancellaRigheBackup(db::Table &risultati)
{
    EliminaFiltrate(risultati, QStringLiteral("ORDINE=118 OR ORDINE=122"), [] { return true; });
}

void ConvertiRigheEdificioInKWh(db::Table &risultati, const QString &suffisso, const QStringList &simboliElettrici,
                                int ordineElettrico)
{
    risultati.setIndexName(QString());
    // Only the building's rows of the codes converted are read.
    const std::vector<db::Bookmark> righe =
        RigheFiltrate(risultati, QStringLiteral("IDUNICOEDIFICIO<0 AND (ORDINE>7 OR ORDINE<0)"), [&] {
            return risultati.field(QStringLiteral("UNITAMISURA")).asString().toUpper() == QLatin1String("MJ");
        });
    for (const db::Bookmark &riga : righe) {
        if (!risultati.gotoBookmark(riga))
            continue;
        const QString simbolo = risultati.field(QStringLiteral("TIPOCALCOLO")).asString();
        bool elettrica = ordineElettrico != 0 && Intero(risultati, "ORDINE") == ordineElettrico;
        for (const QString &s : simboliElettrici)
            elettrica = elettrica || simbolo.contains(s);
        risultati.edit();
        for (int k = 0; k < 12; ++k) {
            const db::Field f = risultati.field(ColonnaMese(k + 1, suffisso));
            f.setDouble(f.asDouble() / 3.6);
        }
        const db::Field tot = risultati.field(ColonnaTotale(suffisso));
        tot.setDouble(tot.asDouble() / 3.6);
        risultati.field(QStringLiteral("UNITAMISURA")).setString(elettrica ? QStringLiteral("kWh,el") : QStringLiteral("kWh"));
        risultati.post();
    }
}

void ConvertiUnitaRisultati(db::Table &risultatiH, db::Table &risultatiC, const QString &suffisso)
{
    ConvertiRigheEdificioInKWh(risultatiH, suffisso,
                               {QStringLiteral("QH,aux"), QStringLiteral("QW,aux"), QStringLiteral("QH,el"),
                                QStringLiteral("QW,el"), QStringLiteral("QV,el")},
                               252);
    ConvertiRigheEdificioInKWh(risultatiC, suffisso, {QStringLiteral("QC,aux"), QStringLiteral("QC,el")});
}

void CancellaRigheVuote(db::Table &risultatiH, db::Table &risultatiC, db::Table &risultatiL, db::Table &risultatiT,
                        const QString &suffisso, const RegoleRigheVuote &regole)
{
    const bool elettricitaLocale =
        TotaleRiga(risultatiH, -1, 250, suffisso) > 0 || TotaleRiga(risultatiH, -1, 252, suffisso) > 0;

    // A building row whose partner code met earlier in the scan has a total stays even empty.
    struct Custode {
        int chiave, tenuta;
        bool visto = false;
    };
    // Only the rows that may go or that a partner rule reads: the partners' codes, the codes removed
    // even when full (`forzati`), and the rows that may be empty.
    auto scorri = [&](db::Table &t, std::vector<Custode> custodi, QList<int> forzati, auto &&forzata, auto &&protetta) {
        for (const Custode &c : custodi)
            forzati << c.chiave;
        QStringList codici;
        for (int o : forzati)
            codici << QString::number(o);
        const QString filtro = codici.isEmpty() ? FiltroQuasiVuote()
                                                : QStringLiteral("ORDINE IN (%1) OR (%2)")
                                                      .arg(codici.join(QLatin1Char(',')), FiltroQuasiVuote());
        t.readFieldsWithEveryPage(ColonneRigheVuote());
        ScorriFiltrate(t, filtro, [&] {
            const qint64 o = Intero(t, "ORDINE"), id = Intero(t, "IDUNICOEDIFICIO");
            const double tot = t.field(ColonnaTotale(suffisso)).asDouble();
            bool tenuta = protetta(id, o);
            for (Custode &c : custodi) {
                if (o == c.chiave && tot > 0)
                    c.visto = true;
                if (id == -1 && o == c.tenuta && c.visto)
                    tenuta = true;
            }
            if (forzata(o))
                return true;
            return !tenuta && Vuota(t);
        });
    };

    scorri(
        risultatiH, {{9, 24}, {150, 151}}, {14, 16, 17, 18, 19, 96, 97},
        [&](qint64 o) {
            if (regole.soloImpiantoAssente
                && (o == 16 || o == 17 || o == 18 || (o == 14 && regole.dal2015)
                    || (o == 19
                        && risultatiH.field(QStringLiteral("DESCRIZIONE")).asString()
                            == QLatin1String("Rendimento di Generazione"))))
                return true;
            return !elettricitaLocale && (o == 96 || o == 97);
        },
        [](qint64 id, qint64 o) { return id == -1 && o == 21; });
    scorri(
        risultatiC, {}, {25}, [&](qint64 o) { return !elettricitaLocale && o == 25; },
        [](qint64 id, qint64 o) { return id == -1 && o == 23; });
    scorri(
        risultatiL, {{1, 4}}, {}, [](qint64) { return false; }, [](qint64, qint64) { return false; });
    scorri(
        risultatiT, {{6, 9}}, {}, [](qint64) { return false; }, [](qint64, qint64) { return false; });
}
