/*
 * Applies what the general settings dialog holds: the letterhead goes into the CHIAVE record, the
 * rest into the program settings, which exist twice, in the machine key and in the copy this run
 * works with. The writers compare the boxes with the run's copy, store just the values that differ
 * and bring the run's copy up to date through setProgramSettings. Whether the user may write the
 * machine key is told by the caller and not found out here.
 */
#include "shell/main_window/impostazioni_generali.h"

#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"

#include <QDate>

bool CompilaIntestazione(db::Table &chiave)
{
    if (chiave.isEmpty() || !chiave.field(QStringLiteral("INTESTA2")).asString().isEmpty())
        return false;
    const auto campo = [&chiave](const char *nome) { return chiave.field(QLatin1String(nome)).asString(); };
    chiave.edit();
    chiave.field(QStringLiteral("INTESTA2")).setString(campo("INDIRIZZO"));
    // CAP 10121, CITTA Torino and PROVINCIA TO give "10121 - Torino (TO)".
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
    // The last member is a reference into s, so assigning c.impostazione in the loop changes s
    // itself although c is const.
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
        // The run's copy follows only a value that the key accepted; a refused folder still
        // differs from its box and is tried again at the next call.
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
    // The run takes the new type before the key is tried, so without the rights it holds until the
    // program ends and the result is false. A second call with the same type also gives false, at
    // the first test.
    os::ProgramSettings s = os::programSettings();
    if (tipo == s.TipoWP)
        return false;
    s.TipoWP = tipo;
    os::setProgramSettings(s);
    os::Settings chiave(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey));
    return amministratore && chiave.exists() && chiave.setValue(QStringLiteral("TipoWP"), QString::number(tipo));
}

namespace {
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
}

os::ProgramSettings ConImpostazioniEsportazione(const ImpostazioniEsportazione &caselle, bool *dataValida)
{
    os::ProgramSettings s = os::programSettings();
    s.NumeroCertificatoSoftware = caselle.NumeroCertificatoSoftware.trimmed();
    const QString data = caselle.DataCertificatoSoftware.trimmed();
    // Empty and unreadable text both give an invalid date, so dataValida tells them apart: "" is
    // accepted and clears the date, "31/02/2024" is not.
    s.DataCertificatoSoftware = QDate::fromString(data, kFormatoData);
    if (dataValida)
        *dataValida = data.isEmpty() || s.DataCertificatoSoftware.isValid();
    s.NamespaceXMLPiemonte = caselle.NamespaceXMLPiemonte.trimmed().isEmpty() ? QString::fromLatin1(os::kNamespaceXMLPiemonte)
                                                                             : caselle.NamespaceXMLPiemonte.trimmed();
    s.NamespaceXMLSACE = caselle.NamespaceXMLSACE.trimmed();
    return s;
}

EsitoImpostazioniEsportazione ScriviImpostazioniEsportazione(const ImpostazioniEsportazione &caselle, bool amministratore)
{
    const os::ProgramSettings attuali = os::programSettings();
    bool dataValida = false;
    const os::ProgramSettings nuove = ConImpostazioniEsportazione(caselle, &dataValida);
    if (!dataValida)
        return {{}, QStringLiteral("La data del certificato CTI del software (DataCertificatoSoftware) \"%1\" non è una "
                                   "data: scriverla come gg/mm/aaaa. Le impostazioni delle esportazioni non sono state "
                                   "salvate.")
                        .arg(caselle.DataCertificatoSoftware.trimmed())};
    const auto data = [](const QDate &d) { return d.isValid() ? d.toString(kFormatoData) : QString(); };
    const struct {
        const char *nome;
        QString attuale, nuovo;
    } valori[] = {
        {"NumeroCertificatoSoftware", attuali.NumeroCertificatoSoftware, nuove.NumeroCertificatoSoftware},
        {"DataCertificatoSoftware", data(attuali.DataCertificatoSoftware), data(nuove.DataCertificatoSoftware)},
        {"NamespaceXMLPiemonte", attuali.NamespaceXMLPiemonte, nuove.NamespaceXMLPiemonte},
        {"NamespaceXMLSACE", attuali.NamespaceXMLSACE, nuove.NamespaceXMLSACE},
    };
    bool cambiate = false;
    for (const auto &v : valori)
        cambiate = cambiate || v.attuale != v.nuovo;
    // Unchanged boxes end here, before the rights and the key are looked at: a user without rights
    // who changed nothing gets no error.
    if (!cambiate)
        return {};
    const QString nonSalvate = QStringLiteral("Le impostazioni delle esportazioni non sono state salvate: ");
    if (!amministratore)
        return {{}, nonSalvate + QStringLiteral("per modificarle è necessario avviare il software come amministratore.")};
    os::Settings chiave(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey));
    if (!chiave.writable())
        return {{}, nonSalvate + QStringLiteral("le impostazioni del programma non si possono scrivere.")};
    if (!chiave.exists())
        return {{}, nonSalvate + QStringLiteral("manca la chiave delle impostazioni del programma (installazione "
                                                "incompleta).")};
    EsitoImpostazioniEsportazione esito;
    for (const auto &v : valori) {
        if (v.attuale == v.nuovo)
            continue;
        if (!chiave.setValue(QLatin1String(v.nome), v.nuovo)) {
            esito.errore = nonSalvate + QStringLiteral("il valore %1 non si può scrivere.").arg(QLatin1String(v.nome));
            break;
        }
        esito.scritte << QLatin1String(v.nome);
    }
    // The run's settings are replaced in one step, after all the differing values were stored; a
    // refusal leaves the run on the values it had.
    if (esito.errore.isEmpty())
        os::setProgramSettings(nuove);
    return esito;
}
