/*
 * Turns a certificate record into a finished document. The print kind picks a template path, the
 * RTF template is parsed into a document in memory and filled from the context, and the result
 * goes out either as a PDF or as an editable file. Both outputs share the loading step, which
 * shows its own message when it fails, so they can simply return an empty path. Callers therefore
 * test the returned string and need no message of their own.
 */
#include "certificates/documents/stampa_attestato_2015.h"

#include "certificates/documents/compila_modello.h"
#include "certificates/documents/contesto_certificato.h"
#include "common/messages.h"
#include "platform/os/output_file.h"
#include "platform/os/program_settings.h"
#include "platform/richtext/document.h"
#include "project/document/nomi_uscita.h"

#include <QDir>
#include <QFile>

namespace {

QString NomeUscita(ContestoCertificato &c, const QString &estensione)
{
    return NomeDocumentoUnivoco(os::programSettings().TempPath + QLatin1Char('/') + c.NomeDocumento(), estensione,
                                true, false);
}

} // namespace

QString FileModelloAttestato2015(ContestoCertificato &c)
{
    QString nome;
    switch (c.nTipoStampa) {
    case kStampaAQE: nome = QStringLiteral("AQE2015"); break;
    case kStampaAPE: nome = QStringLiteral("APE2015"); break;
    default: nome = QStringLiteral("ANNUNCIO"); break;
    }
    // The announcement has no suffixed variant, so for it the record flag is not even read. For
    // the APE kind with the flag set the name becomes "APE2015_DATICATASTALI.rtf".
    if (c.nTipoStampa != kStampaAnnuncio && c.Campo(QStringLiteral("PIUDATICATASTALI")).asBool())
        nome += QStringLiteral("_DATICATASTALI");
    return os::programSettings().TestiPath + QLatin1Char('/') + nome + QStringLiteral(".rtf");
}

bool CaricaModelloAttestato2015(ContestoCertificato &c, richtext::Document &documento)
{
    const QString modello = FileModelloAttestato2015(c);
    QFile f(modello);
    if (!f.open(QIODevice::ReadOnly)) {
        MostraMessaggioErrore(QStringLiteral("Errore durante l'apertura ") + QDir::toNativeSeparators(modello)
                              + QStringLiteral("\r\n") + f.errorString());
        return false;
    }
    if (!documento.loadRtf(f.readAll())) {
        MostraMessaggioErrore(QStringLiteral("Errore durante l'apertura ") + QDir::toNativeSeparators(modello)
                              + QStringLiteral("\r\nIl modello non è un documento RTF leggibile."));
        return false;
    }
    // Filling comes last because it works on the parsed template; both failures above return
    // before the document is touched by the record's data.
    CompilaModello(c, documento);
    return true;
}

QString StampaAttestato2015(ContestoCertificato &c, const QString &file)
{
    richtext::Document documento;
    if (!CaricaModelloAttestato2015(c, documento))
        return {};
    // A path given by the caller is used as it stands and skips NomeUscita.
    const QString uscita = file.isEmpty() ? NomeUscita(c, QStringLiteral("PDF")) : file;
    QString errore;
    if (!documento.savePdf(uscita, {c.TitoloDocumento(), QStringLiteral("Velmora"), QStringLiteral("Velmora")}, &errore)) {
        MostraMessaggio(QStringLiteral("Errore nella generazione del file PDF\n") + errore);
        return {};
    }
    return uscita;
}

QString EstensioneComposizione(int tipoWP) { return tipoWP == 3 ? QStringLiteral("HTML") : QStringLiteral("RTF"); }

QString ComponiAttestato2015(ContestoCertificato &c)
{
    richtext::Document documento;
    if (!CaricaModelloAttestato2015(c, documento))
        return {};
    const QString estensione = EstensioneComposizione(os::programSettings().TipoWP);
    const QString uscita = NomeUscita(c, estensione);
    // The content is chosen by the same extension that named the file, so name and format cannot
    // disagree. The HTML text has to be encoded here, as UTF-8.
    const QByteArray dati = estensione == QLatin1String("HTML") ? documento.toHtml().toUtf8() : documento.toRtf();
    if (const QString errore = os::writeWholeFileError(uscita, dati); !errore.isEmpty()) {
        MostraMessaggioErrore(QStringLiteral("Errore nel salvare il file ") + QDir::toNativeSeparators(uscita)
                              + QStringLiteral("\n") + errore);
        return {};
    }
    return uscita;
}
