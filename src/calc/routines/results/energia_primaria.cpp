/*
 * Totals monthly result rows into a figure per square metre and looks up primary-energy factors of
 * fuels. The two public sums differ only in the row codes they give to Somma. The factor functions
 * share the search in FattoreCombustibile; those called without a table go through SuArchivio,
 * which opens the shared archive and hands the table to the overload that takes one.
 */
#include "calc/routines/results/energia_primaria.h"

#include "calc/routines/results/risultati_mensili.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"

#include <initializer_list>
#include <optional>

namespace {

// Row codes for one sum: several for the main table, one for each of the others. The
// initializer_list does not own its numbers, so a Codici must not be kept beyond the call it is
// written in.
struct Codici {
    std::initializer_list<int> principale;
    int raffrescamento, illuminazione, trasporto;
};

double Somma(db::Table &principale, db::Table &raffrescamento, db::Table &illuminazione, db::Table &trasporto,
             const QString &suffisso, double superficie, qint64 id, const Codici &codici)
{
    // Filled by the reader because its signature asks for it; only the returned values are summed
    // here.
    Mensili mesi{};
    const auto leggi = [&](db::Table &t, int codice) {
        // A closed table is skipped, not opened, so a caller must open each table it wants
        // counted.
        return t.active() ? LeggiRigaRisultatiMensili(t, suffisso, codice, mesi, id, true, true, kImpiantoNessuno) : 0.0;
    };
    double kWh = 0;
    for (int codice : codici.principale)
        kWh += leggi(principale, codice);
    kWh += leggi(raffrescamento, codici.raffrescamento) + leggi(illuminazione, codici.illuminazione)
         + leggi(trasporto, codici.trasporto);
    // 12000 kWh over 100 m² give 120; an area of 0 or less gives 0 instead of a division.
    return superficie > 0 ? kWh / superficie : 0.0;
}

// The factor of the first row whose upper-cased description holds the text; nothing when no
// row does. A factor of 0 is a factor (the fossil carriers have no renewable part).
std::optional<double> FattoreCombustibile(db::Table &combustibili, const QString &testo, const QString &campo)
{
    if (testo.isEmpty())
        return std::nullopt;
    // Only the description is upper-cased, so the text must arrive in capitals. Since a partial
    // match is enough, a short name can fit several rows and the table's order decides.
    for (combustibili.first(); !combustibili.eof(); combustibili.next())
        if (combustibili.field(QStringLiteral("DESCRIZIONE")).asString().toUpper().contains(testo))
            return combustibili.field(campo).asDouble();
    return std::nullopt;
}

// Runs the reader on the archive's fuel table. The table is local and is gone on return, so the
// reader must hand back a plain value and keep no reference to it.
template <typename F>
double SuArchivio(F leggi, double predefinito)
{
    const QString cartella = schema::PercorsoArchivi(os::programSettings().SystemPath2015);
    // Checked before opening, so that an archive without the table yields the default.
    if (!db::Database::folderHasTable(cartella, QStringLiteral("COMBUSTIBILI")))
        return predefinito;
    db::Table combustibili(db::Database::openFolder(cartella), QStringLiteral("COMBUSTIBILI"));
    combustibili.open();
    return leggi(combustibili);
}

}  // namespace

double SommaEnergiaPrimariaNonRinnovabile(db::Table &principale, db::Table &raffrescamento, db::Table &illuminazione,
                                          db::Table &trasporto, const QString &suffisso, double superficie, qint64 id)
{
    // Codes 21, 24 and 151 are read from the main table, 23 from cooling, 4 from lighting and 9
    // from transport.
    return Somma(principale, raffrescamento, illuminazione, trasporto, suffisso, superficie, id, {{21, 24, 151}, 23, 4, 9});
}

double SommaEnergiaPrimariaRinnovabile(db::Table &principale, db::Table &raffrescamento, db::Table &illuminazione,
                                       db::Table &trasporto, const QString &suffisso, double superficie, qint64 id)
{
    return Somma(principale, raffrescamento, illuminazione, trasporto, suffisso, superficie, id, {{280, 281, 152}, 284, 5, 8});
}

double LeggiFattoreEnergiaPrimariaMetano(db::Table &combustibili)
{
    // A missing row and a stored 0 both become 0 here and so both end as 1.05, unlike the general
    // lookup below, which keeps a stored 0.
    const double f = FattoreCombustibile(combustibili, QStringLiteral("METANO"), QStringLiteral("FP_NREN")).value_or(0);
    return f == 0 ? 1.05 : f;
}

double LeggiFattoreEnergiaPrimariaCombustibile(db::Table &combustibili, const QString &combustibile, bool nonRinnovabile,
                                               bool *trovato)
{
    // The name is trimmed and upper-cased to suit the search; a name of blanks only becomes empty
    // and matches nothing.
    const std::optional<double> f = FattoreCombustibile(
        combustibili, combustibile.trimmed().toUpper(), nonRinnovabile ? QStringLiteral("FP_NREN") : QStringLiteral("FP_REN"));
    if (trovato)
        *trovato = f.has_value();
    return f.value_or(nonRinnovabile ? 1.0 : 0.0);
}

double LeggiFattoreEnergiaPrimariaMetano()
{
    return SuArchivio([](db::Table &t) { return LeggiFattoreEnergiaPrimariaMetano(t); }, 1.05);
}

double LeggiFattoreEnergiaPrimariaCombustibile(const QString &combustibile, bool nonRinnovabile, bool *trovato)
{
    // Set beforehand because the reader, which otherwise assigns it, does not run when the archive
    // has no fuel table.
    if (trovato)
        *trovato = false;
    return SuArchivio(
        [&](db::Table &t) { return LeggiFattoreEnergiaPrimariaCombustibile(t, combustibile, nonRinnovabile, trovato); },
        nonRinnovabile ? 1.0 : 0.0);
}
