// The batch tools that calculate a project, run as processes on the sample house and on two
// copies of it that the window would not calculate or certify: one naming no municipality, one
// with a blocking error (a tabulated generation efficiency never worked out, still 100 %). They refuse as the window does: an Italian
// message on standard error, the exit code of the reason, no indices, no certificate; the
// certificate's tool also refuses a record without its mandatory data, as the window's print.

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/uscita_strumenti.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "support/attestato_esportabile.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/poppler.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Esecuzione {
    int codice = -1;
    QString uscita, errori;
};

Esecuzione Esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // a folder of the user's own, so that Qt writes no warning of its own on standard error
    static QTemporaryDir runtime;
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    p.setProcessEnvironment(ambiente);
    p.start(programma, argomenti);
    EXPECT_TRUE(p.waitForFinished(300000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A numeric field of the sample holding what is no number, as an edit outside the program or an
// older file leaves it, and how the refusal names it: the element, the field's label and where it
// is typed. A number written as a text with a decimal comma is a number.
struct ValoreGuasto {
    const char *documento, *sql, *elemento, *campo, *valore;
};
constexpr ValoreGuasto kValoriGuasti[] = {
    {"EsposizioneTesto.QVN", "UPDATE ORIENTAMENTO SET VALORE = 'abc' WHERE ORIENTAMENTO = 'NORD'",
     "orientamento \"NORD\"", "\"Coefficiente di esposizione\" (finestra \"Coefficienti di esposizione/orientamento\")",
     "\"abc\" non è un numero"},
    {"EsposizioneNaN.QVN", "UPDATE ORIENTAMENTO SET VALORE = 'NaN' WHERE ORIENTAMENTO = 'SUD'", "orientamento \"SUD\"",
     "\"Coefficiente di esposizione\"", "\"NaN\" non è un numero"},
    {"StrutturaVuota.QVN", "UPDATE STRUTTUREV SET TRASMITTANZA = '' WHERE CODICE = 'STR.001'",
     "struttura verticale STR.001", "\"Trasmittanza U\" (finestra delle strutture)", "testo vuoto, non è un numero"},
    {"InfissoInfinito.QVN", "UPDATE INFISSI SET CONDUTTIVITATERMICA = 9e999 WHERE CODICE = 'INF.001'",
     "serramento INF.001", "\"Trasmittanza complessiva infisso\"", "\"inf\" non è un numero finito"},
    {"GeneratoreTesto.QVN", "UPDATE GENERATORE SET POTENZANOMINALE = 'ventiquattro'",
     "generatore \"Caldaia murale a condensazione\"", "\"Potenza nominale [kW]\" (pagina del generatore)",
     "\"ventiquattro\" non è un numero"},
    {"ClimaTesto.QVN", "UPDATE DATI SET GLASER_TEMPEXT_GEN = 'sei'", "dati del progetto",
     "\"Temperature (gen)\" (pagina \"Dati climatici\")", "\"sei\" non è un numero"},
    {"ZonaInfinita.QVN", "UPDATE EDIFICIO SET TEMPERATURAINTERNA = -9e999 WHERE TIPO = 1", "zona \"Abitazione\"",
     "\"Temperatura interna\" (pagina della zona)", "\"-inf\" non è un numero finito"},
    {"VirgolaDecimale.QVN", "UPDATE STRUTTUREV SET TRASMITTANZA = REPLACE(CAST(TRASMITTANZA AS TEXT), '.', ',') WHERE CODICE = 'STR.001'",
     nullptr, nullptr, nullptr},
};

class StrumentiCalcolo : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cartella_ = std::make_unique<QTemporaryDir>();
        CreaArchiviCondivisi(archivi(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
        Copia(QStringLiteral("SenzaComune.QVN"), [](Pratica &p) {
            db::Table &dati = p.DBISAMTableDATI;
            dati.edit();
            dati.field(QStringLiteral("COMUNE")).setString(QString());
            dati.post();
        });
        Copia(QStringLiteral("Bloccante.QVN"), CaldaiaEsempioAlCento);
        // the sample with its boiler a tenth of the power its house asks, completed for a certificate
        Copia(QStringLiteral("Sottodimensionato.QVN"), [](Pratica &p) {
            CompletaAttestatoConCodice(p);
            db::Table &g = p.DBISAMTableGENERATORE;
            g.first();
            g.edit();
            g.field(QStringLiteral("POTENZANOMINALE")).setDouble(0.27);
            g.post();
            db::Table &dati = p.DBISAMTableDATI;
            dati.edit();
            dati.field(QStringLiteral("RESISTENZAELETTRICA")).setBool(false);
            dati.post();
        });
        for (const ValoreGuasto &v : kValoriGuasti)
            Copia(QLatin1String(v.documento), [&v](Pratica &p) {
                db::Database::openFolder(p.cArchivioPath)->exec(QString::fromUtf8(v.sql));
            });
        // the sample with what only its certifier knows, the certificate's code among it
        Copia(QStringLiteral("Completo.QVN"), CompletaAttestatoConCodice);
        // and with a certifier's name of a million characters, none of them a space
        Copia(QStringLiteral("NomeLungo.QVN"), [](Pratica &p) {
            CompletaAttestatoConCodice(p);
            NomeCertificatoreLungo(p, 1'000'000);
        });
    }
    static void TearDownTestSuite() { cartella_.reset(); }

    static QString archivi() { return cartella_->filePath(QStringLiteral("archivi")); }
    static QString file(const char *nome) { return cartella_->filePath(QLatin1String(nome)); }
    static QString esempio() { return qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"); }

    // The sample changed by `modifica`, saved as another document.
    static void Copia(const QString &nome, const std::function<void(Pratica &)> &modifica)
    {
        ASSERT_TRUE(SalvaCopiaModificata(esempio(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"), cartella_->filePath(nome), modifica));
    }
    static inline std::unique_ptr<QTemporaryDir> cartella_;
};

TEST_F(StrumentiCalcolo, TheCalculationToolRefusesWhatTheWindowRefuses)
{
    Esecuzione e = Esegui(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {esempio(), archivi()});
    ASSERT_EQ(e.codice, kUscitaEseguito) << e.errori.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("EPgl,nren"))) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("Valutazione dell'edificio di riferimento      di progetto")))
        << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("Classe energetica                                       D")))
        << e.uscita.toStdString();
    // each efficiency under its own name: the decree's ηH is QH,nd over the heating's primary
    // energy (5044.32 / (7920.68 + 74.89) kWh, the 0.63 of the certificate); the need over the
    // energy into the generators is a ratio of its own, no "global" efficiency
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("EtaH efficienza media stagionale (risc.)            63.09 %")))
        << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("Rapporto QH,nd / QH,gn,in (riscaldamento)           69.60 %")))
        << e.uscita.toStdString();
    EXPECT_FALSE(e.uscita.contains(QStringLiteral("globale"), Qt::CaseInsensitive)) << e.uscita.toStdString();

    e = Esegui(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {file("SenzaComune.QVN"), archivi()});
    EXPECT_EQ(e.codice, kUscitaRifiutato);
    EXPECT_EQ(e.errori.trimmed(), MessaggioComuneMancante());
    EXPECT_TRUE(e.uscita.isEmpty()) << e.uscita.toStdString();

    e = Esegui(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {file("Bloccante.QVN"), archivi()});
    EXPECT_EQ(e.codice, kUscitaBloccante);
    EXPECT_TRUE(e.errori.startsWith(QStringLiteral("Indici non forniti: il calcolo ha errori bloccanti da correggere.")))
        << e.errori.toStdString();
    EXPECT_TRUE(e.errori.contains(QStringLiteral("[Caldaia murale a condensazione]"))) << e.errori.toStdString();
    EXPECT_FALSE(e.uscita.contains(QStringLiteral("EPgl"))) << e.uscita.toStdString();

    EXPECT_EQ(Esegui(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {}).codice, kUscitaUso);
    EXPECT_EQ(Esegui(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {file("Nessuno.QVN"), archivi()}).codice, kUscitaErrore);
}

// Heat the plant's generators cannot give stops every tool as any other blocking error: no
// index, no certificate, no file, exit code 4, the plant and the heat named.
TEST_F(StrumentiCalcolo, AnUndersizedGeneratorStopsEveryTool)
{
    const QString pdf = file("sottodimensionato.pdf"), xml = file("sottodimensionato.xml");
    const Esecuzione esecuzioni[] = {
        Esegui(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {file("Sottodimensionato.QVN"), archivi()}),
        Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {file("Sottodimensionato.QVN"), pdf, archivi()}),
        Esegui(qEnvironmentVariable("QV_STRUMENTO_ESPORTA"),
               {file("Sottodimensionato.QVN"), xml, archivi(), QStringLiteral("--formato"), QStringLiteral("5")}),
    };
    for (const Esecuzione &e : esecuzioni) {
        EXPECT_EQ(e.codice, kUscitaBloccante) << e.errori.toStdString();
        EXPECT_TRUE(e.errori.contains(QStringLiteral("L'impianto [Impianto di riscaldamento e ACS]: i generatori non "
                                                     "forniscono tutto il calore richiesto, calore non fornito")))
            << e.errori.toStdString();
        EXPECT_TRUE(e.errori.contains(QStringLiteral("[Caldaia murale a condensazione]"))) << e.errori.toStdString();
        EXPECT_FALSE(e.uscita.contains(QStringLiteral("EPgl"))) << e.uscita.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_FALSE(QFileInfo::exists(xml));
}

TEST_F(StrumentiCalcolo, TheCertificateToolPrintsNothingWhereTheWindowPrintsNothing)
{
    const QString pdf = file("ape.pdf");
    Esecuzione e = Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {file("SenzaComune.QVN"), pdf, archivi()});
    EXPECT_EQ(e.codice, kUscitaRifiutato);
    EXPECT_EQ(e.errori.trimmed(), MessaggioComuneMancante());
    EXPECT_FALSE(QFileInfo::exists(pdf));

    e = Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {file("Bloccante.QVN"), pdf, archivi()});
    EXPECT_EQ(e.codice, kUscitaBloccante);
    EXPECT_TRUE(e.errori.startsWith(QStringLiteral("Attestato non stampato. "))) << e.errori.toStdString();
    EXPECT_TRUE(e.errori.contains(QStringLiteral("[Caldaia murale a condensazione]"))) << e.errori.toStdString();
    EXPECT_FALSE(e.uscita.contains(QStringLiteral("EPgl"))) << e.uscita.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // the sample as it ships: no certifier, no code, no cadastral data; the window's check lists
    // them and nothing is printed
    e = Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {esempio(), pdf, archivi()});
    EXPECT_EQ(e.codice, kUscitaErrore);
    EXPECT_TRUE(e.errori.startsWith(QStringLiteral("Attestato non stampato: mancano dati obbligatori dell'attestato.")))
        << e.errori.toStdString();
    for (const char *voce : {"B-i dati del soggetto certificatore", "T-il codice identificativo dell'attestato",
                             "C-il foglio", "C-la particella"})
        EXPECT_TRUE(e.errori.contains(QString::fromUtf8(voce))) << voce;
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // completed: its certificate, with the class and the standard reference index of the
    // calculation's asset rating
    e = Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {file("Completo.QVN"), pdf, archivi()});
    ASSERT_EQ(e.codice, kUscitaEseguito) << e.errori.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("Classe energetica                            D"))) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("64.04 kWh/m²"))) << e.uscita.toStdString();
    EXPECT_EQ(Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {esempio()}).codice, kUscitaUso);
}

// A certifier's name of a million characters without a space prints in its box as far as one page
// shows it, its start and the cut mark; the rest of the certificate prints as always, the
// certifier's address after the name and every page's footer, and the PDF reads whole. (How long
// the print takes: bench_relazione, bench/README.md.)
TEST_F(StrumentiCalcolo, ACertifierNameOfAMillionCharactersPrintsCutInItsBox)
{
    const QString pdf = file("NomeLungo.pdf");
    const Esecuzione e = Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {file("NomeLungo.QVN"), pdf, archivi()});
    ASSERT_EQ(e.codice, kUscitaEseguito) << e.errori.toStdString();
    const QString testo = PdfText(pdf);
    ASSERT_FALSE(testo.isEmpty());
    const qsizetype inizio = testo.indexOf(QStringLiteral("AnnaBianchiWWWW"));
    ASSERT_GE(inizio, 0) << testo.toStdString();
    const QString nome = testo.mid(inizio, testo.indexOf(QStringLiteral("Via Verdi 3, Firenze"), inizio) - inizio);
    EXPECT_TRUE(testo.contains(QStringLiteral(u"WW\u2026"))) << testo.mid(inizio - 200, 20000).toStdString();
    // one page of the name, not the name
    const qsizetype mostrate = testo.count(QLatin1Char('W'));
    EXPECT_GT(mostrate, 1000);
    EXPECT_LT(mostrate, 20000);
    EXPECT_TRUE(testo.contains(QStringLiteral("Via Verdi 3, Firenze")));
    const int pagine = PdfInfoField(pdf, QStringLiteral("Pages")).toInt();
    ASSERT_GT(pagine, 0);
    for (int pagina = 1; pagina <= pagine; ++pagina)
        EXPECT_TRUE(PdfText(pdf, pagina).contains(QStringLiteral("0480172024000123 - Pagina %1").arg(pagina))) << pagina;
}

// The calculation, the certificate and its XML refuse a document holding a number that is none,
// naming it, before anything is calculated: no indices, no PDF, no XML.
TEST_F(StrumentiCalcolo, ANumberThatIsNoneIsRefusedByEveryToolThatCalculates)
{
    const QString pdf = file("Guasto.pdf"), xml = file("Guasto.xml");
    for (const ValoreGuasto &v : kValoriGuasti) {
        SCOPED_TRACE(v.documento);
        const QString documento = file(v.documento);
        const struct {
            const char *variabile;
            QStringList argomenti;
            QString uscita;
        } strumenti[] = {
            {"QV_STRUMENTO_CALCOLO", {documento, archivi()}, {}},
            {"QV_STRUMENTO_APE", {documento, pdf, archivi()}, pdf},
            {"QV_STRUMENTO_ESPORTA", {documento, xml, archivi()}, xml},
        };
        for (const auto &s : strumenti) {
            SCOPED_TRACE(s.variabile);
            QFile::remove(pdf);
            QFile::remove(xml);
            const Esecuzione e = Esegui(qEnvironmentVariable(s.variabile), s.argomenti);
            if (!v.elemento) {
                // the sample's own figures: the text held the number it shows
                if (QLatin1String(s.variabile) == QLatin1String("QV_STRUMENTO_CALCOLO")) {
                    EXPECT_EQ(e.codice, kUscitaEseguito) << e.errori.toStdString();
                    EXPECT_TRUE(e.uscita.contains(QStringLiteral("EPgl,nren                                          103.62")))
                        << e.uscita.toStdString();
                }
                EXPECT_FALSE(e.errori.contains(QStringLiteral("non è un numero"))) << e.errori.toStdString();
                continue;
            }
            EXPECT_EQ(e.codice, kUscitaRifiutato) << e.errori.toStdString();
            EXPECT_TRUE(e.errori.startsWith(QStringLiteral("Impossibile eseguire i calcoli: il documento contiene valori che "
                                                           "non sono numeri in campi numerici")))
                << e.errori.toStdString();
            // one line: the element, then the field, then the value
            const QString riga = e.errori.section(QLatin1Char('\n'), 1, 1);
            EXPECT_TRUE(riga.startsWith(QStringLiteral("- ") + QString::fromUtf8(v.elemento))) << riga.toStdString();
            EXPECT_TRUE(riga.contains(QStringLiteral(", ") + QString::fromUtf8(v.campo))) << riga.toStdString();
            EXPECT_TRUE(riga.endsWith(QStringLiteral(": ") + QString::fromUtf8(v.valore))) << riga.toStdString();
            EXPECT_FALSE(e.errori.contains(QStringLiteral("Edificio di riferimento"))) << e.errori.toStdString();
            EXPECT_FALSE(e.uscita.contains(QStringLiteral("EPgl"))) << e.uscita.toStdString();
            if (!s.uscita.isEmpty())
                EXPECT_FALSE(QFileInfo::exists(s.uscita));
        }
    }
}

} // namespace
