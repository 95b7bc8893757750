/*
 * Computes the yearly savings of the tax-deduction clauses and their total on the project's DATI
 * row. Clauses 344 to 346 enter the total from their stored fields, so the result of
 * CalcolaRisparmioSolareComma346 has to be in its field before CalcolaRisparmioTotaleDetrazioni
 * runs. Clause 347 is worked out during the total, from the climate zone, the hot-water kind of
 * the heating plant and the net floor area, the last two read on separate cursors.
 */
#include "calc/verification/risparmi_detrazioni.h"

#include "calc/routines/base/gestori_sospesi.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <algorithm>

namespace {

// kWh per m² of collector and year, by solar band: flat with an electric heater replaced,
// flat with gas or oil, evacuated with an electric heater, evacuated with gas or oil.
constexpr double kRisparmioSpecifico346[5][4] = {
    {1419, 709, 1779, 884},   {1919, 953, 2233, 1116}, {2105, 1047, 2430, 1209},
    {2651, 1314, 2895, 1442}, {2872, 1430, 3128, 1558},
};

constexpr const char *kCampiTotale[] = {"RISPARMIOCOMMA344", "DETRAZIONECOMMA344", "DETRAZIONECOMMA345",
                                        "DETRAZIONECOMMA346", "DETRAZIONECOMMA347"};

// Above this floor area clause 347 gives nothing; above half of it the saving grows with the area.
constexpr double kSuperficieMassima347 = 164, kSuperficieBase347 = 82;

double Campo(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }
// Builds the field name from the clause number: 346 reads DETRAZIONECOMMA346.
bool Richiesta(db::Table &dati, int comma)
{
    return dati.field(QStringLiteral("DETRAZIONECOMMA%1").arg(comma)).asBool();
}

// The building row (TIPO 0): in the tree's order a plant may come before it.
double SuperficieNettaEdificio(Pratica &pratica)
{
    db::Table edificio(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    edificio.open();
    // Without a building row the area is 0, which falls in the lowest bracket of clause 347 and
    // gives the plain base saving.
    return edificio.locate(QStringLiteral("TIPO"), 0) ? Campo(edificio, "SUPERFICIENETTA") : 0.0;
}

} // namespace

double CalcolaRisparmioSolareComma346(db::Table &dati)
{
    const qint64 fascia = dati.field(QStringLiteral("FASCIASOLARE")).asInteger();
    const QString collettori = dati.field(QStringLiteral("TIPOCOLLETTORI")).asString();
    const QString sostituito = dati.field(QStringLiteral("IMPIANTOACSSOSTITUITO")).asString();
    if (fascia < 1 || fascia > 5 || collettori.isEmpty() || sostituito.isEmpty())
        return 0.0;
    // The collector kind picks the pair of columns and the replaced system the column within it;
    // anything other than "1" counts as the second choice. Band 3 with collectors "2" and system
    // "1" gives column 2, 2430 kWh per m², so 4 m² save 9720 kWh.
    const int colonna = (collettori == QLatin1String("1") ? 0 : 2) + (sostituito == QLatin1String("1") ? 0 : 1);
    return kRisparmioSpecifico346[fascia - 1][colonna] * Campo(dati, "SUPERFICIECOLLETTORI");
}

double RisparmioBaseComma347(const QString &zona, int tipo)
{
    // Zone letters must match exactly, in capitals. Zone D gives 395 for kind 1 and 698 for kind 2
    // or more.
    const bool conAcs = tipo >= 2;
    if (zona == QLatin1String("A") || zona == QLatin1String("B"))
        return conAcs ? 430 : 128;
    if (zona == QLatin1String("C"))
        return conAcs ? 500 : 198;
    if (zona == QLatin1String("D"))
        return conAcs ? 698 : 395;
    if (zona == QLatin1String("E"))
        return conAcs ? 965 : 663;
    if (zona == QLatin1String("F"))
        return conAcs ? 1221 : 930;
    return 0.0;
}

int LeggiTipoGenerazioneAcsImpiantoRiscaldamento(Pratica &pratica)
{
    const db::DatabasePtr cartella = db::Database::openFolder(pratica.cArchivioPath);
    db::Table impianti(cartella, QStringLiteral("EDIFICIO"));
    impianti.open();
    impianti.setFilter(QStringLiteral("TIPO = 10"));
    impianti.setFiltered(true);
    db::Table generatori(cartella, QStringLiteral("GENERATORE"));
    generatori.open();

    // The highest kind among the plant's heating generators; nothing without one.
    const auto tipoImpianto = [&](qint64 idImpianto) -> std::optional<int> {
        // The optional separates a plant without heating generators, which is skipped, from one
        // whose highest kind is 0, which is a valid answer.
        std::optional<int> tipo;
        for (generatori.first(); !generatori.eof(); generatori.next())
            if (generatori.field(QStringLiteral("IDIMPIANTO")).asInteger() == idImpianto &&
                generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool())
                tipo = std::max(tipo.value_or(0), int(generatori.field(QStringLiteral("TIPOGENERAZIONEACS")).asInteger()));
        return tipo;
    };
    for (impianti.first(); !impianti.eof(); impianti.next())
        if (const auto tipo = tipoImpianto(impianti.field(QStringLiteral("IDUNICO")).asInteger()))
            return *tipo;
    return 1;
}

void CalcolaRisparmioTotaleDetrazioni(Pratica &pratica)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    // Declared before the edit and alive until the function returns, so the handlers are also
    // detached during the post.
    const GestoriSospesi sospesi(dati, kCampiTotale);
    dati.edit();
    double totale = 0.0;
    if (Richiesta(dati, 344))
        totale += Campo(dati, "RISPARMIOCOMMA344");
    if (Richiesta(dati, 345))
        totale += Campo(dati, "RISPARMIOCOMMA345");
    if (Richiesta(dati, 346))
        totale += Campo(dati, "RISPARMIOCOMMA346");
    if (Richiesta(dati, 347)) {
        const double base = RisparmioBaseComma347(dati.field(QStringLiteral("ZONACLIMA")).asString(),
                                                  LeggiTipoGenerazioneAcsImpiantoRiscaldamento(pratica));
        const double sn = SuperficieNettaEdificio(pratica);
        // The saving is the base up to 82 m², then grows in proportion: zone E, heating only, with
        // 100 m² gives 663 * 100 / 82, about 808.5 kWh. At exactly 164 m² it is twice the base;
        // beyond that it drops to 0.
        double risparmio = sn > kSuperficieMassima347 ? 0.0
                           : sn > kSuperficieBase347  ? base * sn / kSuperficieBase347
                                                      : base;
        if (dati.field(QStringLiteral("CASAISOLATA347")).asBool())
            risparmio *= 2;
        // Written only when the clause is claimed; otherwise the field keeps its earlier value,
        // which the total leaves out.
        dati.field(QStringLiteral("RISPARMIOCOMMA347")).setDouble(risparmio);
        totale += Campo(dati, "RISPARMIOCOMMA347");
    }
    dati.field(QStringLiteral("RISPARMIOTOTALE")).setDouble(totale);
    dati.post();
}
