/*
 * Each function works only from its arguments and returns titles, lists, flags, a colour or a text
 * for the caller to apply, so calls can come in any order. Legal regimes 2015 and 192 are told
 * apart by number and any other value takes the remaining branch. The fuel texts work on strings
 * already formatted, not on numbers.
 */
#include "shell/project_window/pages/regole_pagine.h"

namespace {

const QString kMedia = QStringLiteral(" Trasmittanza media strutture composte (");
const QString kStrutture = QStringLiteral(" Trasmittanza strutture ed infissi (");
const QString kDivisori = QStringLiteral(" Trasmittanza divisori tra unità immobiliari (");

} // namespace

TitoliTrasmittanze TitoliPannelliTrasmittanze(int regime, bool limitiFiscali, const QString &regione,
                                              const QDate &dataApplicazione)
{
    TitoliTrasmittanze t;
    t.trasmissioneSolare = QStringLiteral(" Trasmissione solare totale (ggl+sh) chiusure trasparenti verso l'esterno");
    // Sets every title that names a decree, with the +30 % title a copy of the plain one. A branch
    // that wants a different +30 % title must overwrite it after this call.
    const auto tutti = [&t](const QString &norma, const QString &normaDivisori) {
        t.media = kMedia + norma + QLatin1Char(')');
        t.strutture = kStrutture + norma + QLatin1Char(')');
        t.strutture30 = t.strutture;
        t.divisori = kDivisori + normaDivisori + QLatin1Char(')');
    };
    // The order of the tests is a priority: the tax limits and the region count only for regimes
    // other than 2015 and 192, and the tax limits win over Piemonte.
    if (regime == 2015) {
        tutti(QStringLiteral("D.M. 26/06/2015"), QStringLiteral("D.M. 26/06/2015"));
    } else if (regime == 192) {
        tutti(QStringLiteral("All. C D.Lgs. 192/2005"), QStringLiteral("All. I, comma 9, D.Lgs. 192/2005"));
    } else if (limitiFiscali) {
        tutti(QStringLiteral("Tabella 2, D.M. 26/01/2010"), QStringLiteral("All. I, comma 7, D.Lgs. 311/2006"));
    } else if (regione.compare(QLatin1String("PIEMONTE"), Qt::CaseInsensitive) == 0) {
        // The comparison is strict, so 1 April 2010 itself still cites the DCR, as does an invalid
        // date, which Qt orders before valid ones.
        const QString delibera = dataApplicazione > QDate(2010, 4, 1) ? QStringLiteral("DGR Piemonte n.46-11968")
                                                                       : QStringLiteral("DCR Piemonte n.98-1247");
        tutti(QStringLiteral("All. C D.Lgs. 311/2006; ") + delibera,
              QStringLiteral("All. I, comma 7, D.Lgs. 311/2006; ") + delibera);
    } else {
        tutti(QStringLiteral("All. C D.Lgs. 311/2006"), QStringLiteral("All. I, comma 7, D.Lgs. 311/2006"));
        t.strutture30 = QStringLiteral("  Trasmittanza strutture ed infissi (All. C e All. I, c. 1, D.Lgs. 311/2006)");
    }
    return t;
}

std::vector<int> ModiVerificaTrasmittanze(int regime)
{
    if (regime == 192)
        return {1, 3};
    if (regime == 2015)
        return {1, 2, 3, 4};
    return {1, 2, 3};
}

std::optional<PannelliParametri> PannelliPaginaParametri(int regime, const QString &tipoIntervento)
{
    const QString tipo = tipoIntervento.trimmed();
    if (tipo.isEmpty())
        return std::nullopt;
    const int n = tipo.toInt();
    PannelliParametri p;
    p.art11 = regime == 192 && n < 5;
    p.comma6 = regime != 192 && n < 5;
    // The explicit "11" is needed because 11 is not below 6. Outside regime 192, kind "5" or "11"
    // offers comma 9 alone, while "4" offers commas 6 and 9.
    p.comma9 = regime != 192 && (n < 6 || tipo == QLatin1String("11"));
    return p;
}

QColor ColoreParetecomposta(qint64 idParete)
{
    if (idParete <= 0)
        return {};
    static const QColor kColori[] = {
        QColor(166, 202, 240),  // sky blue
        QColor(192, 192, 192),  // silver
        QColor(0, 128, 128),    // teal
        QColor(240, 202, 166),
        QColor(192, 220, 192),  // money green
        QColor(128, 0, 0),      // maroon
    };
    // The check above keeps the index from going negative. Wall 6 gives index 0 (sky blue), wall 7
    // gives 1 (silver), and walls 1 and 7 share a colour.
    return kColori[idParete % 6];
}

QString TestoIdParete(qint64 idParete, bool strutturaPrincipale)
{
    return idParete > 0 && strutturaPrincipale ? QString::number(idParete) : QString();
}

QString TestoConsumoCombustibile(const QString &testo)
{
    return testo == QLatin1String("0,00") ? QString() : testo;
}

QString TestoCostoCombustibile(const QString &testo)
{
    // Empty text must stay empty, or the cell would show a lone "€ ".
    if (testo == QLatin1String("0,00") || testo.isEmpty())
        return QString();
    return QStringLiteral("€ ") + testo;
}

QString TestoQuotaRinnovabile(const QString &testo) { return testo.isEmpty() ? testo : testo + QStringLiteral(" %"); }
