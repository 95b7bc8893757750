/*
 * Keeps the list of predefined titles in a text file and places a prepared title in the drawing as
 * a text entity. AvviaTestoPredefinito puts the command state in place; then either a mouse press
 * or a typed line supplies the point, and both ways create the text through CreaTestoPredefinito
 * and end through concludi. The caller holds the prepared text and height and passes them in with
 * the event, so the command state carries just its code and step.
 */
#include "cad/properties/testi_predefiniti.h"

#include "cad/base/messaggi.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"
#include "platform/os/output_file.h"

#include <QFile>
#include <QTextStream>

namespace cad {

const std::array<const char *, 9> &ScaleTestoPredefinito()
{
    static const std::array<const char *, 9> scale = {"1/50",   "1/100",  "1/200",  "1/250", "1/500",
                                                      "1/1000", "1/2000", "1/4000", "1/5000"};
    return scale;
}

QString DenominatoreScala(int indice)
{
    const auto &s = ScaleTestoPredefinito();
    if (indice < 0 || indice >= int(s.size()))
        return QStringLiteral("1");
    // The part after the slash is taken as text: index 2, "1/200", gives "200".
    return QString::fromLatin1(s[std::size_t(indice)]).section(QLatin1Char('/'), 1);
}

std::optional<QStringList> CaricaTestiPredefiniti(const QString &file)
{
    QFile f(file);
    // A missing file and one that cannot be opened both give nothing, whereas an empty file gives
    // an empty list.
    if (!f.exists() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QStringList titoli;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    // Blank lines are kept as empty titles, so the positions in the list follow the lines of the
    // file.
    while (!in.atEnd())
        titoli << in.readLine();
    return titoli;
}

bool SalvaTestiPredefiniti(const QString &file, const QStringList &titoli, QString *errore)
{
    QString testo;
    // The last title gets its line end too, and reading the file back does not turn that into an
    // extra title. A title that itself holds a line break would come back as two.
    for (const QString &t : titoli)
        testo += t + QLatin1Char('\n');
    const QString fallito = os::writeWholeFileError(file, testo.toUtf8());
    if (errore)
        *errore = fallito;
    return fallito.isEmpty();
}

double AltezzaTestoPredefinito(double millimetri, int scala, const ContestoDisegno &ctx)
{
    // 5 mm at index 2 is 5 × 200 / 1000 = 1 before the user scale. An index out of range uses
    // denominator 1, so 5 mm gives 0.005.
    const double h = millimetri * DenominatoreScala(scala).toDouble() / 1000.0;
    return ScalaEstUcs(ctx.Impostazioni.Ucs, 1, h);
}

QString TestoPredefinitoPreparato(const QString &titolo, int scala, bool fattoreScala)
{
    return fattoreScala ? titolo + QStringLiteral(" - Sc. 1/") + DenominatoreScala(scala) : titolo;
}

void AvviaTestoPredefinito(ContestoDisegno &ctx)
{
    ctx.Comando.Codice = kComandoTestoPredefinito;
    ctx.Comando.Passo = 0;
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("TESTO: Inserire il punto iniziale (e,n,q)")));
}

int CreaTestoPredefinito(ContestoDisegno &ctx, const Punto3D &p, const QString &testo, double altezza)
{
    return CreaEntitaTesto(ctx, testo, ctx.StileTestoCorrente, ctx.LayerCorrente, p.Est, p.Nord, p.Quota, p.Est,
                           p.Nord + altezza, 0, 0, 1, -1, 0, 0, QLatin1Char(' '), 0, 10, ctx.ContatoreUndo);
}

namespace {

void concludi(ContestoDisegno &ctx)
{
    ctx.Comando.Codice = 0;
    ctx.Comando.Passo = 0;
}

}  // namespace

bool PuntoTestoPredefinito(ContestoDisegno &ctx, int x, int y, int pulsante, const TestoPredefinitoPreparatoDati &t,
                           const FunzioneOsnap &osnap)
{
    bool posto = false;
    if (pulsante == 0 && ctx.Comando.Passo == 0) {
        const Punto3D p = PuntoCliccato(ctx, x, y, 0, osnap);
        EcoPuntoMondo(ctx, p);
        CreaTestoPredefinito(ctx, p, t.Testo, t.Altezza);
        posto = true;
    } else if (pulsante == 1) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Annullato -")));
    }
    // Reached for any button, including those that neither place nor cancel.
    concludi(ctx);
    return posto;
}

bool PuntoTestoPredefinitoDigitato(ContestoDisegno &ctx, int tasto, const QString &riga,
                                   const TestoPredefinitoPreparatoDati &t)
{
    if (tasto == 27) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Annullato -")));
        concludi(ctx);
        return true;
    }
    if (tasto != 13)
        return false;
    // A refused point returns before concludi, so the state stays as it is and the next line is
    // read as a new attempt. The true result there means that the line is used up, not that a text
    // was placed.
    const auto p = PuntoDigitato(ctx, riga);
    if (!p) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QString::fromLatin1(kPuntoNonValido)));
        return true;
    }
    CreaTestoPredefinito(ctx, *p, t.Testo, t.Altezza);
    EcoPuntoMondo(ctx, *p);
    concludi(ctx);
    return true;
}

}  // namespace cad
