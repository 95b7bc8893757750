/*
 * Chooses the file name an output is written to, looking at the disk and deleting old files where
 * replacing is allowed. Nothing is created or reserved here, so the caller should write the file
 * soon after it gets the name.
 */
#include "project/document/nomi_uscita.h"

#include "common/messages.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString semplice(const QString &base, const QString &estensione) { return base + u'.' + estensione; }

QString numerato(const QString &base, const QString &estensione, int n)
{
    // The number is filled in before the base is joined on, so a "%1" inside the base stays as it
    // is.
    return base + QStringLiteral(" (%1).").arg(n) + estensione;
}

// The name, deleted first; false when it still exists.
bool liberato(const QString &nome)
{
    // The result of remove() is not needed: a file that never existed counts as free too.
    QFile::remove(nome);
    return !QFileInfo::exists(nome);
}

QString primoNumeratoLibero(const QString &base, const QString &estensione, bool cancellando)
{
    // Gaps are filled: with " (1)" and " (3)" taken, the answer is " (2)".
    for (int n = 1;; ++n) {
        const QString nome = numerato(base, estensione, n);
        if (!QFileInfo::exists(nome) || (cancellando && liberato(nome)))
            return nome;
    }
}

} // namespace

QString NomeDocumentoUnivoco(const QString &base, const QString &estensione, bool sovrascrivi, bool chiedi)
{
    const QString nome = semplice(base, estensione);
    if (sovrascrivi)
        return liberato(nome) ? nome : primoNumeratoLibero(base, estensione, true);
    if (!QFileInfo::exists(nome))
        return nome;
    // Looked up before asking, because the question shows this name; it also serves when Yes is
    // chosen but the old file cannot be deleted.
    const QString libero = primoNumeratoLibero(base, estensione, false);
    const int risposta = chiedi
        ? ChiediConfermaSiNoAnnulla(QStringLiteral("Documento già esistente nel registro documenti. Sovrascrivere? "
                                                   "(Premendo NO verrà creato il documento \"%1\")")
                                        .arg(QFileInfo(libero).completeBaseName()),
                                    QStringLiteral("YES"))
        : RispostaNo;
    if (risposta == RispostaSi)
        return liberato(nome) ? nome : libero;
    if (risposta == RispostaNo)
        return libero;
    // This is no path: callers must compare with it before opening anything.
    return QLatin1String(OperazioneAnnullata);
}

QString NomeFileXMLSenzaPunti(const QString &documento)
{
    if (documento.isEmpty() || documento.contains(QLatin1String("Nuovo documento")))
        return {};
    QString nome = QFileInfo(documento).fileName();
    // The extension goes before the points: the other way round "Villa.Rossi.QVN" would become
    // "VillaRossiQVN" and lose a letter of the name. It must be three letters long.
    nome.chop(4);
    nome.remove(QLatin1Char('.'));
    return nome + QStringLiteral(".XML");
}
