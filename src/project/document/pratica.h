#pragma once
// The data of one open project: its work folder and document, a cursor on every project
// table it edits, the shared archive tables it reads, its in-memory result tables and its
// state. The project window owns one; every calculation, print, export and upgrade takes it,
// so that they run without any window.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BloccoDocumento;

class Pratica {
public:
    // `nomeComponente` keys the in-memory result tables ("VERIFICA_" + name ...); it must be
    // unique among the open projects.
    explicit Pratica(const QString &nomeComponente);
    ~Pratica();
    Pratica(const Pratica &) = delete;
    Pratica &operator=(const Pratica &) = delete;

    const QString &NomeComponente() const { return nomeComponente_; }

    QString cArchivioPath;     // the work folder: the database of every project table
    QString cNomeFileQuovara;  // the document (".QVN"); a new one's name holds "Nuovo documento"
    QString cFileQuovaraCAD;   // plan file of the exchange with the CAD program
    bool lPraticaModificata = false;
    bool lSingolaZona = false;          // certificate prints act on the current zone only
    bool lProgressBarVisibile = false;  // the shared calculation window was left open for this project
    // The document held open by the window, which other windows and copies of the program are
    // told of; none for a new document and for a tool's copy.
    std::unique_ptr<BloccoDocumento> bloccoDocumento;
    bool lSolaLettura = false;  // opened while another held it: saved only under another name
    bool lSospendiCalcoloTotale = false;
    bool lChiamataDaApriTutto = false;  // the handlers that ApriTutto runs know it is no user change
    double nAdduttanzaExtStrutture = 0, nAdduttanzaExtInfissi = 0;  // cached from DATI

    // Positions kept across ChiudiTutto and ApriTutto, by slot: 0 EDIFICIO, 1 SOGGETTI,
    // 2 ELEMENTI, 3 STRUTTUREV, 4 STRUTTUREH, 5 INFISSI, 6 PONTITERMICI, 7 TAVOLE, 8 the zone
    // list, 9 TRASPORTO. A held slot also means that ChiudiTutto disabled the table's controls.
    struct PosizioneTabella {
        db::Bookmark segnalibro;
        bool tenuta = false;
    };
    std::array<PosizioneTabella, 10> aTbPos;

    // Declared before the cursors: they register with it and leave it when destroyed.
    db::TableOwner Proprietario;

    // Project tables, in the order ApriTutto opens them.
    db::Table DBISAMTableORIENTAMENTO{&Proprietario};
    db::Table DBISAMTableSTRUTTUREV{&Proprietario};
    db::Table DBISAMTableSTRUTTUREH{&Proprietario};
    db::Table DBISAMTableINFISSI{&Proprietario};
    db::Table DBISAMTablePONTITERMICI{&Proprietario};
    db::Table DBISAMTableDATI{&Proprietario};
    db::Table DBISAMTableGENERATORE{&Proprietario};
    db::Table DBISAMTableSOGGETTI{&Proprietario};
    db::Table DBISAMTableELEMENTI{&Proprietario};        // the elements of the current tree row
    db::Table DBISAMTableTRASPORTO{&Proprietario};
    db::Table DBISAMTableIMPIANTIPERZONA{&Proprietario};
    db::Table DBISAMTableEDIFICIO{&Proprietario};        // the project tree
    db::Table DBISAMTableQUALIFICAZIONE{&Proprietario};
    db::Table DBISAMTableDETRAZIONI{&Proprietario};
    db::Table DBISAMTableTUBAZIONI{&Proprietario};
    db::Table DBISAMTableTAVOLE{&Proprietario};
    db::Table DBISAMTablePLANIMETRIE{&Proprietario};
    db::Table DBISAMTableGENERATORIPERZONA{&Proprietario};  // the generators of the current zone
    db::Table DBISAMTableGPZ_FV_MILLESIMI{&Proprietario};   // the zones of the current generator
    db::Table DBISAMTableSOLAREMETODOA{&Proprietario};
    db::Table DBISAMTablePDCPROSPETTO2728{&Proprietario};
    db::Table DBISAMTableELENCOZONE{&Proprietario};      // EDIFICIO filtered to the zones
    db::Table DBISAMTablePDCPOTENZETERMICHE{&Proprietario};
    db::Table DBISAMTablePDCPOTENZEAUX{&Proprietario};
    db::Table DBISAMTablePDCCOP{&Proprietario};
    db::Table DBISAMTablePDCPOTENZERESIDUE{&Proprietario};
    db::Table DBISAMTableCOGENERATORI{&Proprietario};
    db::Table DBISAMTableCOGENCURVE{&Proprietario};
    db::Table DBISAMTableILLUMINAZIONE{&Proprietario};
    db::Table DBISAMTableDATI_DGN{&Proprietario};

    // Shared archive tables, read by the calculations.
    db::Table DBISAMTableDATICOMUNI{&Proprietario};
    db::Table DBISAMTableDATIPROVINCE{&Proprietario};
    db::Table DBISAMTableDATISTAZIONI{&Proprietario};
    db::Table DBISAMTableVENTILAZIONEMINIMA{&Proprietario};
    db::Table DBISAMTablePROSPETTO20_11300_1{&Proprietario};
    db::Table DBISAMTableCOMBUSTIBILI{&Proprietario};
    // read by the element calculations
    db::Table DBISAMTableTRASMITTANZAINTERCAPEDINI{&Proprietario};
    db::Table DBISAMTableTRASMITTANZATELAI{&Proprietario};
    db::Table DBISAMTableSTRUTTUREV_ARCHIVIO{&Proprietario};  // STRUTTUREV of the shared archives
    db::Table DBISAMTablePARAMETRIEDIFICIORIF{&Proprietario};
    db::Table DBISAMTableAPPENDICED1{&Proprietario};
    db::Table DBISAMTableAPPENDICED2{&Proprietario};
    db::Table DBISAMTableAPPENDICED3{&Proprietario};

    // In-memory result tables: prefix + component name; the calculation creates and opens them.
    db::Table DBISAMTableVERIFICHEMENSILI{&Proprietario};
    db::Table DBISAMTableVERIFICHEMENSILIRFC{&Proprietario};
    db::Table DBISAMTableVERIFICHELEGGE{&Proprietario};
    db::Table DBISAMTableVERIFICHEMENSILIILL{&Proprietario};
    db::Table DBISAMTableVERIFICHEMENSILITRA{&Proprietario};
    db::Table DBISAMTableTRASMITTANZAMEDIA{&Proprietario};
    db::Table DBISAMTableTRASMITTANZAMEDIA30{&Proprietario};
    db::Table DBISAMTableTRASMITTANZALIMITE{&Proprietario};
    db::Table DBISAMTableTRASMITTANZALIMITE30{&Proprietario};
    db::Table DBISAMTableTRASMITTANZADIVISORI{&Proprietario};
    db::Table DBISAMTableTRASMISSIONESOLARE{&Proprietario};
    db::Table DBISAMTableENERGIAPRIMARIA{&Proprietario};
    db::Table DBISAMTableBILANCIOENERGETICO{&Proprietario};
    db::Table DBISAMTableRIEPILOGOCOMBUSTIBILI{&Proprietario};
    db::Table DBISAMTableINDICIPRESTAZIONE{&Proprietario};
    db::Table DBISAMTableERRORI{&Proprietario};          // the calculation error list

    // Told each time the modified mark is set (the window may show it).
    std::function<void()> AllaModifica;

    // Opens the shared archive tables below SystemPath2015; a table that the archives lack
    // stays closed (the calculations that need it find it closed). Archives that are not there
    // or cannot be read leave the reason, naming their folder, in motivoArchivi.
    void ApriTabelleArchivio();
    QString motivoArchivi;
    // Opens the project tables of cArchivioPath in their fixed order with their display and
    // modified-mark hooks, and brings the held positions back. A table that cannot be opened
    // stops the sequence with the database error.
    void ApriTutto();
    // Posts and flushes every table, keeps the ten positions and closes the project tables
    // (before the work folder is written or reloaded).
    void ChiudiTutto();
    // The modified mark, as every post and delete of the marked tables sets it.
    void SegnaPraticaModificata();
    // What the work folder holds as it was saved (or opened) last, taken again now: its tables'
    // rows and its other files (the plans and their backgrounds). A command writing through
    // cursors of its own or another program (the CAD program saving a plan, exporting rooms)
    // changes it without the marked tables' events. The rows are kept as a copy of the
    // database, whose digest is read only by a question that finds something written since.
    void RegistraContenutoSalvato();
    // The work folder holds other than when it was registered last (false before any record):
    // nothing written since (by this program or another) is no change; after a write, the rows'
    // digests as registered and as they are now tell.
    bool ContenutoCambiato() const;
    // At the end of the project: closes everything without writing (an edit still open is
    // dropped: the caller posts first what it keeps), drops the result tables from MEMORY and
    // deletes the work folder. Never throws.
    void Rilascia();

    // The project tables in opening order, and the result tables.
    std::vector<db::Table *> TabelleProgetto();
    std::vector<db::Table *> TabelleRisultati();

private:
    QByteArray ImprontaAltriFile() const;  // the work folder's files other than its database's
    QString nomeComponente_;
    struct ContenutoRegistrato {
        QByteArray altriFile;
        db::Database::WriteStamp scritture;
        std::shared_ptr<const db::Database::Copy> copia;
    };
    std::optional<ContenutoRegistrato> contenutoSalvato_;
};
