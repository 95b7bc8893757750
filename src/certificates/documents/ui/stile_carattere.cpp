/*
 * Turns a Qt character format into a mask of the style bits, and turns such a mask back into bold,
 * italic and underline flags.
 */
#include "certificates/documents/ui/stile_carattere.h"

#include <QFont>
#include <QTextCharFormat>

int StileCarattere(const QTextCharFormat &f)
{
    int stile = 0;
    if (f.fontUnderline())
        stile |= StileSottolineato;
    if (f.fontWeight() >= QFont::DemiBold)
        stile |= StileGrassetto;
    if (f.fontItalic())
        stile |= StileCorsivo;
    if (f.fontStrikeOut())
        stile |= StileBarrato;
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        stile |= StileApice;
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        stile |= StilePedice;
    return stile;
}

void DecodificaStileCarattere(int stile, bool &grassetto, bool &corsivo, bool &sottolineato)
{
    // A mask with a higher bit fails the range test: 10, bold plus strike-out, leaves even bold
    // unset.
    const bool valido = stile >= 1 && stile <= 7;
    grassetto = valido && (stile & StileGrassetto);
    corsivo = valido && (stile & StileCorsivo);
    sottolineato = valido && (stile & StileSottolineato);
}
