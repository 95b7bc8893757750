/*
 * Handles the three kinds of layer items through one number, which gives the table, the code
 * prefix, the change handlers and the fields a layer takes over. While an item is edited, the
 * handlers recompute its derived values in the same row. AppendiStratiScelti then turns chosen
 * items into layers of the calling dialog, and AggiornaStratiVoce carries a changed item into the
 * layers that already use it. Both post pending edits first and end by having the dialog compute
 * its structures again.
 */
#include "archives/envelope/structures/materiali_archivio.h"

#include "common/numbers.h"
#include "common/physics/strati.h"
#include "common/table_routines.h"
#include "platform/db/database.h"

namespace {

const QString kCodice = QStringLiteral("CODICE");
const QString kIdUnico = QStringLiteral("IDUNICO");
const QString kMaggiorazione = QStringLiteral("MAGGIORAZIONE");
const QString kConduttivitaIndicativa = QStringLiteral("CONDUTTIVITAINDICATIVA");
const QString kGiunto12 = QStringLiteral("RESISTENZAGIUNTO12MM");
const QString kPermeabilita = QStringLiteral("PERMEABILITA1");
const QString kSpessore = QStringLiteral("SPESSORE");
const QString kMassaSuperficiale = QStringLiteral("MASSASUPERFICIALE");

struct Tipo {
    const char *tabella, *prefisso;
};
// Indexed by kind − 1, so the order must follow the kTipo constants. TipoValido guards the
// lookups, since kind 0 would read before the array.
constexpr Tipo kTipi[] = {{"MATERIALI", "MAT."}, {"SOLAI", "SOL."}, {"MURATURE", "MUR."}};

bool TipoValido(int tipo) { return tipo >= kTipoMateriali && tipo <= kTipoMurature; }

// With one name the field is the same on both sides; the second name serves pairs that differ,
// such as RESISTENZATERMICA filled from RESISTENZAGIUNTO12MM.
void Copia(db::Table &destinazione, db::Table &origine, const QString &campo, const QString &campoOrigine = {})
{
    destinazione.field(campo).setValue(origine.field(campoOrigine.isEmpty() ? campo : campoOrigine).value());
}

} // namespace

QString TabellaMateriali(int tipo)
{
    return TipoValido(tipo) ? QLatin1String(kTipi[tipo - 1].tabella) : QString();
}

QString PrefissoMateriali(int tipo)
{
    return TipoValido(tipo) ? QLatin1String(kTipi[tipo - 1].prefisso) : QString();
}

// Case is ignored: "mur.004" gives 3. These kinds are not the TIPO of the composite elements,
// where a code starting with "SOL" is 4 and not 2.
int TipoMaterialiDaCodice(const QString &codice)
{
    for (int tipo = kTipoMateriali; tipo <= kTipoMurature; ++tipo)
        if (codice.startsWith(PrefissoMateriali(tipo), Qt::CaseInsensitive))
            return tipo;
    return 0;
}

RegoleAlberoArchivio RegoleMateriali(int tipo, bool archivioSistema)
{
    RegoleAlberoArchivio r;
    r.prefisso = PrefissoMateriali(tipo);
    r.suffissoNuovaVoce = archivioSistema ? QString() : QStringLiteral(".A");
    r.descrizioneNuovaVoce = QStringLiteral("Nuovo materiale");
    r.descrizioneEstesaNuovaVoce = false;
    r.confermaEliminaCategoria = QStringLiteral("Eliminare la categoria di materali selezionata?");
    r.confermaEliminaVoce = QStringLiteral("Eliminare il materiale selezionato?");
    r.confermaDuplicaCategoria = QStringLiteral("Duplicare l'intera categoria e tutte le informazioni correlate?");
    return r;
}

// The surcharge is a percentage: 0.04 with 25 gives 0.04 + 0.01 = 0.05.
void CalcolaConduttivitaUtile(db::Table &materiali)
{
    const double lambda = materiali.field(kConduttivitaIndicativa).asDouble();
    const double m = materiali.field(kMaggiorazione).asDouble();
    materiali.field(QStringLiteral("CONDUTTIVITAUTILE")).setDouble(lambda + lambda * m / 100);
}

void CalcolaResistenzaGiunto5(db::Table &murature)
{
    const double r12 = murature.field(kGiunto12).asDouble();
    const double m = murature.field(kMaggiorazione).asDouble();
    murature.field(QStringLiteral("RESISTENZAGIUNTO5MM")).setDouble(r12 + r12 * m / 100);
}

// A permeability of 2 gives 193 / 2 = 96.5, and 0.7 gives 275.714…, stored as 275.71.
void CalcolaResistenzaVapore(db::Table &materiali)
{
    const db::Field resistenza = materiali.field(QStringLiteral("RESISTENZAVAPORE"));
    const double permeabilita = materiali.field(kPermeabilita).asDouble();
    if (permeabilita == 0) {
        resistenza.clear();
        return;
    }
    const double mu = 1 / (permeabilita / kPermeabilitaAria);
    // Below 1 two decimals would lose too much: a permeability of 50000 gives 0.00386, which would
    // be rounded to 0.
    resistenza.setDouble(mu >= 1 ? ArrotondaDecimali(2, mu) : mu);
}

// A result that depends on two fields has its handler on both, so the order of typing does not
// matter. The fields written by the calculations are not watched here, so a handler does not set
// off another.
void AgganciaGestoriMateriali(db::Table &tabella, int tipo, bool attacca)
{
    // Detaching goes through the same calls with an empty handler, which keeps the two lists of
    // fields from drifting apart. The function pointer is captured by value, so the handler stays
    // valid after this function returns.
    const auto gestore = [attacca](void (*calcola)(db::Table &)) -> db::Table::FieldEvent {
        if (!attacca)
            return {};
        return [calcola](db::Field campo) { calcola(campo.table()); };
    };
    if (tipo == kTipoMateriali) {
        tabella.setOnChange(kConduttivitaIndicativa, gestore(CalcolaConduttivitaUtile));
        tabella.setOnChange(kMaggiorazione, gestore(CalcolaConduttivitaUtile));
    } else if (tipo == kTipoMurature) {
        tabella.setOnChange(kGiunto12, gestore(CalcolaResistenzaGiunto5));
        tabella.setOnChange(kMaggiorazione, gestore(CalcolaResistenzaGiunto5));
    }
    if (TipoValido(tipo))
        tabella.setOnChange(kPermeabilita, gestore(CalcolaResistenzaVapore));
}

// Gives 0 and changes nothing for an invalid kind or a closed table. Chosen keys that can no
// longer be found are skipped and not counted.
int AppendiStratiScelti(AlberoArchivio &albero, int tipo, StruttureChiamante &chiamante)
{
    db::Table &materiali = albero.tabella();
    if (!TipoValido(tipo) || !materiali.active())
        return 0;
    PostaSeInModifica(materiali);
    // Choices and current key are read before the loop, because locating each item moves the
    // tree's cursor.
    const QList<qint64> scelte = albero.VociScelte();
    const qint64 ricorda = albero.ChiaveCorrente();
    db::Table &strati = chiamante.TabellaStrati();
    db::Table &copia = chiamante.TabellaMateriali(tipo);
    int fatti = 0;
    materiali.disableControls();
    try {
        for (qint64 id : scelte) {
            if (!materiali.locate(kIdUnico, id))
                continue;
            const QString codice = materiali.field(kCodice).asString();
            strati.append();
            strati.field(QStringLiteral("CODICESTRATO")).setString(codice);
            Copia(strati, materiali, QStringLiteral("MASSAVOLUMICA"));
            Copia(strati, materiali, QStringLiteral("CALORESPECIFICO"));
            strati.field(QStringLiteral("CONSIDERAMS")).setBool(true);
            // A homogeneous material has no thickness of its own, so the layer starts at 10; a
            // block brings its thickness, surface mass and joint resistance.
            if (tipo == kTipoMateriali) {
                strati.field(kSpessore).setInteger(10);
            } else {
                Copia(strati, materiali, QStringLiteral("RESISTENZATERMICA"), kGiunto12);
                Copia(strati, materiali, kMassaSuperficiale);
                Copia(strati, materiali, kSpessore);
            }
            // Runs while the new layer is still unposted, so what it sets goes in with the first
            // post.
            AggiornaStratoDaMateriale(strati, copia, codice);
            strati.post();
            // The key is read once the layer is posted, then written as ORDINE with a second post.
            const qint64 strato = strati.field(kIdUnico).asInteger();
            strati.edit();
            strati.field(QStringLiteral("ORDINE")).setInteger(strato);
            strati.post();
            ++fatti;
        }
    } catch (...) {
        // A half-filled layer is dropped and the controls come back on before the error goes on to
        // the caller. The items stay chosen, as TogliScelte has not been reached.
        if (strati.editing())
            strati.cancel();
        materiali.enableControls();
        throw;
    }
    albero.TogliScelte(scelte);
    materiali.refresh();
    if (ricorda)
        materiali.locate(kIdUnico, ricorda);
    materiali.enableControls();
    chiamante.RicalcolaStruttura();
    return fatti;
}

void AggiornaStratiVoce(db::Table &materiali, int tipo, StruttureChiamante &chiamante)
{
    if (!TipoValido(tipo) || !materiali.active() || materiali.isEmpty())
        return;
    PostaSeInModifica(materiali);
    const QString codice = materiali.field(kCodice).asString();
    db::Table &strati = chiamante.TabellaStrati();
    // An edit pending in the dialog's layer is posted first, so that the second cursor below does
    // not work beside an open edit of the same row.
    PostaSeInModifica(strati);
    // The walk has its own cursor and leaves the dialog on its current layer.
    db::Table tutti(strati.database(), strati.tableName());
    tutti.open();
    db::Table &copia = chiamante.TabellaMateriali(tipo);
    {
        // The commit is reached once all matching layers are done. The block ends the transaction
        // before the refresh and the recalculation.
        db::Database::Transaction transazione(*tutti.database());
        const int codiceStrato = tutti.fieldIndex(QStringLiteral("CODICESTRATO"));
        for (tutti.first(); !tutti.eof(); tutti.next()) {
            if (tutti.field(codiceStrato).asString() != codice)
                continue;
            // A homogeneous material's thickness belongs to the layer, so it is left alone; a
            // block's thickness and resistance come from the item and are overwritten.
            if (tipo != kTipoMateriali) {
                tutti.edit();
                Copia(tutti, materiali, QStringLiteral("RESISTENZATERMICA"), kGiunto12);
                Copia(tutti, materiali, kSpessore);
                tutti.post();
            }
            AggiornaStratoDaMateriale(tutti, copia, codice);
            // Posts the layer if the call above left it in edit, so the cursor does not move on
            // with an open row.
            PostaSeInModifica(tutti);
        }
        transazione.commit();
    }
    strati.refresh();
    chiamante.RicalcolaStrutture();
}
