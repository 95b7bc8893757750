/*
 * Opens the installed guides, the support e-mail and the page of the tutorial videos. The commands
 * first check that the file or the setting is there and leave with a message when it is not; if
 * the mail program or the browser fails to start, the message gives the address to use by hand.
 */
#include "shell/commands/comandi_aiuto.h"

#include "common/messages.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"
#include "platform/os/shell_open.h"
#include "project/document/visualizza_stampa.h"
#include "shell/main_window/info_sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Where the installation keeps the value `nome`.
QString DoveImpostare(const QString &nome)
{
    // The three values go in with one arg call, so a percent sign inside the path is not taken for
    // a marker.
    return QStringLiteral("indicarlo nel valore \"%1\" della chiave %2 delle impostazioni del programma\r\n%3")
        .arg(nome, QLatin1String(os::kProgramKey),
             QDir::toNativeSeparators(os::Settings::filePath(os::SettingsRoot::Machine)));
}

} // namespace

void ApriGuida(const QString &descrizione, const QString &file)
{
    const QString cartella = os::programSettings().BinPath;
    // Qt accepts "/" on every platform; the native separators are for the message only.
    const QString percorso = cartella + QLatin1Char('/') + file;
    if (!QFileInfo::exists(percorso)) {
        MostraMessaggio(QStringLiteral("La %1 non è installata su questo computer: il file \"%2\" non si trova nella "
                                       "cartella del programma\r\n%3")
                            .arg(descrizione, file, QDir::toNativeSeparators(cartella)));
        return;
    }
    VisualizzaStampa(percorso);
}

void btnAssistenzaClick()
{
    const QString indirizzo = os::programSettings().EmailAssistenza.trimmed();
    // After the trim a setting made of blanks counts as not set.
    if (indirizzo.isEmpty()) {
        MostraMessaggio(QStringLiteral("Non è impostato l'indirizzo e-mail dell'assistenza tecnica: ")
                        + DoveImpostare(QStringLiteral("EmailAssistenza")));
        return;
    }
    if (!os::openAddress(IndirizzoEmailAssistenza(indirizzo, LeggiInfoSistema())))
        MostraMessaggio(QStringLiteral("Impossibile avviare il gestore e-mail: scrivere all'assistenza tecnica "
                                       "all'indirizzo ")
                        + indirizzo);
}

void btnConsultaFAQClick()
{
    const QString pagina = os::programSettings().PaginaFilmati.trimmed();
    if (pagina.isEmpty()) {
        MostraMessaggio(QStringLiteral("Non è impostata la pagina dei filmati di autoistruzione: ")
                        + DoveImpostare(QStringLiteral("PaginaFilmati")));
        return;
    }
    // fromUserInput supplies the scheme when the setting is written without one.
    if (!os::openAddress(QUrl::fromUserInput(pagina)))
        MostraMessaggio(QStringLiteral("Impossibile avviare il browser: i filmati di autoistruzione sono all'indirizzo ")
                        + pagina);
}
