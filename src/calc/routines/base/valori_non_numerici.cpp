#include "calc/routines/base/valori_non_numerici.h"

#include "calc/routines/base/etichette_campi.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/db/values.h"

#include <cmath>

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

} // namespace

QString ValoreNonNumerico::testo() const
{
    const QString cosa = valore.trimmed().isEmpty() ? QStringLiteral("testo vuoto, non è un numero")
                         : valore == QLatin1String("inf") || valore == QLatin1String("-inf") || valore == QLatin1String("nan")
                             ? QStringLiteral("\"%1\" non è un numero finito").arg(valore)
                             : QStringLiteral("\"%1\" non è un numero").arg(valore);
    const QString campoTesto = etichetta.isEmpty() ? QStringLiteral("campo %1 (tabella %2)").arg(campo, tabella)
                                                   : QStringLiteral("\"%1\" (%2)").arg(etichetta, dove);
    return QStringLiteral("%1, %2: %3").arg(elemento, campoTesto, cosa);
}

std::vector<ValoreNonNumerico> CercaValoriNonNumerici(const QString &cartellaPratica)
{
    std::vector<ValoreNonNumerico> trovati;
    if (cartellaPratica.isEmpty())
        return trovati;
    const db::DatabasePtr d = db::Database::openFolder(cartellaPratica);
    for (const QString &tabella : d->tables()) {
        QStringList campi;
        for (const db::FieldDef &f : d->fieldDefs(tabella))
            if (Numerico(f.type))
                campi << f.name;
        if (campi.isEmpty())
            continue;
        // a text or a blob, or a real beyond every number (SQLite keeps no NaN: it stores null)
        QStringList condizioni;
        for (const QString &c : campi)
            condizioni << QStringLiteral("typeof(%1) IN ('text', 'blob') OR abs(%1) = 9e999").arg(db::quoteName(c));
        QStringList colonne{QStringLiteral("rowid")};
        for (const QString &c : campi)
            colonne << db::quoteName(c);
        db::Statement s(d->handle(), QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                         .arg(colonne.join(QLatin1Char(',')), d->sqlName(tabella),
                                              condizioni.join(QStringLiteral(" OR "))));
        std::vector<std::pair<qint64, std::pair<QString, QString>>> righe;
        while (s.step())
            for (int i = 0; i < campi.size(); ++i)
                if (const std::optional<QString> v = NonNumero(s.column(i + 1)))
                    righe.push_back({s.columnInt(0), {campi[i], *v}});
        s.reset();
        for (const auto &[rowid, cv] : righe) {
            ValoreNonNumerico v;
            v.tabella = tabella;
            v.campo = cv.first;
            v.valore = cv.second;
            const EtichettaCampo e = EtichettaCampoProgetto(tabella, cv.first);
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
                          "numerici (un documento modificato fuori dal programma o di una versione precedente). "
                          "Inserire il valore corretto in:\n")
        + righe.join(QLatin1Char('\n'));
}
