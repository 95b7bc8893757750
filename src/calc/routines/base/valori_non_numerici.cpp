#include "calc/routines/base/valori_non_numerici.h"

#include "calc/routines/base/etichette_campi.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/db/values.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

bool Numerico(db::FieldType t)
{
    switch (t) {
    case db::FieldType::SmallInt: case db::FieldType::Integer: case db::FieldType::Float: case db::FieldType::BCD:
        return true;
    default:
        return false;
    }
}

// What a stored yes/no value is when it is neither: a yes is stored as 1 (older files as the
// text "True" or "T"), a no as 0 ("False", "F"); a field never written is null. Anything else,
// a text such as 'abc' or 'SI' or a number such as 2, would be read as one of the two without a
// word, and is none.
std::optional<QString> NonSiNo(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == 0 || d == 1)
            return std::nullopt;
        return v.typeId() == QMetaType::Double ? QString::number(d, 'g', 15) : QString::number(v.toLongLong());
    }
    const QString testo = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
    static const QStringList forme = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("TRUE"),
                                      QStringLiteral("FALSE"), QStringLiteral("T"), QStringLiteral("F")};
    if (forme.contains(testo.trimmed().toUpper()))
        return std::nullopt;
    return testo;
}

// What a stored value is when it is no number: the text, "" or "inf"; empty optional otherwise.
std::optional<QString> NonNumero(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (std::isfinite(d))
            return std::nullopt;
        return std::isnan(d) ? QStringLiteral("nan") : d > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    }
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return std::nullopt;
    const QString testo = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
    double d = 0;
    // a number in text form (a decimal comma) reads as that number
    if (!testo.trimmed().isEmpty() && db::parseNumberText(testo, d))
        return std::nullopt;
    return testo;
}

// The tables of `d` that hold a row, asked in one statement (most of a project's tables are
// empty, and one of their own would cost each as much to prepare as the rows cost to read).
QStringList TabelleConRighe(db::Database &d)
{
    const QStringList tabelle = d.tables();
    QStringList piene;
    constexpr qsizetype kPerIstruzione = 500;  // well within SQLite's columns of a result
    for (qsizetype da = 0; da < tabelle.size(); da += kPerIstruzione) {
        const qsizetype a = std::min(tabelle.size(), da + kPerIstruzione);
        QString colonne;
        for (qsizetype i = da; i < a; ++i)
            colonne += (i > da ? QStringLiteral(",") : QString()) + QStringLiteral("EXISTS(SELECT 1 FROM %1)").arg(d.sqlName(tabelle[i]));
        db::Statement &s = d.cached(QStringLiteral("SELECT ") + colonne);
        db::StatementUse use(s);
        if (!s.step())
            continue;
        for (qsizetype i = da; i < a; ++i)
            if (s.columnInt(int(i - da)) != 0)
                piene << tabelle[i];
    }
    return piene;
}

} // namespace

QString ValoreNonNumerico::cosa() const
{
    return siNo ? QStringLiteral("\"%1\" non è né sì né no").arg(valore)
           : valore.trimmed().isEmpty() ? QStringLiteral("testo vuoto, non è un numero")
           : valore == QLatin1String("inf") || valore == QLatin1String("-inf") || valore == QLatin1String("nan")
               ? QStringLiteral("\"%1\" non è un numero finito").arg(valore)
               : QStringLiteral("\"%1\" non è un numero").arg(valore);
}

QString ValoreNonNumerico::testo() const
{
    const QString campoTesto = etichetta.isEmpty() ? QStringLiteral("campo %1 (tabella %2)").arg(campo, tabella)
                                                   : QStringLiteral("\"%1\" (%2)").arg(etichetta, dove);
    return QStringLiteral("%1, %2: %3").arg(elemento, campoTesto, cosa());
}

std::vector<ValoreNonNumerico> CercaValoriNonNumerici(const QString &cartellaPratica, const QStringList &tabelle)
{
    std::vector<ValoreNonNumerico> trovati;
    if (cartellaPratica.isEmpty())
        return trovati;
    const db::DatabasePtr d = db::Database::openFolder(cartellaPratica);
    for (const QString &tabella : TabelleConRighe(*d)) {
        if (!tabelle.isEmpty() && !tabelle.contains(tabella, Qt::CaseInsensitive))
            continue;
        // the numeric and yes/no fields, each a column of the statement after the rowid
        const std::shared_ptr<const db::TableShape> forma = d->tableShape(tabella);
        std::vector<QString> campi;
        std::vector<bool> siNo;
        QString colonne = QStringLiteral("rowid");
        for (size_t i = 0; i < forma->fields.size(); ++i)
            if (Numerico(forma->fields[i].type) || forma->fields[i].type == db::FieldType::Boolean) {
                campi.push_back(forma->fields[i].name);
                siNo.push_back(forma->fields[i].type == db::FieldType::Boolean);
                colonne += QLatin1Char(',') + forma->selected[i];
            }
        if (campi.empty())
            continue;
        // every row read as it is stored (each value as an expression of its column, which
        // SQLite prepares without a declared type and origin): a text or a blob, or a real
        // beyond every number (SQLite keeps no NaN: it stores null). The statements stay with
        // the connection for the next calculation.
        struct Trovato {
            qint64 rowid;
            size_t campo;
            QString valore;
        };
        std::vector<Trovato> righe;
        {
            db::Statement &s = d->cached(QStringLiteral("SELECT %1 FROM %2").arg(colonne, d->sqlName(tabella)));
            db::StatementUse use(s);
            while (s.step())
                for (size_t c = 0; c < campi.size(); ++c)
                    if (!s.columnIsNull(int(c) + 1))
                        if (const std::optional<QString> v = siNo[c] ? NonSiNo(s.column(int(c) + 1)) : NonNumero(s.column(int(c) + 1)))
                            righe.push_back({s.columnInt(0), c, *v});
        }
        for (const auto &[rowid, c, valore] : righe) {
            ValoreNonNumerico v;
            v.tabella = tabella;
            v.campo = campi[c];
            v.valore = valore;
            v.siNo = siNo[c];
            const EtichettaCampo e = EtichettaCampoProgetto(tabella, v.campo);
            v.etichetta = e.etichetta;
            v.dove = e.dove;
            v.elemento = DescrizioneRigaProgetto(*d, tabella, rowid);
            trovati.push_back(v);
        }
    }
    return trovati;
}

QString MessaggioValoriNonNumerici(const std::vector<ValoreNonNumerico> &valori)
{
    if (valori.empty())
        return {};
    constexpr size_t kElencati = 20;
    QStringList righe;
    for (size_t i = 0; i < valori.size() && i < kElencati; ++i)
        righe << QStringLiteral("- ") + valori[i].testo();
    if (valori.size() > kElencati)
        righe << QStringLiteral("- e altri %1 valori").arg(valori.size() - kElencati);
    return QStringLiteral("Impossibile eseguire i calcoli: il documento contiene valori che non sono numeri in campi "
                          "numerici, o né sì né no in campi sì/no (un documento modificato fuori dal programma o di "
                          "una versione precedente). "
                          "Inserire il valore corretto in:\n")
        + righe.join(QLatin1Char('\n'));
}
