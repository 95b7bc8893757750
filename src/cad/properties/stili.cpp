/*
 * Turns what the small style windows show and take in into rows, captions and checked numbers, and
 * stores accepted values in the drawing context. The reading functions give an empty optional
 * after a message box, before anything is stored. The four setters share one order: ApriPassoUndo
 * first, while the context still holds the old values, then the new values, then ScriviCadIni.
 * Loading a line-type or hatch file opens no undo step of its own, and its name goes to CAD.INI
 * when the matching setter runs.
 */
#include "cad/properties/stili.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"
#include "cad/properties/passo_impostazioni.h"

#include <cmath>
#include <numbers>

namespace cad {

using namespace codice_impostazioni;

namespace {

void avvisa(const char *testo) { MostraInformazione(AssegnaTesto(QString::fromUtf8(testo))); }

QString sette(double v) { return QString::number(v, 'f', 7); }

}  // namespace

QString IntestazioneTipiLinea()
{
    // The widths 28 and 30 match those of RigaTipoLinea, so the description starts at position 29
    // in header and rows alike; change them together.
    return RiempiDestra(QStringLiteral("Nome"), 28, QLatin1Char(' ')) + RiempiDestra(QStringLiteral("Descrizione"), 30, QLatin1Char(' '));
}

QString RigaTipoLinea(const DefinizioneTipoLinea &tipo)
{
    // "%-28s%-30s" pads without cutting; names and descriptions are shorter anyway.
    return tipo.Nome.leftJustified(28) + tipo.Descrizione.leftJustified(30);
}

std::optional<double> LeggiFattoreTipoLinea(const QString &testo)
{
    const std::optional<double> v = ConvertiReale(testo);
    if (!v) {
        avvisa("Il fattore di ingrandimento non è corretto");
        return std::nullopt;
    }
    if (*v <= 0) {
        avvisa("Il fattore di ingrandimento non può essere negativo");
        return std::nullopt;
    }
    return v;
}

void AggiungiFileTipiLinea(ContestoDisegno &ctx, const QString &file)
{
    ctx.Impostazioni.FileTipiLinea = file;
    // Read apart first: a file that fails must not take away the types layers and entities use.
    std::vector<DefinizioneTipoLinea> letti;
    CaricaFileTipiLinea(file, letti, ctx.Messaggi);
    // The name is looked up in the list as it grows, so one repeated inside the file is added
    // once. A type already loaded keeps its definition and its index.
    for (DefinizioneTipoLinea &t : letti)
        if (CercaTipoLineaCaricato(t.Nome, ctx.ListaTipiLinea) < 0)
            ctx.ListaTipiLinea.push_back(std::move(t));
    ctx.TipoLineaCorrente = 0;
}

void ImpostaTipoLineaCorrente(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int tipo, double scala)
{
    ApriPassoUndo(ctx, storia, gruppo, TipoLinea);
    // With 3 types loaded, -1 to 2 are stored as given, while 3 or -2 becomes -1.
    ctx.TipoLineaCorrente = tipo >= -1 && tipo < int(ctx.ListaTipiLinea.size()) ? tipo : -1;
    ctx.Impostazioni.ScalaTipoLinea = scala;
    ScriviCadIni(ctx, [&](IniFile &ini) {
        // The key Nome holds the line-type file, not the name of the current type.
        ini.writeString(QStringLiteral("TIPOLINEA"), QStringLiteral("Nome"), ctx.Impostazioni.FileTipiLinea);
        ini.writeFloat(QStringLiteral("TIPOLINEA"), QStringLiteral("Scala"), scala);
    });
}

std::optional<double> LeggiDimensionePunto(const QString &testo, bool metri)
{
    const std::optional<double> v = ConvertiReale(testo.trimmed());
    if (metri) {
        // The sign carries the unit: 2.5 metres becomes -2.5, while a size in pixels stays
        // positive.
        if (v && *v > 0)
            return -*v;
        avvisa("La dimensione in metri deve essere maggiore di zero");
        return std::nullopt;
    }
    // Truncation comes before the test, so 2.9 gives 2, while 0.9 gives 0 and is refused.
    if (v && std::trunc(*v) > 0 && std::trunc(*v) < 1e9)
        return std::trunc(*v);
    avvisa("La dimensione in pixel deve essere intera e maggiore di zero");
    return std::nullopt;
}

void ImpostaStilePunto(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int tipo, double scala)
{
    ApriPassoUndo(ctx, storia, gruppo, StilePunto);
    ctx.Impostazioni.TipoPunto = tipo;
    ctx.Impostazioni.ScalaPunto = scala;
    ScriviCadIni(ctx, [&](IniFile &ini) {
        ini.writeFloat(QStringLiteral("PUNTO"), QStringLiteral("Scala"), scala);
        ini.writeInteger(QStringLiteral("PUNTO"), QStringLiteral("Tipo"), tipo);
    });
}

bool CodicePuntoOfferto(int codice)
{
    // The remainder is the base code: 67 is 64 + 3 and passes, 37 is 32 + 5 and fails. The limit
    // of 100 is 96 + 4.
    const int base = codice % 32;
    return codice >= 0 && codice <= 100 && base <= 4;
}

int FormatoDaFattore(double fattore)
{
    // Comparing texts lets a factor that was rounded on the way still match: 0.015708 and pi / 200
    // both give "0.0157080".
    const QString f = sette(fattore);
    if (f == sette(1))
        return 1;
    if (f == sette(std::numbers::pi / 200))
        return 0;
    if (f == sette(std::numbers::pi / 180))
        return 2;
    return -1;
}

void ImpostaUnitaMisura(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int formato, int direzione, int senso)
{
    ApriPassoUndo(ctx, storia, gruppo, UnitaMisura);
    UnitaAngoli &a = ctx.Impostazioni.Angoli;
    if (formato >= 0 && formato <= 2)
        a.Fattore = formato == 0 ? std::numbers::pi / 200 : formato == 2 ? std::numbers::pi / 180 : 1.0;
    a.DirezioneZero = std::clamp(direzione, 0, 3);
    a.Senso = senso == 1 ? 1 : 0;
    // The format is derived back from the factor, not taken from the argument, so a format outside
    // 0 to 2 still writes the number of the factor kept. When the factor matches none of the
    // three, FormatoAngoli is neither changed nor written.
    const int scritto = FormatoDaFattore(a.Fattore);
    if (scritto >= 0)
        ctx.Impostazioni.FormatoAngoli = scritto;
    ScriviCadIni(ctx, [&](IniFile &ini) {
        const QString s = QStringLiteral("UNITAMISURA");
        if (scritto >= 0)
            ini.writeInteger(s, QStringLiteral("FormatoAngoli"), scritto);
        ini.writeInteger(s, QStringLiteral("DirezioneAngoli"), a.DirezioneZero);
        ini.writeInteger(s, QStringLiteral("SensoAngoli"), a.Senso);
    });
}

QString TestoTratteggio(const ContestoDisegno &ctx, int tratteggio)
{
    if (tratteggio == kTratteggioPieno)
        return AssegnaTesto(QStringLiteral("Tratteggio Pieno"));
    if (tratteggio >= 0 && tratteggio < int(ctx.ListaTratteggi.size()))
        return ctx.ListaTratteggi[std::size_t(tratteggio)].Nome;
    return AssegnaTesto(QStringLiteral("Nessun Tratteggio"));
}

int TratteggioDaTesto(const ContestoDisegno &ctx, const QString &testo)
{
    // The fixed captions are tested before the pattern names, through the same AssegnaTesto calls
    // as in TestoTratteggio, so a caption made there reads back as the same code.
    const QString t = testo.trimmed();
    if (t == AssegnaTesto(QStringLiteral("Nessun Tratteggio")))
        return kNessunTratteggio;
    if (t == AssegnaTesto(QStringLiteral("Tratteggio Pieno")))
        return kTratteggioPieno;
    return CercaTratteggioCaricato(t, ctx.ListaTratteggi);
}

std::optional<double> LeggiScalaTratteggio(bool automatico, const QString &testo)
{
    // The text is not read in this case. -1 cannot be mistaken for a typed scale, which has to be
    // greater than 0.
    if (automatico)
        return -1.0;
    const std::optional<double> v = ConvertiReale(testo.trimmed());
    if (!v) {
        avvisa("Il fattore di ingrandimento non è corretto");
        return std::nullopt;
    }
    if (*v <= 0) {
        avvisa("Il fattore di ingrandimento deve essere maggiore di zero");
        return std::nullopt;
    }
    return v;
}

void SostituisciFileTratteggi(ContestoDisegno &ctx, const QString &file)
{
    ctx.Impostazioni.FileTratteggi = file;
    // Unlike the line types, the old patterns go before the file is read. An index taken earlier
    // may then name another pattern or none.
    ctx.ListaTratteggi.clear();
    CaricaFileTratteggi(file, ctx.ListaTratteggi, ctx.Messaggi);
}

void ImpostaStileTratteggio(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int tratteggio, double scala)
{
    ApriPassoUndo(ctx, storia, gruppo, Tratteggio);
    ctx.TratteggioCorrente = tratteggio;
    ctx.Impostazioni.ScalaTratteggio = scala;
    ScriviCadIni(ctx, [&](IniFile &ini) {
        ini.writeString(QStringLiteral("TRATTEGGIO"), QStringLiteral("Nome"), ctx.Impostazioni.FileTratteggi);
        ini.writeFloat(QStringLiteral("TRATTEGGIO"), QStringLiteral("Scala"), scala);
    });
}

}  // namespace cad
