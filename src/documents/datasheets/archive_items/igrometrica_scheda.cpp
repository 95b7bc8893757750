// The content of the hygrometric sheet.

#include "documents/datasheets/archive_items/igrometrica_scheda.h"

#include "documents/datasheets/common/copia_in_memoria.h"

#include "archives/envelope/condensation/condense_annuali.h"
#include "archives/envelope/condensation/verifica_condensa.h"
#include "common/months.h"
#include "common/number_text.h"
#include "platform/db/database.h"

#include <cmath>
#include <optional>

namespace {

QString Chilogrammi(double valore) { return TogliZeriDecimali(FormattaNumero(valore, 8)); }

} // namespace

ContenutoIgrometrico ContenutoSchedaIgrometrica(db::Table &struttura, db::Table &strati, db::Table &elemento,
                                                const QString &cartellaArchivi, bool superiore)
{
    const QString cartellaStruttura = struttura.database() ? struttura.database()->folder() : QString();
    TabelleStruttura tabelle(cartellaStruttura, cartellaArchivi);
    db::Table &dati = tabelle.dati, &materiali = tabelle.materiali, &solai = tabelle.solai, &murature = tabelle.murature;
    const ArchiviStrati archivi{materiali, solai, murature};

    // The check receives these copies in place of the caller's tables. They are local objects and
    // last until the results have been read.
    CopiaInMemoria copiaStruttura(struttura, true, QStringLiteral("QVNIGRO")), copiaStrati(strati, false, QStringLiteral("QVNIGRO"));
    TabellaCondenseAnnuali condense;
    ContenutoIgrometrico c;
    // One call fills both results: the rows of the yearly condensation table, read below, and the
    // outcome texts in c.esito.
    VerificaCondensaStruttura(condense.tabella(), copiaStruttura.tabella(), copiaStrati.tabella(), elemento, dati,
                              archivi, nullptr, c.esito, true, superiore);

    db::Table &t = condense.tabella();
    // The table also distinguishes its rows by type; without the filter, rows that are not monthly
    // totals would be listed as months.
    t.setFilter(QStringLiteral("TIPO=%1").arg(TipoTotaleMese));
    t.setFiltered(true);
    for (t.first(); !t.eof(); t.next()) {
        MeseIgrometrico m;
        m.nome = NomeMese(int(t.field(QStringLiteral("MESE")).asInteger()));
        // An empty name has no first character to change.
        if (!m.nome.isEmpty())
            m.nome[0] = m.nome[0].toUpper();
        m.mensile = Chilogrammi(t.field(QStringLiteral("CONDENSAMENSILE")).asDouble());
        m.cumulata = Chilogrammi(t.field(QStringLiteral("CONDENSACUMULATA")).asDouble());
        m.glaser = t.field(QStringLiteral("GLASER")).asBytes();
        c.mesi.push_back(m);
    }
    return c;
}

QSizeF AdattaDiagramma(double w, double h, int pw, int ph, double lato, bool tronca)
{
    const auto intero = [tronca](double x) { return tronca ? std::trunc(x) : std::round(x); };
    // Pixel sizes are the divisors, hence the tests for zero. A picture of 60 × 40 mm and 600 ×
    // 400 pixels with a side of 43 becomes 43 × 28 truncated, 43 × 29 rounded. One that already
    // fits is not enlarged.
    if (w > lato && pw > 0) {
        h = intero(double(ph) * lato / pw);
        w = lato;
    }
    // Tests the height left by the step above. At 50 × 80 mm and 500 × 800 pixels, the first step
    // gives 43 × 68 truncated, and this one then gives 26 × 43.
    if (h > lato && ph > 0) {
        w = intero(double(pw) * lato / ph);
        h = lato;
    }
    return {w, h};
}
