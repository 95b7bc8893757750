#pragma once
// What the national XML export tool needs to run on the sample house in a test: the
// installation's settings where the tool reads them, and the sample with the certifier's data in
// its record, saved as another document.

#include "certificates/documents/contesto_certificato.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"
#include "project/document/documento.h"
#include "support/attestato_esportabile.h"
#include "support/documento_prova.h"

#include <QDir>
#include <functional>

// The folder to give the tool as XDG_CONFIG_HOME: the installation's software conformity number
// written there.
inline QString ConfigurazioneStrumentoXML(const QString &cartella)
{
    const QString configurazione = QDir(cartella).filePath(QStringLiteral("config"));
    os::Settings::setFolder(configurazione + QStringLiteral("/Velmora"));
    os::Settings::setMachineWritable(true);
    os::Settings(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey))
        .setValue(QStringLiteral("NumeroCertificatoSoftware"), QStringLiteral("123"));
    os::Settings::setFolder({});
    os::Settings::setMachineWritable(std::nullopt);
    return configurazione;
}

// The sample `esempio` with the certifier's data in its record and `modifica` done, saved as
// `documento`; false when it could not be saved.
inline bool SalvaEsempioCertificabile(const QString &esempio, const QString &documento,
                                      const std::function<void(Pratica &)> &modifica = {})
{
    DocumentoProva prova(esempio, qEnvironmentVariable("QV_SORGENTI_ARCHIVI"), QStringLiteral("PraticaStrumentoXML"));
    ContestoCertificato c(*prova.pratica, kStampaAPE);
    c.ApriTabelle();
    CompletaAttestatoEsempio(c.DBISAMTableQUALIFICAZIONE);
    c.ChiudiTabelle();
    if (modifica)
        modifica(*prova.pratica);
    prova.pratica->ChiudiTutto();
    return bool(SalvaPratica(prova.pratica->cArchivioPath, documento));
}
