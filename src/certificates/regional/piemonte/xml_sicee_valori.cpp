/*
 * Converts record fields into element texts while gathering the names of those that fail. The
 * integer and decimal writers share one reader that yields a number or nothing, so a null, a blank
 * text and an unreadable text take the same path. A failure does not stop the run: the writer
 * returns a fallback text and the caller finds the problem in the list it passed, which it must
 * therefore keep across calls and inspect at the end.
 */
#include "certificates/regional/piemonte/xml_sicee_valori.h"

#include "certificates/documents/record_certificato.h"
#include "common/number_text.h"
#include "common/numbers.h"

#include <cmath>
#include <optional>

namespace {

// The field's number: the stored value of a number field, the text of a text field read in
// the program's format without thousands separators; nothing when there is none.
std::optional<double> NumeroCampoSICEE(db::Field campo)
{
    if (campo.isNull())
        return std::nullopt;
    if (db::isNumericType(campo.type()))
        return campo.asDouble();
    const QString testo = campo.asString();
    // The check comes before the conversion, so TestoInNumero receives just texts that
    // VerificaNumero accepted under the same setting.
    if (testo.trimmed().isEmpty() || !VerificaNumero(testo, false))
        return std::nullopt;
    return TestoInNumero(testo, false);
}

// Obbligatorio and NonZero are treated alike here; the extra zero test of NonZero belongs to
// NumeroSICEE.
void SegnalaObbligatorioSICEE(ObbligoSICEE obbligo, QStringList &mancanti, db::Field campo)
{
    if (obbligo != ObbligoSICEE::Facoltativo)
        AggiungiMancanteSICEE(mancanti, campo.name());
}

} // namespace

void AggiungiMancanteSICEE(QStringList &mancanti, const QString &nome)
{
    // Case is ignored, so "Zona" after "ZONA" adds nothing.
    if (!mancanti.contains(nome, Qt::CaseInsensitive))
        mancanti.append(nome);
}

QString TroncaTestoSICEE(const QString &testo, int larghezza)
{
    if (testo.size() <= larghezza)
        return testo;
    QString parte = testo.left(larghezza);
    // The width counts UTF-16 units, so a cut can fall inside a surrogate pair. With "ab" plus one
    // such pair and a width of 3, the lone first half is dropped and "ab" remains.
    if (!parte.isEmpty() && parte.back().isHighSurrogate())
        parte.chop(1);
    return parte;
}

QString TestoSICEE(db::Field campo, int larghezza)
{
    return TroncaTestoSICEE(TestoRecord(campo), larghezza);
}

QString TestoObbligatorioSICEE(db::Field campo, int larghezza, QStringList &mancanti)
{
    const QString testo = TestoSICEE(campo, larghezza);
    if (testo.isEmpty())
        AggiungiMancanteSICEE(mancanti, campo.name());
    return testo;
}

QString InteroSICEE(db::Field campo, int larghezza, ObbligoSICEE obbligo, QStringList &mancanti)
{
    const std::optional<double> numero = NumeroCampoSICEE(campo);
    // a fraction ("1,5" typed as a floor) is no whole number: the element stays empty
    if (!numero || *numero != std::trunc(*numero) || std::fabs(*numero) > 1e15) {
        // NaN lands here too, because it differs from itself, and so does infinity through the
        // 1e15 bound. That keeps the cast to qint64 below within range.
        SegnalaObbligatorioSICEE(obbligo, mancanti, campo);
        return {};
    }
    return TroncaTestoSICEE(QString::number(qint64(*numero)), larghezza);
}

QString NumeroSICEE(db::Field campo, int decimali, ObbligoSICEE obbligo, QStringList &mancanti, int cifre,
                    const QString &seVuoto)
{
    const std::optional<double> numero = NumeroCampoSICEE(campo);
    if (!numero) {
        SegnalaObbligatorioSICEE(obbligo, mancanti, campo);
        return seVuoto;
    }
    // The stored value is tested before rounding, and a rejected zero gives the empty text, not
    // `seVuoto`.
    if (obbligo == ObbligoSICEE::NonZero && *numero == 0) {
        AggiungiMancanteSICEE(mancanti, campo.name());
        return {};
    }
    return FormattaNumeroPunto(*numero, decimali, cifre);
}

QString FlagSICEE(db::Field campo)
{
    // Spaces are not trimmed: "si" gives "S", but "si " gives "N".
    return campo.asString().toUpper() == QLatin1String("SI") ? QStringLiteral("S") : QStringLiteral("N");
}

QString DataSICEE(db::Field campo, ObbligoSICEE obbligo, QStringList &mancanti)
{
    // A null field becomes an invalid date, so one test covers both cases.
    const QDate data = campo.isNull() ? QDate() : campo.asDate();
    if (!data.isValid()) {
        SegnalaObbligatorioSICEE(obbligo, mancanti, campo);
        return {};
    }
    // four-digit year whatever the locale, as the registry reads it
    return QStringLiteral("%1-%2-%3")
        .arg(data.year(), 4, 10, QLatin1Char('0'))
        .arg(data.month(), 2, 10, QLatin1Char('0'))
        .arg(data.day(), 2, 10, QLatin1Char('0'));
}
