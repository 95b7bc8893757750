/*
 * Connects the season and distance calculations with database tables: it posts season dates to a
 * record, walks the stations for the nearest one and collects twelve monthly temperatures for a
 * mean. The station search relies on scopes: the filter lives in an inner block and is gone before
 * the bookmark found there is used, while the ControlliSospesi object lasts until the function
 * returns.
 */
#include "common/physics/stagioni_progetto.h"

#include "common/months.h"
#include "common/physics/cursori.h"
#include "common/physics/geografia.h"
#include "common/physics/stagione_riscaldamento.h"
#include "common/physics/stagioni.h"
#include "platform/db/restore_on_exit.h"

#include <numbers>

void ImpostaDateStagioniCalcolo(db::Table &record, int nR, int nF, const QStringList &mesiR, const QStringList &mesiF,
                                const QList<int> &lunghezzeR, const QList<int> &lunghezzeF,
                                const QList<int> &giorniR, const QList<int> &giorniF)
{
    // One call yields all four dates, so they share the same current year, apart from a heating
    // end that falls in the next one.
    const DateStagioniCalcolo date = CalcolaDateStagioniCalcolo(QDate::currentDate().year(), nR, nF, mesiR, mesiF,
                                                                lunghezzeR, lunghezzeF, giorniR, giorniF);
    record.edit();
    if (date.inizioRiscaldamento)
        record.field(QStringLiteral("DATAINIZIORSC")).setDate(*date.inizioRiscaldamento);
    if (date.fineRiscaldamento)
        record.field(QStringLiteral("DATAFINERSC")).setDate(*date.fineRiscaldamento);
    record.field(QStringLiteral("DATAINIZIORFC")).setDate(date.inizioRaffrescamento);
    record.field(QStringLiteral("DATAFINERFC")).setDate(date.fineRaffrescamento);
    record.post();
}

namespace {

// The coordinates of a row, the fields found once for the walk; a table without the seconds
// (the municipalities keep degrees and minutes) counts them as 0.
class Coordinata {
public:
    Coordinata(db::Table &t, const char *prefisso)
    {
        const QString p = QLatin1String(prefisso);
        gradi_ = t.fieldIndex(p + QStringLiteral("GRADI"));
        primi_ = t.fieldIndex(p + QStringLiteral("PRIMI"));
        // A negative index is kept here as the mark of a table without seconds; for degrees and
        // minutes it is refused just below.
        secondi_ = t.fieldIndex(p + QStringLiteral("SECONDI"));
        if (gradi_ < 0 || primi_ < 0)
            t.field(gradi_ < 0 ? p + QStringLiteral("GRADI") : p + QStringLiteral("PRIMI"));  // throws, naming it
    }
    double radianti(db::Table &t) const
    {
        // Degrees are read as a double and cut to a whole number, the fraction of a degree coming
        // from the minutes and seconds: 45 degrees 30 minutes are 45.5, about 0.794 radians.
        const double gradi = ConvertiGradiDecimali(int(t.field(gradi_).asDouble()), int(t.field(primi_).asInteger()),
                                                   secondi_ >= 0 ? int(t.field(secondi_).asInteger()) : 0);
        return gradi * std::numbers::pi / 180.0;
    }

private:
    int gradi_ = -1, primi_ = -1, secondi_ = -1;
};

// Filters the stations on one wind zone (0: none) and, on every exit, removes the filter.
class FiltroZona {
public:
    FiltroZona(db::Table &t, int zona) : t_(t), zona_(zona)
    {
        // With zone 0 the constructor changes nothing, so a filter that the caller has switched on
        // still limits the walk.
        if (zona_ > 0) {
            t_.setFilter(QStringLiteral("ZONAVENTO = %1").arg(zona_));
            t_.setFiltered(true);
        }
    }
    ~FiltroZona()
    {
        db::restoreOnExit([&] {
            // Filtering is switched off for zone 0 too, but the filter text is cleared only when
            // this object had set it.
            t_.setFiltered(false);
            if (zona_ > 0)
                t_.setFilter(QString());
        });
    }
    // A copy would take the filter off when it is destroyed, while the first object still needs
    // it.
    FiltroZona(const FiltroZona &) = delete;
    FiltroZona &operator=(const FiltroZona &) = delete;

private:
    db::Table &t_;
    int zona_;
};

} // namespace

bool CercaLocalitaPiuVicina(int latitudineGradi, int latitudinePrimi, int latitudineSecondi, int longitudineGradi,
                            int longitudinePrimi, int longitudineSecondi, db::Table &stazioni, bool filtra,
                            int zonaVento)
{
    // The point is converted in the same way as the rows in radianti, since DistanzaSferica
    // receives both and they must share one unit.
    const double lat = ConvertiGradiDecimali(latitudineGradi, latitudinePrimi, latitudineSecondi) * std::numbers::pi / 180.0;
    const double lon = ConvertiGradiDecimali(longitudineGradi, longitudinePrimi, longitudineSecondi) * std::numbers::pi / 180.0;

    ControlliSospesi quieti(stazioni);
    // Declared outside the block to outlive the filter. It stays empty when no row is visited, and
    // the function then returns false.
    db::Bookmark trovata;
    {
        const FiltroZona filtro(stazioni, filtra && zonaVento > 0 ? zonaVento : 0);
        // Just a starting value to be beaten: a row counts only when its distance is strictly
        // below it.
        double migliore = 999999.0;
        // Built once before the loop, so that the field names are looked up once and not for every
        // station. A missing degrees or minutes field throws here, and the filter is still
        // removed.
        const Coordinata latitudine(stazioni, "LATITUDINE"), longitudine(stazioni, "LONGITUDINE");
        for (stazioni.first(); !stazioni.eof(); stazioni.next()) {
            const double d = DistanzaSferica(lat, lon, latitudine.radianti(stazioni), longitudine.radianti(stazioni));
            if (d < migliore) {
                migliore = d;
                trovata = stazioni.bookmark();
            }
        }
    }
    // The walk has left the table at its end, so the cursor must be brought back to the row
    // remembered.
    return trovata && stazioni.gotoBookmark(trovata);
}

double TemperaturaMediaStagioneRiscaldamento(db::Table &dati)
{
    std::array<double, 12> temperature{};
    for (int m = 0; m < 12; ++m)
        temperature[m] = dati.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(MesiAbbreviati[m])).asDouble();
    // The three arguments select the overload that does the calculation, so this is not a
    // recursive call.
    return TemperaturaMediaStagioneRiscaldamento(dati.field(QStringLiteral("ZONACLIMA")).asString(), temperature,
                                                dati.field(QStringLiteral("GGRISCALDAMENTO")).asDouble());
}
