/*
 * Collects the facts about the running system into a DatiSistema and turns them into text.
 * RigheInfoSistema lays them out as captioned rows and TestoInfoSistema is derived from those
 * rows, so a row added there reaches the one-text form as well. An unknown value stays an empty
 * string, an unset optional or an empty size, and shows as a blank instead of an error.
 */
#include "shell/main_window/info_sistema.h"

#include "platform/os/sistema_linux.h"
#include "shell/main_window/dati_produttore.h"
#include "project/document/versioni.h"

#include <QGuiApplication>
#include <QSysInfo>
#include <QStringList>
#include <sqlite3.h>

namespace {

QString Schermo(const QSize &s)
{
    return s.isEmpty() ? QString() : QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

// The components whose versions the window shows, in the place of those of the original platform.
struct Componente {
    const char *nome;
    // A pointer to the member to show, read with d.*c.valore: a further component needs a line in
    // kComponenti and its value set in LeggiDatiSistema.
    QString DatiSistema::*valore;
};
constexpr Componente kComponenti[] = {
    {"Ambiente grafico", &DatiSistema::ambienteGrafico},
    {"Qt", &DatiSistema::versioneQt},
    {"SQLite", &DatiSistema::versioneSQLite},
};

} // namespace

DatiSistema LeggiDatiSistema()
{
    DatiSistema d;
    d.distribuzione = os::linuxDistribution();
    d.kernel = os::kernelVersion();
    d.identificativo = QString::fromLatin1(QSysInfo::machineUniqueId());
    d.processore = os::cpuInfo().model;
    const os::MemoryInfo memoria = os::memoryInfo();
    // A negative amount counts as unknown and leaves the optional unset; cast to quint64, -1 would
    // become an enormous size.
    if (memoria.total >= 0)
        d.memoriaTotale = quint64(memoria.total);
    if (memoria.available >= 0)
        d.memoriaDisponibile = quint64(memoria.available);
    if (const std::vector<os::ScreenInfo> schermi = os::screenInfo(); !schermi.empty())
        d.schermo = QSize(schermi.front().width, schermi.front().height);
    d.versioneQt = QString::fromLatin1(qVersion());
    d.versioneSQLite = QString::fromLatin1(sqlite3_libversion());
    // The desktop and the window system the program runs on ("KDE (xcb)").
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    const QString piattaforma = QGuiApplication::platformName();
    d.ambienteGrafico = desktop.isEmpty() ? piattaforma
                        : piattaforma.isEmpty() ? desktop
                                                : desktop + QStringLiteral(" (") + piattaforma + QLatin1Char(')');
    return d;
}

QString MemoriaInMb(std::optional<quint64> byte)
{
    // 16700000000 bytes give "15926 Mb."; a known zero gives "0 Mb.", unlike an unset value.
    return byte ? QString::number(*byte / 1048576) + QStringLiteral(" Mb.") : QString();
}

QString NomeSistemaOperativo(const DatiSistema &d)
{
    if (d.distribuzione.isEmpty() && d.kernel.isEmpty())
        return QStringLiteral("Unknown OS");
    if (d.kernel.isEmpty())
        return d.distribuzione;
    // With the kernel alone the name starts with "Linux", as in "Linux - kernel 6.1.0".
    return (d.distribuzione.isEmpty() ? QStringLiteral("Linux") : d.distribuzione) + QStringLiteral(" - kernel ") + d.kernel;
}

std::vector<std::pair<QString, QString>> RigheInfoSistema(const DatiSistema &d)
{
    std::vector<std::pair<QString, QString>> righe = {
        {QStringLiteral("Sistema operativo"), NomeSistemaOperativo(d)},
        {QStringLiteral("Numero seriale"), d.identificativo},
        {{}, {}},
        {QStringLiteral("CPU"), d.processore},
        {QStringLiteral("Memoria totale"), MemoriaInMb(d.memoriaTotale)},
        {QStringLiteral("Memoria disponibile"), MemoriaInMb(d.memoriaDisponibile)},
        {{}, {}},
        {QStringLiteral("Risoluzione schermo"), Schermo(d.schermo)},
        {{}, {}},
    };
    for (const Componente &c : kComponenti)
        righe.emplace_back(QLatin1String(c.nome), d.*c.valore);
    return righe;
}

QString TestoInfoSistema(const DatiSistema &d)
{
    QStringList righe;
    // The identifier is kept out by its caption: renaming "Numero seriale" in RigheInfoSistema
    // without changing it here would put the identifier into the text.
    for (const auto &[titolo, valore] : RigheInfoSistema(d))
        if (!titolo.isEmpty() && titolo != QLatin1String("Numero seriale"))
            righe << titolo + QStringLiteral(": ") + valore;
    return righe.join(QStringLiteral("%0D%0A"));
}

QString LeggiSistemaOperativo() { return NomeSistemaOperativo(LeggiDatiSistema()); }
QString LeggiInfoSistema() { return TestoInfoSistema(LeggiDatiSistema()); }

QUrl IndirizzoEmailAssistenza(const QString &indirizzo, const QString &infoSistema)
{
    const QString separatore = QStringLiteral("%0D%0A");
    // The text is split at its separator and encoded line by line, because encoding it whole would
    // turn the "%" of "%0D%0A" into "%25" and the line ends would arrive as plain characters.
    // "CPU: X" becomes "CPU%3A%20X". The finished string is then read by fromEncoded, which takes
    // these escapes as they are.
    QByteArrayList righe;
    for (const QString &riga : infoSistema.split(separatore))
        righe << QUrl::toPercentEncoding(riga);
    const QString oggetto = QStringLiteral("Richiesta assistenza per Quovara Certificazione Energetica v. ")
                            + QLatin1String(VersioneCorrente);
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(indirizzo, "@") + "?subject=" + QUrl::toPercentEncoding(oggetto)
                             + "&body=%20" + righe.join(separatore.toLatin1()));
}
