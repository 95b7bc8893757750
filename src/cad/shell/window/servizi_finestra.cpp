#include "cad/shell/window/servizi_finestra.h"

#include "cad/base/messaggi.h"
#include "platform/os/program_start.h"
#include "platform/os/shell_open.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <fontconfig/fontconfig.h>
#include <algorithm>
#include <map>

namespace cad {

namespace {

// Family name -> file of the upright regular face (else the first face found); `tutte`, when
// given, gets every face file with its family.
std::map<QString, QString> facceTrueType(std::map<QString, QString> *tutte = nullptr)
{
    std::map<QString, QString> facce;
    std::map<QString, bool> regolare;
    FcPattern *modello = FcPatternCreate();
    FcObjectSet *campi = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_STYLE, nullptr);
    FcFontSet *insieme = FcFontList(nullptr, modello, campi);
    for (int i = 0; insieme && i < insieme->nfont; ++i) {
        FcChar8 *famiglia = nullptr, *file = nullptr, *stile = nullptr;
        if (FcPatternGetString(insieme->fonts[i], FC_FAMILY, 0, &famiglia) != FcResultMatch
            || FcPatternGetString(insieme->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        const QString percorso = QString::fromUtf8(reinterpret_cast<const char *>(file));
        if (!percorso.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive))
            continue;
        const QString nome = QString::fromUtf8(reinterpret_cast<const char *>(famiglia));
        if (tutte)
            (*tutte)[QFileInfo(percorso).fileName().toUpper()] = nome;
        const bool eRegolare = FcPatternGetString(insieme->fonts[i], FC_STYLE, 0, &stile) == FcResultMatch
                               && QString::fromUtf8(reinterpret_cast<const char *>(stile))
                                      .contains(QLatin1String("Regular"), Qt::CaseInsensitive);
        if (!facce.count(nome) || (eRegolare && !regolare[nome])) {
            facce[nome] = percorso;
            regolare[nome] = eRegolare;
        }
    }
    if (insieme)
        FcFontSetDestroy(insieme);
    FcObjectSetDestroy(campi);
    FcPatternDestroy(modello);
    return facce;
}

}  // namespace

ElencoFontiWindows CaricaFontiWindows(RigaMessaggi &messaggi)
{
    ElencoFontiWindows elenco;
    // Only the faces the screen can show.
    const QStringList schermo = QFontDatabase::families();
    QStringList nomi;
    std::map<QString, QString> tutte;
    const auto facce = facceTrueType(&tutte);
    for (const auto &[nome, file] : facce)
        if (schermo.contains(nome, Qt::CaseInsensitive))
            nomi << nome;
    std::sort(nomi.begin(), nomi.end());
    for (const QString &nome : nomi) {
        elenco.FontiWindows << nome;
        elenco.FileFontiWindows << facce.at(nome).toUpper();
    }
    for (const auto &[file, nome] : tutte)
        if (const qsizetype i = nomi.indexOf(nome); i >= 0)
            elenco.FacceFontiWindows.insert(file, int(i));
    if (elenco.FontiWindows.isEmpty())
        messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Impossibile trovare le fonti di Windows")));
    return elenco;
}

bool EseguiProgramma(const QString &programma, const QString &parametri, const QString &cartella)
{
    const QFileInfo fi(programma);
    const QString eseguibile = fi.isFile() ? programma : QStandardPaths::findExecutable(programma);
    if (eseguibile.isEmpty() || !QFileInfo(eseguibile).isExecutable())
        return parametri.isEmpty() && fi.isFile() && os::openWithAssociatedProgram(programma) == os::OpenResult::Opened;
    return QProcess::startDetached(eseguibile, QProcess::splitCommand(parametri),
                                   QDir(cartella).exists() ? cartella : QString());
}

bool ApriInBloccoNote(const QString &file, const QString &cartella)
{
    const bool esiste = !file.isEmpty() && QFileInfo::exists(file);
    const QString lavoro = QDir(cartella).exists() ? cartella : QString();
    // The file reaches the editor as one argument of its own, never through a shell.
    static const char *const kEditori[] = {"gnome-text-editor", "gedit", "mousepad", "kate", "kwrite", "xed", "pluma"};
    for (const char *editore : kEditori) {
        const QString eseguibile = QStandardPaths::findExecutable(QLatin1String(editore));
        if (!eseguibile.isEmpty())
            return os::startProgram(eseguibile, esiste ? QStringList{file} : QStringList{}, lavoro);
    }
    return esiste && os::openWithAssociatedProgram(file) == os::OpenResult::Opened;
}

}  // namespace cad
