#pragma once
// The monthly result rows of a pass: the one writer of a row, the season-days rows read back,
// and the closing work on the result tables (units, backup rows, empty rows).

#include "calc/routines/base/mensili.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace db {
class Table;
}

// Creates or updates the row (idEdificio, ordine, idImpianto) of the table, or with
// `accodaSempre` appends one; the texts are those of the last writer. The months of the pass
// (MESE1..12 + suffix) take the values, or add them with `accumula`; TOTALE + suffix is the sum
// of the stored months with `sommaMesi`, else `totale` (added with `accumula`). Posted.
void ScriviRigaRisultatiMensili(db::Table &tabella, qint64 idEdificio, int ordine, int mesiStagione,
                                const QString &simbolo, const QString &descrizione, const QString &unita,
                                const NomiMesi &nomiMesi, const Mensili &valori, double totale, bool accodaSempre,
                                bool sommaMesi, int indice, const QString &suffisso, bool grassetto, qint64 idImpianto,
                                bool accumula);

// From the start of a pass to its removal of empty rows (step 19), the writer makes no new row
// that would hold only zeros, but for the building's own (IDUNICOEDIFICIO -1, which that removal
// keeps in part and many steps look for): that removal deletes every such row, and most steps
// read a missing row as zeros. The row waits, with its texts and the number (IDUNICO)
// it would have had, until a write with values or a search of the row itself makes it: a search
// through `TrovaRigaRisultati`, `ScriviRigheRinviate` before a search or scan of its own, or
// `RigheRinviate` for a sum that needs only which rows there are. The tables are then, row by
// row and in their order, what writing every row at once would have left. The season days (-101),
// whose missing row the steps read otherwise than an empty one, are always written.
class RigheVuoteRinviate {
public:
    explicit RigheVuoteRinviate(std::initializer_list<db::Table *> tabelle);
    ~RigheVuoteRinviate();
    RigheVuoteRinviate(const RigheVuoteRinviate &) = delete;
    RigheVuoteRinviate &operator=(const RigheVuoteRinviate &) = delete;

    // After the removal of empty rows: the rows still waiting are those it removed. Their
    // numbers stay given, as they were for the removed rows.
    void chiudi();

    struct Stato;

private:
    std::unique_ptr<Stato> stato_;
};

// Appends a row with its key (in insert, for its fields), numbered `idUnico` when above 0, else
// after the waiting rows' numbers while rows wait, else by the table.
void NuovaRigaRisultati(db::Table &tabella, qint64 idEdificio, int ordine, qint64 idImpianto, qint64 idUnico = 0);

// Makes the waiting row of the key, or those the test takes, before a search or scan.
void ScriviRigaRinviata(db::Table &tabella, qint64 idEdificio, int ordine, qint64 idImpianto);
void ScriviRigheRinviate(db::Table &tabella, const std::function<bool(qint64 idEdificio, int ordine, qint64 idImpianto)> &prendi);

// The waiting rows of the table: all their values are 0.
struct RigaRinviata {
    qint64 idEdificio;
    int ordine;
    qint64 idImpianto, idUnico;
    int indice;
    QString simbolo, descrizione, unita;
    bool grassetto;
};
std::vector<RigaRinviata> RigheRinviate(const db::Table &tabella);

// The season days (row -101) of a zone or of the building (-2) in the pass's columns:
// `servizio` "RFC" reads the cooling table, any other text the heating one. A missing row
// leaves the days as they are. The cooling days of the building that reach both the first
// and the twelfth month of the order read the fixed season April 15 – October 14.
void LeggiGiorniStagioneZona(GiorniMensili &giorni, const QString &servizio, qint64 idEdificio,
                             db::Table &risultatiH, db::Table &risultatiC, const QString &suffisso);

// Deletes the backup rows 118 and 122.
void CancellaRigheBackup(db::Table &risultati);

// End of a pass: the building rows (key below 0) with code above 7 or below 0 still in MJ are
// divided by 3.6 in the pass's columns and labelled "kWh,el" when their symbol holds one of
// `simboliElettrici` (or their code is `ordineElettrico`), "kWh" otherwise.
void ConvertiRigheEdificioInKWh(db::Table &risultati, const QString &suffisso, const QStringList &simboliElettrici,
                                int ordineElettrico = 0);
void ConvertiUnitaRisultati(db::Table &risultatiH, db::Table &risultatiC, const QString &suffisso);

// End of a pass: removes the rows empty in every pass's columns, with the kept and the
// removed rows that each table has.
struct RegoleRigheVuote {
    bool soloImpiantoAssente = false;  // the only heating generator is the placeholder
    bool dal2015 = false;              // DATAAPPLICAZIONE on or after 1 October 2015
};
void CancellaRigheVuote(db::Table &risultatiH, db::Table &risultatiC, db::Table &risultatiL, db::Table &risultatiT,
                        const QString &suffisso, const RegoleRigheVuote &regole);

// The three field suffixes of the result columns.
const QStringList &SuffissiPassaggi();
