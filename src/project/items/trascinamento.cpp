/*
 * Carries out a drop of project items in two steps. PrimaDelRilascio runs on the source project
 * and fills the clipboard; RilascioVoci then runs on the target and compares the drag's component
 * name with its own. A different name pastes from the clipboard, which must therefore be filled
 * first; the same name moves rows by rewriting the key of their parent. Moves write through tables
 * opened for the purpose inside InTransazione, and the project is marked as modified after that.
 */
#include "project/items/trascinamento.h"

#include "platform/db/table.h"
#include "project/items/appunti.h"
#include "project/items/generatori_zone.h"
#include "project/document/pratica.h"
#include "project/items/righe_collegate.h"

#include <cstdlib>

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");
const QString kTipo = QStringLiteral("TIPO");

// Gives -1 when the tree table is closed or empty; no caller tests for that kind, so each of them
// then does nothing.
int TipoCorrente(db::Table &albero)
{
    return albero.active() && !albero.isEmpty() ? int(albero.field(kTipo).asInteger()) : -1;
}

// On the elements grid there is no node, so the tree's current row is the target and must be a
// room (TIPO 2). On the tree the node under the drop decides.
bool IncollaDaAltraPratica(Pratica &p, const BersaglioRilascio &b)
{
    if (!b.albero) {
        db::Table &albero = p.DBISAMTableEDIFICIO;
        return TipoCorrente(albero) == 2 && IncollaElementi(p, albero.field(kIdUnico).asInteger(), -1);
    }
    if (b.nodo < 0)
        return false;
    switch (b.tipo) {
    case 2: return IncollaElementi(p, b.nodo, -1);
    case 1:
        // A zone in the clipboard goes before rooms. It is pasted without the node's key, while
        // rooms need that key as their new parent.
        if (AppuntiConZona())
            return IncollaZona(p);
        return AppuntiConVani() && IncollaVani(p, b.nodo);
    case 0: return IncollaZona(p);
    default: return false;
    }
}

// Accepts two pairs, a room (2) onto a zone (1) and a generator (11) onto a plant (10), and
// refuses others before any write. The dragged item is the tree table's current row, so that row
// must not change between the start of the drag and the drop.
bool SpostaVoce(Pratica &p, const BersaglioRilascio &b)
{
    db::Table &albero = p.DBISAMTableEDIFICIO;
    const int trascinato = TipoCorrente(albero);
    const bool generatore = b.tipo == 10 && trascinato == 11;
    if (!generatore && !(b.tipo == 1 && trascinato == 2))
        return false;
    const qint64 voce = albero.field(kIdUnico).asInteger();
    const qint64 idGeneratore = generatore ? albero.field(QStringLiteral("IDGENERATORE")).asInteger() : -1;
    InTransazione(p, [&] {
        db::DatabasePtr database = db::Database::openFolder(p.cArchivioPath);
        db::Table voci(database, QStringLiteral("EDIFICIO"));
        voci.open();
        if (!voci.locate(kIdUnico, voce))
            return;
        voci.edit();
        voci.field(QStringLiteral("PADRE")).setInteger(b.nodo);
        voci.post();
        // A generator names its plant twice, in PADRE of its tree row and in IDIMPIANTO of its
        // GENERATORE row. Both are written in one transaction so that they keep agreeing.
        if (generatore) {
            db::Table generatori(database, QStringLiteral("GENERATORE"));
            generatori.open();
            if (generatori.locate(kIdUnico, idGeneratore)) {
                generatori.edit();
                generatori.field(QStringLiteral("IDIMPIANTO")).setInteger(b.nodo);
                generatori.post();
            }
        }
    });
    if (generatore) {
        FiltraGeneratoriImpianto(p, b.nodo);
        p.DBISAMTableGENERATORE.locate(kIdUnico, idGeneratore);
    }
    albero.locate(kIdUnico, voce);
    p.SegnaPraticaModificata();
    return true;
}

// Elements already in the target room are skipped: of keys 5, 6 and 7, with 6 already there, two
// rows are written. When none is left to move, the project is not marked and the result is false.
bool SpostaElementi(Pratica &p, const DatiTrascinamento &dati, const BersaglioRilascio &b)
{
    if (!b.albero || b.tipo != 2 || b.nodo < 0)
        return false;
    bool spostati = false;
    InTransazione(p, [&] {
        db::Table elementi(db::Database::openFolder(p.cArchivioPath), QStringLiteral("ELEMENTI"));
        elementi.open();
        for (qint64 e : dati.elementi)
            if (elementi.locate(kIdUnico, e) && elementi.field(QStringLiteral("IDVANO")).asInteger() != b.nodo) {
                elementi.edit();
                elementi.field(QStringLiteral("IDVANO")).setInteger(b.nodo);
                elementi.post();
                spostati = true;
            }
    });
    if (spostati)
        p.SegnaPraticaModificata();
    return spostati;
}

} // namespace

bool TrascinamentoIniziato(QPoint premuto, QPoint ora)
{
    // The limit itself does not count: 6 pixels along both axes is no drag yet, 7 along one axis
    // is.
    return std::abs(ora.x() - premuto.x()) > 6 || std::abs(ora.y() - premuto.y()) > 6;
}

void PrimaDelRilascio(Pratica &sorgente, const DatiTrascinamento &dati)
{
    if (!dati.daAlbero) {
        CopiaElementiInAppunti(sorgente, dati.elementi);
        return;
    }
    switch (TipoCorrente(sorgente.DBISAMTableEDIFICIO)) {
    case 1: CopiaZonaInAppunti(sorgente); break;
    case 2: CopiaVanoInAppunti(sorgente); break;
    default: break;
    }
}

bool RilascioVoci(Pratica &destinazione, const DatiTrascinamento &dati, const BersaglioRilascio &bersaglio)
{
    if (dati.finestra != destinazione.NomeComponente())
        return IncollaDaAltraPratica(destinazione, bersaglio);
    if (dati.daAlbero)
        return bersaglio.albero && bersaglio.nodo >= 0 && SpostaVoce(destinazione, bersaglio);
    return SpostaElementi(destinazione, dati, bersaglio);
}
