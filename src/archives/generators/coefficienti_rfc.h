#pragma once
// The correction coefficients η2 to η7 of a cooling machine (UNI/TS 11300-3, appendices C
// and D): the lists of the standard's cases, which of them each kind of machine uses page by
// page, and the product η2 × … × η7 written into the row of the zone or of the plant.

#include "archives/generators/valori_default.h"
#include "platform/db/table.h"

#include <QString>
#include <QStringList>
#include <array>
#include <span>

// Machine kinds (TIPOMACCHINA_RFC).
inline constexpr int kAriaAria = 1, kAcquaAria = 2, kAriaAcqua = 3, kAcquaAcqua = 4;

// One list of cases: its name, the coefficient it sets (2 … 7), its field and label.
struct ListaCoefficienteRFC {
    const char *nome;
    int eta;
    const char *campo;
    const char *etichetta;
    std::span<const RigaValoreDefault> scelte;
};
std::span<const ListaCoefficienteRFC> ListeCoefficientiRFC();
const ListaCoefficienteRFC *ListaCoefficienteRFCNome(const QString &nome);

// The lists that page η`eta` (2 … 7) shows for the kind, in their order; a kind outside 1
// to 4 shows every list of the page.
QStringList ListePaginaRFC(int tipo, int eta);
// Whether the kind has the valve box ("trascura fattori correttivi da 5 a 7") on page η4.
bool ValvolaRFC(int tipo);
// The coefficient of the kind's last page: η5 for kinds 1 and 3, η4 for kinds 2 and 4 with the
// valve box ticked, η7 otherwise.
int UltimaPaginaRFC(int tipo, bool valvola);
QString TitoloPaginaRFC(int tipo, int eta);  // eta 1 … 7

// Page η1: which temperatures it shows and their labels.
struct TemperatureRFC {
    bool ingresso = true;  // RFC_T_ACQUAIN
    QString etichettaIngresso, etichettaUscita;
};
TemperatureRFC TemperaturePaginaRFC(int tipo);

// η2 × … × η7 (index 0 holds η2): an empty or zero coefficient counts as 1; with the valve box
// ticked on kinds 2 and 4, η5 to η7 are left out. A stored coefficient counts whatever the
// kind, also one whose page the kind does not show.
double ProdottoCoefficientiRFC(const std::array<double, 6> &eta, bool valvola, int tipo);

// The row the dialog edits, opened on `riga`: in the database `cartella` ("MEMORY" for the
// guided composition's DATICOMPOSIZIONE) the table `tabella` (EDIFICIO when empty), on the
// zone `idZona` or, with -1, on the plant `idImpianto` (TIPO 10); a named table is edited on
// its row of IDUNICO `idZona` (an improvement measure's) or, with -1, on the row it opens on.
// False when the row is not there.
bool ApriRigaCoefficientiRFC(db::Table &riga, int idZona, const QString &cartella, const QString &tabella,
                             int idImpianto);

// Writes the product of the row's coefficients into RFC_ETAMM_ETA2TO7 and posts.
void ScriviProdottoCoefficientiRFC(db::Table &riga, int tipo);
