#pragma once
// The print of one item's technical data sheet to a PDF file: building system with its plants
// and generators, zone, room, wall or floor structure with its condensation sheet, window,
// thermal bridge, transmittance-limit check, ground exchange. The print object is never
// shown: it holds the report, the tables the sheets read, and the chapters that become the
// PDF's bookmarks. One object serves one call of ApriStampaScheda.

#include "documents/datasheets/common/contenuto_scheda.h"
#include "documents/datasheets/archive_items/infisso_in_memoria.h"
#include "platform/db/table.h"
#include "platform/report/report_system.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class Pratica;

namespace report { class Memo; }

// Sheet kinds (nTipo).
enum TipoScheda : int {
    SchedaSistemaEdificioImpianto = 0,
    SchedaZona = 1,
    SchedaVano = 2,
    SchedaStrutturaVerticale = 3,
    SchedaStrutturaOrizzontale = 4,
    SchedaInfisso = 5,
    SchedaPonteTermico = 6,
    SchedaZonaNonServita = 9,
    SchedaVerificaTrasmittanze = 10,
    SchedaTerreno = 11,
};

class TStampaSchedaForm {
public:
    TStampaSchedaForm();
    virtual ~TStampaSchedaForm();
    TStampaSchedaForm(const TStampaSchedaForm &) = delete;
    TStampaSchedaForm &operator=(const TStampaSchedaForm &) = delete;

    double nAreaStampa = 0;       // printable width, mm
    bool lSymbolExist = false;    // Greek letters print in the symbol font
    QString cTitolo;              // the page title of the header
    QString cSottoTitolo;         // the page subtitle; also the base of the file name
    int nTipo = 0;
    qint64 nIDUnico = 0;          // the item's IDUNICO
    QString cDatabaseName;        // the project's work folder, or the shared archive folder
    bool lStampaIgrometrica = false;
    bool lEseguiPDF = false;      // open the PDF when done; an older file of its name is replaced
    QString cResult;              // the PDF written
    Pratica *fPraticaForm = nullptr;  // the open project, or none for archive items
    bool lModificaCursor = false;
    bool lStrutturaHSuperiore = false;
    bool lElementoInterno = false;
    int nApplicazioneElemento = -1;
    bool lStampaSoloSchedaVerificaU = false;
    QString cCapitoliOutline;     // chapter titles, each after a ";"
    std::vector<double> aCapitoliOutlinePos;  // one bookmark position per chapter

    report::ReportSystem ReportSystem1;

    db::Table DBISAMTableSTRUTTURE;       // STRUTTUREV or STRUTTUREH, as the kind needs
    db::Table DBISAMTableSTRATISTRUTTURE; // STRATISTRUTTUREV or STRATISTRUTTUREH
    db::Table DBISAMTableCONDENSEANNUALI;
    db::Table DBISAMTableINFISSI;
    db::Table DBISAMTablePONTITERMICI;
    db::Table DBISAMTableEDIFICIO;
    db::Table DBISAMTableELEMENTI;
    db::Table DBISAMTableGENERATORE;
    db::Table DBISAMTableVERIFICHEMENSILI;
    db::Table DBISAMTableVERIFICHELEGGE;
    db::Table DBISAMTableVERIFICHEMENSILIRFC;
    db::Table DBISAMTableVERIFICHEMENSILIILL;
    db::Table DBISAMTableIMPIANTI;
    db::Table DBISAMTableVERIFICHEMENSILITRA;
    db::Table DBISAMTableTERRENO;

    // The run: tables of the kind, the output name, the report, the bookmarks, the viewer.
    // Kind 9, and kinds no sheet exists for, print nothing and leave cResult empty. An error
    // ends the run and reaches the caller.
    void EseguiStampaScheda();

    // --- the report's events ---
    void ReportSystem1BeforePrint(report::Report &report);
    void ReportSystem1NewPage(report::Report &report);
    void ReportSystem1Print(report::Report &report);

    // --- the sheets (virtual: a test may watch which run) ---
    virtual void CaratteristicheImpiantoPrint(report::Report &report, qint64 impianto);  // -1: the whole building
    virtual void CaratteristicheGeneratorePrint(report::Report &report, qint64 impianto);
    virtual void CaratteristicheZonaPrint(report::Report &report);
    virtual void CaratteristicheVanoPrint(report::Report &report);
    virtual void CaratteristicheTermichePrint(report::Report &report);
    virtual void CaratteristicheIgrometrichePrint(report::Report &report);
    virtual void CaratteristicheInfissoPrint(report::Report &report);
    virtual void CaratteristichePonteTermicoPrint(report::Report &report);
    virtual void VerificaTrasmittanzaLimitePrint(report::Report &report);
    virtual void ScambioTerrenoPrint(report::Report &report);

    // A sheet's chapter: ";" and the current title, at position 10.
    void AggiungiCapitolo();

    // --- the drawing routines of the sheets ---
    // The text fitted into x1..x2 with 2 mm to spare, cut with " ...", on baseline y:
    // alignment 1 left, 2 centred, 3 right (any other prints nothing).
    void ScriviTestoAdattato(report::Report &report, const QString &testo, int allineamento, double x1, double x2,
                             double y);
    // The text as a paragraph justified between x1 and x2 from the current line, in at most
    // `maxRighe` lines (at least 1): a longer one prints maxRighe - 1 lines and then the next
    // line with its last four characters as " ...". The position ends below the last line.
    void StampaMemoMaxRighe(report::Report &report, const QString &testo, double x1, double x2, int maxRighe);
    // The text without its trailing CR LF pairs.
    static QString TogliFineRigaFinali(const QString &testo);
    // A thin row of the first n tabs' cells: their top rules when `superiore`, else their
    // bottom rules. The tabs keep those rules and the font stays at 2 pt.
    void StampaRigaChiusuraTab(report::Report &report, bool superiore, int numeroTab);
    // The field as text: empty for 0; a float with 8 decimals, a fixed-point field with its
    // declared ones; trailing zeros removed when asked; a null field is written as 0 unless
    // zeros are to be empty. "ERRORE" when it is no number.
    static QString FormattaCampo(const db::Field &campo, bool zeroVuoto, bool togliZeri);
    // Whether the report offers the font (exact name).
    static bool FontInstallato(const report::Report &report, const QString &font);
    // The named field of the element's archive row (by its kind and CODICESTRUTTURA), read
    // through the structure table, which is left on that row; none when row or field is missing.
    std::optional<db::Field> CampoArchivioElemento(db::Table &elemento, const QString &campo);
    // The plants' summaries and generator pages after the building-system summary.
    void StampaImpiantiEGeneratori(report::Report &report);

    // --- the same routines under their other names ---
    void StampaTestoAdattato(report::Report &report, const QString &testo, double x1, double x2, double y,
                             int allineamento)
    {
        ScriviTestoAdattato(report, testo, allineamento, x1, x2, y);
    }
    void StampaMemoLimitato(report::Report &report, const QString &testo, double x1, double x2, int maxRighe)
    {
        StampaMemoMaxRighe(report, testo, x1, x2, maxRighe);
    }
    static QString TogliAcapoFinali(const QString &testo) { return TogliFineRigaFinali(testo); }
    void StampaBordiTabulazioni(report::Report &report, bool superiore, int numeroTab)
    {
        StampaRigaChiusuraTab(report, superiore, numeroTab);
    }
    static QString FormattaCampoNumerico(const db::Field &campo, bool zeroVuoto, bool togliZeri)
    {
        return FormattaCampo(campo, zeroVuoto, togliZeri);
    }
    static bool FontDisponibile(const report::Report &report, const QString &font) { return FontInstallato(report, font); }
    std::optional<db::Field> PosizionaStrutturaElemento(db::Table &elemento, const QString &campo)
    {
        return CampoArchivioElemento(elemento, campo);
    }
    void StampaSchedeGeneratori(report::Report &report) { StampaImpiantiEGeneratori(report); }

    // The monthly-results row on which `righe` stands, into the tabs the sheet has set: stop
    // 1 the symbol, stop 2 the description, then MESIRISCALDAMENTO month stops, the total
    // and the unit. The building-system summary prints the whole TIPOCALCOLO as symbol, the
    // generator sheet the part before its first "-".
    void StampaRigaRisultatiMensili(report::Report &report, db::Table &righe);
    void StampaRigaRisultatiGeneratore(report::Report &report, db::Table &righe);
    // The same with the months from `primoMese` to `ultimoMese` and the total only when asked
    // (the half-year tables of lighting and transport).
    void StampaRigaRisultatiMesi(report::Report &report, db::Table &righe, int primoMese, int ultimoMese, bool totale);

    // A row of a tab table, one cell per tab: the rule above, the texts on the first line, the
    // wrapping ones (`aCapo`) line by line within their tab, as many lines as the longest
    // needs, the rule below. A row that does not fit what is left of the page starts a new one.
    struct CellaTabulata {
        QString testo;
        bool aCapo = false;
    };
    void StampaRigaTabulata(report::Report &report, const std::vector<CellaTabulata> &celle);

    // --- what the building-system and generator sheets share ---
    // Tabs for a table from the left margin, of the widths given, each framed left, right and
    // top, 5 per cent shaded, with a margin of 5.
    struct ColonnaTabulata {
        double larghezza;
        report::Justify allineamento = report::Justify::Left;
    };
    void ImpostaTabulazioniTabella(report::Report &report, const std::vector<ColonnaTabulata> &colonne);
    // The header of a tab table: two shaded lines between rules, each caption centred in its
    // column (a caption of two lines, split at "\n", one above the other). The tabs keep no
    // shade and, with `righeConBordoSuperiore`, get their top rules back.
    void StampaIntestazioneTabulata(report::Report &report, const QStringList &didascalie, bool righeConBordoSuperiore);
    // The grey box of label, value and unit rows, 5 mm each, from `alto` down: labels in the
    // first 3/10 of the printable width, values up to `quotaUnita` of it (numbers right-aligned,
    // texts left), units in the rest. A box longer than the page continues on the next between
    // rows. Returns the baseline of its last row (`alto` when it has none).
    double StampaRiquadroDati(report::Report &report, const RigheScheda &righe, double alto, double quotaUnita);

    // --- what the zone, room and check sheets share ---
    // Rows of symbol, label, value and unit between the five x (the columns' edges), `altezza`
    // mm each from `cima` down: the rules of every row edge and of the five x, the symbol
    // centred, the label at the left (at the right for the row `etichettaADestra`), the value
    // at the right, the unit at the left, each on the row's top plus `base`.
    void StampaRigheRiquadro(report::Report &report, const RigheScheda &righe, const std::array<double, 5> &x,
                             double cima, double altezza, double base, std::optional<size_t> etichettaADestra = {});
    // A monthly table of `numeroMesi` months from `primoMese`, in the stops 18, the description,
    // 17 per month, the total 17 and the unit 11 mm wide (without the total, a unit of 28): a new
    // page when fewer than 3 lines are left, the header, a row per row of the table, its
    // description wrapping in its stop.
    void StampaTabellaMesi(report::Report &report, const TabellaMensileScheda &tabella, const QString &titolo,
                           int primoMese, int numeroMesi, bool totale);
    // The print position `mm` lower, on a new page when fewer than `righeMinime` lines are left.
    void Scendi(report::Report &report, double mm, int righeMinime);
    // The text shortened to fit within the tab's cell, inside its margins, ending in " ..." when
    // it was cut.
    static QString TestoNellaTab(const report::Report &report, const QString &testo, const report::Tab &tab);
    // The text fitted into x1..x2 as StampaTestoAdattato does; one that opens with a Greek letter
    // of the sheets (LetteraSimbolo) has that letter drawn in the symbol font just before the rest,
    // or, without the font, its plain-text form (TestoSenzaSimboli).
    void StampaTestoSimboli(report::Report &report, const QString &testo, double x1, double x2, double y,
                            int allineamento);
    // The temperature difference's symbol centred in x1..x2 on baseline y: a delta of the symbol
    // font before the T when the font is installed, "delta T" otherwise.
    void StampaDeltaT(report::Report &report, double x1, double x2, double y);

private:
    void ImpostaTabelle();
    void ApriTabella(db::Table &tabella, const QString &nome);
    bool ApriElemento();
    void ImpostaInfisso(bool elementoAperto);
    void RicalcolaInfissoInMemoria();
    void AggiungiSegnalibri(const QString &file);
    QString TitoloPagina();
    void StampaRigaRisultati(report::Report &report, db::Table &righe, const QString &simbolo, int primoMese,
                             int ultimoMese, bool totale);
    // The heading line of the building-system and generator sheets: a bold label in a stop of
    // the given share of the width, the text in the rest. Returns the line's baseline.
    double StampaRigaDescrizione(report::Report &report, const QString &etichetta, const QString &testo, double quota);
    // The two half-year tables of lighting or transport, the second with the total.
    void StampaTabelleSemestrali(report::Report &report, db::Table &righe, const QString &titolo);
    void StampaVerificheLegge(report::Report &report);
    // A monthly table of the rows given, under its header.
    void StampaTabellaMensile(report::Report &report, db::Table &righe, const std::vector<db::Bookmark> &scelte,
                              const QString &titolo, bool generatore);

    InfissoInMemoria infissoInMemoria_;  // the window of a kind-5 sheet, computed for this print
};

// The folder of a sheet's item: the project's work folder, or without a project the shared
// archive folder.
QString CartellaDatiScheda(const Pratica *pratica);

// The print folder of the settings, made when missing; an error names it when it cannot be.
QString CartellaStampe();

// Creates the print object for one item, runs it and returns the PDF written (empty for kind
// 9). Without a project, the item is read from the shared archives. An error of the print
// reaches the caller.
QString ApriStampaScheda(int nTipo, qint64 nIDUnico, Pratica *pratica, bool lStampaIgrometrica = false,
                         bool lEseguiPDF = true, bool lModificaCursor = false, bool lStrutturaHSuperiore = false,
                         bool lElementoInterno = false, int nApplicazioneElemento = -1,
                         bool lStampaSoloSchedaVerificaU = false);
