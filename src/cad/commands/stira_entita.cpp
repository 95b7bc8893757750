// Stretch: the inside points of the selected entities moved by one displacement.

#include "cad/commands/offset_stira.h"

namespace cad {

// Walks the record list entity by entity and adds the displacement to the points marked to move.
// Line ends are marked in the head's Val1 and Val2, hatch borders in the same fields of each
// record, and polyline, area and face vertices by Selezionato equal to marcaVertici; the other
// kinds treated move whole. Each record goes to the undo hook before it changes. The result counts
// the entities treated, even one with no marked point.
int StiraEntitaSelezionate(ContestoDisegno &ctx, int marcaVertici, int codice, int gruppo, double e1, double n1,
                           double e2, double n2)
{
    const double de = e2 - e1, dn = n2 - n1;
    ListaRecord &l = ctx.ListaEntita;
    const auto salva = [&](int k) {
        if (ctx.RegistraEntitaUndo)
            ctx.RegistraEntitaUndo(gruppo, codice, k);
        l[k]->Undo = gruppo;
    };
    // Only plan coordinates move; heights stay as they are.
    const auto primo = [&](InfoEntita &r) {
        r.Est1 += de;
        r.Nord1 += dn;
    };
    const auto secondo = [&](InfoEntita &r) {
        r.Est2 += de;
        r.Nord2 += dn;
    };
    int cambiate = 0;
    for (int i = 0; i < int(l.size()); ++i) {
        InfoEntita &r = *l[i];
        if (!r.testata())
            continue;
        // Setting i to this index lets the loop's increment land on the next head.
        const int ultimo = UltimoRecordEntita(l, i);
        if (r.Selezionato <= 0 || r.Congelato != 0) {
            i = ultimo;
            continue;
        }
        switch (r.Entita.unicode()) {
        // Only the first point moves: an ellipse's second is its major axis as a vector from the
        // centre, which a displacement must not change.
        case entita::Arco: case entita::Ellisse: case entita::Punto:
            salva(i);
            primo(r);
            ++cambiate;
            break;
        case entita::Cerchio: case entita::Testo:
            salva(i);
            primo(r);
            secondo(r);
            ++cambiate;
            break;
        case entita::Linea:
            salva(i);
            // With both ends marked the line moves whole; with one it turns and changes length
            // about the other.
            if (r.Val1 == 1)
                primo(r);
            if (r.Val2 == 1)
                secondo(r);
            ++cambiate;
            break;
        case entita::Polilinea:
            salva(i);
            for (int k = i + 1; k <= ultimo; ++k) {
                salva(k);
                if (l[k]->Selezionato == marcaVertici)
                    primo(*l[k]);
            }
            ++cambiate;
            break;
        case entita::Tratteggio:
            salva(i);
            for (int k = i + 1; k <= ultimo; ++k) {
                salva(k);
                if (l[k]->Val1 != 0)
                    primo(*l[k]);
                if (l[k]->Val2 != 0)
                    secondo(*l[k]);
            }
            ++cambiate;
            break;
        case entita::Area: case entita::Faccia3D: {
            // Each side record holds its point and the next one: the side before a moved vertex
            // ends on it, and the last side follows a moved first vertex.
            salva(i);
            // The closing side is rewritten after the loop, when its record has already been
            // saved. With sides 11 to 14, moving vertex 12 rewrites the end of 11, and moving
            // vertex 11 that of 14.
            bool primoSpostato = false;
            for (int k = i + 1; k <= ultimo; ++k) {
                salva(k);
                if (l[k]->Selezionato != marcaVertici)
                    continue;
                primo(*l[k]);
                if (k == i + 1) {
                    primoSpostato = true;
                } else {
                    l[k - 1]->Est2 = l[k]->Est1;
                    l[k - 1]->Nord2 = l[k]->Nord1;
                }
            }
            if (primoSpostato && ultimo > i) {
                l[ultimo]->Est2 = l[i + 1]->Est1;
                l[ultimo]->Nord2 = l[i + 1]->Nord1;
            }
            ++cambiate;
            break;
        }
        default: break;
        }
        i = ultimo;
    }
    return cambiate;
}

}  // namespace cad
