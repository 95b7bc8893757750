// The composed zone sheet: title box, generator line, the zone's characteristics, the rooms and
// the monthly figures of heating, cooling, lighting and transport.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "documents/datasheets/project_elements/zona_scheda.h"
#include "platform/db/database.h"

#include <stdexcept>

namespace {

// The point size of the sheet's text and tables, set again before each block that depends on it.
constexpr double kCorpo = 7;

} // namespace

// The description on the current row of the form's generator table. The table is opened at the
// first call and left open, so later calls use whatever row it stands on; only the opening moves
// it to the first. Without a row the text is empty.
QString TStSchedePennaloForm::DescrizioneGeneratoreCorrente()
{
    db::Table &g = DBISAMTableGENERATORE;
    if (!g.active()) {
        g.setDatabaseName(cDatabaseName);
        g.setTableName(QStringLiteral("GENERATORE"));
        g.setIndexName(QString());
        g.open();
        g.first();
    }
    return g.isEmpty() || g.eof() ? QString() : g.field(QStringLiteral("DESCRIZIONE")).asString();
}

// Gets the whole content first and only then writes, so a failure while reading leaves no
// half-composed zone. Each block is appended at the end of the text, which is why CursoreAllaFine
// follows the filling of a table.
void TStSchedePennaloForm::ComponiCaratteristicheZona(qint64 zona)
{
    if (!fPraticaForm)
        throw std::runtime_error("La scheda della zona richiede una pratica aperta");
    const ContenutoZona c = ContenutoSchedaZona(*fPraticaForm, zona, Supporto::Composizione);
    const double a = nAreaStampa;

    ComponiRiquadroTitolo(c.titolo, QStringLiteral("Caratteristiche della zona"));
    CursoreAllaFine();
    InserisciRigheVuote(1, 10);
    TX.setPointSize(kCorpo);
    InserisciTesto(QStringLiteral("GENERATORE:\t") + DescrizioneGeneratoreCorrente());
    InserisciRigheVuote(2, 8);

    // the zone's characteristics, with an empty row after them
    TX.setPointSize(kCorpo);
    InserisciTabella(int(c.caratteristiche.size()) + 1, 4);
    LarghezzaColonna(1, a / 10);
    // Seven tenths for the label; with three columns of one tenth the table fills the printable
    // width.
    LarghezzaColonna(2, a - 3 * a / 10);
    LarghezzaColonna(3, a / 10);
    LarghezzaColonna(4, a / 10);
    int riga = 1;
    for (const RigaScheda &r : c.caratteristiche) {
        ScriviCella(riga, 1, CellaCentrata, r.simbolo);
        ScriviCella(riga, 2, CellaGiustificata, r.etichetta);
        ScriviCella(riga, 3, CellaADestra, r.valore.Scritto(Supporto::Composizione));
        ScriviCella(riga, 4, CellaGiustificata, r.unita);
        ++riga;
    }
    CursoreAllaFine();

    // the rooms
    InserisciRigheVuote(1, 8);
    TX.setPointSize(kCorpo);
    // One row more than the rooms, for the header. The first column takes three ninths and the
    // other six one ninth each.
    InserisciTabella(int(c.vani.size()) + 1, 7);
    SfondoIntestazione();
    LarghezzaColonna(1, 3 * a / 9);
    for (int col = 2; col <= 7; ++col)
        LarghezzaColonna(col, a / 9);
    const QString didascalie[] = {QStringLiteral("DESCRIZIONE DEL VANO"), QStringLiteral("S"), QStringLiteral("V"),
                                  QStringLiteral("Qt"), QStringLiteral("Qu"), QStringLiteral("Qg"), QStringLiteral("Q")};
    for (int col = 1; col <= 7; ++col)
        ScriviCella(1, col, CellaCentrata, didascalie[col - 1]);
    riga = 2;
    for (const VanoZona &v : c.vani) {
        ScriviCella(riga, 1, CellaGiustificata, v.descrizione);
        // Columns 2 to 7 read values 0 to 5, in the order in which ContenutoSchedaZona lists the
        // room's fields. The captions above must keep that order; a value that is not there gives
        // an empty cell.
        for (int col = 2; col <= 7; ++col)
            ScriviCella(riga, col, CellaADestra, v.valori.value(col - 2));
        ++riga;
    }
    CursoreAllaFine();

    // the monthly figures
    const LarghezzeMensili stagione{a / 25, a / 20, a / 40, 1.5}, semestre{a / 18, a / 18, a / 25, 1.7};
    InserisciRigheVuote(1, 8);
    ComponiTabellaMesi(c.riscaldamento, QStringLiteral("DESCRIZIONE"), 1, int(c.riscaldamento.nomiMesi.size()), true,
                       stagione);
    InserisciRigheVuote(2, 5);
    ComponiTabellaMesi(c.raffrescamento, QStringLiteral("DESCRIZIONE"), 1, int(c.raffrescamento.nomiMesi.size()), true,
                       stagione);
    // Pointers to the optional tables, so nothing is copied: `*tabella` is the optional,
    // `**tabella` the table in it. A zone without rows for lighting or transport has no such
    // block.
    const std::pair<const std::optional<TabellaMensileScheda> *, QString> annuali[] = {
        {&c.illuminazione, QStringLiteral("FABBISOGNO PER ILLUMINAZIONE")},
        {&c.trasporto, QStringLiteral("FABBISOGNO PER TRASPORTO")},
    };
    for (const auto &[tabella, titolo] : annuali) {
        if (!*tabella)
            continue;
        // The twelve months do not go in one table: the first pass shows six from month 1, the
        // second six from month 7.
        for (const bool secondo : {false, true}) {
            InserisciRigheVuote(2, 5);
            ComponiTabellaMesi(**tabella, titolo, secondo ? 7 : 1, 6, secondo, semestre);
        }
    }
    InserisciRigheVuote(1, 8);
}
