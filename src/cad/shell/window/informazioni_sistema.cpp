/*
 * Turns the state of the machine into a plain text report and shows it. Data flows one way:
 * RaccogliDatiSistema takes a snapshot into a DatiSistema, RigheInformazioniSistema turns that
 * snapshot into lines, and ScriviInformazioniSistema joins the two and hands the lines to the text
 * window. The formatting step reads nothing but the snapshot, so equal data gives equal lines.
 * Figures that could not be had travel as negative numbers or blank strings and become words at
 * the moment of printing, through the small helpers at the top.
 */
#include "cad/shell/window/informazioni_sistema.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/shell/dialogs/finestra_testo.h"
#include "platform/ui/hourglass.h"

#include <QRegularExpression>

namespace cad {

namespace {

const QString kNonDisponibile = QStringLiteral("Non disponibile");

// The rule has one dash for each character of the text, so "PROCESSORE" gets ten; pass the text as
// printed, or the frame will not match it.
QString trattini(const QString &testo) { return QString(testo.size(), QLatin1Char('-')); }

void sezione(QStringList &r, const QString &titolo) { r << QString() << titolo << trattini(titolo); }

// A negative number means the figure is unknown, while zero is a real value and is printed as "0".
QString numero(qint64 n) { return n < 0 ? kNonDisponibile : QString::number(n); }
// The division drops the fraction: 1572864 bytes print as 1 and anything under 1048576 bytes as 0.
// The sign is tested before dividing, since -1 / 1048576 would give 0 and pass for a real figure.
QString mb(qint64 byte) { return byte < 0 ? kNonDisponibile : QString::number(byte / 1048576); }
QString oNonDisponibile(const QString &t) { return t.trimmed().isEmpty() ? kNonDisponibile : t.trimmed(); }

// The Intel names and "alpha" must match whole, the other families by prefix, so "mips64" and
// "ppc64le" are caught too. A name outside these families is shown as it came, "aarch64" as "tipo
// aarch64", and a blank one as "tipo Non disponibile".
QString architettura(const QString &a)
{
    if (a == QLatin1String("x86_64") || a == QLatin1String("i386") || a == QLatin1String("i686") || a == QLatin1String("x86"))
        return QStringLiteral("INTEL");
    if (a.startsWith(QLatin1String("mips")))
        return QStringLiteral("MIPS");
    if (a == QLatin1String("alpha"))
        return QStringLiteral("ALPHA");
    if (a.startsWith(QLatin1String("power")) || a.startsWith(QLatin1String("ppc")))
        return QStringLiteral("PPC");
    return QStringLiteral("tipo %1").arg(oNonDisponibile(a));
}

}  // namespace

DatiSistema RaccogliDatiSistema(const QStringList &fonti, const QString &percorsoIni)
{
    DatiSistema d;
    d.Processore = os::cpuInfo();
    d.Distribuzione = os::linuxDistribution();
    d.Kernel = os::kernelVersion();
    d.NomeComputer = os::computerName();
    d.Memoria = os::memoryInfo();
    d.MemoriaProgramma = os::processMemory();
    d.Dischi = os::diskInfo();
    d.Schermi = os::screenInfo();
    d.Fonti = fonti;
    d.Puntamento = os::pointingInfo();
    d.Adesso = QDateTime::currentDateTime();
    d.NomeProgramma = IniFile(percorsoIni).readString(QStringLiteral("VARIE"), QStringLiteral("NomeProgramma"));
    return d;
}

// AssegnaTesto gets each template before arg fills it, so whatever text it gives back must keep
// the same %1, %2 markers.
QStringList RigheInformazioniSistema(const DatiSistema &d)
{
    QStringList r;
    const QString titolo = AssegnaTesto(QStringLiteral("INFORMAZIONI SULLO STATO DEL SISTEMA E QuovaraCAD"));
    r << trattini(titolo) << titolo << trattini(titolo);

    sezione(r, AssegnaTesto(QStringLiteral("PROCESSORE")));
    const os::CpuInfo &c = d.Processore;
    r << AssegnaTesto(QStringLiteral("Archittetura del processore: %1")).arg(architettura(c.architecture));
    // The strings go in with a single arg call, which replaces the markers in one pass; with
    // chained calls a "%2" inside a model name would be taken for a marker.
    r << AssegnaTesto(QStringLiteral("Tipo di processore: %1 (modello : %2, versione : %3)"))
             .arg(oNonDisponibile(c.model), oNonDisponibile(c.modelNumber), oNonDisponibile(c.stepping));
    r << AssegnaTesto(QStringLiteral("Numero di processori: %1")).arg(c.logicalProcessors > 0 ? QString::number(c.logicalProcessors) : kNonDisponibile);
    // A page size of zero or less is turned into -1 first, because numero would print a zero as a
    // valid size. The allocation line below uses the same page size.
    r << AssegnaTesto(QStringLiteral("Dimensione pagine (granularity of page protection): %1 byte")).arg(numero(c.pageSize > 0 ? c.pageSize : -1));
    r << AssegnaTesto(QStringLiteral("Dimensione blocchi da allocare (allocation granularity): %1 byte")).arg(numero(c.pageSize > 0 ? c.pageSize : -1));

    sezione(r, AssegnaTesto(QStringLiteral("SISTEMA OPERATIVO")));
    // With no kernel string the platform, version and description lines are left out together,
    // while the two directory lines after the block are written in either case.
    if (!d.Kernel.isEmpty()) {
        // "6.1.0-18-amd64": major 6, minor 1, the rest as the build.
        static const QRegularExpression forma(QStringLiteral("^(\\d+)\\.(\\d+)[.\\-]?(.*)$"));
        // One dot or dash after the minor number is dropped, so "6.1.0-18-amd64" gives the build
        // "0-18-amd64". A bare "6.1" still matches, with an empty build that prints as not
        // available; a string of another form is printed whole.
        const auto m = forma.match(d.Kernel);
        r << AssegnaTesto(QStringLiteral("Piattaforma")) + QStringLiteral(" : ") + QStringLiteral("Linux");
        if (m.hasMatch())
            r << AssegnaTesto(QStringLiteral("Versione: %1.%2 (build number: %3)")).arg(m.captured(1), m.captured(2), oNonDisponibile(m.captured(3)));
        else
            r << AssegnaTesto(QStringLiteral("Versione: %1")).arg(d.Kernel);
        r << AssegnaTesto(QStringLiteral("Descrizione: %1")).arg(oNonDisponibile(d.Distribuzione));
    }
    r << AssegnaTesto(QStringLiteral("Directory del sistema operativo: %1")).arg(kNonDisponibile);
    r << AssegnaTesto(QStringLiteral("Directory system del sistema operativo: %1")).arg(kNonDisponibile);

    sezione(r, AssegnaTesto(QStringLiteral("MEMORIA")));
    const os::MemoryInfo &m = d.Memoria;
    // A total of zero would divide by zero below, so it counts as unknown; zero available memory
    // is accepted and gives 100%.
    if (m.total > 0 && m.available >= 0) {
        // Multiplying before dividing keeps the integer percentage from falling to 0. With 8000
        // total and 3000 available the load is 500000 / 8000 = 62, and the free share is taken as
        // 100 - 62 = 38, so the two add up to 100 despite the rounding.
        const qint64 carico = (m.total - m.available) * 100 / m.total;
        r << AssegnaTesto(QStringLiteral("Percentuale di memoria utilizzata: %1% (libera: %2%)")).arg(carico).arg(100 - carico);
    } else {
        r << AssegnaTesto(QStringLiteral("Percentuale di memoria utilizzata: %1")).arg(kNonDisponibile);
    }
    // Linux can commit more memory than the limit, so the difference is held at zero: a negative
    // result would read as unknown. The -1 is kept for when either figure is missing.
    const qint64 virtualeLibera = m.commitLimit >= 0 && m.committed >= 0 ? std::max<qint64>(0, m.commitLimit - m.committed) : -1;
    r << AssegnaTesto(QStringLiteral("Memoria fisica totale: %1 Mb")).arg(mb(m.total))
      << AssegnaTesto(QStringLiteral("Memoria fisica inutilizzata: %1 Mb")).arg(mb(m.available))
      << AssegnaTesto(QStringLiteral("Dimensione del file di paginazione: %1 Mb")).arg(mb(m.swapTotal))
      << AssegnaTesto(QStringLiteral("Memoria disponibile nel file di paginazione: %1 Mb")).arg(mb(m.swapFree))
      << AssegnaTesto(QStringLiteral("Memoria virtuale totale: %1 Mb")).arg(mb(m.commitLimit))
      << AssegnaTesto(QStringLiteral("Memoria virtuale disponibile: %1 Mb")).arg(mb(virtualeLibera));
    const os::ProcessMemory &p = d.MemoriaProgramma;
    r << AssegnaTesto(QStringLiteral("Memoria occupata attualmente da QuovaraCAD: %1 byte (usata: %2 byte, libera: %3 byte)"))
             .arg(numero(p.heapHeld), numero(p.heapUsed), numero(p.heapFree));
    // The big free blocks are what remains of the free heap without the small ones; if either
    // figure is unknown so is the difference, and -1 carries that to numero.
    const qint64 grandi = p.heapFree >= 0 && p.heapFreeSmall >= 0 ? p.heapFree - p.heapFreeSmall : -1;
    r << AssegnaTesto(QStringLiteral("Memoria libera allocabile da QuovaraCAD: %1 byte (Free big: %2, Free small: %3, Unused: %4)"))
             .arg(numero(p.heapFree), numero(grandi), numero(p.heapFreeSmall), numero(p.heapReleasable));
    r << AssegnaTesto(QStringLiteral("Quantità di bytes usati per il mappaggio della memoria usata da QuovaraCAD: %1")).arg(kNonDisponibile);
    r << AssegnaTesto(QStringLiteral("Nessun errore nella memoria Heap"));

    sezione(r, AssegnaTesto(QStringLiteral("MEMORIE DI MASSA")));
    r << AssegnaTesto(QStringLiteral("Numero totale di unità: %1")).arg(d.Dischi.size());
    for (const os::DiskInfo &disco : d.Dischi)
        r << AssegnaTesto(QStringLiteral("Disco %1: spazio libero %2 Mb, spazio totale %3 Mb"))
                 .arg(disco.mountPoint, mb(disco.freeBytes), mb(disco.totalBytes));

    sezione(r, AssegnaTesto(QStringLiteral("SCHERMO E VISUALIZZAZIONE")));
    // The first screen of the list stands for the display; further screens are not reported.
    if (d.Schermi.empty()) {
        r << AssegnaTesto(QStringLiteral("Risoluzione video: %1")).arg(kNonDisponibile)
          << AssegnaTesto(QStringLiteral("Numero di pixel per pollici: %1")).arg(kNonDisponibile);
    } else {
        r << AssegnaTesto(QStringLiteral("Risoluzione video: %1x%2")).arg(d.Schermi.front().width).arg(d.Schermi.front().height)
          << AssegnaTesto(QStringLiteral("Numero di pixel per pollici: %1")).arg(d.Schermi.front().dotsPerInch);
    }
    r << AssegnaTesto(QStringLiteral("Numero di fonts supportati: %1")).arg(d.Fonti.size());
    QString riga;
    for (int i = 0; i < d.Fonti.size(); ++i) {
        riga += QStringLiteral("  ") + QString::number(i + 1) + QLatin1Char(')') + d.Fonti[i];
        // The length is tested after a font is added, so a name is never split and a line may run
        // past 85 characters: at 80, adding "  12)Arial" makes 90 and the line is written out.
        if (riga.size() > 85) {
            r << riga;
            riga.clear();
        }
    }
    // The last fonts seldom fill a line, so what is left over is written here; nothing is added
    // when the list is empty or ended just on a full line.
    if (!riga.isEmpty())
        r << riga;
    r << QString();

    sezione(r, AssegnaTesto(QStringLiteral("GENERALI")));
    r << AssegnaTesto(QStringLiteral("Nome del computer: %1")).arg(oNonDisponibile(d.NomeComputer));
    r << AssegnaTesto(QStringLiteral("Tipo di di tastiera (%1): %2")).arg(QStringLiteral("-"), kNonDisponibile);
    r << AssegnaTesto(QStringLiteral("Numero di tasti funzione: %1")).arg(kNonDisponibile);
    if (d.Puntamento.mouse) {
        r << AssegnaTesto(QStringLiteral("Dispositivo di puntamento trovato: mouse"))
          << AssegnaTesto(QStringLiteral("Numero di pulsanti presenti sul mouse: %1"))
                 .arg(d.Puntamento.buttons > 0 ? QString::number(d.Puntamento.buttons) : kNonDisponibile);
    } else {
        r << AssegnaTesto(QStringLiteral("Nessun mouse trovato"));
    }
    // Touch is tested apart from the mouse: a machine with both gets both lines, and one with
    // touch alone reads "Nessun mouse trovato" followed by this line.
    if (d.Puntamento.touch)
        r << AssegnaTesto(QStringLiteral("Driver per dispositivo di puntamento trovato : schermo tattile"));
    r << AssegnaTesto(QStringLiteral("Data e ora del sistema: %1")).arg(d.Adesso.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")));

    // The substitute is chosen before framing, so the dashes fit the words really printed.
    const QString nome = d.NomeProgramma.isEmpty() ? AssegnaTesto(QStringLiteral("Sconosciuta")) : d.NomeProgramma;
    r << QString() << trattini(nome) << nome << trattini(nome) << QString();
    return r;
}

void ScriviInformazioniSistema(const QStringList &fonti, const QString &percorsoIni, const QString &cartellaTesti)
{
    QStringList righe;
    {
        // The inner block ends the life of the Hourglass before the text window opens, so it
        // covers just the gathering and formatting.
        ui::Hourglass attesa;
        righe = RigheInformazioniSistema(RaccogliDatiSistema(fonti, percorsoIni));
    }
    ApriFinestraDiTesto(AssegnaTesto(QStringLiteral("Informazioni sul sistema")), righe, true, false, cartellaTesti);
}

}  // namespace cad
