#include "shell/main_window/impostazioni_generali.h"

#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"

bool CompilaIntestazione(db::Table &chiave)
{
    if (chiave.isEmpty() || !chiave.field(QStringLiteral("INTESTA2")).asString().isEmpty())
        return false;
    const auto campo = [&chiave](const char *nome) { return chiave.field(QLatin1String(nome)).asString(); };
    chiave.edit();
    chiave.field(QStringLiteral("INTESTA2")).setString(campo("INDIRIZZO"));
    chiave.field(QStringLiteral("INTESTA3"))
        .setString(campo("CAP") + QStringLiteral(" - ") + campo("CITTA") + QStringLiteral(" (") + campo("PROVINCIA")
                   + QLatin1Char(')'));
    chiave.field(QStringLiteral("INTESTA4")).setString(QStringLiteral("Telefono ") + campo("TELEFONO"));
    chiave.field(QStringLiteral("INTESTA5")).setString(QStringLiteral("e-mail: ") + campo("EMAIL"));
    chiave.post();
    return true;
}

QStringList ScriviCartelleCambiate(const CartelleImpostazioni &caselle, bool amministratore)
{
    QStringList scritte;
    if (!amministratore)
        return scritte;
    os::ProgramSettings s = os::programSettings();
    os::Settings chiave(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey));
    const struct {
        const char *nome;
        const QString &casella;
        QString &impostazione;
    } cartelle[] = {
        {"DataPath", caselle.DataPath, s.DataPath},
        {"StampePath", caselle.StampePath, s.StampePath},
        {"PlanimetriePath", caselle.PlanimetriePath, s.PlanimetriePath},
    };
    const bool esiste = chiave.exists();
    for (const auto &c : cartelle) {
        // Exactly: on this file system two folders may differ only in letter case.
        if (c.casella == c.impostazione || !esiste)
            continue;
        if (chiave.setValue(QLatin1String(c.nome), c.casella)) {
            c.impostazione = c.casella;
            scritte << QLatin1String(c.nome);
        }
    }
    os::setProgramSettings(s);
    return scritte;
}

bool ApplicaTipoWP(int tipo, bool amministratore)
{
    os::ProgramSettings s = os::programSettings();
    if (tipo == s.TipoWP)
        return false;
    s.TipoWP = tipo;
    os::setProgramSettings(s);
    os::Settings chiave(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey));
    return amministratore && chiave.exists() && chiave.setValue(QStringLiteral("TipoWP"), QString::number(tipo));
}
