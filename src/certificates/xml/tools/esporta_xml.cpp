// Calculates a project document as the certificate command does, gathers its certificate record
// and writes the national certificate XML file as "Esporta XML" of the certificate window does,
// for batch use and tests. Nothing is written back into the document. When data are missing the
// list is printed, no file is written and the exit code is 1; a project the calculation refuses
// or one with blocking errors gets no file either (exit codes of uscita_strumenti.h).
//   certificates_xml_esporta <documento .QVN> <file .xml> [cartella radice degli archivi]
//                            [--formato 3|4|5] [--completo]
// Without --formato the project's region chooses the format and the complete flag, as the window
// does; --formato takes that format and the minimal file unless --completo is given.

#include "archives/generators/servizi_calcolo_archivi.h"
#include "calc/engine/pass/uscita_strumenti.h"
#include "certificates/documents/attestato_senza_finestra.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/esportazione_xml.h"
#include "certificates/documents/pratica_strumento.h"
#include "certificates/documents/verifica_dati_mancanti.h"
#include "certificates/xml/writing/errore_esportazione.h"
#include "certificates/xml/certificate/esporta_xml_ape.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/os/tool_usage.h"
#include "platform/xml/xml_error.h"
#include "project/document/modifiche_pratica.h"
#include "project/document/pratica.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

struct Argomenti {
    QString documento, file, archivi;
    std::optional<int> formato;
    bool completo = false;
};

std::optional<Argomenti> LeggiArgomenti(const QStringList &argomenti)
{
    Argomenti a;
    QStringList posizionali;
    for (qsizetype i = 0; i < argomenti.size(); ++i) {
        const QString &x = argomenti[i];
        if (x == QLatin1String("--completo")) {
            a.completo = true;
        } else if (x == QLatin1String("--formato")) {
            if (++i >= argomenti.size())
                return std::nullopt;
            const int f = argomenti[i].toInt();
            if (f != 3 && f != 4 && f != 5)
                return std::nullopt;
            a.formato = f;
        } else {
            posizionali << x;
        }
    }
    if (posizionali.size() < 2 || posizionali.size() > 3)
        return std::nullopt;
    a.documento = QFileInfo(posizionali[0]).absoluteFilePath();
    a.file = QFileInfo(posizionali[1]).absoluteFilePath();
    if (posizionali.size() == 3)
        a.archivi = posizionali[2];
    return a;
}

void Stampa(std::FILE *dove, const QString &testo) { std::fprintf(dove, "%s\n", testo.toUtf8().constData()); }

int Esegui(const Argomenti &a)
{
    PraticaStrumento strumento(QStringLiteral("PraticaXML"));
    Pratica &pratica = strumento.pratica;
    if (const int codice = strumento.ApriECalcola(a.documento, QStringLiteral("File XML non scritto.")); codice != 0)
        return codice;

    ContestoCertificato contesto(pratica, kStampaAPE);
    PreparaAttestato2015(contesto);
    pratica.DBISAMTableDATI.first();
    SceltaEsportazioneXML scelta = ScegliEsportazioneXML(pratica.DBISAMTableDATI.field(QStringLiteral("REGIONE")).asString());
    if (a.formato) {
        scelta.formato = *a.formato == 5 ? FormatoXMLAPE::Versione5
                         : *a.formato == 4 ? FormatoXMLAPE::Versione4
                                           : FormatoXMLAPE::Versione3;
        scelta.completo = a.completo;
    } else {
        scelta.completo = scelta.completo || a.completo;
    }
    // the check of the record, its findings printed here instead of the report and its viewer
    const DatiMancanti mancanti = RaccogliDatiMancanti(
        contesto, scelta.completo,
        scelta.formato == FormatoXMLAPE::Versione5 ? 5 : scelta.formato == FormatoXMLAPE::Versione4 ? 4 : 3);
    if (!mancanti.voci.isEmpty()) {
        Stampa(stderr, QStringLiteral("Dati mancanti:"));
        for (const QString &voce : mancanti.voci)
            Stampa(stderr, QStringLiteral("  ") + voce);
    }
    if (mancanti.bloccanti)
        return 1;
    const EsitoXMLAPE esito =
        EsportaDocumentoAPE(scelta.formato == FormatoXMLAPE::Versione5   ? FormatoXML::v5
                            : scelta.formato == FormatoXMLAPE::Versione4 ? FormatoQuattro(contesto)
                                                                         : FormatoXML::v3,
                            contesto, pratica, a.file, scelta.completo, contesto.nIDUnicoZona, scelta.regione);
    if (!esito) {
        Stampa(stderr, esito.messaggio);
        return 1;
    }
    Stampa(stdout, QStringLiteral("%1: %2").arg(esito.messaggio, a.file));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // the building photo is resampled with Qt's pictures, which need a GUI application
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    UsaServiziCalcoloArchivi();  // as the program registers them: the tool calculates as the window does
    const std::optional<Argomenti> argomenti = LeggiArgomenti(QGuiApplication::arguments().mid(1));
    if (const bool aiuto = os::usageAsked(argc, argv); aiuto || !argomenti)
        return os::printUsage(aiuto,
                         "uso: %s <documento .QVN> <file .xml> [cartella radice degli archivi] [--formato 3|4|5] "
                         "[--completo]",
                         argv[0]);
    const os::TemporaryFolder temp;
    if (!os::temporaryFolderReady(temp))
        return kUscitaErrore;
    os::setProgramSettings(ImpostazioniStrumento(temp, argomenti->archivi));
    // the shared archives are only read: nothing is made beside them
    db::Database::readOnlyBelow(os::programSettings().SystemPath2015);
    try {
        return Esegui(*argomenti);
    } catch (const ErroreEsportazioneXML &e) {
        Stampa(stderr, QStringLiteral("Il file XML non è stato generato: ") + e.messaggio());
    } catch (const xml::Error &e) {
        Stampa(stderr, e.message());
    } catch (const db::Error &e) {
        Stampa(stderr, MessaggioErrorePratica(e));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
