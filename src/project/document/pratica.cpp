/*
 * Holds the cursors of an open project and drives them from constant lists that pair a cursor with
 * its table name and options. The constructor names and links the cursors; ApriTutto attaches the
 * project's to the database in cArchivioPath, which must be set by then, installs hooks and
 * restores positions, and ChiudiTutto saves those positions and closes. Archive and result cursors
 * stay outside that cycle, on databases of their own. Besides the modified mark, a stored record
 * of the folder tells whether its content changed. Rilascia ends the project and deletes the
 * folder.
 */
#include "project/document/pratica.h"

#include "common/field_display.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "project/document/blocco_documento.h"
#include "project/document/cartelle.h"
#include "project/schema/archivi.h"
#include "project/schema/memoria.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// Bits combined in Apertura::ganci and tested by ApriTutto. ELEMENTI has Numeri | SegnaDopoPost =
// 1 | 4 = 5: 5 & (2 | 4) is 4, so its posts set the mark, while 5 & 2 is 0, so its deletes do not.
enum Gancio : unsigned {
    Numeri = 1,        // BCD fields shown with grouping and their decimals
    Segna = 2,         // posts and deletes set the modified mark
    SegnaDopoPost = 4, // only posts do
};

// The cursor is a pointer to member, so one constant row serves any Pratica through
// this->*tabella. A slot may belong to one row only: ApriTutto searches the rows by slot and takes
// the last match.
struct Apertura {
    db::Table Pratica::*tabella;
    const char *nome;
    int slot;  // of aTbPos, -1 for none
    unsigned ganci;
};

// The project tables in the order they are opened.
constexpr Apertura kAperture[] = {
    {&Pratica::DBISAMTableORIENTAMENTO, "ORIENTAMENTO", -1, Numeri},
    {&Pratica::DBISAMTableSTRUTTUREV, "STRUTTUREV", 3, Numeri},
    {&Pratica::DBISAMTableSTRUTTUREH, "STRUTTUREH", 4, Numeri},
    {&Pratica::DBISAMTableINFISSI, "INFISSI", 5, Numeri},
    {&Pratica::DBISAMTablePONTITERMICI, "PONTITERMICI", 6, Numeri},
    {&Pratica::DBISAMTableDATI, "DATI", -1, Numeri | Segna},
    {&Pratica::DBISAMTableGENERATORE, "GENERATORE", -1, Numeri | Segna},
    {&Pratica::DBISAMTableSOGGETTI, "SOGGETTI", 1, Numeri | Segna},
    {&Pratica::DBISAMTableELEMENTI, "ELEMENTI", 2, Numeri | SegnaDopoPost},
    {&Pratica::DBISAMTableTRASPORTO, "TRASPORTO", 9, Numeri | Segna},
    {&Pratica::DBISAMTableIMPIANTIPERZONA, "IMPIANTIPERZONA", -1, Numeri | Segna},
    {&Pratica::DBISAMTableEDIFICIO, "EDIFICIO", 0, Numeri | Segna},
    {&Pratica::DBISAMTableQUALIFICAZIONE, "QUALIFICAZIONE", -1, Numeri},
    {&Pratica::DBISAMTableDETRAZIONI, "DETRAZIONI", -1, Numeri},
    {&Pratica::DBISAMTableTUBAZIONI, "TUBAZIONI", -1, Numeri},
    {&Pratica::DBISAMTableTAVOLE, "TAVOLE", 7, 0},
    {&Pratica::DBISAMTablePLANIMETRIE, "PLANIMETRIE", -1, 0},
    {&Pratica::DBISAMTableGENERATORIPERZONA, "GENERATORIPERZONA", -1, 0},
    {&Pratica::DBISAMTableGPZ_FV_MILLESIMI, "GENERATORIPERZONA", -1, 0},
    {&Pratica::DBISAMTableSOLAREMETODOA, "SOLAREMETODOA", -1, Numeri},
    {&Pratica::DBISAMTablePDCPROSPETTO2728, "PDCPROSPETTO2728", -1, 0},
    {&Pratica::DBISAMTableELENCOZONE, "EDIFICIO", 8, 0},
    {&Pratica::DBISAMTablePDCPOTENZETERMICHE, "PDCPOTENZETERMICHE", -1, Numeri | Segna},
    {&Pratica::DBISAMTablePDCPOTENZEAUX, "PDCPOTENZEAUX", -1, Numeri | Segna},
    {&Pratica::DBISAMTablePDCCOP, "PDCCOP", -1, Numeri | Segna},
    {&Pratica::DBISAMTablePDCPOTENZERESIDUE, "PDCPOTENZERESIDUE", -1, Numeri | Segna},
    {&Pratica::DBISAMTableCOGENERATORI, "COGENERATORI", -1, Numeri},
    {&Pratica::DBISAMTableCOGENCURVE, "COGENCURVE", -1, Numeri},
    {&Pratica::DBISAMTableILLUMINAZIONE, "ILLUMINAZIONE", -1, Segna},
    {&Pratica::DBISAMTableDATI_DGN, "DATI_DGN", -1, Segna},
};

struct Archivio {
    db::Table Pratica::*tabella;
    const char *nome;
};

// STRUTTUREV is the name of a project table too; the two cursors differ by the database they are
// attached to.
constexpr Archivio kArchivi[] = {
    {&Pratica::DBISAMTableDATICOMUNI, "DATICOMUNI"},
    {&Pratica::DBISAMTableDATIPROVINCE, "DATIPROVINCE"},
    {&Pratica::DBISAMTableDATISTAZIONI, "DATISTAZIONI"},
    {&Pratica::DBISAMTableVENTILAZIONEMINIMA, "VENTILAZIONEMINIMA"},
    {&Pratica::DBISAMTablePROSPETTO20_11300_1, "11300-1-2013-PROSPETTO20"},
    {&Pratica::DBISAMTableCOMBUSTIBILI, "COMBUSTIBILI"},
    {&Pratica::DBISAMTableTRASMITTANZAINTERCAPEDINI, "TRASMITTANZAINTERCAPEDINI"},
    {&Pratica::DBISAMTableTRASMITTANZATELAI, "TRASMITTANZATELAI"},
    {&Pratica::DBISAMTableSTRUTTUREV_ARCHIVIO, "STRUTTUREV"},
    {&Pratica::DBISAMTablePARAMETRIEDIFICIORIF, "PARAMETRIEDIFICIORIF"},
    {&Pratica::DBISAMTableAPPENDICED1, "APPENDICED1"},
    {&Pratica::DBISAMTableAPPENDICED2, "APPENDICED2"},
    {&Pratica::DBISAMTableAPPENDICED3, "APPENDICED3"},
};

struct Risultati {
    db::Table Pratica::*tabella;
    const char *prefisso;
};

// A result table needs a row here to get its name, to be dropped by Rilascia, and to be closed by
// ModifichePratica when the command that made it is undone.
constexpr Risultati kRisultati[] = {
    {&Pratica::DBISAMTableVERIFICHEMENSILI, schema::prefisso::VERIFICA},
    {&Pratica::DBISAMTableVERIFICHEMENSILIRFC, schema::prefisso::VERIFICARFC},
    {&Pratica::DBISAMTableVERIFICHELEGGE, schema::prefisso::VERIFICALEGGE},
    {&Pratica::DBISAMTableVERIFICHEMENSILIILL, schema::prefisso::VERIFICAILL},
    {&Pratica::DBISAMTableVERIFICHEMENSILITRA, schema::prefisso::VERIFICATRA},
    {&Pratica::DBISAMTableTRASMITTANZAMEDIA, schema::prefisso::UMED},
    {&Pratica::DBISAMTableTRASMITTANZAMEDIA30, schema::prefisso::UMED30},
    {&Pratica::DBISAMTableTRASMITTANZALIMITE, schema::prefisso::ULIMITE},
    {&Pratica::DBISAMTableTRASMITTANZALIMITE30, schema::prefisso::ULIMITE30},
    {&Pratica::DBISAMTableTRASMITTANZADIVISORI, schema::prefisso::UDIVISORI},
    {&Pratica::DBISAMTableTRASMISSIONESOLARE, schema::prefisso::TRASMISSIONESOLARE},
    {&Pratica::DBISAMTableENERGIAPRIMARIA, schema::prefisso::ENERGIAPRIMARIA},
    {&Pratica::DBISAMTableBILANCIOENERGETICO, schema::prefisso::BILANCIOENERGETICO},
    {&Pratica::DBISAMTableRIEPILOGOCOMBUSTIBILI, schema::prefisso::RIEPILOGOCOMBUSTIBILI},
    {&Pratica::DBISAMTableINDICIPRESTAZIONE, schema::prefisso::INDICIPRESTAZIONE},
    {&Pratica::DBISAMTableERRORI, schema::prefisso::ERRORI},
};

// The order of closing: the tables whose position is kept close with the others.
constexpr db::Table Pratica::*kChiusure[] = {
    &Pratica::DBISAMTableORIENTAMENTO, &Pratica::DBISAMTableDATI, &Pratica::DBISAMTableGENERATORE,
    &Pratica::DBISAMTableQUALIFICAZIONE, &Pratica::DBISAMTableDETRAZIONI, &Pratica::DBISAMTableTUBAZIONI,
    &Pratica::DBISAMTableEDIFICIO, &Pratica::DBISAMTableSOGGETTI, &Pratica::DBISAMTableELEMENTI,
    &Pratica::DBISAMTableSTRUTTUREV, &Pratica::DBISAMTableSTRUTTUREH, &Pratica::DBISAMTableINFISSI,
    &Pratica::DBISAMTablePONTITERMICI, &Pratica::DBISAMTableTAVOLE, &Pratica::DBISAMTablePLANIMETRIE,
    &Pratica::DBISAMTableIMPIANTIPERZONA, &Pratica::DBISAMTableGENERATORIPERZONA,
    &Pratica::DBISAMTableGPZ_FV_MILLESIMI, &Pratica::DBISAMTableELENCOZONE, &Pratica::DBISAMTableSOLAREMETODOA,
    &Pratica::DBISAMTablePDCPOTENZETERMICHE, &Pratica::DBISAMTablePDCPOTENZEAUX, &Pratica::DBISAMTablePDCCOP,
    &Pratica::DBISAMTablePDCPOTENZERESIDUE, &Pratica::DBISAMTablePDCPROSPETTO2728,
    &Pratica::DBISAMTableCOGENERATORI, &Pratica::DBISAMTableCOGENCURVE, &Pratica::DBISAMTableILLUMINAZIONE,
    &Pratica::DBISAMTableTRASPORTO, &Pratica::DBISAMTableDATI_DGN,
};

// Called after open(), at each ApriTutto, and picks the display by table name. In DATI just the
// fields with PRESSIONE in their name are chosen; for other tables the choice is left to
// ImpostaTestoNumeroCampi.
void mostraNumeri(db::Table &t)
{
    const QString nome = t.tableName().toUpper();
    if (nome == QLatin1String("DATI")) {
        ImpostaTestoNumeroCampi(t, [](const db::FieldDef &c) { return c.name.toUpper().contains(QLatin1String("PRESSIONE")); });
        return;
    }
    ImpostaTestoNumeroCampi(t);
    // Limits of structures and windows hide a 0 (no limit applies).
    QStringList limiti;
    if (nome == QLatin1String("STRUTTUREV") || nome == QLatin1String("STRUTTUREH"))
        limiti << QStringLiteral("TRASMITTANZALIMITEINT") << QStringLiteral("TRASMITTANZALIMITEEXT");
    else if (nome == QLatin1String("INFISSI"))
        limiti << QStringLiteral("TRASMITTANZALIMITEEXT");
    // A table that lacks the column is passed over instead of getting a handler for a missing
    // field.
    for (const QString &campo : limiti)
        if (t.fieldIndex(campo) >= 0)
            t.setOnGetText(campo, TestoLimiteCampo);
}

} // namespace

// Sets what stays the same through every close and reopen: names, indexes, links and filters.
// Project and archive cursors get their database later, from ApriTutto and ApriTabelleArchivio.
Pratica::Pratica(const QString &nomeComponente) : nomeComponente_(nomeComponente)
{
    for (const Apertura &a : kAperture)
        (this->*a.tabella).setTableName(QLatin1String(a.nome));
    for (db::Table *t : {&DBISAMTableSTRUTTUREV, &DBISAMTableSTRUTTUREH, &DBISAMTableINFISSI, &DBISAMTablePONTITERMICI})
        t->setIndexName(QStringLiteral("CodiceIndex"));
    // A linked cursor shows the rows that belong to its master's current row, here the elements
    // whose IDVANO is the IDUNICO of the EDIFICIO row. Moving the master changes what it shows,
    // which is why ApriTutto restores EDIFICIO before ELEMENTI.
    DBISAMTableELEMENTI.setMaster(&DBISAMTableEDIFICIO, QStringLiteral("IDUNICO"), QStringLiteral("IDVANO"));
    DBISAMTableGENERATORIPERZONA.setIndexName(QStringLiteral("ZonaIndex"));
    DBISAMTableGENERATORIPERZONA.setMaster(&DBISAMTableEDIFICIO, QStringLiteral("IDUNICO"), QStringLiteral("IDZONA"));
    // A second cursor on GENERATORIPERZONA, linked from the other side: by generator instead of by
    // zone.
    DBISAMTableGPZ_FV_MILLESIMI.setMaster(&DBISAMTableGENERATORE, QStringLiteral("IDUNICO"), QStringLiteral("IDGENERATORE"));
    DBISAMTableSOLAREMETODOA.setMaster(&DBISAMTableGENERATORE, QStringLiteral("IDUNICO"), QStringLiteral("IDGENERATORE"));
    DBISAMTableCOGENERATORI.setMaster(&DBISAMTableGENERATORE, QStringLiteral("IDUNICO"), QStringLiteral("IDGENERATORE"));
    // The end of a chain: COGENCURVE follows COGENERATORI, which follows GENERATORE.
    DBISAMTableCOGENCURVE.setMaster(&DBISAMTableCOGENERATORI, QStringLiteral("IDUNICO"), QStringLiteral("IDCOGENERATORE"));
    // The same table as DBISAMTableEDIFICIO, through a cursor with its own position (slot 8), so
    // the filter does not thin out the tree.
    DBISAMTableELENCOZONE.setFilter(QStringLiteral("TIPO = 1 OR TIPO = 9"));
    DBISAMTableELENCOZONE.setFiltered(true);

    for (const Archivio &a : kArchivi)
        (this->*a.tabella).setTableName(QLatin1String(a.nome));
    DBISAMTableDATIPROVINCE.setIndexName(QStringLiteral("SiglaIndex"));
    for (db::Table *t : {&DBISAMTableAPPENDICED1, &DBISAMTableAPPENDICED2, &DBISAMTableAPPENDICED3})
        t->setIndexName(QStringLiteral("MeseAngoloIndex"));

    // Only named here: the calculation makes them in MEMORY; the owner drops them at the end.
    for (const Risultati &r : kRisultati) {
        db::Table &t = this->*r.tabella;
        t.setDatabase(db::Database::memory());
        t.setTableName(schema::NomeTabellaRisultati(QLatin1String(r.prefisso), nomeComponente_));
        // Registered with the owner so that dropMemoryTables finds it in Rilascia. Two projects
        // with one component name would share these tables, and the first to end would drop them
        // for both.
        Proprietario.ownMemoryTable(t.tableName());
    }
    DBISAMTableVERIFICHELEGGE.setFilter(QStringLiteral("VISIBILE = True"));
    DBISAMTableVERIFICHELEGGE.setFiltered(true);
}

// Defined here because BloccoDocumento is only declared in the header and the unique_ptr needs the
// full type to delete it. The work folder is deleted by Rilascia, not by this.
Pratica::~Pratica() = default;

// The pointers lead into this object and are valid as long as it lives. Tables with two cursors,
// such as EDIFICIO, appear twice, since each cursor has its own state to refresh or detach.
std::vector<db::Table *> Pratica::TabelleProgetto()
{
    std::vector<db::Table *> out;
    for (const Apertura &a : kAperture)
        out.push_back(&(this->*a.tabella));
    return out;
}

std::vector<db::Table *> Pratica::TabelleRisultati()
{
    std::vector<db::Table *> out;
    for (const Risultati &r : kRisultati)
        out.push_back(&(this->*r.tabella));
    return out;
}

void Pratica::ApriTabelleArchivio()
{
    const QString radice = os::programSettings().SystemPath2015;
    // Cleared first, so that the reason of an earlier failure does not outlast a later success.
    motivoArchivi.clear();
    if (radice.isEmpty()) {
        motivoArchivi = QStringLiteral("La cartella degli archivi condivisi non è impostata");
        return;
    }
    const QString cartella = schema::PercorsoArchivi(radice);
    const db::Database::KeepOpen aperti;  // the look for each table and its opening connect once
    const QString nativa = QDir::toNativeSeparators(cartella);
    if (!QFileInfo::exists(QDir(cartella).filePath(db::Database::kFileName))) {
        motivoArchivi = QStringLiteral("Gli archivi condivisi non si trovano nella cartella \"%1\"").arg(nativa);
        return;
    }
    try {
        // Opened here just to turn an unreadable database into a reason for the user, with the
        // first line of the error message only.
        db::Database::openFolder(cartella);
    } catch (const db::Error &e) {
        motivoArchivi = QStringLiteral("Gli archivi condivisi della cartella \"%1\" non possono essere letti (%2)")
                            .arg(nativa, e.message().section(QLatin1Char('\n'), 0, 0));
        return;
    }
    for (const Archivio &a : kArchivi) {
        db::Table &t = this->*a.tabella;
        // Cursors already open are left as they are, so calling this again opens only what is
        // still closed.
        if (t.active() || !db::Database::folderHasTable(cartella, t.tableName()))
            continue;
        t.setDatabase(db::Database::openFolder(cartella));
        t.open();
    }
}

// AllaModifica runs at each call, even when the mark was already set, so it has to bear frequent
// calls.
void Pratica::SegnaPraticaModificata()
{
    lPraticaModificata = true;
    if (AllaModifica)
        AllaModifica();
}

// Hashes each file's name, size and modification time, not its content: large plans are not read,
// but a file rewritten with the same bytes counts as changed. The listing is sorted by name
// because the digest depends on the order. Subfolders are not looked at.
QByteArray Pratica::ImprontaAltriFile() const
{
    QCryptographicHash impronta(QCryptographicHash::Sha1);
    // the database's own files change with every write and checkpoint: its rows count instead
    for (const QFileInfo &f : QDir(cArchivioPath).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        // Compared by prefix, to leave out files named after the database with something added as
        // well as the database itself.
        if (f.fileName().startsWith(db::Database::kFileName, Qt::CaseInsensitive))
            continue;
        impronta.addData(f.fileName().toUtf8());
        impronta.addData(QByteArray::number(f.size()) + ' ' + QByteArray::number(f.lastModified().toMSecsSinceEpoch()));
    }
    return impronta.result();
}

void Pratica::RegistraContenutoSalvato()
{
    // Dropped first: without a database, or when reading it throws, no outdated record remains and
    // ContenutoCambiato answers false.
    contenutoSalvato_.reset();
    if (cArchivioPath.isEmpty() || !QFileInfo(QDir(cArchivioPath).filePath(db::Database::kFileName)).exists())
        return;
    const db::DatabasePtr cartella = db::Database::openFolder(cArchivioPath);
    ContenutoRegistrato r;
    r.altriFile = ImprontaAltriFile();
    r.scritture = cartella->writeStamp();
    r.copia = cartella->copy();
    // Stored only once all three parts are there, so a failure halfway leaves no partial record.
    contenutoSalvato_ = std::move(r);
}

bool Pratica::ContenutoCambiato() const
{
    if (!contenutoSalvato_)
        return false;
    try {
        // The checks go from cheap to costly: the other files, then the write stamp, and the rows
        // only at the end.
        if (!QFileInfo(QDir(cArchivioPath).filePath(db::Database::kFileName)).exists() || ImprontaAltriFile() != contenutoSalvato_->altriFile)
            return true;
        const db::DatabasePtr cartella = db::Database::openFolder(cArchivioPath);
        if (cartella->writeStamp() == contenutoSalvato_->scritture)
            return false;
        // A different stamp means that something was written, not that the content differs: a
        // value changed and then put back gives equal digests, and the answer is false.
        return cartella->contentDigest() != contenutoSalvato_->copia->contentDigest();
    } catch (const std::exception &) {
        return true;  // what it holds cannot be read: better asked than lost
    }
}

void Pratica::ApriTutto()
{
    const db::DatabasePtr cartella = db::Database::openFolder(cArchivioPath);
    const auto segna = [this](db::Table &) { SegnaPraticaModificata(); };
    for (const Apertura &a : kAperture) {
        db::Table &t = this->*a.tabella;
        // The cursors outlive a close, so they may still be attached to the database of an earlier
        // folder, or to none after Rilascia.
        if (t.database() != cartella)
            t.setDatabase(cartella);
        if (a.ganci & (Segna | SegnaDopoPost))
            t.afterPost = segna;
        if (a.ganci & Segna)
            t.afterDelete = segna;
        // If an open throws, the positions have not been touched yet: the slots stay held and a
        // later ApriTutto can still restore them.
        t.open();
        if (a.ganci & Numeri)
            mostraNumeri(t);
    }
    // The tree first: the details follow its row.
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        PosizioneTabella &p = aTbPos[size_t(slot)];
        if (!p.tenuta)
            continue;
        db::Table *t = nullptr;
        for (const Apertura &a : kAperture)
            if (a.slot == slot)
                t = &(this->*a.tabella);
        // EDIFICIO moves with its controls still disabled and gets them back at its final row; the
        // other tables get theirs back first and then move.
        if (slot != 0)
            t->enableControls();
        // Without a bookmark the cursor stays where open() put it.
        if (p.segnalibro)
            t->gotoBookmark(p.segnalibro);
        if (slot == 0)
            t->enableControls();
        // Frees the slot; ChiudiTutto passes over held ones and would otherwise not record the
        // next position.
        p = {};
    }
    // The two values come from the first row of DATI and are copies: a later edit of DATI does not
    // reach them until the next ApriTutto, unless the editing code sets them.
    DBISAMTableDATI.first();
    nAdduttanzaExtStrutture = DBISAMTableDATI.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble();
    nAdduttanzaExtInfissi = DBISAMTableDATI.field(QStringLiteral("ADDUTTANZAEXTINFISSI")).asDouble();
}

void Pratica::ChiudiTutto()
{
    // Posting comes before the bookmarks, so that they are taken with no edit pending.
    PostaTabelleAperte(Proprietario, true);
    for (const Apertura &a : kAperture) {
        if (a.slot < 0)
            continue;
        db::Table &t = this->*a.tabella;
        PosizioneTabella &p = aTbPos[size_t(a.slot)];
        // A slot still held comes from a close that ApriTutto has not yet answered. Its bookmark
        // is kept, and the controls are not disabled a second time, since they are enabled only
        // once.
        if (p.tenuta || !t.active())
            continue;
        p.segnalibro = t.bookmark();
        p.tenuta = true;
        t.disableControls();
    }
    // kChiusure names the same tables as kAperture in another order, so a new project table
    // belongs in both. Archive and result tables stay open.
    for (db::Table Pratica::*c : kChiusure)
        (this->*c).close();
}

// The order matters: cursors are closed, result tables dropped and the database let go before the
// folder is deleted, and the document is given up last. Errors are caught step by step, and for
// the cursors one by one, so that one failure does not keep the rest from being released.
void Pratica::Rilascia()
{
    // The folder goes with the project: nothing is posted or flushed into it, which after a
    // failed write (a full disk, a rule of the database) would only fail again. Edits still
    // open are dropped with their cursors.
    for (db::Table *t : std::vector<db::Table *>(Proprietario.tables()))
        try {
            t->close();
        } catch (const std::exception &) {  // closed anyway, whatever a handler of it wanted
        }
    try {
        Proprietario.dropMemoryTables();
    } catch (const std::exception &) {  // MEMORY's tables go with the program
    }
    // No cursor may keep the folder's database alive: a later project can get the same folder.
    for (db::Table *t : TabelleProgetto())
        t->setDatabase(nullptr);
    // A project that never got a work folder has nothing to delete, and Qt's QDir takes an empty
    // path for the current folder.
    if (!cArchivioPath.isEmpty())
        CancellaCartella(cArchivioPath);
    bloccoDocumento.reset();  // the document is free for others
}
