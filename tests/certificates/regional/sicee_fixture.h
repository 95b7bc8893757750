/*
 * Prepares a test project whose regional sheet can be written and read field by field, and
 * supplies a path and a reader for the exported file. Set-up runs in a fixed order: the base
 * fixture's project, the software settings, the project's municipality, then the context and its
 * record. The accessors all reach the sheet's table through that one context, so they work only
 * between set-up and tear-down. A test typically fills the sheet, changes single fields, exports
 * and compares the bytes.
 */
#pragma once
// A new project with its QUADROSICEE record open through the SICEE context, and the sheet of an
// apartment in Torino filled in every field the Piemonte file carries.

#include "certificates/documents/certificato_fixture.h"
#include "certificates/regional/piemonte/contesto_sicee.h"
#include "platform/os/program_settings.h"
#include "support/progetto_certificato_prova.h"

#include <QDate>
#include <QFile>

// A file that cannot be opened gives an empty array, just as an empty file does. Two missing files
// therefore compare equal, so a test should also check that the content is not empty.
inline QByteArray LeggiFileSICEE(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SiceeTest : public CertificatoTest {
protected:
    // The base set-up comes first because the settings, the general data and the context all build
    // on what it prepares, pratica included. The municipality is written before the context
    // exists, so whatever opening the record reads from DATI is already Torino's.
    void SetUp() override
    {
        CertificatoTest::SetUp();
        contesto.reset();  // the 2015 certificate's own is not needed here
        // the installation's conformity certificate, which the file's export asks for first
        os::ProgramSettings impostazioni = os::programSettings();
        // The settings are edited on a local copy of the current ones, which keeps the fields not
        // named here; nothing takes effect until setProgramSettings() hands the copy back.
        impostazioni.NumeroCertificatoSoftware = QStringLiteral("123");
        // QDate takes year, month, day: this is 1 February 2015.
        impostazioni.DataCertificatoSoftware = QDate(2015, 2, 1);
        os::setProgramSettings(impostazioni);
        // an apartment in Torino: the region's registry
        ImpostaDati({{"COMUNE", QStringLiteral("TORINO")}, {"SIGLA", QStringLiteral("TO")}, {"REGIONE", QStringLiteral("PIEMONTE")}});
        sicee = std::make_unique<ContestoSICEE>(*pratica);
        sicee->ApriRecord();
    }
    void TearDown() override
    {
        // The context is built on the project, so it goes before the base tear-down. Left to the
        // unique_ptr alone, it would be destroyed only with the fixture, after that tear-down had
        // run.
        sicee.reset();
        CertificatoTest::TearDown();
    }

    // The reference points into the context, so it must not be kept after sicee is reset or
    // replaced.
    db::Table &Quadro() { return sicee->DBISAMTableQUADROSICEE; }
    db::Field CampoQuadro(const char *nome) { return sicee->Campo(QLatin1String(nome)); }
    void ImpostaQuadro(ValoriProva valori) { progetto_certificato_prova::Imposta(Quadro(), valori); }
    // Only builds the path in the test's folder and creates nothing. The name is the same at each
    // call, so two exports in one test share one file.
    QString File() const { return dir.filePath(QStringLiteral("Villa.XML")); }

    // The sheet as the fetch and the certifier leave it, every field of the file given.
    void CompletaQuadro() { CompletaQuadro(Quadro()); }
    // Being static and taking the table, it uses no fixture state: a derived test can also fill a
    // table it opened itself.
    static void CompletaQuadro(db::Table &quadro)
    {
        // The figures are typed, not calculated, but several agree with each other: 210.75 / 320.5
        // gives RAPPORTOSV 0.66, the four partial yields multiply to ETAG 0.82, 95.32 / 0.82 gives
        // EPI 116.24, and adding EPACS 18.45 gives EPI_LORDO 134.69. Change one and the related
        // ones need changing too. The & and < > in TIPODISTRIBUZIONE, the accents and the line
        // break in NOTE exercise XML escaping and encoding. Field names must stay spelled as they
        // are, EPI_LIM_NAZIOANLE included.
        progetto_certificato_prova::Imposta(quadro, {{"INDIRIZZO", QStringLiteral("Corso Vittorio Emanuele II")}, {"CIVICO", QStringLiteral("112/B")},
                       {"CAP", QStringLiteral("10121")}, {"SEZIONE", QStringLiteral("A")}, {"FOGLIO", QStringLiteral("1234")},
                       {"PARTICELLA", QStringLiteral("567")}, {"SUB", QStringLiteral("8")}, {"PIANO", QStringLiteral("3")},
                       {"TOTPIANI", QStringLiteral("6")}, {"TOTUNITA", QStringLiteral("18")}, {"SCALA", QStringLiteral("B")},
                       {"INTERNO", QStringLiteral("7")},
                       {"NOTE", QStringLiteral("Alloggio al terzo piano\ncon cantina pertinenziale")},
                       {"COCERT_NOME", QStringLiteral("Luca")}, {"COCERT_COGNOME", QStringLiteral("Bianchi")},
                       {"COCERT_MATRICOLA", QStringLiteral("104455")}, {"DESTINAZIONEUSO", QStringLiteral("E1 (1)")},
                       {"EDIFICIOPUBBLICO", QStringLiteral("NO")}, {"ANNOCOSTRUZIONE", 1972}, {"ANNORISTRUTTURAZIONE", 2005},
                       {"TIPOEDIFICIO", QStringLiteral("Appartamento")}, {"VOLUMELORDO", 320.5},
                       {"SUPERFICIEDISPERDENTE", 210.75}, {"RAPPORTOSV", 0.66}, {"U_MEDIA_OPACHE", 0.8765},
                       {"U_MEDIA_VETRI", 2.8}, {"ZONACLIMATICA", QStringLiteral("E")}, {"GRADIGIORNO", 2617},
                       {"SUPERFICIEUTILE", 85.4}, {"QH", 95.32}, {"QH_LIM", 110.0}, {"QHW", 2150.4},
                       {"QACS_RINNOVABILI", 0.0}, {"EPACS", 18.45}, {"ETAGN", 0.93}, {"ETARG", 0.97}, {"ETAE", 0.95},
                       {"ETAD", 0.96}, {"ETAG", 0.82}, {"EPI", 116.24}, {"EPI_LORDO", 134.69}, {"QH_TO", 92.1},
                       {"QH_LIM_TO", 108.0}, {"EPI_TO", 112.32}, {"QHW_TO", 2150.4}, {"QACS_RINNOVABILI_TO", 0.0},
                       {"EPACS_TO", 18.45}, {"EPI_LORDO_TO", 130.77}, {"CLASSEENERGETICA", QStringLiteral("D")},
                       {"MOTIVAZIONE", QStringLiteral("Passaggio di proprietà")},
                       {"METODOCALCOLO", QStringLiteral("UNI/TS 11300")},
                       {"SOFTWARE", QStringLiteral("Quovara Certificazione Energetica 8")},
                       {"PRODUTTORE", QStringLiteral("Velmora srl")},
                       {"RISPONDENZAUNI11300", QStringLiteral("Il software è conforme alle norme UNI/TS 11300-1 e 11300-2")},
                       {"CLASSENAZIONALE", QStringLiteral("E")}, {"EPGL_RAGGIUNGIBILE", 98.5}, {"EPI_NAZIONALE", 116.24},
                       {"EPI_LIM_NAZIOANLE", 87.31}, {"QUALITAINVOLUCRO", QStringLiteral("III")},
                       {"ETAG_LIM_NAZIOANLE", 0.81}, {"COPPOMPA", 0.0}, {"COPPOMPA_LIM", 0.0},
                       {"ALTREINFO", QStringLiteral("Serramenti sostituiti nel 2005")},
                       {"DATASOPRALLUOGO", QDate(2016, 3, 5)},
                       {"NOTESOPRALLUOGO", QStringLiteral("Sopralluogo alla presenza del proprietario")},
                       {"DATIREDAZIONE", QStringLiteral("rilievo su edificio")}, {"DATAAPPLICAZIONE", QDate(2008, 6, 12)},
                       {"RISPETTOOBBLIGHI", QStringLiteral("Si")}, {"PERCHENO", QString()},
                       {"ULTERIORINOTE", QStringLiteral("Nessuna")}, {"CONBOLLINO", QStringLiteral("Si")},
                       {"NUMEROBOLLINO", QStringLiteral("TO-2015-00123")}, {"CODICEIMPIANTO", QStringLiteral("non assegnato")},
                       {"ANNOINSTALLAZIONE_GEN", 2010}, {"POTENZANOMINALE", 24.1}, {"CLASSE_GEN", QStringLiteral("3 Stelle")},
                       {"COMBUSTIBILE", QStringLiteral("Gas naturale")}, {"UNITASERVITE", 1},
                       {"CONTABILIZZAZIONE", QStringLiteral("No")}, {"TIPOIMPIANTO", QStringLiteral("Autonomo")},
                       {"TIPOEROGAZIONE", QStringLiteral("Radiatori su parete esterna")},
                       {"TIPODISTRIBUZIONE", QStringLiteral("Montanti & collettori <complanari>")},
                       {"TIPOREGOLAZIONE", QStringLiteral("Climatica + ambiente")}, {"ANNOINSTALLAZIONE_ACS", 2010},
                       {"PN_ACS", 24.1}, {"EPI_LORDO_LIM_TO", 145.2}, {"CLASSE_ACS", QStringLiteral("Non disponibile")},
                       {"COMBUSTIBILE_ACS", QStringLiteral("Gas naturale")}, {"GASSERRA", 28.35}, {"BOSCOEQUIVALENTE", 0.03},
                       {"TERMICO_FOSSILE", 9800.0}, {"ELETTRICO_FOSSILE", 2700.0}, {"TERMICO_RINNOV", 0.0},
                       {"ELETTRICO_RINNOV", 0.0}, {"TERMICO_3ANNI", 10150.0}, {"ELETTRICO_3ANNI", 2650.5},
                       {"TECONOLOGIE_RINNOV", QStringLiteral("Solare termico")}, {"ANNO_RINNOV", 2012},
                       {"PROD_TERMICO_RINNOV", 1200.0}, {"PROD_ELETTRICO_RINNOV", 0.0},
                       {"AUTOCONSUMO_TERMICO_RINNOV", 1.0}, {"AUTOCONSUMO_ELETTRICO_RINNOV", 0.0}, {"QUOTA_RINNOV", 0.35}});
    }

    // Null until SetUp() and again after TearDown(). A test that puts another context here must
    // call ApriRecord() on it before using the accessors, as SetUp() does.
    std::unique_ptr<ContestoSICEE> sicee;
};
