/*
 * Prints the missing or unacceptable certificate data as a PDF list grouped by section.
 * StampaElencoDatiMancanti builds the form, whose constructor hooks two handlers into the report
 * system; Stampa picks the file and runs the report, which calls the handlers back for the frame
 * and the lines. The lists are parallel and carry short codes in front of their texts, which are
 * cut off before printing. The section title decides both the explanation under it and the wording
 * of its items.
 */
#include "certificates/documents/stampa_dati_mancanti_attestato.h"

#include "common/messages.h"
#include "platform/os/program_settings.h"
#include "platform/os/work_folders.h"
#include "platform/report/page_frame.h"
#include "project/document/nomi_uscita.h"
#include "project/document/visualizza_stampa.h"

#include <QDir>

#include <map>

namespace {

constexpr double kFuori = 2;                 // the frame lies this far outside the margins
constexpr double kMargineTab = 5 * 0.254;    // five hundredths of an inch
QString Titolo(ComandoDatiMancanti comando)
{
    return comando == ComandoDatiMancanti::StampaAttestato ? QStringLiteral("VERIFICA DATI MANCANTI PER STAMPA ATTESTATO")
                                                           : QStringLiteral("VERIFICA DATI MANCANTI PER ESPORTAZIONE FILE XML");
}

// These titles are compared with the category text after its two-character prefix, so they must
// match the callers' wording to the letter. A title changed on one side loses its explanation, and
// its items fall back to the "- indicare " form.
const QString kPontiNegativi = QStringLiteral("Ponti termici con trasmittanza lineica negativa");
const QString kMassaVolumica = QStringLiteral("Materiali con massa volumica uguale a zero");
const QString kCaloreSpecifico = QStringLiteral("Materiali con calore specifico uguale a zero");
const QString kVetroNegativo = QStringLiteral("Componenti finestrati con superficie vetro negativa");
const QString kPerimetroNegativo = QStringLiteral("Componenti finestrati con perimetro vetro negativo");
const QString kTelaioNegativo = QStringLiteral("Componenti finestrati con superficie telaio negativa");
const QString kDimensioniZero = QStringLiteral("Elementi con dimensioni uguali a zero");
const QString kTrasportoZero = QStringLiteral("Servizi trasporto con potenza motore uguale a zero");

const QString kRigaM1 = QStringLiteral(
    "Inserire il valore tramite la funzione \"Strumenti | Tabelle di sistema | Materiali (omogenei o non omogenei)\" ");
const QString kRigaM2 = QStringLiteral("ed eseguire la funzione \"Strutture | Riallinea archivi dei materiali\" disponibile "
                                       "all'interno del menu contestuale nell'elenco");
const QString kRigaW1 = QStringLiteral("Controllare i dati inseriti nella pagina \"Struttura\" nella schermata \"Dettaglio "
                                       "dell'infisso\" accessibile dalla pratica tramite ");
const QString kRigaW2 = QStringLiteral("il doppio click o la funzione \"Visualizza dettaglio\" associata al pulsante destro del mouse");

// The lines printed under the titles that need a word of explanation.
const std::map<QString, QStringList> &Spiegazioni()
{
    // Built once and returned by reference: the print handler calls this function twice, for
    // find() and for end(), and the two iterators can be compared because they belong to the same
    // map.
    static const std::map<QString, QStringList> spiegazioni = {
        {kPontiNegativi,
         {QStringLiteral("Sono presenti ponti termici con valori di trasmittanza lineica negativi (che non sono accettati "
                         "nel formato XML). "),
          QStringLiteral("Nel caso si sia utilizzato PTR.171 (SER.006) si consiglia di sostituirlo con PTR.171MOD (SER.006*)")}},
        {kMassaVolumica,
         {QStringLiteral("Sono presenti materiali con valore di massa volumica uguale a zero (che non sono accettati nel "
                         "formato XML)."),
          kRigaM1, kRigaM2, QStringLiteral("degli elementi disperdenti")}},
        {kCaloreSpecifico,
         {QStringLiteral("Sono presenti materiali con valore di calore specifico uguale a zero (che non sono accettati nel "
                         "formato XML)."),
          kRigaM1, kRigaM2 + QLatin1Char(' '), QStringLiteral("degli elementi disperdenti")}},
        {kVetroNegativo, {QStringLiteral("Sono presenti componenenti finestrati con superficie vetro negativa"), kRigaW1, kRigaW2}},
        {kPerimetroNegativo, {QStringLiteral("Sono presenti Componenti finestrati con perimetro vetro negativo"), kRigaW1, kRigaW2}},
        {kTelaioNegativo, {QStringLiteral("Sono presenti componenenti finestrati superficie telaio negativa"), kRigaW1, kRigaW2}},
    };
    return spiegazioni;
}

// The item as printed under its section's title T.
QString TestoVoce(const QString &titolo, const QString &voce)
{
    // The material and window checks carry a code of their own ("MV-") after the letter.
    for (const QString &t : {kMassaVolumica, kCaloreSpecifico, kVetroNegativo, kPerimetroNegativo, kTelaioNegativo})
        if (titolo == t)
            return QStringLiteral("- ") + voce.mid(5);
    // These items name something that exists with a wrong value, so they are listed without
    // "indicare" and lose just the letter and its dash.
    for (const QString &t : {kPontiNegativi, kDimensioniZero, kTrasportoZero})
        if (titolo == t)
            return QStringLiteral("- ") + voce.mid(2);
    // A plain missing field: "C-l'anno di costruzione" becomes "- indicare l'anno di costruzione".
    return QStringLiteral("- indicare ") + voce.mid(2);
}

} // namespace

TStampaDatiMancantiAttestatoForm::TStampaDatiMancantiAttestatoForm(const QStringList &categorie, const QStringList &voci,
                                                                   ComandoDatiMancanti comando)
    : sCategorieCampiVuoti(categorie), sDescCampiVuoti(voci), comando(comando)
{
    ReportSystem1.margin = 15;
    ReportSystem1.title = QStringLiteral("Verifica Attestato");
    // The handlers capture this form's address, so it must stay in place while the report runs; a
    // copy would carry handlers that still point at the first object.
    ReportSystem1.onNewPage = [this](report::Report &r) { ReportSystem1NewPage(r); };
    ReportSystem1.onPrint = [this](report::Report &r) { ReportSystem1Print(r); };
}

QString TStampaDatiMancantiAttestatoForm::Stampa()
{
    const QString cartella = os::privateFolder(os::programSettings().TempPath);
    if (cartella.isEmpty())
        throw report::Error(QStringLiteral("Impossibile creare la cartella temporanea ")
                            + QDir::toNativeSeparators(os::programSettings().TempPath));
    // A report still open elsewhere keeps its name: the next free " (n)" is taken.
    const QString file = NomeDocumentoUnivoco(cartella + QStringLiteral("/Verifica Attestato"), QStringLiteral("PDF"), true, false);
    // The handlers below run inside this call, so the lists and the command must already be set.
    ReportSystem1.execute(file);
    return file;
}

void TStampaDatiMancantiAttestatoForm::ReportSystem1NewPage(report::Report &report)
{
    report::printTitledFrame(report, kFuori, 15, {Titolo(comando)}, 19);
}

void TStampaDatiMancantiAttestatoForm::ReportSystem1Print(report::Report &report)
{
    report.clearTabs();
    report.setTab({18, report::Justify::Left, 180, kMargineTab, report::LineNone, 0});
    // Every line at the tab, a text too long for it cut with " ...".
    const report::Tab tab = report.tab(1);
    // Prints at the current height without moving down, so callers add newLine themselves. With
    // the tab at 18, width 180 and margin 1.27, the text runs from 19.27 to 198 mm.
    const auto scrivi = [&](const QString &testo) {
        report.printFitted(testo, report::Justify::Left, tab.position + tab.margin, tab.position + tab.width, report.yPos());
    };
    QString corrente;
    for (qsizetype i = 0; i < sDescCampiVuoti.size(); ++i) {
        // A shorter category list leaves the last items under the section before them.
        const QString categoria = i < sCategorieCampiVuoti.size() ? sCategorieCampiVuoti[i] : corrente;
        const QString titolo = categoria.mid(2);
        // Sections are found by comparing neighbouring items, so the items must come grouped:
        // categories A, A, B give two headings, while A, B, A would give three.
        if (categoria != corrente) {
            if (!corrente.isEmpty())
                report.newLine();  // a blank line between sections
            corrente = categoria;
            report.setFont(QStringLiteral("Arial"), 10);
            report.setBold(true);
            scrivi(titolo);
            report.setBold(false);
            if (const auto it = Spiegazioni().find(titolo); it != Spiegazioni().end()) {
                report.setFont(QStringLiteral("Arial"), 9);
                for (const QString &riga : it->second) {
                    report.newLine();
                    scrivi(riga);
                }
            }
            // Needed even when no explanation was printed, because the title left the size at 10.
            report.setFont(QStringLiteral("Arial"), 9);
            report.newLine();
        }
        scrivi(TestoVoce(titolo, sDescCampiVuoti[i]));
        report.newLine();
    }
}

void StampaElencoDatiMancanti(const QStringList &sCategorieCampiVuoti, const QStringList &sDescCampiVuoti,
                              ComandoDatiMancanti comando)
{
    // Writing and viewing share the try block: when Stampa throws, the viewer is not started and
    // the user sees the message instead.
    try {
        TStampaDatiMancantiAttestatoForm form(sCategorieCampiVuoti, sDescCampiVuoti, comando);
        VisualizzaStampa(form.Stampa());
    } catch (const report::Error &e) {
        MostraMessaggioErrore(e.message());
    }
}
