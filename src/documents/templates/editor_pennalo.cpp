// Starting the sibling editor on a document.

#include "documents/templates/controllo_tx.h"

#include "platform/os/program_start.h"
#include "platform/os/shell_open.h"
#include "project/document/visualizza_stampa.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString SenzaVirgolette(const QString &testo)
{
    if (testo.size() >= 2 && testo.startsWith(QLatin1Char('"')) && testo.endsWith(QLatin1Char('"')))
        return testo.mid(1, testo.size() - 2);
    return testo;
}

QString ProgrammaPennalo(const QString &cartella)
{
#ifdef Q_OS_WIN
    return QDir(cartella).filePath(QStringLiteral("Pennalo.exe"));
#else
    return QDir(cartella).filePath(QStringLiteral("Pennalo"));
#endif
}

} // namespace

QStringList ArgomentiEditorPennalo(const QString &documento, const QString &argomento)
{
    QString argomentoFinale = argomento;
    if (!argomento.startsWith(QLatin1String("/EF5:")) && !argomento.isEmpty() && QFileInfo(argomento).isFile())
        argomentoFinale = QStringLiteral("/FIELDS:") + argomento;
    QStringList argomenti{SenzaVirgolette(documento)};
    if (!argomentoFinale.isEmpty())
        argomenti << argomentoFinale;
    return argomenti;
}

int AvviaEditorPennalo(const QString &cartella, const QString &documento, const QString &argomento,
                       const QString &cartellaLavoro)
{
    const QString programma = ProgrammaPennalo(cartella);
    if (cartella.trimmed().isEmpty() || !QFileInfo(programma).isExecutable())
        return int(VisualizzaStampa(SenzaVirgolette(documento)) ? os::OpenResult::Opened : os::OpenResult::NoAssociation);
    return os::startProgram(programma, ArgomentiEditorPennalo(documento, argomento), cartellaLavoro)
               ? int(os::OpenResult::Opened)
               : int(os::OpenResult::FileNotFound);
}
