// Calculates a project document as the certificate command does and writes the file of one
// regional registry as the region's window does when it is opened and "Esporta" is pressed: the
// window's fetch first (what the certifier typed into the record is kept), then the registry's
// own check and the file. Nothing is written back into the document. What is missing is printed
// and no file is written (exit code 1); a project the calculation refuses or one with blocking
// errors gets no file either (exit codes of uscita_strumenti.h).
//   certificates_regional_esporta <documento .QVN> <file> --regione <regione> [cartella radice degli archivi]
// Regions: liguria (CELESTE XML), piemonte (SICEE XML), emilia-romagna (SACE XML), veneto
// (VE.NET XML), abruzzo (CSV).

#include "archives/generators/servizi_calcolo_archivi.h"
#include "calc/engine/pass/uscita_strumenti.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/pratica_strumento.h"
#include "certificates/documents/raccolta_dati_2009.h"
#include "certificates/regional/liguria/contesto_liguria.h"
#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "certificates/regional/piemonte/contesto_sicee.h"
#include "certificates/regional/veneto/contesto_veneto.h"
#include "certificates/regional/abruzzo/csv_abruzzo.h"
#include "certificates/regional/liguria/dati_liguria.h"
#include "certificates/regional/veneto/dati_veneto.h"
#include "certificates/regional/liguria/esporta_celeste.h"
#include "certificates/regional/emilia_romagna/esporta_sace.h"
#include "certificates/regional/emilia_romagna/preleva_sace.h"
#include "certificates/regional/piemonte/preleva_sicee.h"
#include "certificates/regional/common/impostazioni_registri.h"
#include "certificates/regional/common/regime_registri.h"
#include "certificates/regional/piemonte/etichette_sicee.h"
#include "certificates/regional/common/software_registri.h"
#include "certificates/regional/emilia_romagna/verifica_sace.h"
#include "certificates/regional/piemonte/xml_sicee.h"
#include "certificates/regional/veneto/xml_veneto.h"
#include "common/message_sink.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/os/tool_usage.h"
#include "project/document/modifiche_pratica.h"
#include "project/document/pratica.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

using Regione = RegistroRegionale;

struct Argomenti {
    QString documento, file, archivi;
    Regione regione = Regione::Liguria;
};

std::optional<Regione> LeggiRegione(const QString &nome)
{
    static const std::pair<const char *, Regione> regioni[] = {
        {"liguria", Regione::Liguria}, {"piemonte", Regione::Piemonte}, {"emilia-romagna", Regione::EmiliaRomagna},
        {"veneto", Regione::Veneto},   {"abruzzo", Regione::Abruzzo},
    };
    for (const auto &[testo, regione] : regioni)
        if (nome.compare(QLatin1String(testo), Qt::CaseInsensitive) == 0)
            return regione;
    return std::nullopt;
}

std::optional<Argomenti> LeggiArgomenti(const QStringList &argomenti)
{
    Argomenti a;
    QStringList posizionali;
    bool regione = false;
    for (qsizetype i = 0; i < argomenti.size(); ++i) {
        if (argomenti[i] == QLatin1String("--regione")) {
            if (++i >= argomenti.size())
                return std::nullopt;
            const std::optional<Regione> r = LeggiRegione(argomenti[i]);
            if (!r)
                return std::nullopt;
            a.regione = *r;
            regione = true;
        } else {
            posizionali << argomenti[i];
        }
    }
    if (!regione || posizionali.size() < 2 || posizionali.size() > 3)
        return std::nullopt;
    a.documento = QFileInfo(posizionali[0]).absoluteFilePath();
    a.file = QFileInfo(posizionali[1]).absoluteFilePath();
    if (posizionali.size() == 3)
        a.archivi = posizionali[2];
    return a;
}

void Stampa(std::FILE *dove, const QString &testo) { std::fprintf(dove, "%s\n", testo.toUtf8().constData()); }

// The windows' boxes on the terminal: notices on standard output, errors on standard error, and
// every question answered as Enter answers it in the window (its default button), the question
// and the answer printed.
class MessaggiTerminale final : public MessageSink {
public:
    bool errori = false;
    void show(MessageKind kind, const QString &text) override
    {
        errori = errori || kind == MessageKind::Error;
        Stampa(kind == MessageKind::Error ? stderr : stdout, text);
    }
    Button ask(ConfirmKind, const QString &text, Button focus) override
    {
        Stampa(stderr, text);
        Stampa(stderr, QStringLiteral("Risposta: ") + captionOf(focus).remove(QLatin1Char('&')));
        return focus;
    }
    bool askText(const QString &, const QString &prompt, QString &) override
    {
        Stampa(stderr, prompt);
        return false;
    }
};

int Mancanti(const QString &titolo, const QStringList &voci)
{
    Stampa(stderr, titolo);
    for (const QString &voce : voci)
        Stampa(stderr, QStringLiteral("  ") + voce);
    return kUscitaErrore;
}

int Scritto(const QString &messaggio, const QString &file)
{
    Stampa(stdout, QStringLiteral("%1: %2").arg(messaggio, file));
    return kUscitaEseguito;
}

int Liguria(Pratica &pratica, const QString &file)
{
    ContestoLiguria contesto(pratica);
    contesto.ApriRecordLiguria();
    PreparaDatiLiguria(contesto);
    contesto.ApriComuni();
    // the export reads the transmittances of structures and windows from the check's table
    VerificaTrasmittanzeLimite(pratica, 2, false);
    const EsitoCeleste esito = EsportaDocumentoCeleste(contesto, file);
    if (!esito)
        return Mancanti(QStringLiteral("File CELESTE non scritto. Dati mancanti:"), esito.errori);
    return Scritto(esito.messaggio, file);
}

int Piemonte(Pratica &pratica, const QString &file)
{
    ContestoSICEE contesto(pratica);
    contesto.ApriRecord();
    PrelevaDatiSICEE(contesto);
    // the window's notice; the indices it could not give are then missing from the file
    if (contesto.lErroreCalcolo)
        Stampa(stderr, QStringLiteral("Impossibile completare il calcolo. Sono stati riscontrati uno o più dati mancanti; per "
                                      "maggior informazioni relative a questo problema visualizzare la pagina "
                                      "\"Rendimenti, fabbisogni ed EPi\""));
    const EsitoSICEE esito = EsportaFileSICEE(contesto, file);
    if (!esito)
        return Mancanti(QStringLiteral("File SICEE non scritto. Dati mancanti:"), EtichetteCampiSICEE(esito.mancanti));
    return Scritto(esito.messaggio, file);
}

int EmiliaRomagna(Pratica &pratica, const QString &file, MessaggiTerminale &messaggi)
{
    VerificaTrasmittanzeLimite(pratica, 1, false);
    ContestoSACE contesto(pratica);
    for (const QString &avviso : PreparaQuadroSACE(contesto))
        Stampa(stderr, avviso);
    const RilievoDatiSACE rilievo = RilevaDatiMancantiSACE(contesto);
    if (!rilievo.vuoto())
        return Mancanti(QStringLiteral("File SACE non scritto. Dati mancanti:"), rilievo.descrizioni);
    if (!EsportaFileSACE(contesto, file) || messaggi.errori)
        return kUscitaErrore;
    Stampa(stdout, file);
    return kUscitaEseguito;
}

int Veneto(Pratica &pratica, const QString &file)
{
    ContestoVeneto contesto(pratica);
    contesto.CalcolaResidenziale();
    contesto.ApriTabelle();
    PrelevaDatiVENET(contesto, false);
    const EsitoVENET esito = EsportaDocumentoVENET(contesto, file);
    if (!esito)
        return Mancanti(QStringLiteral("File VE.NET non scritto. Dati mancanti:"), esito.mancanti);
    return Scritto(esito.messaggio, file);
}

int Abruzzo(Pratica &pratica, const QString &file)
{
    // the file reads the certificate record as the print of the certificate it belongs to (the
    // one before 2015) leaves it, its derived fields gathered afresh
    {
        ContestoCertificato certificato(pratica, kStampaAPE);
        certificato.ApriTabelle();
        OpzioniRaccolta2009 opzioni;
        opzioni.sovrascrivi = true;
        RaccogliDatiAttestato2009(certificato, opzioni);
        certificato.ChiudiTabelle();
    }
    pratica.DBISAMTableQUALIFICAZIONE.refresh();
    const RigaCSVAbruzzo riga = ComponiRigaCSVAbruzzo(pratica);
    if (!riga.errori.isEmpty())
        return Mancanti(QStringLiteral("File CSV non scritto:"), riga.errori);
    if (!riga.mancanti.isEmpty())
        return Mancanti(QStringLiteral("File CSV non scritto. Dati mancanti:"), riga.mancanti);
    TEsportaCertificatoAbruzzoCSVForm form{&pratica, file};
    return ScriviCSVAbruzzo(form) ? kUscitaEseguito : kUscitaErrore;
}

int Esegui(const Argomenti &a, MessaggiTerminale &messaggi)
{
    // what the certifier sets once for the installation: every missing setting at once, before any work
    if (const QStringList impostazioni = ImpostazioniMancantiRegistro(a.regione); !impostazioni.isEmpty())
        return Mancanti(TitoloImpostazioniMancanti(), impostazioni);
    PraticaStrumento strumento(QStringLiteral("PraticaRegionale"));
    Pratica &pratica = strumento.pratica;
    if (const int codice = strumento.ApriECalcola(a.documento, QStringLiteral("File non scritto.")); codice != kUscitaEseguito)
        return codice;
    // the window asks whether to go on with a project of the 2015 rules; its default answer stops
    if (const QString rifiuto = RifiutoRegimeRegistro(a.regione, pratica.DBISAMTableDATI.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
        !rifiuto.isEmpty()) {
        Stampa(stderr, QStringLiteral("File non scritto. ") + rifiuto);
        return kUscitaErrore;
    }
    if (const QString fuori = RifiutoTerritorioRegistro(a.regione, pratica); !fuori.isEmpty()) {
        Stampa(stderr, QStringLiteral("File non scritto. ") + fuori);
        return kUscitaErrore;
    }
    switch (a.regione) {
    case Regione::Liguria: return Liguria(pratica, a.file);
    case Regione::Piemonte: return Piemonte(pratica, a.file);
    case Regione::EmiliaRomagna: return EmiliaRomagna(pratica, a.file, messaggi);
    case Regione::Veneto: return Veneto(pratica, a.file);
    case Regione::Abruzzo: return Abruzzo(pratica, a.file);
    }
    return kUscitaUso;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    UsaServiziCalcoloArchivi();  // as the program registers them: the tool calculates as the window does
    const std::optional<Argomenti> argomenti = LeggiArgomenti(QGuiApplication::arguments().mid(1));
    if (const bool aiuto = os::usageAsked(argc, argv); aiuto || !argomenti)
        return os::printUsage(aiuto,
                         "uso: %s <documento .QVN> <file> --regione liguria|piemonte|emilia-romagna|veneto|abruzzo "
                         "[cartella radice degli archivi]",
                         argv[0]);
    const os::TemporaryFolder temp;
    if (!os::temporaryFolderReady(temp))
        return kUscitaErrore;
    os::setProgramSettings(ImpostazioniStrumento(temp, argomenti->archivi));
    // the shared archives are only read: nothing is made beside them
    db::Database::readOnlyBelow(os::programSettings().SystemPath2015);
    MessaggiTerminale messaggi;
    setMessageSink(&messaggi);
    try {
        return Esegui(*argomenti, messaggi);
    } catch (const db::Error &e) {
        Stampa(stderr, QStringLiteral("Il file non è stato generato: ") + MessaggioErrorePratica(e));
    } catch (const std::exception &e) {
        // a table, the document or a file that cannot be read or written: its own message
        Stampa(stderr, QStringLiteral("Il file non è stato generato: ") + QString::fromUtf8(e.what()));
    }
    return kUscitaErrore;
}
