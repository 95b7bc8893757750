#pragma once
// The maker's contact data of the About window, its web and mail lines, and the drawing prepared
// for mail: the mail program opens on a message to the technical support that names the file to
// attach. Only web ("http", "https") and mail ("mailto") addresses are ever opened.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace cad {

class IniFile;

// Settings of CAD.INI [INFORMAZIONI], with the program's own defaults.
struct DatiProduttore {
    QString Produttore;         // line naming the maker
    QString Indirizzo;          // postal address
    QString Telefoni;           // telephone and fax
    QString Email;              // general mail address
    QString Sito;               // web site
    QString TelefonoAssistenza;
    QString EmailAssistenza;    // the technical support, also the recipient of the drawings sent
};
DatiProduttore LeggiDatiProduttore(const IniFile &ini);

// "Viror Odaride v. 3.01i", the title of the About window, from its three parts.
QString TitoloInformazioni();

// The web address of a line: an address with "http" or "https", or one without a scheme taken
// as "http"; empty for anything else (a local file, another scheme).
QUrl IndirizzoWeb(const QString &testo);
// "mailto:" with the address of an "e-mail: " line (from its ninth character, at most 100);
// empty when no address is left or it is not a plain mail address.
QUrl IndirizzoPostaDaRiga(const QString &riga);
// The message to the support: recipient, subject and body in a "mailto:" address.
QUrl MessaggioPosta(const QString &destinatario, const QString &oggetto, const QString &corpo);

// Opens the web line in the browser; "Impossibile avviare il browser" when it cannot.
bool ApriSitoWeb(const QString &testo);
// Opens the mail line in the mail program; "Impossibile avviare il gestore e-mail" when it cannot.
bool ApriPostaDaRiga(const QString &riga);

// The subject and body of the drawing sent.
QString OggettoInvioDisegno(const QString &titoloProgramma);
QString CorpoInvioDisegno(const QString &file, const QString &titoloProgramma);

// "Invia disegno...": refuses an unnamed drawing and a missing file, else the mail program.
bool InviaDisegno(const QString &nomeDisegno, const QString &titoloProgramma, const QString &destinatario);
// Opens the mail program on the message that names the files to attach; false, after
// "Impossibile avviare il gestore di e-mail", when it cannot.
bool InviaPostaElettronica(const QStringList &files, const QString &destinatario, const QString &oggetto,
                           const QString &corpo);

}  // namespace cad
