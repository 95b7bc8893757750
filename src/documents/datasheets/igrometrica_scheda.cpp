// The content of the hygrometric sheet.

#include "documents/datasheets/igrometrica_scheda.h"

#include "documents/datasheets/copia_in_memoria.h"

#include "archives/envelope/condense_annuali.h"
#include "archives/envelope/verifica_condensa.h"
#include "common/months.h"
#include "common/number_text.h"
#include "platform/db/database.h"

#include <QAtomicInt>

#include <cmath>
#include <optional>

namespace {

// The rows the cursor shows, copied into a new MEMORY table of its layout (the keys kept as
// plain integers), dropped with the object; the cursor goes back to its row.
class CopiaInMemoria {
public:
    CopiaInMemoria(db::Table &sorgente, bool soloRigaCorrente)
    {
        // Numbers the copies across the whole program, so that two alive at once over the same
        // table never share a name: a first copy of a table STRATI would be QVNIGRO_STRATI_0 and
        // the next QVNIGRO_STRATI_1.
        static QAtomicInt contatore;
        nome_ = QStringLiteral("QVNIGRO_%1_%2").arg(sorgente.tableName()).arg(contatore.fetchAndAddRelaxed(1));
        CopiaRigheInMemoria(sorgente, nome_, soloRigaCorrente);
        tabella_.emplace(db::Database::memory(), nome_);
        tabella_->open();
        tabella_->first();
    }
    ~CopiaInMemoria()
    {
        try {
            // The cursor is released before its table is dropped. Nothing may leave a destructor,
            // so a failure of either step is swallowed.
            tabella_.reset();
            db::Database::memory()->dropTableIfExists(nome_);
        } catch (...) {
            // MEMORY goes with the program
        }
    }
    CopiaInMemoria(const CopiaInMemoria &) = delete;
    CopiaInMemoria &operator=(const CopiaInMemoria &) = delete;
    db::Table &tabella() { return *tabella_; }

private:
    QString nome_;
    // Optional because the table can only be opened once the constructor has chosen the name and
    // made the copy.
    std::optional<db::Table> tabella_;
};

// A table of the folder, opened; left closed when the folder lacks it.
void ApriSeEsiste(db::Table &t, const QString &cartella, const QString &nome)
{
    // An empty folder name counts as a missing table, so the caller gets a closed table and no
    // error.
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, nome))
        return;
    t.setDatabase(db::Database::openFolder(cartella));
    t.setTableName(nome);
    t.open();
}

QString Chilogrammi(double valore) { return TogliZeriDecimali(FormattaNumero(valore, 8)); }

} // namespace

// Runs the condensation check on MEMORY copies of the structure and its layers, lets it fill a
// temporary table of results, then turns that table's monthly totals into display texts.
ContenutoIgrometrico ContenutoSchedaIgrometrica(db::Table &struttura, db::Table &strati, db::Table &elemento,
                                                const QString &cartellaArchivi, bool superiore)
{
    // A structure without a database gives an empty folder, and DATI then stays closed.
    const QString cartellaStruttura = struttura.database() ? struttura.database()->folder() : QString();
    db::Table dati, materiali, solai, murature;
    ApriSeEsiste(dati, cartellaStruttura, QStringLiteral("DATI"));
    ApriSeEsiste(materiali, cartellaArchivi, QStringLiteral("MATERIALI"));
    ApriSeEsiste(solai, cartellaArchivi, QStringLiteral("SOLAI"));
    ApriSeEsiste(murature, cartellaArchivi, QStringLiteral("MURATURE"));
    const ArchiviStrati archivi{materiali, solai, murature};

    // Only the structure's current row is copied, but every layer the cursor shows: the caller
    // must already have limited strati to this structure.
    CopiaInMemoria copiaStruttura(struttura, true), copiaStrati(strati, false);
    TabellaCondenseAnnuali condense;
    ContenutoIgrometrico c;
    VerificaCondensaStruttura(condense.tabella(), copiaStruttura.tabella(), copiaStrati.tabella(), elemento, dati,
                              archivi, nullptr, c.esito, true, superiore);

    db::Table &t = condense.tabella();
    // Only the monthly total rows are wanted, and each one becomes an entry of c.mesi in the order
    // the table gives them.
    t.setFilter(QStringLiteral("TIPO=%1").arg(TipoTotaleMese));
    t.setFiltered(true);
    for (t.first(); !t.eof(); t.next()) {
        MeseIgrometrico m;
        m.nome = NomeMese(int(t.field(QStringLiteral("MESE")).asInteger()));
        // The test for an empty name protects the access to its first character.
        if (!m.nome.isEmpty())
            m.nome[0] = m.nome[0].toUpper();
        m.mensile = Chilogrammi(t.field(QStringLiteral("CONDENSAMENSILE")).asDouble());
        m.cumulata = Chilogrammi(t.field(QStringLiteral("CONDENSACUMULATA")).asDouble());
        m.glaser = t.field(QStringLiteral("GLASER")).asBytes();
        c.mesi.push_back(m);
    }
    return c;
}

// Shrinks w by h to fit a square of side lato, taking the proportions from the picture's pw and
// ph, never enlarging. With pw 300, ph 600, lato 500 and a start of 600 by 1200, the width step
// gives 500 by 1000 and the height step then gives 250 by 500. A zero pw or ph skips its step,
// which avoids the division.
QSizeF AdattaDiagramma(double w, double h, int pw, int ph, double lato, bool tronca)
{
    // Only the side worked out from the ratio is made whole: 333.67 becomes 333 when truncated and
    // 334 when rounded.
    const auto intero = [tronca](double x) { return tronca ? std::trunc(x) : std::round(x); };
    if (w > lato && pw > 0) {
        h = intero(double(ph) * lato / pw);
        w = lato;
    }
    if (h > lato && ph > 0) {
        w = intero(double(pw) * lato / ph);
        h = lato;
    }
    return {w, h};
}
