/*
 * Writes a set of optional property choices into the selected entities of the drawing list.
 * ApplicaProprietaMultiplo walks the list head by head, sorts each kind into a Gruppo, registers
 * the records it will touch for undo and lets cambia overwrite their fields. The group settles
 * which field a choice lands in, because one field holds different things in different kinds, and
 * whether the continuation records follow the head.
 */
#include "cad/properties/proprieta_multiplo.h"

#include "cad/base/numeri.h"
#include "cad/commands/convenzioni_comandi.h"

namespace cad {

namespace {

enum class Gruppo { Curva, Polilinea, Punto, Testo, AreaFaccia, Tratteggio, Blocco, Nessuno };

Gruppo gruppoDi(QChar k)
{
    switch (k.unicode()) {
    case entita::Arco: case entita::Cerchio: case entita::Ellisse: case entita::Linea: return Gruppo::Curva;
    case entita::Polilinea: return Gruppo::Polilinea;
    case entita::Punto: return Gruppo::Punto;
    case entita::Testo: return Gruppo::Testo;
    case entita::Area: case entita::Faccia3D: return Gruppo::AreaFaccia;
    case entita::Tratteggio: return Gruppo::Tratteggio;
    case entita::Blocco: return Gruppo::Blocco;
    default: return Gruppo::Nessuno;
    }
}

// The kinds whose continuation records change with their head.
bool tuttiIRecord(Gruppo g) { return g == Gruppo::Polilinea || g == Gruppo::AreaFaccia || g == Gruppo::Tratteggio; }

void cambia(const ContestoDisegno &ctx, InfoEntita &r, Gruppo g, const SceltaProprietaMultiplo &s)
{
    if (s.Layer)
        r.Layer = *s.Layer;
    if (s.Congelato)
        r.Congelato = *s.Congelato;
    // By block (-2) passes only for block references: with a line and a block selected, it
    // recolours the block and leaves the line's colour alone.
    const bool coloreEntita = s.ColoreEntita && (*s.ColoreEntita != -2 || g == Gruppo::Blocco);
    switch (g) {
    case Gruppo::Curva:
    case Gruppo::Polilinea:
        if (s.TipoLinea)
            r.TipoLinea = *s.TipoLinea;
        if (coloreEntita)
            r.Colore = *s.ColoreEntita;
        break;
    case Gruppo::Punto:
    case Gruppo::Blocco:
        if (coloreEntita)
            r.Colore = *s.ColoreEntita;
        if (g == Gruppo::Blocco && s.Blocco && !s.Blocco->isEmpty())
            r.Testo = *s.Blocco;
        break;
    case Gruppo::Testo:
        if (coloreEntita)
            r.Colore = *s.ColoreEntita;
        if (s.StileTesto)
            r.TipoLinea = *s.StileTesto;
        // Est2 and Nord2 depend on the height too: they are worked out again from the first point
        // along the user's north, or they would still describe the old height.
        if (s.AltezzaTesto) {
            r.Val1 = *s.AltezzaTesto;
            const Punto3D secondo = PuntoLungoNordUtente(ctx.Impostazioni, {r.Est1, r.Nord1, r.Quota1}, *s.AltezzaTesto);
            r.Est2 = secondo.Est;
            r.Nord2 = secondo.Nord;
        }
        break;
    // TipoLinea holds the hatch pattern here, so the line type goes to Val2 and the hatch colour
    // to Ang2: line type 3 with pattern 5 gives Val2 = 3.0 and TipoLinea = 5.
    case Gruppo::AreaFaccia:
        if (s.TipoLinea)
            r.Val2 = double(*s.TipoLinea);
        if (coloreEntita)
            r.Colore = *s.ColoreEntita;
        if (s.ColoreTratteggio)
            r.Ang2 = double(*s.ColoreTratteggio);
        if (s.Tratteggio)
            r.TipoLinea = *s.Tratteggio;
        break;
    case Gruppo::Tratteggio:
        if (s.ColoreTratteggio)
            r.Colore = *s.ColoreTratteggio;
        // A hatch entity is a hatch: "none" would leave it nothing to draw.
        if (s.Tratteggio && *s.Tratteggio != -1)
            r.TipoLinea = *s.Tratteggio;
        break;
    case Gruppo::Nessuno: break;
    }
}

}  // namespace

double AltezzaTestoDigitata(const QString &testo) { return ConvertiReale(testo.trimmed()).value_or(0); }

int ApplicaProprietaMultiplo(ContestoDisegno &ctx, StoriaUndo *storia, const SceltaProprietaMultiplo &scelta)
{
    const int gruppo = ctx.ContatoreUndo;
    // Without a history the callback in ctx is used, if it is set; with neither, the change is
    // made but not recorded.
    const auto registra = [&](int i) {
        if (storia)
            RegistraEntitaUndo(ctx, *storia, gruppo, kCodiceProprietaMultiplo, i);
        else if (ctx.RegistraEntitaUndo)
            ctx.RegistraEntitaUndo(gruppo, kCodiceProprietaMultiplo, i);
    };
    int cambiate = 0;
    ListaRecord &l = ctx.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        InfoEntita &testa = *l[std::size_t(i)];
        if (!testa.testata())
            continue;
        const int ultimo = UltimoRecordEntita(l, i);
        const Gruppo g = gruppoDi(testa.Entita);
        // Nessuno must be stopped here, since cambia writes layer and frozen flag before it looks
        // at the group.
        if (testa.Selezionato > 0 && g != Gruppo::Nessuno) {
            const int fine = tuttiIRecord(g) ? ultimo : i;
            for (int k = i; k <= fine; ++k) {
                registra(k);
                InfoEntita &r = *l[std::size_t(k)];
                cambia(ctx, r, g, scelta);
                r.Undo = gruppo;
            }
            ++cambiate;
        }
        // Jumps over the continuation records, so the loop's increment lands on the next entity.
        i = ultimo;
    }
    return cambiate;
}

}  // namespace cad
