/*
 * Turns support files into trimmed lines, fields and numbers for the readers built on it, and
 * finds those files by name. A reader calls IniziaCaricamento first, then parses; a failure
 * travels as ErroreFileSupporto until the reader hands its text to MessaggioErroreLettura.
 */
#include "cad/base/file_supporto.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"
#include "cad/base/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cad {

LettoreRighe::LettoreRighe(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("impossibile leggere il file %1")).arg(percorso));
    const QByteArray dati = file.readAll();
    dimensione_ = dati.size();
    QString testo = daWindows1252(dati);
    // The pair goes first: replacing single carriage returns before it would turn each "\r\n" into
    // two line breaks.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    righe_ = testo.split(QLatin1Char('\n'));
    // A final line break leaves an empty last piece: "A\nB\n" splits into three but counts as two
    // lines. An empty file ends with no lines.
    if (!righe_.isEmpty() && righe_.back().isEmpty())
        righe_.removeLast();
}

QString LettoreRighe::leggi()
{
    if (fine())
        return {};
    const QString riga = righe_[prossima_++];
    // Counts one for the line break, whichever form it had: "AB\r\n" adds 3 although it takes 4
    // bytes. The position suits a progress display, not a seek.
    posizione_ += riga.size() + 1;
    return riga;
}

bool LettoreRighe::leggiNonCommento(QString &riga)
{
    while (!fine()) {
        riga = TogliSpazi(leggi());
        if (!RigaCommento(riga))
            return true;
    }
    riga.clear();
    return false;
}

bool RigaCommento(const QString &riga)
{
    const QString pulita = TogliSpazi(riga);
    return pulita.isEmpty() || pulita.startsWith(QLatin1Char(';'));
}

QString Campo(const QString &riga, int n) { return EstraiCampoDelimitato(riga, QStringLiteral(","), n); }

double NumeroCampo(const QString &campo)
{
    const auto valore = ConvertiReale(campo);
    if (!valore)
        throw ErroreFileSupporto(AssegnaTesto(QStringLiteral("'%1' non è un numero valido")).arg(TogliSpazi(campo)));
    return *valore;
}

QString NomeFileSupporto(const QString &nome)
{
    return QDir::toNativeSeparators(QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

QString CercaFileSupporto(const QString &nome, const QStringList &cartelle, bool fonte)
{
    const QString percorso = QDir::fromNativeSeparators(QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (percorso.isEmpty())
        return percorso;
    const QFileInfo info(percorso);
    if (info.isAbsolute() && info.isFile())
        return percorso;
    // The given name is looked for in all the folders before the ".FNT" one is tried, so TXT.SHX
    // in the last folder wins over TXT.FNT in the first.
    QStringList nomi{info.fileName()};
    if (fonte && info.suffix().compare(QLatin1String("FNT"), Qt::CaseInsensitive) != 0)
        nomi << info.completeBaseName() + QStringLiteral(".FNT");
    for (const QString &cercato : nomi)
        for (const QString &cartella : cartelle) {
            if (cartella.isEmpty())
                continue;
            const QDir d(cartella);
            // The folder is listed and compared because a direct lookup would miss "txt.fnt" for
            // "TXT.FNT" where the file system tells letter case apart.
            for (const QString &voce : d.entryList(QDir::Files))
                if (voce.compare(cercato, Qt::CaseInsensitive) == 0)
                    return d.filePath(voce);
        }
    return NomeFileSupporto(percorso);
}

bool IniziaCaricamento(RigaMessaggi &messaggi, const QString &file, const char *formato)
{
    if (!QFile::exists(file)) {
        messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("File non trovato: ")) + QLatin1Char('"') + file
                                 + QLatin1Char('"'));
        return false;
    }
    messaggi.ScriviMessaggio(AssegnaTesto(QString::fromUtf8(formato)).arg(file));
    return true;
}

void MessaggioErroreLettura(RigaMessaggi &messaggi, const QString &testo)
{
    messaggi.AccodaMessaggio(AssegnaTesto(QStringLiteral("Errore")) + QStringLiteral(" (") + testo + QLatin1Char(')'));
}

}  // namespace cad
