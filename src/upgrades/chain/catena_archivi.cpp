/*
 * Lists the upgrade steps of the shared archives as data, tying each gate and name to the routine
 * declared in the step headers. PassiDaEseguire walks the rows from top to bottom and tests each
 * gate by itself, so a row's place settles when it runs and its gate settles whether it runs.
 * Archives read at "6.02b", for instance, run the "6.02e" row, pass over the "6.01l" and "6.02b"
 * rows that follow it, and go on from "7.01". Rows marked DopoConferma are selected by the same
 * test, but belong after the commit.
 */
#include "upgrades/chain/catena_archivi.h"

#include "upgrades/archive_steps/passi_archivi_102.h"
#include "upgrades/archive_steps/passi_archivi_201.h"
#include "upgrades/archive_steps/passi_archivi_301.h"
#include "upgrades/archive_steps/passi_archivi_401.h"
#include "upgrades/archive_steps/passi_archivi_501.h"
#include "upgrades/archive_steps/passi_archivi_502.h"
#include "upgrades/archive_steps/passi_archivi_601.h"
#include "upgrades/archive_steps/passi_archivi_701.h"
#include "upgrades/archive_steps/passi_archivi_801.h"
#include "upgrades/imports/pacchetto_produttori_601l.h"
#include "upgrades/chain/testi_base.h"

// The rows live in one static vector, built on the first call and handed out by reference, not as
// a copy: PassoArchiviProva swaps a routine in place, and the chain must see that swap. Both
// PassoSostituito and the result of PassiDaEseguire hold pointers to the rows, so no row may be
// added or removed while either is in use. Names have to stay unique, because a substitution takes
// the first row whose name matches.
std::vector<PassoArchivi> &PassiArchivi()
{
    // A step is built by writing its routine and naming it in its row.
    static std::vector<PassoArchivi> passi{
        {"1.02d", "AggiornaArchiviVersione102d", AggiornaArchiviVersione102d},
        {"1.03", "AggiornaArchiviVersione103", AggiornaArchiviVersione103},
        {"1.03a", "AggiornaArchiviVersione103a", AggiornaArchiviVersione103a},
        {"1.04a", "AggiornaArchiviVersione104a", AggiornaArchiviVersione104a},
        {"1.04b", "AggiornaArchiviVersione104b", AggiornaArchiviVersione104b},
        {"1.04c", "AggiornaArchiviVersione104c", AggiornaArchiviVersione104c},
        {"2.01d", "AggiornaArchiviVersione201d", AggiornaArchiviVersione201d},
        {"2.01f", "AggiornaArchiviVersione201f", AggiornaArchiviVersione201f},
        {"2.02c", "AggiornaArchiviVersione202c", AggiornaArchiviVersione202c},
        {"2.02h", "AggiornaArchiviVersione202h", AggiornaArchiviVersione202h},
        {"2.02i", "AggiornaArchiviVersione202i", AggiornaArchiviVersione202i},
        {"2.03", "AggiornaArchiviVersione203", AggiornaArchiviVersione203},
        {"2.03c", "AggiornaArchiviVersione203c", AggiornaArchiviVersione203c},
        {"2.04", "AggiornaArchiviVersione204", AggiornaArchiviVersione204},
        {"3.01b", "AggiornaArchiviVersione301b", AggiornaArchiviVersione301b},
        {"3.01e", "AggiornaArchiviVersione301e", AggiornaArchiviVersione301e},
        {"4.01", "AggiornaArchiviVersione401", AggiornaArchiviVersione401},
        {"4.01e", "AggiornaArchiviVersione401e", AggiornaArchiviVersione401e},
        {"5.01", "AggiornaArchiviVersione501", AggiornaArchiviVersione501},
        {"5.01f", "AggiornaArchiviVersione501f", AggiornaArchiviVersione501f},
        {"5.01g", "AggiornaArchiviVersione501g", AggiornaArchiviVersione501g},
        {"5.02c", "AggiornaArchiviVersione502c", AggiornaArchiviVersione502c},
        {"5.02i", "AggiornaArchiviVersione502i", AggiornaArchiviVersione502i},
        {"5.02n", "AggiornaArchiviVersione502n", AggiornaArchiviVersione502n},
        {"5.02q", "AggiornaArchiviVersione502q", AggiornaArchiviVersione502q},
        {"6.01", "AggiornaArchiviVersione601", AggiornaArchiviVersione601},
        {"5.02e", "AggiornaTestiBaseVersione502e", AggiornaTestiBaseVersione502e, TipoPasso::DopoConferma},
        {"6.01c", "AggiornaArchiviVersione601c", AggiornaArchiviVersione601c},
        {"6.01e", "AggiornaArchiviVersione601e", AggiornaArchiviVersione601e},
        {"6.01h", "AggiornaArchiviVersione601h", AggiornaArchiviVersione601h},
        {"6.01i", "AggiornaArchiviVersione601i", AggiornaArchiviVersione601i},
        {"6.01l", "AggiornaArchiviVersione601l", AggiornaArchiviVersione601l},
        {"6.02e", "AggiornaArchiviVersione602e", AggiornaArchiviVersione602e},
        {"6.01l", "AggiornaTestiBaseVersione601l", AggiornaTestiBaseVersione601l, TipoPasso::DopoConferma},
        {"6.02b", "AggiornaArchiviVersione602b", AggiornaArchiviVersione602b},
        {"7.01", "AggiornaArchiviVersione701", AggiornaArchiviVersione701},
        {"7.01b", "AggiornaArchiviVersione701b", AggiornaArchiviVersione701b},
        {"7.01c", "AggiornaArchiviVersione701c", AggiornaArchiviVersione701c},
        {"7.01f", "AggiornaArchiviVersione701f", AggiornaArchiviVersione701f},
        {"7.02a", "AggiornaArchiviVersione702a", AggiornaArchiviVersione702a},
        {"7.02b", "AggiornaArchiviVersione702b", AggiornaArchiviVersione702b},
        {"7.02c", "AggiornaArchiviVersione702c", AggiornaArchiviVersione702c},
        {"7.02f", "AggiornaArchiviVersione702f", AggiornaArchiviVersione702f},
        {"8.01d", "AggiornaArchiviVersione801d", AggiornaArchiviVersione801d},
        {"8.01m", "AggiornaArchiviVersione801m", AggiornaArchiviVersione801m},
        {"8.01o", "AggiornaArchiviVersione801o", AggiornaArchiviVersione801o},
        {"8.01p", "AggiornaArchiviVersione801p", AggiornaArchiviVersione801p},
    };
    // The reference stays valid between calls since the vector is static. A routine replaced
    // through it is what the next caller gets, until the substitution's destructor puts the
    // earlier one back.
    return passi;
}
