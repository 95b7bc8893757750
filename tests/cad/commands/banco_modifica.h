/*
 * Gives the tests of the modify commands a drawing they can fill, edit and undo. The builders
 * append entities and return the index of the head, already selected unless told otherwise; a
 * command is then started and fed with clicks, texts or Esc, and the result is read from the
 * entity list and the messages. Commands, builders and undo history share the one ctx, and the
 * indexes and pointers handed out refer to its ListaEntita.
 */
#pragma once
// A drawing at one unit per pixel with the modify commands bound to it and its undo history:
// a click at whole coordinates lands exactly on them.

#include "cad/commands/comandi_modifica.h"

#include "cad/draw/canvas_registrato.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/draw/passi_undo.h"
#include "cad/geometry/costruttori.h"

#include <array>
#include <gtest/gtest.h>

namespace prova {

using cad::InfoEntita;
namespace e = cad::entita;

struct BancoModifica {
    cad::ContestoDisegno ctx;
    cad::CanvasRegistrato canvas{400, 400};
    cad::StatoRigenerazione rig;
    cad::Bersaglio b{ctx, &canvas, &rig};
    cad::StoriaUndo storia;
    cad::ComandiModifica mod{ctx};

    BancoModifica()
    {
        ctx.Vista.ScalaVista = 1;
        ctx.Vista.LarghezzaCanvas = 400;
        ctx.Vista.AltezzaCanvas = 400;
        ctx.Vista.MinimoEstVista = -200;
        ctx.Vista.MinimoNordVista = -200;
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0x0000FF, 1, 0});
        ctx.ListaLayer.push_back({QStringLiteral("MURI"), 0x00FF00, 1, 0});
        ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), 1, 0, 1});
        rig.Modo = cad::rigenerazione::Diretta;
        // Ties the drawing to storia, the history that annulla() later works from.
        cad::CollegaUndo(ctx, storia);
    }

    // Entities as the drawing commands make them, under a group of their own; `sel` selects them.
    int linea(double e1, double n1, double e2, double n2, bool sel = true, double q1 = 0, double q2 = 0)
    {
        return conta(cad::CreaEntitaLinea(ctx, 0, -1, -1, e1, n1, q1, e2, n2, q2, 0, 0, QLatin1Char(' '), 0, 1,
                                          ++ctx.ContatoreUndo),
                     sel);
    }
    int arco(double ce, double cn, double r, double inizio, double fine, bool sel = true)
    {
        return conta(cad::CreaEntitaArco(ctx, 0, -1, -1, ce, cn, 0, r, inizio, fine, 0, 0, QLatin1Char(' '), 0, 7,
                                         ++ctx.ContatoreUndo),
                     sel);
    }
    int cerchio(double ce, double cn, double r, bool sel = true)
    {
        // The circle is given by its centre and a point on it, here due east: centre (10, 0) and
        // radius 5 pass the point (15, 0).
        return conta(cad::CreaEntitaCerchio(ctx, 0, -1, -1, ce, cn, 0, ce + r, cn, 0, 0, 0, QLatin1Char(' '), 0, 4,
                                            ++ctx.ContatoreUndo),
                     sel);
    }
    // A polyline of the vertices (east, north, bulge) at the heights given (0 when none).
    int polilinea(std::vector<std::array<double, 3>> vertici, bool sel = true, std::vector<double> quote = {})
    {
        // One group number is taken for the head and its vertices, so that they belong together.
        // The head is created first because vertici() expects the vertices right after it.
        const int g = ++ctx.ContatoreUndo;
        const int h = cad::CreaTestataPolilinea(ctx, 0, 0, QLatin1Char(' '), 0, g);
        for (std::size_t k = 0; k < vertici.size(); ++k) {
            const auto &v = vertici[k];
            // The current size of the list is passed as the position, so each vertex goes to the
            // end. Heights may be fewer than the vertices; the missing ones are 0.
            cad::CreaVerticePolilinea(ctx, 0, -1, -1, v[0], v[1], k < quote.size() ? quote[k] : 0, v[2], 0, 0,
                                      int(ctx.ListaEntita.size()), QLatin1Char(' '), 0, 3, g);
        }
        return conta(h, sel);
    }
    // An area or a hatch of the corners (closed), with the pattern 0 at scale 1.
    int bordo(char16_t tipo, std::vector<std::array<double, 2>> angoli, bool sel = true)
    {
        const int g = ++ctx.ContatoreUndo;
        const int h = tipo == e::Tratteggio
                          ? cad::CreaTestataTratteggio(ctx, 0, -1, 0, 1, 0.25, 3, 4, 0, 0, QLatin1Char(' '), 0, g)
                          : cad::CreaEntitaGenerica(ctx, QChar(tipo), 0, -1, 5, -1, 0, 1, 0.25, 3, 4, 0, 0,
                                                    QLatin1Char(' '), 0, g);
        for (std::size_t k = 0; k < angoli.size(); ++k) {
            // The remainder brings the last side back to the first corner: three corners give the
            // sides 0-1, 1-2 and 2-0. With no corners the loop does not run, so there is no
            // division by zero.
            const auto &a = angoli[k], &c = angoli[(k + 1) % angoli.size()];
            if (tipo == e::Tratteggio)
                cad::CreaBordoTratteggio(ctx, QLatin1Char(' '), 0, 12, a[0], a[1], 0, c[0], c[1], 0, g);
            else
                cad::CreaRecordSecondario(ctx, QChar(tipo), QLatin1Char(' '), 0, a[0], a[1], 0, c[0], c[1], 0, 11, g);
        }
        return conta(h, sel);
    }
    // Sets the flag on the head alone and raises the counter with it; the two must change together
    // to agree. The index has to be valid, and selecting the same entity twice would count it
    // twice.
    int conta(int i, bool sel)
    {
        if (sel) {
            ctx.ListaEntita[i]->Selezionato = 1;
            ++ctx.ContatoreSelezione;
        }
        return i;
    }
    // A pattern of horizontal lines 1 apart.
    void motivoRighe()
    {
        cad::FamigliaTratteggio f;
        f.DeltaY = 1;
        ctx.ListaTratteggi.push_back({QStringLiteral("RIGHE"), {f}});
    }

    int avvia(int codice) { return mod.Avvia(codice, &b); }
    int clic(double est, double nord, int pulsante = 0)
    {
        // Fractions of a pixel are cut off by the conversion to int.
        return mod.PassoMouse(int(ctx.Vista.EstASchermoX(est)), int(ctx.Vista.NordASchermoY(nord)), pulsante, &b);
    }
    int digita(const QString &testo) { return mod.PassoTastiera(13, testo, &b); }
    int esc() { return mod.PassoTastiera(27, QString(), &b); }
    bool annulla() { return cad::ComandoAnnulla(ctx, storia, &b); }

    QString ultima() const { return ctx.Messaggi.ultima(); }
    // Looks for a complete message line; a part of one does not match.
    bool scritto(const QString &riga) const { return ctx.Messaggi.righe().contains(riga); }
    std::vector<const InfoEntita *> teste(char16_t tipo) const
    {
        std::vector<const InfoEntita *> out;
        for (const auto &r : ctx.ListaEntita)
            if (r->testata() && r->Entita == QChar(tipo))
                out.push_back(r.get());
        return out;
    }
    int numeroTeste() const
    {
        int n = 0;
        // testata() adds 1 for a head and 0 for a continuation record, so a polyline of three
        // vertices counts once.
        for (const auto &r : ctx.ListaEntita)
            n += r->testata();
        return n;
    }
    // The vertices of the polyline whose head is at the index.
    std::vector<const InfoEntita *> vertici(const InfoEntita *testa) const
    {
        std::vector<const InfoEntita *> out;
        bool dentro = false;
        for (const auto &r : ctx.ListaEntita) {
            if (r.get() == testa) {
                dentro = true;
                continue;
            }
            if (dentro && r->continuazione() && r->Entita == testa->Entita)
                out.push_back(r.get());
            else if (dentro)
                break;
        }
        return out;
    }
};

}  // namespace prova
