#include "cad/shell/commands/comando_griglia.h"
#include "cad/base/cartella_utente.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/draw/rigenerazione.h"
#include "cad/shell/commands/stato_comando.h"

namespace cad {

namespace {

QString titolo() { return AssegnaTesto(QStringLiteral("IMPOSTA GRIGLIA")) + QStringLiteral(": "); }

int fine(ContestoDisegno &ctx, Bersaglio *b)
{
    if (b)
        RigeneraDisegno(*b, true);
    ctx.Comando.Codice = 0;
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = false;
    return kCursoreCroce;
}

}  // namespace

int ComandoImpostaGriglia(ContestoDisegno &ctx)
{
    ctx.Messaggi.ScriviMessaggio(titolo() + AssegnaTesto(QStringLiteral("Specificare angolo inferiore sinistro")));
    ctx.Comando.Codice = kStatoGrigliaPrimoAngolo;
    ctx.Comando.Passo = 0;
    return kCursoreCroce;
}

int ClicGriglia(ContestoDisegno &ctx, int x, int y, int pulsante, const AgganciaPunto &aggancia)
{
    if (pulsante == 1) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Annullato -")));
        return fine(ctx, nullptr);
    }
    if (pulsante != 0)
        return 0;
    Punto3D p{ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y), 0};
    if (aggancia)
        aggancia(p);
    GrigliaImpostata &g = ctx.Impostazioni.Griglia;
    if (ctx.Comando.Codice == kStatoGrigliaPrimoAngolo) {
        g.xMin = p.Est;
        g.yMin = p.Nord;
        ctx.Messaggi.ScriviMessaggio(titolo() + AssegnaTesto(QStringLiteral("Specificare angolo superiore destro")));
        ctx.Comando.Codice = kStatoGrigliaSecondoAngolo;
    } else if (ctx.Comando.Codice == kStatoGrigliaSecondoAngolo) {
        g.xMax = p.Est;
        g.yMax = p.Nord;
        ctx.Messaggi.ScriviMessaggio(titolo() + AssegnaTesto(QStringLiteral("Specificare passo")));
        ctx.Comando.Codice = kStatoGrigliaPasso;
    }
    return 0;
}

int TastoPassoGriglia(ContestoDisegno &ctx, Bersaglio *b, int tasto, const QString &testo)
{
    if (tasto == 27) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Annullato -")));
        return fine(ctx, b);
    }
    if (tasto != 13)
        return 0;
    const std::optional<double> passo = ConvertiReale(testo.trimmed());
    if (!passo) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Valore non valido - Reinserirlo")));
        return 0;
    }
    GrigliaImpostata &g = ctx.Impostazioni.Griglia;
    g.Passo = *passo;
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Griglia impostata correttamente")));
    const int cursore = fine(ctx, b);
    IniFile ini(FileUtente(ctx.Cartelle, QStringLiteral("CAD.INI")));
    const QString sezione = QStringLiteral("GRIGLIA");
    ini.writeFloat(sezione, QStringLiteral("xMin"), g.xMin);
    ini.writeFloat(sezione, QStringLiteral("yMin"), g.yMin);
    ini.writeFloat(sezione, QStringLiteral("xMax"), g.xMax);
    ini.writeFloat(sezione, QStringLiteral("yMax"), g.yMax);
    ini.writeFloat(sezione, QStringLiteral("Passo"), g.Passo);
    if (QString errore; !ini.save(&errore))
        ctx.Messaggi.AccodaMessaggio(QStringLiteral(" - ") + errore);
    return cursore;
}

}  // namespace cad
