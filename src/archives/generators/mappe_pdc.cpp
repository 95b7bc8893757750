/*
 * Edits the performance maps of one heat pump, which hold values by cold and hot source
 * temperature. The constructor completes the generator's defaults, reads or proposes the
 * temperatures, and spreads the stored maps into a work table in memory, with one row per cold
 * temperature and one column per value type and hot temperature. The methods that add, rename or
 * drop temperatures change only that work table and the list calde_, which must stay in step with
 * its columns. Salva turns the grid back into map rows and writes them to the generator's database
 * in one transaction.
 */
#include "archives/generators/mappe_pdc.h"

#include "archives/envelope/common/posizione_archivio.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/database.h"

#include <QSet>

namespace {

const QString kIdGeneratorePdc = QStringLiteral("IDGENERATORE");
const QString kCaldaPdc = QStringLiteral("TSORGENTECALDA");
const QString kFreddaPdc = QStringLiteral("TSORGENTEFREDDA");
const QString kValorePdc = QStringLiteral("VALORE");
const QString kLavoroPdc = QStringLiteral("PDCPRESTAZIONI");

// The rows of the generator in a table of the maps' database, in its primary order.
void RigheGeneratorePdc(db::Table &t, const db::DatabasePtr &database, const QString &nome, qint64 id)
{
    t.setDatabase(database);
    t.setTableName(nome);
    t.open();
    t.setRange({id}, {id});
}

bool SenzaGeneratorePdc(db::Table &t)
{
    return t.field(kIdGeneratorePdc).isNull() || t.field(kIdGeneratorePdc).asInteger() == 0;
}

} // namespace

// The fuel decides first, so an electric machine ignores the pump type. Matching on the stem
// without its last letter accepts the word with an accent or an apostrophe at the end.
ClassePdc ClasseMacchinaPdc(const QString &combustibile, const QString &tipologiaPompa)
{
    if (combustibile.toUpper().contains(QLatin1String("ELETTRICIT")))
        return ClassePdc::Elettrica;
    return tipologiaPompa.trimmed() == QLatin1String("1") ? ClassePdc::MotoreCompressione : ClassePdc::AltraNonElettrica;
}

int TipiValorePdc(ClassePdc classe) { return classe == ClassePdc::MotoreCompressione ? 4 : 2; }

QString TabellaMappaPdc(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("PDCPOTENZETERMICHE");
    case 2: return QStringLiteral("PDCCOP");
    case 3: return QStringLiteral("PDCPOTENZEAUX");
    default: return QStringLiteral("PDCPOTENZERESIDUE");
    }
}

QString DidascaliaTipoPdc(int tipo, bool elettrica)
{
    switch (tipo) {
    case 1: return QStringLiteral("P,ter [Kw]");
    case 2: return elettrica ? QStringLiteral("COP") : QStringLiteral("GUE");
    case 3: return QStringLiteral("P,aux [Kw]");
    default: return QStringLiteral("P,res [Kw]");
    }
}

// This name is the only link between a grid column and its map, so loading, renaming, deleting and
// saving all build it here: type 2 at 45 gives TIPO2_TSORGENTECALDA_45.
QString CampoPrestazionePdc(int tipo, int calda)
{
    return QStringLiteral("TIPO%1_TSORGENTECALDA_%2").arg(tipo).arg(calda);
}

// The first rule wins when both services are on; servizioAcs counts only for a project generator
// without servizioRsc. A source or fluid that matches no case leaves its list empty, so the grid
// starts without rows or without value columns. Source 3 with ARIA gives the cold temperatures 5,
// 10, 15 and the single hot one 20.
TemperaturePdc TemperatureDefaultPdc(bool daArchivio, const QString &fonteFredda, const QString &fluido,
                                     bool servizioRsc, bool servizioAcs)
{
    TemperaturePdc t;
    const QString fonte = fonteFredda.trimmed();
    if (daArchivio || servizioRsc) {
        if (fonte == QLatin1String("2"))
            t.fredde = {-7, 2, 7, 12};
        else if (fonte == QLatin1String("3"))
            t.fredde = {5, 10, 15};
        else if (fonte == QLatin1String("4"))
            t.fredde = {-5, 0, 5, 10};
        const QString f = fluido.trimmed().toUpper();
        if (f == QLatin1String("ACQUA"))
            t.calde = {35, 45, 55};
        else if (f == QLatin1String("ARIA"))
            t.calde = {20};
    } else if (servizioAcs) {
        if (fonte == QLatin1String("1"))
            t.fredde = {7, 15, 20, 35};
        t.calde = {55};
    }
    return t;
}

// Up to ten value columns share a total width of 600: 3 hot temperatures with 2 types make 6
// columns of 100. From 12 on each keeps 60 and the total grows. TipiValorePdc gives 2 or 4, so the
// product is even and the default serves 0 and 2.
int LarghezzaColonnaPdc(int numeroCalde, int tipi)
{
    const int p = numeroCalde * tipi;
    if (p > 11)
        return 60;
    switch (p) {
    case 4: return 150;
    case 6: return 100;
    case 8: return 75;
    case 10: return 60;
    default: return 300;
    }
}

std::optional<int> TemperaturaCaldaValida(const QString &testo)
{
    bool ok = false;
    const int t = testo.trimmed().toInt(&ok);
    if (!ok || t <= 0)
        return std::nullopt;
    return t;
}

bool PrestazioniPdcApribili(db::Table &generatore)
{
    if (ClasseMacchinaPdc(generatore.field(QStringLiteral("COMBUSTIBILE")).asString(), {}) == ClassePdc::Elettrica
        && generatore.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).asString().trimmed() == QLatin1String("2")) {
        MostraMessaggio(QStringLiteral("Per Pompe di Calore a motore elettrico non è possibile selezionare "
                                       "\"Tipologia pompa ad assorbimento\""));
        return false;
    }
    return true;
}

// The order of the steps is binding: id_ selects the rows of each table, tipi_ depends on classe_,
// and CreaLavoro needs both tipi_ and the temperatures to lay out its columns. CaricaValori can
// only fill cells that CreaLavoro has made.
MappePdc::MappePdc(db::Table &generatore, bool daArchivio)
    : generatore_(generatore), database_(generatore.database()), daArchivio_(daArchivio)
{
    PostaSeInModifica(generatore_);
    id_ = generatore_.field(QStringLiteral("IDUNICO")).asInteger();
    PreparaProspetti();
    ImpostaDefaultGeneratore();
    classe_ = ClasseMacchinaPdc(generatore_.field(QStringLiteral("COMBUSTIBILE")).asString(),
                                generatore_.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).asString());
    tipi_ = TipiValorePdc(classe_);
    LeggiTemperature();
    CreaLavoro();
    if (avevaMappe_)
        CaricaValori();
    prestazioni().first();
}

MappePdc::~MappePdc() = default;

void MappePdc::PreparaProspetti()
{
    const QString nome = QStringLiteral("PDCPROSPETTO2728");
    if (!database_->tableExists(nome))
        return;
    db::Table righe;
    RigheGeneratorePdc(righe, database_, nome, id_);
    if (!righe.isEmpty())
        return;
    righe.cancelRange();
    // The keys are gathered before any change, because writing IDGENERATORE moves a row in the
    // order being walked and the loop could skip some.
    QList<qint64> modelli;
    for (righe.first(); !righe.eof(); righe.next())
        if (SenzaGeneratorePdc(righe))
            modelli << righe.field(QStringLiteral("IDUNICO")).asInteger();
    db::Database::Transaction transazione(*database_);
    // In a project the template rows are moved, not copied, so the next heat pump finds none left
    // and takes the archive branch. An id_ of 0 is kept out of that branch, since the rows it
    // appended would count as template rows themselves.
    if (!daArchivio_ && !modelli.isEmpty()) {
        // the project's template rows become this heat pump's
        for (qint64 m : std::as_const(modelli))
            if (righe.locate(QStringLiteral("IDUNICO"), m)) {
                righe.edit();
                righe.field(kIdGeneratorePdc).setInteger(id_);
                righe.post();
            }
    } else if (id_ > 0) {
        // The archive's template: its rows without a generator, or else the template that
        // new projects copy, which is where the shipped archive keeps it.
        const QString cartella = CartellaArchivio(true, {});
        const db::DatabasePtr archivio = db::Database::openFolder(cartella);
        db::Table modello;
        // The second table is tried only when the first is absent or has no template row.
        for (const QString &t : {nome, QStringLiteral("PDCPROSPETTO2728_BASE")}) {
            if (!archivio->tableExists(t))
                continue;
            modello.close();
            modello.setDatabase(archivio);
            modello.setTableName(t);
            modello.open();
            bool trovati = false;
            for (modello.first(); !modello.eof(); modello.next()) {
                if (!SenzaGeneratorePdc(modello))
                    continue;
                trovati = true;
                righe.append();
                righe.field(kIdGeneratorePdc).setInteger(id_);
                for (const char *campo : {"PROSPETTO", "CR", "CD"})
                    righe.field(QLatin1String(campo)).setValue(modello.field(QLatin1String(campo)).value());
                righe.post();
            }
            if (trovati)
                break;
        }
    }
    transazione.commit();
}

void MappePdc::ImpostaDefaultGeneratore()
{
    db::Table &g = generatore_;
    // A stored 0 counts as not entered, so these factors get their default whenever the maps are
    // opened with a 0 in them.
    const auto zero = [&g](const char *campo) { return g.field(QLatin1String(campo)).asDouble() == 0; };
    g.edit();
    if (g.field(QStringLiteral("PDC_TIPOFUNZIONAMENTO")).asString().trimmed().isEmpty())
        g.field(QStringLiteral("PDC_TIPOFUNZIONAMENTO")).setString(QStringLiteral("1"));
    for (const auto &[campo, valore] : {std::pair{"PDC_FATTORECC", 0.9}, std::pair{"PDC_FATTORECD", 0.25},
                                        std::pair{"PDC_CARICOMINIMO", 0.5}})
        if (zero(campo))
            g.field(QLatin1String(campo)).setDouble(valore);
    g.post();
}

void MappePdc::LeggiTemperature()
{
    db::Table termiche;
    RigheGeneratorePdc(termiche, database_, TabellaMappaPdc(1), id_);
    // The thermal power map alone decides whether the heat pump has maps and which temperatures
    // the grid shows. Each temperature is listed once, in the order met: 12 rows for 3 hot by 4
    // cold temperatures give lists of 3 and 4.
    avevaMappe_ = !termiche.isEmpty();
    if (avevaMappe_) {
        for (termiche.first(); !termiche.eof(); termiche.next()) {
            const int c = int(termiche.field(kCaldaPdc).asInteger()), f = int(termiche.field(kFreddaPdc).asInteger());
            if (!calde_.contains(c))
                calde_ << c;
            if (!fredde_.contains(f))
                fredde_ << f;
        }
        return;
    }
    const TemperaturePdc t = TemperatureDefaultPdc(
        daArchivio_, generatore_.field(QStringLiteral("PDC_FONTESORGFREDDA")).asString(),
        generatore_.field(QStringLiteral("FLUIDOTERMOVETTORE")).asString(),
        generatore_.field(QStringLiteral("SERVIZIO_RSC")).asBool(), generatore_.field(QStringLiteral("SERVIZIO_ACS")).asBool());
    fredde_ = t.fredde;
    calde_ = t.calde;
}

void MappePdc::CreaLavoro()
{
    // The cold temperature leads the primary key, so the rows stay sorted by it; IDUNICO keeps the
    // key unique even if two rows hold the same temperature. An electric machine with hot
    // temperatures 35, 45 and 55 gets 3 × 2 = 6 value columns.
    std::vector<db::FieldDef> campi{db::fField(kFreddaPdc, db::FieldType::Integer),
                                    db::fField(QStringLiteral("IDUNICO"), db::FieldType::AutoInc)};
    for (int c : std::as_const(calde_))
        for (int k = 1; k <= tipi_; ++k)
            campi.push_back(db::fField(CampoPrestazionePdc(k, c), db::FieldType::BCD, 3));
    db::IndexDef primario;
    primario.fields = QStringLiteral("TSORGENTEFREDDA;IDUNICO");
    primario.primary = true;
    lavoro_ = std::make_unique<TabellaLavoro>(kLavoroPdc, campi, std::vector<db::IndexDef>{primario});
    db::Table &w = prestazioni();
    for (int f : std::as_const(fredde_)) {
        w.append();
        w.field(kFreddaPdc).setInteger(f);
        w.post();
    }
    // The check is attached after the starting rows are in, so it runs for later changes only.
    w.setOnChange(kFreddaPdc, [this](db::Field campo) { ControllaFredda(campo); });
}

void MappePdc::CaricaValori()
{
    db::Table &w = prestazioni();
    // All four maps are tried, whatever the class. A value whose column or cold row the grid lacks
    // is skipped, so a machine with two value types shows nothing of the third and fourth maps.
    for (int k = 1; k <= 4; ++k) {
        if (!database_->tableExists(TabellaMappaPdc(k)))
            continue;
        db::Table mappa;
        RigheGeneratorePdc(mappa, database_, TabellaMappaPdc(k), id_);
        for (mappa.first(); !mappa.eof(); mappa.next()) {
            const QString campo = CampoPrestazionePdc(k, int(mappa.field(kCaldaPdc).asInteger()));
            if (w.fieldIndex(campo) < 0 || !w.locate(kFreddaPdc, mappa.field(kFreddaPdc).asInteger()))
                continue;
            w.edit();
            w.field(campo).setValue(mappa.field(kValorePdc).value());
            w.post();
        }
    }
}

void MappePdc::ControllaFredda(db::Field campo)
{
    // Two rows of one cold temperature would be saved as two map rows of one pair of
    // temperatures, which the calculation cannot tell apart: the value typed is refused.
    db::Table &w = campo.table();
    const qint64 id = w.field(QStringLiteral("IDUNICO")).asInteger();
    const QVariant nuova = campo.value();
    // A second cursor on the same table looks for the duplicate, so the row being edited keeps its
    // place.
    db::Table altre(w.database(), w.tableName());
    altre.open();
    bool doppia = false;
    for (altre.first(); !altre.eof() && !nuova.isNull(); altre.next())
        if (altre.field(QStringLiteral("IDUNICO")).asInteger() != id && altre.field(kFreddaPdc).asInteger() == nuova.toLongLong()) {
            doppia = true;
            break;
        }
    if (!doppia)
        return;
    // The second cursor looks up the stored row by key, which gives back the value from before the
    // edit; a row not yet stored has none and the field becomes null.
    const std::optional<QVariant> registrata = altre.lookup(QStringLiteral("IDUNICO"), id, kFreddaPdc);
    campo.setValue(registrata ? *registrata : QVariant());
    MostraMessaggio(QString::fromUtf8(kTestoTemperaturaNonValida));
}

// Salva writes the CD factors to the rows of the number chosen here, so the list it receives must
// have been read by FattoriCd for that same number.
int MappePdc::ProspettoFunzionamento() const
{
    return generatore_.field(QStringLiteral("PDC_TIPOFUNZIONAMENTO")).asString().trimmed() == QLatin1String("1") ? 27 : 28;
}

QList<double> MappePdc::FattoriCd(int prospetto) const
{
    QList<double> cd;
    const QString nome = QStringLiteral("PDCPROSPETTO2728");
    if (!database_->tableExists(nome))
        return cd;
    db::Table righe;
    RigheGeneratorePdc(righe, database_, nome, id_);
    righe.setRange({id_, prospetto}, {id_, prospetto});
    for (righe.first(); !righe.eof(); righe.next())
        cd << righe.field(QStringLiteral("CD")).asDouble();
    return cd;
}

QString MappePdc::PropostaCalda() const
{
    return calde_.isEmpty() ? QStringLiteral("10") : QString::number(calde_.last() + 10);
}

std::optional<int> MappePdc::CaldaAccettata(const QString &testo, int esclusa) const
{
    const std::optional<int> t = TemperaturaCaldaValida(testo);
    if (!t) {
        MostraMessaggio(QString::fromUtf8(kTestoTemperaturaNonValida));
        return std::nullopt;
    }
    // Passing the column's own temperature as esclusa lets a rename confirm it without being
    // refused as a duplicate.
    if (*t != esclusa && calde_.contains(*t)) {
        MostraMessaggio(QString::fromUtf8(kTestoCaldaEsistente));
        return std::nullopt;
    }
    return t;
}

// Changes the columns of the work table by its name in the memory database, with the cursor closed
// meanwhile. A pending edit is posted first, so that its values are in the table when it is
// rebuilt. The handler on the cold temperature is taken before the close and set again after the
// reopening, and the cursor goes back to its row by key, 0 standing for an empty table.
void MappePdc::Ristruttura(const std::vector<db::FieldDef> &campi)
{
    db::Table &w = prestazioni();
    PostaSeInModifica(w);
    const qint64 corrente = w.isEmpty() ? 0 : w.field(QStringLiteral("IDUNICO")).asInteger();
    const db::Table::FieldEvent controllo = w.onChange(kFreddaPdc);
    w.close();
    db::Database::memory()->restructure(kLavoroPdc, campi);
    w.open();
    w.setOnChange(kFreddaPdc, controllo);
    if (corrente)
        w.locate(QStringLiteral("IDUNICO"), corrente);
}

bool MappePdc::AppendiCalda(const QString &testo)
{
    // The 0 excludes nothing, since a valid hot temperature is above zero.
    const std::optional<int> t = CaldaAccettata(testo, 0);
    if (!t)
        return false;
    std::vector<db::FieldDef> campi = db::Database::memory()->fieldDefs(kLavoroPdc);
    for (int k = 1; k <= tipi_; ++k)
        campi.push_back(db::fField(CampoPrestazionePdc(k, *t), db::FieldType::BCD, 2));
    Ristruttura(campi);
    calde_ << *t;
    return true;
}

bool MappePdc::RinominaCalda(int indice, const QString &testo)
{
    if (indice < 0 || indice >= calde_.size())
        return false;
    const int vecchia = calde_[indice];
    const std::optional<int> t = CaldaAccettata(testo, vecchia);
    if (!t)
        return false;
    if (*t == vecchia)
        return true;
    std::vector<db::FieldDef> campi = db::Database::memory()->fieldDefs(kLavoroPdc);
    for (db::FieldDef &d : campi)
        for (int k = 1; k <= tipi_; ++k)
            if (d.name.compare(CampoPrestazionePdc(k, vecchia), Qt::CaseInsensitive) == 0) {
                // origin names the column the values come from, so the figures typed under 45
                // follow it when it becomes 50.
                d.origin = d.name;
                d.name = CampoPrestazionePdc(k, *t);
            }
    Ristruttura(campi);
    calde_[indice] = *t;
    return true;
}

void MappePdc::EliminaCalda(int indice)
{
    if (indice < 0 || indice >= calde_.size())
        return;
    const int t = calde_[indice];
    std::vector<db::FieldDef> campi;
    for (const db::FieldDef &d : db::Database::memory()->fieldDefs(kLavoroPdc)) {
        // The value columns of that temperature go together. Full names are compared, so dropping
        // 5 does not take 55 with it.
        bool suo = false;
        for (int k = 1; k <= tipi_; ++k)
            suo = suo || d.name.compare(CampoPrestazionePdc(k, t), Qt::CaseInsensitive) == 0;
        if (!suo)
            campi.push_back(d);
    }
    Ristruttura(campi);
    calde_.removeAt(indice);
}

// Rows are sorted by cold temperature, so the last one holds the highest and adding 1 gives a
// value no other row has: -7, 2, 7, 12 leads to 13. An empty grid starts from 1.
void MappePdc::AppendiFredda()
{
    db::Table &w = prestazioni();
    PostaSeInModifica(w);
    qint64 t = 1;
    if (!w.isEmpty()) {
        w.last();
        t = w.field(kFreddaPdc).asInteger() + 1;
    }
    w.append();
    w.field(kFreddaPdc).setInteger(t);
    w.post();
}

void MappePdc::EliminaFredda()
{
    db::Table &w = prestazioni();
    if (w.editing())
        w.cancel();
    if (!w.isEmpty())
        w.remove();
}

// The old rows of each map are removed and one row is written per cell: 4 cold by 3 hot
// temperatures give 12 rows in each map. Temperatures deleted from the grid thus vanish from those
// maps too. Maps and CD factors share the transaction, so they are committed together at the end.
void MappePdc::Salva(const QList<double> &fattoriCd)
{
    db::Table &w = prestazioni();
    PostaSeInModifica(w);
    db::Database::Transaction transazione(*database_);
    for (int k = 1; k <= tipi_; ++k) {
        const QString nome = TabellaMappaPdc(k);
        if (!database_->tableExists(nome))
            continue;
        db::Table mappa;
        RigheGeneratorePdc(mappa, database_, nome, id_);
        // Each removal changes the set under the cursor, so the loop returns to the first row
        // until the range is empty.
        while (!mappa.isEmpty()) {
            mappa.first();
            mappa.remove();
        }
        mappa.cancelRange();
        for (w.first(); !w.eof(); w.next())
            for (int c : std::as_const(calde_)) {
                const QString campo = CampoPrestazionePdc(k, c);
                if (w.fieldIndex(campo) < 0)
                    continue;
                mappa.append();
                mappa.field(kIdGeneratorePdc).setInteger(id_);
                mappa.field(kCaldaPdc).setInteger(c);
                mappa.field(kFreddaPdc).setInteger(w.field(kFreddaPdc).asInteger());
                mappa.field(kValorePdc).setDouble(w.field(campo).asDouble());
                mappa.post();
            }
    }
    const QString nome = QStringLiteral("PDCPROSPETTO2728");
    if (database_->tableExists(nome)) {
        db::Table righe;
        RigheGeneratorePdc(righe, database_, nome, id_);
        const int prospetto = ProspettoFunzionamento();
        righe.setRange({id_, prospetto}, {id_, prospetto});
        // the rows are written by key: a new CD moves no row within the range
        QList<qint64> chiavi;
        for (righe.first(); !righe.eof(); righe.next())
            chiavi << righe.field(QStringLiteral("IDUNICO")).asInteger();
        // Factors and rows are paired by position, in the order in which FattoriCd reads them; the
        // shorter of the two ends the loop, so surplus rows keep their CD.
        for (int i = 0; i < chiavi.size() && i < fattoriCd.size(); ++i)
            if (righe.locate(QStringLiteral("IDUNICO"), chiavi[i])) {
                righe.edit();
                righe.field(QStringLiteral("CD")).setDouble(fattoriCd[i]);
                righe.post();
            }
    }
    transazione.commit();
}
