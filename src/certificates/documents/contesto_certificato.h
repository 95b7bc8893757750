#pragma once
// What a 2015 certificate works on, without any window: the open project, the print kind, the
// zone, the certificate data record (QUALIFICAZIONE) and the result tables of the project's
// last calculation. The certificate window owns one; the announcement sheet, the Emilia-Romagna
// export, the headless print tool and the tests make their own. The data gathering, the print,
// the composition and the national XML writers all take it.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QImage>
#include <QString>
#include <functional>

class Pratica;
class FinestraBilancio;

// Opens a cursor of its own on the project's in-memory result table of the prefix
// (schema::prefisso); a table the project's calculation has not made yet is made empty, so that
// every reader finds no rows.
void ApriRisultatoUltimoCalcolo(Pratica &pratica, db::Table &cursore, const char *prefisso);

// Print kinds of the 2015 certificates.
enum TipoStampaAttestato2015 {
    kStampaAQE = 1,          // qualification certificate
    kStampaAPE = 2,          // energy performance certificate
    kStampaAnnuncio = 3,     // announcement sheet, printed without the window
    kStampaXMLEmilia = 4,    // national XML inside the Emilia-Romagna file, without the window
};

// Certifier kinds (TIPOTECNICO).
enum TipoTecnico {
    kTecnicoEntePubblico = 1,
    kTecnicoAbilitato = 2,
    kTecnicoEnergyManager = 3,
    kTecnicoSocieta = 4,
};

class ContestoCertificato {
public:
    ContestoCertificato(Pratica &pratica, int tipoStampa, bool composizione = false, qint64 zona = -1,
                        const QString &fileName = {});
    ~ContestoCertificato();
    ContestoCertificato(const ContestoCertificato &) = delete;
    ContestoCertificato &operator=(const ContestoCertificato &) = delete;

    Pratica &fPraticaForm;
    int nTipoStampa;
    bool lComposizione;
    bool lResidenziale = false;  // every zone concerned is residential
    qint64 nIDUnicoZona;         // -1 for the whole building
    QString cFileName;           // output of kind 4

    // Where the energy summary that the gathering refreshes shows its service columns; none:
    // they are kept for nobody.
    FinestraBilancio *Bilancio = nullptr;
    // What refreshes the project's energy balance and fuel summary for the gathering; empty: the
    // summary of the project's own result tables (tests give their own rows instead).
    std::function<void()> RiepilogaBilancio;

    db::TableOwner Proprietario;
    db::Table DBISAMTableQUALIFICAZIONE{&Proprietario};
    db::Table DBISAMTableVERIFICHEMENSILITEMP{&Proprietario};     // heating, hot water, ventilation
    db::Table DBISAMTableVERIFICHEMENSILIRFCTEMP{&Proprietario};  // cooling
    db::Table DBISAMTableVERIFICHEMENSILIILLTEMP{&Proprietario};  // lighting
    db::Table DBISAMTableVERIFICHEMENSILITRATEMP{&Proprietario};  // transport
    db::Table DBISAMTableVERIFICHELEGGETEMP{&Proprietario};       // legal checks

    // Opens the five result tables of the last calculation (a table the project has not made
    // yet is made empty, so that every reader finds no rows) and the record in the work folder,
    // appending it when the table has none.
    void ApriTabelle();
    // Posts a pending edit of the record and closes every table.
    void ChiudiTabelle();

    db::Field Campo(const QString &nome) { return DBISAMTableQUALIFICAZIONE.field(nome); }
    // The certifier kind of the record (TIPOTECNICO): the check marks and the XML read it here.
    int TipoTecnicoRecord();
    // The building photo of the record; a null picture when there is none.
    QImage FotoEdificio();
    // Every zone considered (the whole building for -1, else that zone) has the category
    // "E1 (1)", "E1 (2)" or "E1 (3)"; a key that matches no zone answers true.
    bool ZoneResidenziali(qint64 zona);
    // The output name and the PDF title of the kind: "Attestato di prestazione energetica"
    // ("APE"), "Attestato di qualificazione energetica" ("AQE"), "Annuncio commerciale".
    QString NomeDocumento() const;
    QString TitoloDocumento() const;
};

// The PDF title of a composed document by its name (without folder and extension): a
// certificate's own title, the name itself for any other document.
QString TitoloDocumentoComposto(const QString &nome);
