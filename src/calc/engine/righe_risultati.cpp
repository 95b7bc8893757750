#include "calc/engine/righe_risultati.h"

#include "calc/engine/filtro_temporaneo.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

#include <QHash>
#include <QVariantList>

#include <array>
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

} // namespace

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
    // Values set as the found row holds them are not written (the cursor layer's post), so the
    // row's key and texts leave the cursor's rows valid.
    if (!accodaSempre && Trova(tabella, idEdificio, ordine, idImpianto)) {
        tabella.edit();  // the row found holds the key already
    } else {
        tabella.append();
        tabella.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(idEdificio);
        tabella.field(QStringLiteral("IDIMPIANTO")).setInteger(idImpianto);
        tabella.field(QStringLiteral("ORDINE")).setInteger(ordine);
    }
    tabella.field(QStringLiteral("INDICE")).setInteger(indice);
    tabella.field(QStringLiteral("TIPOCALCOLO")).setString(simbolo);
    tabella.field(QStringLiteral("DESCRIZIONE")).setString(descrizione);
    tabella.field(QStringLiteral("UNITAMISURA")).setString(unita);
    tabella.field(QStringLiteral("MESIRISCALDAMENTO")).setInteger(mesiStagione);
    double somma = 0;
    for (int k = 0; k < 12; ++k) {
        tabella.field(ColonnaNomeMese(k + 1)).setString(nomiMesi[k]);
        const db::Field mese = tabella.field(ColonnaMese(k + 1, suffisso));
        mese.setDouble(accumula ? mese.asDouble() + valori[k] : valori[k]);
        somma += mese.asDouble();
    }
    const db::Field tot = tabella.field(ColonnaTotale(suffisso));
    tot.setDouble(sommaMesi ? somma : accumula ? tot.asDouble() + totale : totale);
    tabella.field(QStringLiteral("BOLD")).setBool(grassetto);
    tabella.post();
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
