#pragma once
// The update check of the main program without its window: the request to the update service,
// the reading of its answer and of the news it lists, the verdict on the offered version, and
// the schedule that decides when the check runs by itself.

#include <QDate>
#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

// The product code and the year of this release that the service is told; an offered version
// of another year is a paid upgrade.
inline constexpr int CodiceProdotto = 12;
inline constexpr char AnnoRilascio[] = "2017";
// The service's path and its host by default (the machine setting `ServerAggiornamenti` names
// another).
inline constexpr char PercorsoServizioAggiornamenti[] = "/velbin/update.aspx";
inline constexpr char HostAggiornamentiPredefinito[] = "aggiornamenti.velmora.it";

// The request of this release over HTTPS to `host` (the setting, or the default when empty).
QUrl IndirizzoRichiestaAggiornamenti(const QString &host = {});
// The host of the settings.
QString HostAggiornamenti();

struct VoceNovita {
    QString versione;     // five characters
    QString descrizione;  // lines joined by CR LF
};

struct RispostaAggiornamento {
    QString anno;      // of the offered version
    QString versione;  // offered
    QString link;      // download page
    QString novita;    // the news text, lines joined by CR LF; empty when none
};

// The answer's text from its bytes: UTF-8 when it is valid UTF-8, else single-byte.
QString TestoRisposta(const QByteArray &corpo);
// Reads an answer: lines separated by "<br>" (empty pieces dropped); line 1 after a prefix of
// five characters is the year, line 2 after nine the version, line 3 the address, line 4 is not
// read, lines 5 up to the one before the last "FINE NOVITA" line are the news.
RispostaAggiornamento LeggiRispostaAggiornamento(const QString &testo);

// A news line with the letters of a UTF-8 text read one byte at a time put back: à è é ì ò ù,
// Ò as "O'", and the stray "Â" removed.
QString RiparaRigaNovita(QString riga);
// The entries of the news text: a line with "##" starts one (version before, description
// after), any other line goes on the description of the last entry. Lines are repaired first.
std::vector<VoceNovita> VociNovita(const QString &novita);

enum class EsitoAggiornamento {
    Nessuno,     // the offered version is not newer than this one
    Gratuito,    // newer, of this release's year
    APagamento,  // newer, of another year
};
// The verdict on an offered version and year: versions compared part by part, not as text.
EsitoAggiornamento ValutaAggiornamento(const QString &versioneOfferta, const QString &anno);

// The update schedule (the table AUTOUPDATE in `cartellaSistema`): an empty `LASTUPDATE` becomes
// `oggi` with `FREQUENZA` 90; when `FREQUENZA` is at least 1 and as many days have passed, the
// check runs (`verifica`, the dialog in its automatic mode, giving its answer) and a non-empty
// answer moves `LASTUPDATE` to `oggi`. True when the check ran. A folder without the table
// does nothing.
bool EseguiProgrammaAggiornamenti(const QString &cartellaSistema, const QDate &oggi,
                                  const std::function<QString()> &verifica);
