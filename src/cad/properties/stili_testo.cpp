/*
 * Formats the text styles for their list, checks what the style dialog is given and converts
 * between font numbers and rows of the two font lists. One signed number names a font: 1 and up
 * counts through the stroke fonts, -1 and down through the Windows fonts, and 0 names none.
 * FonteScelta makes that number from the dialog's rows and NomeFonte resolves it for RigaStile, so
 * both have to keep the same offsets. The checks show their own message and leave the context
 * untouched; CaricaFonteTratto is what extends the font list.
 */
#include "cad/properties/stili_testo.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"

#include <QFileInfo>

namespace cad {

namespace {

void avvisaStile(const char *testo) { MostraInformazione(AssegnaTesto(QString::fromUtf8(testo))); }

// Fixed notation with the length decimals, right-aligned in 9 characters.
QString numero(const ContestoDisegno &ctx, double v)
{
    // The clamp keeps a setting outside 0 to 9 from reaching QString::number as a precision. With
    // 2 decimals, 2.5 becomes "2.50" behind five spaces.
    return RiempiSinistra(QString::number(v, 'f', std::clamp(ctx.Impostazioni.DecimaliCoordinate, 0, 9)), 9, QLatin1Char(' '));
}

}  // namespace

QString IntestazioneStili()
{
    // The widths 10, 20, 9 and 9 with single spaces between them are repeated in RigaStile; a
    // change in one place puts the header out of line with the rows.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(RiempiDestra(QStringLiteral("Stile"), 10, QLatin1Char(' ')), RiempiDestra(QStringLiteral("Font"), 20, QLatin1Char(' ')),
             RiempiSinistra(QStringLiteral("Altezza"), 9, QLatin1Char(' ')), RiempiSinistra(QStringLiteral("Larghezza"), 9, QLatin1Char(' ')));
}

QString NomeFonte(const ContestoDisegno &ctx, int fonte)
{
    if (fonte >= 1 && fonte <= int(ctx.ListaFonti.size()))
        return QFileInfo(ctx.ListaFonti[std::size_t(fonte - 1)].Nome).fileName();
    // Font -1 gives row 0 and -3 gives row 2. Font 0 would give -1, which the test on fonte below
    // keeps away from the list.
    const int k = -fonte - 1;
    if (fonte <= -1 && k < ctx.FontiWindows.FontiWindows.size())
        return ctx.FontiWindows.FontiWindows[k];
    return {};
}

QString RigaStile(const ContestoDisegno &ctx, const InfoStile &stile)
{
    return RiempiDestra(stile.Nome, 10, QLatin1Char(' ')) + QLatin1Char(' ')
           + RiempiDestra(NomeFonte(ctx, stile.Fonte), 20, QLatin1Char(' ')) + QLatin1Char(' ') + numero(ctx, stile.HTesto)
           + QLatin1Char(' ') + numero(ctx, stile.LTesto);
}

int FonteScelta(const ContestoDisegno &ctx, int vettoriale, int windows)
{
    // Rows count from 0 and fonts from 1, so row 0 is font 1. A stroke row is ignored while no
    // stroke font is loaded, and the Windows row is tried next.
    if (vettoriale >= 0 && !ctx.ListaFonti.empty())
        return vettoriale + 1;
    if (windows >= 0)
        return -windows - 1;
    // Nothing chosen: the first font there is, as the style "STANDARD" gets it.
    return ctx.FontiWindows.FontiWindows.isEmpty() && !ctx.ListaFonti.empty() ? 1
           : !ctx.FontiWindows.FontiWindows.isEmpty()                        ? -1
                                                                              : 1;
}

bool NomeStileAccettato(const std::vector<InfoStile> &stili, const QString &nome, int modificato)
{
    // A style being modified finds itself under its unchanged name; the comparison with its own
    // index lets that through.
    const int i = CercaNomeInLista(nome, stili);
    if (i >= 0 && (modificato == -1 || i != modificato)) {
        avvisaStile("Questo stile esiste già. Usare un altro nome");
        return false;
    }
    if (nome.trimmed().isEmpty()) {
        avvisaStile("Nome non valido. Usare un altro nome");
        return false;
    }
    return true;
}

std::optional<double> LeggiAltezzaTesto(const QString &testo)
{
    const std::optional<double> v = ConvertiReale(testo);
    if (!v) {
        avvisaStile("L'altezza del testo non è corretta");
        return std::nullopt;
    }
    if (*v < 0) {
        avvisaStile("L'altezza del testo deve essere maggiore di zero");
        return std::nullopt;
    }
    return v;
}

std::optional<double> LeggiFattoreLarghezza(const QString &testo)
{
    const std::optional<double> v = ConvertiReale(testo);
    if (!v) {
        avvisaStile("Il fattore di larghezza non è corretto");
        return std::nullopt;
    }
    if (*v <= 0) {
        avvisaStile("Il fattore di larghezza deve essere maggiore di zero");
        return std::nullopt;
    }
    return v;
}

bool CaricaFonteTratto(ContestoDisegno &ctx, const QString &file)
{
    // Paths compare without regard to case; the file is read by its own name, which a
    // case-sensitive file system needs.
    if (CercaFonte(file, ctx.ListaFonti) >= 0) {
        MostraInformazione(AssegnaTesto(QStringLiteral("La fonte %1 è già caricata")).arg(file.toUpper()));
        return false;
    }
    // Success is judged by the growth of the list, so a file that adds no font gives false.
    const std::size_t prima = ctx.ListaFonti.size();
    CaricaFileFonte(file, ctx.ListaFonti, ctx.Messaggi, ctx.AvanzamentoFonte);
    return ctx.ListaFonti.size() > prima;
}

}  // namespace cad
