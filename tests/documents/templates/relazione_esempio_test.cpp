// The sample house's technical report, composed from the shipped template after the
// calculation and the legal checks, as RTF and as PDF: read back by a word processor's reader
// and by pdfinfo and pdftotext.

#include "calc/routines/base/determina_regime_legislativo.h"
#include "common/recorded_messages.h"
#include "documents/templates/componi_documento.h"
#include "documents/templates/controllo_tx.h"
#include "platform/richtext/document.h"
#include "support/cartelle_composizione.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/qt_applicazione.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Runs an external program and returns its standard output as UTF-8 text. A program that does not
// start, or is still running after 60 seconds, gives an empty string, so the caller's checks on
// the text are what fail. The exit code and the error output are not looked at.
QString Esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(RelazioneEsempio, TheSamplesReportAsRtfAndAsPdf)
{
    // Qt needs a QGuiApplication before fonts and text layout are used, so this comes before any
    // document is built.
    AvviaApplicazioneDiTest<QGuiApplication>("documents_templates_tests");
    const QString dati = qEnvironmentVariable("QV_DATA");
    // With QV_DATA unset, dati is empty and these paths would start at the file system's root: the
    // test needs the variable.
    DocumentoProva documento(dati + QStringLiteral("/esempio/Esempio.QVN"), dati + QStringLiteral("/archivi/sorgenti"),
                             QStringLiteral("PraticaRelazioneEsempio"));
    Pratica &p = *documento.pratica;
    p.cNomeFileQuovara = dati + QStringLiteral("/esempio/Esempio.QVN");
    ASSERT_TRUE(CalcolaVerificaEsempio(p));  // with the reference boiler's row: the checks are made

    ImpostaCartelleComposizione(dati, documento.dir);
    const os::ProgramSettings &s = os::programSettings();
    db::Table &d = p.DBISAMTableDATI;
    QString regione;
    const int regime = DeterminaRegimeLegislativo(d, regione, d.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
    const QString modello = ModelloRelazioneTecnica(regime, regione, d.field(QStringLiteral("TIPOINTERVENTO")).asString());
    EXPECT_EQ(modello, QStringLiteral("Relazione2015_NuoveCostruzioni.vel"));  // a new house of 2024

    RecordedMessages messaggi;
    richtext::Document TX;
    OpzioniComposizione opzioni;
    // The composed document stays in TX after the RTF is written, and the PDF further down is made
    // from it.
    opzioni.TX = &TX;
    // A callback that does nothing, so that no program is started to show the finished file.
    opzioni.apri = [](const QString &, int) {};
    // A fixed day, because the text is searched for "15 maggio 2024" below.
    opzioni.oggi = QDate(2024, 5, 15);
    const QString rtf = ComponiDocumento(p, QDir(s.TestiPath).filePath(modello), nullptr, opzioni);
    ASSERT_EQ(QFileInfo(rtf).fileName(), QStringLiteral("Esempio - Relazione2015_NuoveCostruzioni.RTF"))
        << messaggi.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messaggi.texts().isEmpty());

    // Every placeholder and tag of the program's texts is gone.
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    richtext::Document letto;
    // The written file is loaded into a second document instead of looking at TX, so what is
    // checked went through the RTF writer and back.
    ASSERT_TRUE(letto.loadRtf(f.readAll()));
    const QString testo = letto.plainText();
    // Matches capitals, digits, underscores, dots and hyphens between two dollar signs, such as
    // $TABELLA.CALCOLIZONE.12$; a dollar sign followed by a space does not match.
    EXPECT_FALSE(testo.contains(QRegularExpression(QStringLiteral("\\$[A-Z_.0-9-]+\\$")))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QLatin1String("<BOLD>")) || testo.contains(QLatin1String("</ITALIC>")));
    for (const char *atteso : {"ZONA: ", "GENERATORE: ", "Comune di FIRENZE", "15 maggio 2024",
                               "CALDAIA A GAS A CONDENSAZIONE", "Norme di riferimento"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso;

    const QString pdf = documento.dir.filePath(QStringLiteral("Relazione.pdf"));
    RecordPagina record;
    ASSERT_TRUE(SalvaDocumentoTX(pdf, 0, {}, TX, false, record));
    const QString info = Esegui(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pagine = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pagine.hasMatch()) << info.toStdString();
    // A lower bound, since the exact count moves with fonts and line breaks.
    EXPECT_GE(pagine.captured(1).toInt(), 3);
    // The final "-" sends the text to standard output, where Esegui reads it; -layout keeps table
    // columns side by side.
    const QString stampato = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // the building's result table, the final checks and the references of the 2015 regime
    for (const char *atteso : {"QH,nd", "Valore", "effettivo", "UNI/TS 11300-1", "UNI/TS 11300-6",
                               "Decreto 26 giugno 2015", "D.Lgs. 19 Agosto 2005, n.192"})
        EXPECT_TRUE(stampato.contains(QLatin1String(atteso))) << atteso << "\n" << stampato.left(4000).toStdString();
    // Keeps a copy of the PDF for looking at by eye when QV_SHOTS names a folder; without it
    // nothing is copied.
    if (const QString cartella = qEnvironmentVariable("QV_SHOTS"); !cartella.isEmpty()) {
        QDir().mkpath(cartella);
        QFile::copy(pdf, QDir(cartella).filePath(QStringLiteral("relazione_esempio.pdf")));
    }
}

} // namespace
