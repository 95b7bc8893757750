/*
 * Builds the web and mail addresses of the program's contact lines and hands them to the system to
 * open, and prepares the mail that goes with a drawing. Text becomes an address first, and text
 * that fails the checks gives an empty QUrl, which the opening functions treat like a failed
 * start. For a drawing, InviaDisegno checks name and file, composes subject and body, and passes
 * them to InviaPostaElettronica, which opens the mail program and then names the files to attach.
 * No state is kept between calls; failures reach the user as messages and the caller as false.
 */
#include "cad/commands/invio_disegno.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "platform/os/shell_open.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

namespace cad {

namespace {

const QString kSezioneInformazioni = QStringLiteral("INFORMAZIONI");

bool indirizzoPostaValido(const QString &indirizzo)
{
    // Blanks and the characters that separate the parts of an address are refused, so a recipient
    // cannot bring a query such as "?body=" with it. Exactly one "@" with text on both sides is
    // required.
    static const QRegularExpression forma(QStringLiteral("^[^@\\s?&=/:]+@[^@\\s?&=/:]+$"));
    return forma.match(indirizzo).hasMatch();
}

}  // namespace

DatiProduttore LeggiDatiProduttore(const IniFile &ini)
{
    // A key missing from the section falls back to the given default, read as UTF-8.
    const auto v = [&](const char *chiave, const char *predefinito) {
        return ini.readString(kSezioneInformazioni, QLatin1String(chiave), QString::fromUtf8(predefinito));
    };
    DatiProduttore d;
    d.Produttore = v("Produttore", "Velmora S.r.l.");
    d.Indirizzo = v("Indirizzo", "Via dell'Energia 12 - 20100 Milano (MI)");
    d.Telefoni = v("Telefoni", "Tel. 02 0000000 - Fax 02 0000001");
    d.Email = v("Email", "info@velmora.it");
    d.Sito = v("Sito", "https://www.velmora.it");
    d.TelefonoAssistenza = v("TelefonoAssistenza", "Assistenza tecnica: 02 0000002");
    d.EmailAssistenza = v("EmailAssistenza", "assistenza@velmora.it");
    return d;
}

QString TitoloInformazioni()
{
    return AssegnaTesto(QStringLiteral("Viror Odaride")) + QStringLiteral(" v. ") + QStringLiteral("3.01i");
}

QUrl IndirizzoWeb(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return {};
    QUrl u(t, QUrl::StrictMode);
    if (!u.isValid() || u.scheme().isEmpty())
        u = QUrl(QStringLiteral("http://") + t, QUrl::StrictMode);
    const QString schema = u.scheme().toLower();
    if (!u.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")) || u.host().isEmpty())
        return {};
    return u;
}

QUrl IndirizzoPostaDaRiga(const QString &riga)
{
    // The first eight characters are the label. A shorter line leaves an empty string, which the
    // form check refuses.
    const QString indirizzo = riga.mid(8, 100).trimmed();
    if (!indirizzoPostaValido(indirizzo))
        return {};
    return QUrl(QStringLiteral("mailto:") + indirizzo);
}

QUrl MessaggioPosta(const QString &destinatario, const QString &oggetto, const QString &corpo)
{
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    // A recipient that fails the check is left out instead of stopping the message: it opens with
    // subject and body, and the user fills in the address.
    u.setPath(indirizzoPostaValido(destinatario.trimmed()) ? destinatario.trimmed() : QString());
    QUrlQuery query;
    // Every character that could end a field is encoded, so the body cannot add fields of its own.
    const auto codificato = [](const QString &t) { return QString::fromLatin1(QUrl::toPercentEncoding(t)); };
    // The values are encoded before they are added, since a raw "&" would start a new item; it
    // travels as "%26".
    query.addQueryItem(QStringLiteral("subject"), codificato(oggetto));
    query.addQueryItem(QStringLiteral("body"), codificato(corpo));
    u.setQuery(query);
    return u;
}

bool ApriSitoWeb(const QString &testo)
{
    const QUrl u = IndirizzoWeb(testo);
    // The empty address is tested first, so openAddress is not called for refused text.
    if (u.isEmpty() || !os::openAddress(u)) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Impossibile avviare il browser")));
        return false;
    }
    return true;
}

bool ApriPostaDaRiga(const QString &riga)
{
    const QUrl u = IndirizzoPostaDaRiga(riga);
    if (u.isEmpty() || !os::openAddress(u)) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Impossibile avviare il gestore e-mail")));
        return false;
    }
    return true;
}

QString OggettoInvioDisegno(const QString &titoloProgramma)
{
    return AssegnaTesto(QStringLiteral("E-Mail da %1")).arg(titoloProgramma);
}

QString CorpoInvioDisegno(const QString &file, const QString &titoloProgramma)
{
    // One arg call with three values fills the markers in a single pass, so a file name that
    // itself contains "%2" is left as it is. Chained calls would replace it.
    return AssegnaTesto(QStringLiteral("Alla c.a. Servizio Assistenza Velmora,\n     Allego il file %1 del programma %2.\n%3\n \n"
                                       "Distinti saluti.\n\n\n\n"))
        .arg(QDir::toNativeSeparators(file), titoloProgramma, QString());
}

bool InviaDisegno(const QString &nomeDisegno, const QString &titoloProgramma, const QString &destinatario)
{
    // Tested before the file, because an empty name would otherwise be reported as a drawing not
    // found.
    if (nomeDisegno.trimmed().isEmpty()) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Il disegno da spedire non ha un nome! Usare prima la funzione SALVA o APRI.")));
        return false;
    }
    // isFile also refuses a folder of that name.
    if (!QFileInfo(nomeDisegno).isFile()) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Disegno %1 non trovato!")).arg(QDir::toNativeSeparators(nomeDisegno)));
        return false;
    }
    const QString file = QFileInfo(nomeDisegno).absoluteFilePath();
    return InviaPostaElettronica({file}, destinatario, OggettoInvioDisegno(titoloProgramma),
                                 CorpoInvioDisegno(file, titoloProgramma));
}

bool InviaPostaElettronica(const QStringList &files, const QString &destinatario, const QString &oggetto,
                           const QString &corpo)
{
    // True means that the mail program was opened, not that the message was sent.
    if (!os::openAddress(MessaggioPosta(destinatario, oggetto, corpo))) {
        MostraErrore(AssegnaTesto(QStringLiteral("Impossibile avviare il gestore di e-mail")));
        return false;
    }
    // A "mailto:" address cannot carry the files: the user attaches them, and is told which.
    QStringList nomi;
    for (const QString &f : files)
        nomi << QDir::toNativeSeparators(f);
    MostraInformazione(AssegnaTesto(QStringLiteral("Il programma di posta elettronica è stato aperto.\nAllegare al messaggio il file %1."))
                           .arg(nomi.join(QStringLiteral(", "))));
    return true;
}

}  // namespace cad
