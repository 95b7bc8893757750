#include "calc/routines/base/valori_non_numerici.h"

#include "calc/routines/base/etichette_campi.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/db/values.h"

#include <QHash>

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

QString Quota(const QString &nome) { return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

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

// The kind of element a row of the table is, and the fields that name it.
struct Elemento {
    const char *tabella, *genere, *nome, *codice;
};
constexpr Elemento kElementi[] = {
    {"ELEMENTI", "elemento", "DESCRIZIONE", "CODICESTRUTTURA"},
    {"STRUTTUREV", "struttura verticale", "DESCRIZIONEBREVE", "CODICE"},
    {"STRUTTUREH", "struttura orizzontale", "DESCRIZIONEBREVE", "CODICE"},
    {"INFISSI", "serramento", "DESCRIZIONEBREVE", "CODICE"},
    {"PONTITERMICI", "ponte termico", "DESCRIZIONEBREVE", "CODICE"},
    {"GENERATORE", "generatore", "DESCRIZIONE", nullptr},
    {"ORIENTAMENTO", "orientamento", "ORIENTAMENTO", nullptr},
    {"MATERIALI", "materiale", "DESCRIZIONEBREVE", "CODICE"},
    {"TUBAZIONI", "tubazione", "DESCRIZIONE", nullptr},
};

QString Testo(db::Database &d, const QString &tabella, const QString &campo, qint64 rowid)
{
    if (campo.isEmpty())
        return {};
    bool presente = false;
    for (const db::FieldDef &f : d.fieldDefs(tabella))
        presente = presente || f.name.compare(campo, Qt::CaseInsensitive) == 0;
    if (!presente)
        return {};
    db::Statement s(d.handle(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(Quota(campo), d.sqlName(tabella)));
    s.bind(1, rowid);
    return s.step() ? s.column(0).toString().trimmed() : QString();
}

QString DescriviRiga(db::Database &d, const QString &tabella, qint64 rowid)
{
    QString t = tabella.toUpper();
    const bool nonRiscaldata = t.endsWith(QLatin1String("NON_RISC"));
    if (nonRiscaldata)
        t.chop(8);
    const QString zonaNonRisc = nonRiscaldata ? QStringLiteral(" (zona non riscaldata)") : QString();
    if (t == QLatin1String("DATI"))
        return QStringLiteral("dati del progetto");
    if (t == QLatin1String("DATI_DGN"))
        return QStringLiteral("dati della diagnosi energetica");
    if (t == QLatin1String("EDIFICIO")) {
        static const QHash<int, QString> generi{{0, QStringLiteral("edificio")}, {1, QStringLiteral("zona")},
                                                {2, QStringLiteral("vano")}, {9, QStringLiteral("zona non riscaldata")},
                                                {10, QStringLiteral("impianto")}, {11, QStringLiteral("generatore")}};
        const QString genere = generi.value(Testo(d, tabella, QStringLiteral("TIPO"), rowid).toInt(),
                                            QStringLiteral("voce dell'albero"));
        const QString nome = Testo(d, tabella, QStringLiteral("DESCRIZIONEBREVE"), rowid);
        return nome.isEmpty() ? genere : QStringLiteral("%1 \"%2\"").arg(genere, nome);
    }
    if (t.startsWith(QLatin1String("STRATISTRUTTURE"))) {
        const bool verticale = t.endsWith(QLatin1Char('V'));
        QString struttura;
        if (const QString id = Testo(d, tabella, QStringLiteral("IDUNICOSTRUTTURA"), rowid); !id.isEmpty()) {
            db::Statement s(d.handle(), QStringLiteral("SELECT CODICE FROM %1 WHERE IDUNICO = ?")
                                            .arg(d.sqlName(QStringLiteral("STRUTTURE") + (verticale ? QLatin1Char('V') : QLatin1Char('H'))
                                                           + (nonRiscaldata ? QStringLiteral("NON_RISC") : QString()))));
            s.bind(1, id.toLongLong());
            if (s.step())
                struttura = QLatin1Char(' ') + s.column(0).toString().trimmed();
        }
        return QStringLiteral("strato %1 (%2) della struttura %3%4%5")
            .arg(Testo(d, tabella, QStringLiteral("ORDINE"), rowid), Testo(d, tabella, QStringLiteral("CODICESTRATO"), rowid),
                 verticale ? QStringLiteral("verticale") : QStringLiteral("orizzontale"), struttura, zonaNonRisc);
    }
    for (const Elemento &e : kElementi) {
        if (t != QLatin1String(e.tabella))
            continue;
        const QString nome = Testo(d, tabella, QLatin1String(e.nome), rowid);
        const QString codice = e.codice ? Testo(d, tabella, QLatin1String(e.codice), rowid) : QString();
        QString testo = QLatin1String(e.genere);
        if (!codice.isEmpty())
            testo += QLatin1Char(' ') + codice;
        if (!nome.isEmpty())
            testo += QStringLiteral(" \"%1\"").arg(nome);
        if (t == QLatin1String("ELEMENTI"))
            if (const QString vano = Testo(d, tabella, QStringLiteral("IDVANO"), rowid); !vano.isEmpty()) {
                db::Statement s(d.handle(), QStringLiteral("SELECT DESCRIZIONEBREVE FROM %1 WHERE IDUNICO = ?")
                                                .arg(d.sqlName(QStringLiteral("EDIFICIO"))));
                s.bind(1, vano.toLongLong());
                if (s.step())
                    testo += QStringLiteral(" del vano \"%1\"").arg(s.column(0).toString().trimmed());
            }
        return testo + zonaNonRisc;
    }
    const QString id = Testo(d, tabella, QStringLiteral("IDUNICO"), rowid);
    return QStringLiteral("riga %1 (tabella %2)").arg(id.isEmpty() ? QString::number(rowid) : id, tabella);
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
            condizioni << QStringLiteral("typeof(%1) IN ('text', 'blob') OR abs(%1) = 9e999").arg(Quota(c));
        QStringList colonne{QStringLiteral("rowid")};
        for (const QString &c : campi)
            colonne << Quota(c);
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
            v.elemento = DescriviRiga(*d, tabella, rowid);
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
