#pragma once
// The system check-up report: processor, operating system, memory, disks, screen, fonts and
// pointing devices, and the program's own memory, as lines of text for the text window.

#include "platform/os/sistema_linux.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace cad {

// What the report is made of, gathered from the system.
struct DatiSistema {
    os::CpuInfo Processore;
    QString Distribuzione, Kernel, NomeComputer;
    os::MemoryInfo Memoria;
    os::ProcessMemory MemoriaProgramma;
    std::vector<os::DiskInfo> Dischi;
    std::vector<os::ScreenInfo> Schermi;
    QStringList Fonti;
    os::PointingInfo Puntamento;
    QDateTime Adesso;
    QString NomeProgramma;  // CAD.INI [VARIE] NomeProgramma; empty when absent
};

// The figures of this machine now; the fonts are the program's list of installed fonts.
DatiSistema RaccogliDatiSistema(const QStringList &fonti, const QString &percorsoIni);
// The report's lines. A figure the system does not give reads "Non disponibile".
QStringList RigheInformazioniSistema(const DatiSistema &dati);
// "Info sul sistema...": the report in the text window, titled "Informazioni sul sistema".
void ScriviInformazioniSistema(const QStringList &fonti, const QString &percorsoIni, const QString &cartellaTesti);

}  // namespace cad
