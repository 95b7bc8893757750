/*
 * Checks what was typed for the climate zone and the reference municipality, and gives back either
 * the text to keep or an empty result with a message. Neither function stores anything, and
 * `messaggio` is left untouched on success, so a caller must test the result and not the message.
 */
#include "shell/project_window/sito_digitato.h"

#include "project/archives/comuni.h"

#include <QVariant>

std::optional<QString> ZonaClimaticaAmmessa(const QString &digitata, const QString &zonaComune, QString &messaggio)
{
    const QString zona = digitata.trimmed().toUpper();
    // Blanks and letter case are already gone here: " d " gives "D", while "AB" fails on its
    // length.
    if (zona.size() == 1 && zona[0] >= QLatin1Char('A') && zona[0] <= QLatin1Char('F'))
        return zona;
    // A zone outside A to F passes only when it repeats the municipality's own, and comes back in
    // that one's spelling. The empty test keeps a blank entry from matching a blank zone.
    if (!zona.isEmpty() && zona == zonaComune.trimmed().toUpper())
        return zonaComune.trimmed();
    messaggio = QStringLiteral("Zona climatica non valida: \"%1\". Indicare una lettera da A a F: la zona climatica "
                               "non è stata cambiata.")
                    .arg(digitata.trimmed());
    return std::nullopt;
}

std::optional<QString> ComuneRiferimentoAmmesso(const db::DatabasePtr &archivi, const QString &digitato,
                                                const QString &sigla, QString &messaggio)
{
    const QString nome = digitato.trimmed();
    const QString nonCambiato = QStringLiteral(": il comune di riferimento non è stato cambiato.");
    if (nome.isEmpty()) {
        messaggio = QStringLiteral("Indicare un comune dell'archivio dei comuni") + nonCambiato;
        return std::nullopt;
    }
    QString errore;
    const std::optional<QVariant> comune =
        archivi ? CampoComune(archivi, nome, sigla, QStringLiteral("COMUNE"), &errore, true) : std::nullopt;
    if (!comune) {
        // Without `archivi` no look-up runs, so `errore` is still empty and the general text is
        // used.
        messaggio = (errore.isEmpty() ? QStringLiteral("Archivio dei comuni non disponibile") : errore) + nonCambiato;
        return std::nullopt;
    }
    return comune->toString();
}
