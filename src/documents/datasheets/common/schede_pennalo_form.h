#pragma once
// The composition of data sheets into the word-processing document: the same sheets as the
// print, written as an editable document and saved in the print folder in the format of the
// setting TipoWP. The composition object is never shown: it holds the arguments of one call of
// ComponiSchedeElemento, the table objects the sheets read and the document they write into.
//
// What every composed sheet may rely on: the document was emptied before the first sheet; the
// page is A4, portrait for an envelope element and landscape otherwise, with margins of 1120
// twips, nAreaStampa its printable width; the caret stands where the last writing ended; the
// project's real-time recalculation is off; nIDTabella is the sheet's to use.

#include "documents/datasheets/common/contenuto_scheda.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/richtext/document.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class FinestraProgetto;
class Pratica;

// What a composition holds (nTipoStampa).
enum TipoStampaComposta : int {
    ComposizioneVerificheComplete = 1,       // the complete verification document
    ComposizioneSistemaEdificioImpianto = 2,  // the building system and one plant's generators
    ComposizioneZona = 3,
    ComposizioneElemento = 4,  // by nTipo: 3 and 4 structures, 5 window, 6 thermal bridge
    ComposizioneVano = 5,
};

// The word-processing control's alignment codes of cell texts.
enum AllineamentoCella : int { CellaASinistra = 0, CellaADestra = 1, CellaCentrata = 2, CellaGiustificata = 3 };

class TStSchedePennaloForm {
    std::unique_ptr<richtext::Document> proprio_;  // before TX, which may refer to it

public:
    // Writes into `documento`, or into a document of its own when given none.
    explicit TStSchedePennaloForm(richtext::Document *documento = nullptr);
    virtual ~TStSchedePennaloForm();
    TStSchedePennaloForm(const TStSchedePennaloForm &) = delete;
    TStSchedePennaloForm &operator=(const TStSchedePennaloForm &) = delete;

    Pratica *fPraticaForm = nullptr;
    FinestraProgetto *fFinestra = nullptr;  // the project window's zone hooks; none without a window
    qint16 nIDTabella = 0;                  // the table the sheet fills
    int nTipoStampa = 0;
    int nTipo = 0;
    int nAreaStampa = 0;  // twips
    qint64 nIDUnico = 0;
    QString cDatabaseName;
    bool lStampaIgrometrica = false;
    QString cResult;  // the document saved
    bool lStrutturaHSuperiore = false;
    bool lElementoInterno = false;
    int nApplicazioneElemento = -1;
    int nOrdinaleGeneratore = 0;  // of the generator being composed, from 1 in each plant

    db::Table DBISAMTableSTRUTTURE, DBISAMTableSTRATISTRUTTURE, DBISAMTableINFISSI, DBISAMTablePONTITERMICI,
        DBISAMTableEDIFICIO, DBISAMTableELEMENTI, DBISAMTable1, DBISAMTable2, DBISAMTable3, DBISAMTable4,
        DBISAMTable5, DBISAMTable6, DBISAMTableCONDENSEANNUALI, DBISAMTableVERIFICHEMENSILI, DBISAMTableGENERATORE,
        DBISAMTableVERIFICHELEGGE, DBISAMTableVERIFICHEMENSILIRFC, DBISAMTableVERIFICHEMENSILIILL,
        DBISAMTableVERIFICHEMENSILITRA;

    richtext::Document &TX;

    // The run: the empty page, the content of the print kind, the name and the save, the
    // viewer. A save that fails leaves cResult empty and opens nothing; an error of a sheet
    // ends the run, with nothing saved, and reaches the caller.
    void EseguiComponiSchede();
    // The content of the print kind with the real-time recalculation held off.
    void ComponiSchedePerTipo();
    void ComponiSchede();  // the sheets of the kind, the real-time switch held as it is
    void ComponiVerificheComplete();
    // The plants' summaries (two or more plants) and generator sheets after the building's.
    void ComponiSchedeGeneratori();

    // --- the sheets (virtual: a test may watch which run; the unbuilt ones compose nothing) ---
    virtual void ComponiCaratteristicheImpianto(qint64 impianto);  // -1: the whole building
    virtual void ComponiCaratteristicheGeneratore(qint64 impianto);
    virtual void ComponiCaratteristicheZona(qint64 zona);
    virtual void ComponiCaratteristicheVano(qint64 vano);
    virtual void ComponiCaratteristicheTermiche(qint64 elemento, int tipo, bool archivio);
    // The condensation check of the structure on which the structure and layer tables stand,
    // for the element on which ELEMENTI stands (closed: none).
    virtual void ComponiCaratteristicheIgrometriche();
    virtual void ComponiCaratteristicheInfisso(qint64 elemento);
    virtual void ComponiCaratteristichePonteTermico(qint64 elemento);
    virtual void ComponiVerificaTrasmittanzaLimite();
    virtual void ComponiScambioTerreno();

    // --- the writing operations the sheets share ---
    // n paragraph ends at the caret in the font size given; the size goes back after.
    void InserisciRigheVuote(int n, double dimensione);
    void InserisciInterruzionePagina();
    // The caret to the end of the document.
    void CursoreAllaFine();
    // The text at the caret, then the caret after it.
    void InserisciTesto(const QString &testo);
    // A table of that many rows and columns at the caret, now nIDTabella.
    int InserisciTabella(int righe, int colonne);
    // Width of a column of nIDTabella (twips, truncated), its borders untouched.
    void LarghezzaColonna(int colonna, double larghezza);
    // A cell of nIDTabella, framed on all four sides unless another border kind is given.
    void ScriviCella(int riga, int colonna, int allineamento, const QString &testo, int tipoBordo = 15);
    // The caret at the start of a cell of nIDTabella, for the attributes of its text.
    void CursoreInCella(int riga, int colonna);
    // The silver background of every cell of row 1 of nIDTabella.
    void SfondoIntestazione();

    // The monthly-results row on which `righe` stands into row `riga` of nIDTabella:
    // symbol, description, the months of MESIRISCALDAMENTO, total, unit. The building-system
    // summary writes the whole TIPOCALCOLO, the generator sheet drops "-" and the generator's
    // ordinal from it.
    void ComponiRigaRisultatiMensili(db::Table &righe, int riga);
    void ComponiRigaRisultatiGeneratore(db::Table &righe, int riga);
    // The same with the months from `primoMese` to `ultimoMese` and the total only when asked
    // (an empty cell in its place otherwise), for the half-year tables.
    void ComponiRigaRisultatiMesi(db::Table &righe, int riga, int primoMese, int ultimoMese, bool totale);

    // The named field of the element's archive row, read through the structure table.
    std::optional<db::Field> PosizionaStrutturaElemento(db::Table &elemento, const QString &campo);
    static QString FormattaCampoNumerico(const db::Field &campo, bool zeroVuoto, bool togliZeri);
    // DESCRIZIONEESTESA of the element's structure code: the structure table's for "STR." and
    // "SOL.", INFISSI's of the folder for "INF.", empty for any other.
    QString DescrizioneEstesaElemento(const QString &codice);
    // DESCRIZIONEBREVE of the EDIFICIO row of the key; `testo` as it was when there is none.
    QString DescrizioneBreveVano(qint64 chiave, const QString &testo) const;

    // --- what the building-system and generator sheets share ---
    // The two-row title box across the page: the title in navy, 13 pt bold, the subtitle in
    // 11 pt italic.
    void ComponiRiquadroTitolo(const QString &titolo, const QString &sottotitolo);
    // After an empty line, the bold label, a tab and the text in 7 pt.
    void ComponiRigaDescrizione(const QString &etichetta, const QString &testo);
    // The table of label, value and unit rows (3A/8, A/2, A/8), at least `righeMinime` rows.
    void ComponiTabellaDati(const RigheScheda &righe, int righeMinime);
    // The monthly table in 7 pt: a row per row of the cursor plus the silver header, the rows
    // given written from the second on. The first column is `primaColonna` twips wide.
    void ComponiTabellaMensile(db::Table &righe, const std::vector<db::Bookmark> &scelte, const QString &titolo,
                               double primaColonna, bool generatore);

    // --- what the zone, room and check sheets share ---
    // The widths of a monthly table (twips): the symbol column, each month and the total, the
    // unit; the description takes what is left after `riserva` more months than it has.
    struct LarghezzeMensili {
        double prima, mese, unita, riserva;
    };
    // A monthly table of `numeroMesi` month columns from `primoMese` in 7 pt, a body row for each
    // of `tabella.righeTabella` (the rows given filled from the second on, each with its own
    // months, the total and the unit always in their columns), under a silver header.
    void ComponiTabellaMesi(const TabellaMensileScheda &tabella, const QString &titolo, int primoMese, int numeroMesi,
                            bool totale, const LarghezzeMensili &larghezze);
    // DESCRIZIONE of the row on which GENERATORE stands: the first when the table is opened
    // here, else where an earlier sheet left it; empty without generators.
    QString DescrizioneGeneratoreCorrente();
    // The temperature difference's symbol into a cell of nIDTabella: " T" with a delta of the
    // symbol font before it.
    void ScriviCellaDeltaT(int riga, int colonna, int allineamento);
    // The text into a cell of nIDTabella; one that opens with a Greek letter of the sheets
    // (LetteraSimbolo) has that letter written in the symbol font.
    void ScriviCellaSimboli(int riga, int colonna, int allineamento, const QString &testo, int tipoBordo = 15);

private:
    // A table of `righe` rows under a silver header: symbol, description, the months named,
    // total (its caption only with `totale`) and unit.
    void IntestaTabellaMensile(int righe, const QStringList &mesi, double primaColonna, const QString &titolo,
                               bool totale);
    void IntestaTabellaMensile(int righe, const QStringList &mesi, const LarghezzeMensili &larghezze,
                               const QString &titolo, bool totale);
    void ComponiTabelleSemestrali(db::Table &righe, const QString &titolo);
    void ComponiVerificheLegge();
    void ComponiRigaRisultati(db::Table &righe, int riga, const QString &simbolo, int primoMese, int ultimoMese,
                              bool totale);
};

// Composes the sheets of the print kind for the item and returns the document saved (empty when
// the save failed). Without a project, the item is read from the shared archives. An error of
// the composition reaches the caller.
QString ComponiSchedeElemento(int nTipo, int nTipoStampa, qint64 nIDUnico, Pratica *pratica,
                              FinestraProgetto *finestra = nullptr, bool lStampaIgrometrica = false,
                              bool lStrutturaHSuperiore = false, bool lElementoInterno = false,
                              int nApplicazioneElemento = -1, richtext::Document *documento = nullptr);
