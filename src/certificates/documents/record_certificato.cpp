#include "certificates/documents/record_certificato.h"

#include <QDate>

namespace {

// Fields of a cadastral line after "#" and the row number.
constexpr int kValoriCatastali = 33;

QString Parte(const QStringList &parti, int i) { return i < parti.size() ? parti[i] : QString(); }

} // namespace

bool CampoVuoto(const db::Field &campo)
{
    if (campo.isNull())
        return true;
    switch (campo.type()) {
    case db::FieldType::String:
    case db::FieldType::Memo:
    case db::FieldType::FmtMemo:
        return TestoRecord(campo).isEmpty();
    case db::FieldType::Boolean:
        return !campo.asBool();
    case db::FieldType::Date:
    case db::FieldType::DateTime: {
        const QDate d = campo.asDate();
        return !d.isValid() || d == QDate(1899, 12, 30);  // the zero date of stored documents
    }
    case db::FieldType::Blob:
    case db::FieldType::Graphic:
        return campo.asBytes().isEmpty();
    default:
        return db::isNumericType(campo.type()) ? campo.asDouble() == 0 : campo.asString().isEmpty();
    }
}

QString UnisciRighe(const QStringList &righe) { return righe.join(kFineRiga); }

QStringList DividiRighe(const QString &testo, bool tieniVuote)
{
    QString t = testo;
    t.replace(kFineRiga, QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'), tieniVuote ? Qt::KeepEmptyParts : Qt::SkipEmptyParts);
}

QString TagliaAFineRiga(const QString &righe, int larghezza)
{
    if (righe.size() <= larghezza)
        return righe;
    QString tenute;
    for (const QString &riga : DividiRighe(righe, true)) {
        const QString prossima = tenute.isEmpty() ? riga : tenute + kFineRiga + riga;
        if (prossima.size() > larghezza)
            break;
        tenute = prossima;
    }
    return tenute;
}

void AggiungiDistinto(QStringList &voci, const QString &voce)
{
    if (!voce.isEmpty() && !voci.contains(voce))
        voci << voce;
}

QString NomeCombustibileCertificato(const QString &combustibile)
{
    return combustibile.toUpper() == QLatin1String("METANO") ? QStringLiteral("Gas naturale") : combustibile;
}

QString CodificaDatoCatastale(const DatoCatastale &d)
{
    QStringList valori{d.comune, d.sezione, d.foglio, d.particella, d.catasto};
    for (int i = 0; i < 4; ++i)
        valori << d.subalternoDa[size_t(i)] << d.subalternoA[size_t(i)];
    for (const QString &s : d.altriSubalterni)
        valori << s;
    QString riga = QLatin1Char('#') + QString::number(d.numero) + QLatin1Char(';');
    for (const QString &v : valori)
        riga += v + QLatin1Char(';');
    return riga + kFineRiga;
}

DatoCatastale DecodificaDatoCatastale(const QString &riga)
{
    QString testo = riga;
    if (testo.endsWith(kFineRiga))
        testo.chop(2);
    const QStringList p = testo.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    DatoCatastale d;
    d.numero = Parte(p, 0).mid(1).toInt();
    d.comune = Parte(p, 1);
    d.sezione = Parte(p, 2);
    d.foglio = Parte(p, 3);
    d.particella = Parte(p, 4);
    d.catasto = Parte(p, 5);
    for (int i = 0; i < 4; ++i) {
        d.subalternoDa[size_t(i)] = Parte(p, 6 + 2 * i);
        d.subalternoA[size_t(i)] = Parte(p, 7 + 2 * i);
    }
    for (int i = 0; i < 20; ++i)
        d.altriSubalterni[size_t(i)] = Parte(p, 14 + i);
    static_assert(14 + 20 - 1 == kValoriCatastali);
    return d;
}

std::vector<DatoCatastale> DecodificaDatiCatastali(const QString &campo)
{
    std::vector<DatoCatastale> dati;
    for (const QString &riga : DividiRighe(campo))
        dati.push_back(DecodificaDatoCatastale(riga));
    return dati;
}

QString DescriviSubalterni(const DatoCatastale &d)
{
    QString intervalli, altri;
    for (int i = 0; i < 4; ++i) {
        if (!d.subalternoDa[size_t(i)].isEmpty())
            intervalli += d.subalternoDa[size_t(i)] + QLatin1Char('-');
        if (!d.subalternoA[size_t(i)].isEmpty())
            intervalli += d.subalternoA[size_t(i)] + QLatin1Char(',');
    }
    for (const QString &s : d.altriSubalterni)
        if (!s.isEmpty())
            altri += s + QLatin1Char(',');
    intervalli.chop(1);
    altri.chop(1);
    return altri.isEmpty() ? intervalli : intervalli + QStringLiteral("; Altri: ") + altri;
}

QString ComponiGrigliaImpianti(const QString &tipi, const QString &anni, const QString &potenze,
                               const QString &codici)
{
    const QStringList t = DividiRighe(tipi), a = DividiRighe(anni), p = DividiRighe(potenze), c = DividiRighe(codici);
    const auto valore = [](const QStringList &l, qsizetype i) { return i < l.size() ? l[i] : QStringLiteral(" "); };
    QStringList righe;
    for (qsizetype i = 0; i < t.size(); ++i)
        righe << QStringList{t[i], valore(a, i), valore(p, i), valore(c, i)}.join(kSeparatoreCelle);
    return UnisciRighe(righe);
}

std::vector<ImpiantoRinnovabile> DecodificaGrigliaImpianti(const QString &griglia)
{
    std::vector<ImpiantoRinnovabile> impianti;
    for (const QString &riga : DividiRighe(griglia)) {
        const QStringList c = riga.split(kSeparatoreCelle, Qt::KeepEmptyParts);
        impianti.push_back({Parte(c, 0), Parte(c, 1), Parte(c, 2), Parte(c, 3)});
    }
    return impianti;
}

QString CodificaGrigliaImpianti(const std::vector<ImpiantoRinnovabile> &impianti)
{
    QStringList righe;
    for (const ImpiantoRinnovabile &i : impianti)
        righe << QStringList{i.tipo, i.anno, i.potenza, i.codice}.join(kSeparatoreCelle);
    return UnisciRighe(righe);
}
