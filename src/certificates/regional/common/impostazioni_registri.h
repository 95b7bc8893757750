#pragma once
// The installation settings without default that the national and regional registry files
// need: what each is for, which registries need it and whether this installation lacks it.
// The settings window lists them and an export names every one it lacks at once, from this
// one table.

#include <QList>
#include <QString>
#include <QStringList>

namespace os {
struct ProgramSettings;
}

// The registries whose files need installation settings that have no default.
enum class RegistroRegionale { Liguria, Piemonte, EmiliaRomagna, Veneto, Abruzzo };

struct ImpostazioneRegistri {
    QString nome;   // the setting ("NumeroCertificatoSoftware"), or the file that stands for it
    QString scopo;  // what it is for and where the certifier gets it
    bool mancante = false;  // empty (for the SACE code lists: neither file is there)
    QList<RegistroRegionale> registri;  // the regional files that need it (the national file aside)
};

// Every such setting of `impostazioni`, in the order the settings window shows them.
QList<ImpostazioneRegistri> ImpostazioniRegistri(const os::ProgramSettings &impostazioni);
// One line per setting the installation lacks, "name: what it is for" (all of them).
QStringList RigheImpostazioniMancanti(const QList<ImpostazioneRegistri> &impostazioni);

// The settings of this installation that the registry's file needs and that are missing, one
// line each as above, all of them together so that the certifier fills them at once.
QStringList ImpostazioniMancantiRegistro(RegistroRegionale registro);
// The heading of that list where an export refuses for it.
QString TitoloImpostazioniMancanti();
// For an export started from a window: true when the installation holds every setting the
// registry's file needs; otherwise one error message names them all and no file is written.
bool ImpostazioniRegistroComplete(RegistroRegionale registro);
