#pragma once
// The system information of the main program: the values of the running system, the rows of
// its window, the one-text form that the support e-mail carries, and the name of the operating
// system that the start of the program reads.

#include <QSize>
#include <QString>
#include <QUrl>
#include <optional>
#include <utility>
#include <vector>

struct DatiSistema {
    QString distribuzione;  // "Debian GNU/Linux 12 (bookworm)"
    QString kernel;         // "6.1.0-18-amd64"
    QString identificativo; // the machine's identifier
    QString processore;
    std::optional<quint64> memoriaTotale, memoriaDisponibile;  // bytes
    QSize schermo;          // pixels; empty when there is no screen
    QString ambienteGrafico;  // desktop and window system
    QString versioneQt, versioneSQLite;
};

// The values of this system (the primary screen, when there is one).
DatiSistema LeggiDatiSistema();

// Bytes as whole mebibytes (truncated) followed by " Mb."; empty when unknown.
QString MemoriaInMb(std::optional<quint64> byte);
// "Debian GNU/Linux 12 (bookworm) - kernel 6.1.0-18-amd64"; "Unknown OS" when neither is known.
QString NomeSistemaOperativo(const DatiSistema &dati);

// The rows of the window, each caption and value; a blank row has both empty.
std::vector<std::pair<QString, QString>> RigheInfoSistema(const DatiSistema &dati);
// The same values without the identifier, as lines "caption: value" joined by "%0D%0A".
QString TestoInfoSistema(const DatiSistema &dati);

// The support e-mail to `indirizzo`: the subject naming this version and, as the body, the
// system information text (its lines kept apart by the encoded CR LF).
QUrl IndirizzoEmailAssistenza(const QString &indirizzo, const QString &infoSistema);

// The operating-system name of this system and its information as one text.
QString LeggiSistemaOperativo();
QString LeggiInfoSistema();
