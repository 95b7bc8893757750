/*
 * Turns the primitives drawn on it into lines of text in one shared list, so a test can compare
 * what a highlight drew, and in which order, as plain strings. ImpostaColore leaves no line of its
 * own: it stores the colour, and the segment, symbol and text calls that follow write it after a
 * "c" at the end of theirs.
 */
#pragma once
// A highlight canvas that records what is drawn, for the tests.

#include "cad/draw/evidenzia.h"

#include <QStringList>

namespace prova {

class TelaRegistrata : public cad::TelaEvidenziazione {
public:
    QStringList Righe;
    // Starts at -1, so a segment drawn before a colour call reads "c-1".
    int Colore = -1;
    int Controlli = 0;  // control-point squares

    void ImpostaColore(int colore) override { Colore = colore; }
    void ImpostaColoreEntita(int colore, int layer) override
    {
        Colore = colore;
        Righe << QStringLiteral("colore entita %1 %2").arg(colore).arg(layer);
    }
    void Segmento(double e1, double n1, double e2, double n2) override
    {
        Righe << QStringLiteral("segmento %1 %2 %3 %4 c%5").arg(e1).arg(n1).arg(e2).arg(n2).arg(Colore);
    }
    void Arco(double ce, double cn, double r, double es, double ns, double ee, double ne) override
    {
        Righe << QStringLiteral("arco %1 %2 %3 da %4 %5 a %6 %7").arg(ce).arg(cn).arg(r).arg(es).arg(ns).arg(ee).arg(ne);
    }
    void Cerchio(double ce, double cn, double e, double n) override
    {
        Righe << QStringLiteral("cerchio %1 %2 per %3 %4").arg(ce).arg(cn).arg(e).arg(n);
    }
    // Only the centre is written, so two ellipses about the same centre give equal lines.
    void Ellisse(double ce, double cn, double, double, double, double, double) override
    {
        Righe << QStringLiteral("ellisse %1 %2").arg(ce).arg(cn);
    }
    void SimboloPunto(int stile, double e, double n, double dimensione) override
    {
        // The size is not part of the line below, so this count is the only trace of it.
        if (stile == 65 && dimensione == 3)
            ++Controlli;
        Righe << QStringLiteral("simbolo %1 %2 %3 c%4").arg(stile).arg(e).arg(n).arg(Colore);
    }
    // Records the number of points, not their positions.
    void Spezzata(const std::vector<cad::PuntoCurva> &p) override { Righe << QStringLiteral("spezzata %1").arg(p.size()); }
    void Testo(const QString &t, int, double, double, double, double n2, double, double,
               const cad::ImpaginazioneTesto &) override
    {
        Righe << QStringLiteral("testo %1 %2 c%3").arg(t).arg(n2).arg(Colore);
    }
    void Tratteggio(int testa, QChar k) override { Righe << QStringLiteral("tratteggio %1 %2").arg(testa).arg(k); }
    void ElementoRigenerazione(int tipo, std::int64_t, QChar k, int testa, int) override
    {
        Righe << QStringLiteral("rigenerazione %1 %2 %3").arg(tipo).arg(k).arg(testa);
    }
    void BloccoSelezionato(int indice) override { Righe << QStringLiteral("blocco %1").arg(indice); }
};

}  // namespace prova
