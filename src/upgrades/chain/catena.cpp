/*
 * Builds the texts a chain shows when it refuses; each names the subject, the version read and the
 * program's current version.
 */
#include "upgrades/chain/catena.h"

#include "platform/db/error.h"

namespace {

QString DallaVersione(const QString &versione)
{
    return versione.isEmpty() ? QStringLiteral("da una versione non indicata") : QStringLiteral("dalla versione ") + versione;
}

} // namespace

QString MotivoPassoMancante(const QString &soggetto, const QString &versione, const char *gate)
{
    // One arg() call with all four strings fills the markers in a single pass, so a "%2" inside
    // the subject's own text is not substituted again.
    return QStringLiteral("Questa versione del programma non sa ancora aggiornare %1 %2 alla versione %3: "
                          "manca il passo della versione %4")
        .arg(soggetto, DallaVersione(versione), QLatin1String(VersioneCorrente), QLatin1String(gate));
}

QString MotivoFallimento(const QString &soggetto, const QString &versione, const QString &gate, const std::exception &errore)
{
    // A database error supplies its message(); any other exception's what() is decoded as UTF-8.
    const auto *database = dynamic_cast<const db::Error *>(&errore);
    return QStringLiteral("Impossibile aggiornare %1 %2 alla versione %3").arg(soggetto, DallaVersione(versione), QLatin1String(VersioneCorrente))
        + (gate.isEmpty() ? QString() : QStringLiteral(" (passo della versione %1)").arg(gate)) + QStringLiteral("\r\n")
        + (database ? database->message() : QString::fromUtf8(errore.what()));
}
