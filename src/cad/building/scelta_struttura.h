#pragma once
// The structure choice of the CAD program: the item tables of the open project and of the
// shared archives (walls, windows, floors, doors, parapets, roller-shutter boxes, thermal
// bridges), the choice text the picker returns ("ARC." or "PRA.", the code, a tab, the
// description, and for a window its parapet, box and thermal-bridge parts) and its readers.

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QString>
#include <vector>

namespace cad {

// Picker kinds.
namespace tipo_scelta {
inline constexpr int Muri = 0, Infissi = 1, Solai = 2, Porte = 3, Parapetti = 4, Cassonetti = 5, PontiTermici = 6;
}
inline constexpr int kTipiScelta = 7;

struct PaginaScelta {
    const char *Pagina;     // the page of the picker
    const char *Didascalia;
    const char *Tabella;
    const char *Filtro;     // the rows shown, empty: all
};
const PaginaScelta &PaginaTipoScelta(int tipo);

inline constexpr const char *kPrefissoArchivio = "ARC.", *kPrefissoPratica = "PRA.";

// Readers of a choice text: before the first occurrence of the mark (all when missing), after
// it (empty when missing), between the first of `primo` and the first of `secondo` after it.
QString TestoPrimaDi(const QString &testo, const QString &segno);
QString TestoDopo(const QString &testo, const QString &segno);
QString TestoTra(const QString &testo, const QString &primo, const QString &secondo);

// A window's choice text taken apart; a missing part leaves its code and description empty and
// its height "0".
struct SceltaInfisso {
    QString Codice, Descrizione;
    QString CodiceParapetto, DescrizioneParapetto, AltezzaParapetto = QStringLiteral("0");
    QString CodiceCassonetto, DescrizioneCassonetto, AltezzaCassonetto = QStringLiteral("0");
    QString CodicePonteTermico;
};
SceltaInfisso LeggiSceltaInfisso(const QString &scelta);

// Sets SELEZIONATO of STRUTTUREV, STRUTTUREH, INFISSI and PONTITERMICI to -1 on folders and 0 on
// items (the tables the database holds).
void AzzeraSelezionati(db::Database &database);
// The shared archives: only when their folder may be written.
void AzzeraSelezionatiArchivi(const db::DatabasePtr &archivi);

// The choice text of the current row of an item table of the kind; `prefisso` "ARC." or
// "PRA." by its database. Parapets and boxes are described from the shared archives (none:
// left out).
QString TestoSceltaStruttura(db::Table &riga, int tipo, const QString &prefisso, const db::DatabasePtr &archivi);

// True when the database holds an item (not a folder) of the picker's page of the kind.
bool VociSceltaPresenti(const db::DatabasePtr &database, int tipo);

// The archive folder below the archive root.
QString CartellaArchiviStrutture(const QString &radiceArchivi);

// A zone another element may border: its key and short description.
struct ZonaConfinante {
    int IDUNICO = 0;
    QString Descrizione;
};
// The thermal zones and the zones not served by the plant of the project's EDIFICIO, in the
// table's own order; none without the table. A table that cannot be read gives none too, with
// the reason in `errore`.
std::vector<ZonaConfinante> ZoneConfinanti(const QString &cartellaProgetto, QString *errore = nullptr);

}  // namespace cad
