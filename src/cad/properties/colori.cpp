/*
 * Translates colour numbers to text and back, and to the sample of a colour box and back.
 * NomeColore and ColoreDaNome share one name table and fall back to hexadecimal for other colours.
 * CampioneDaValore and ValoreDaCampione do the same round trip through a style, where only a Pieno
 * sample's own colour counts.
 */
#include "cad/properties/colori.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"

#include <array>
#include <utility>

namespace cad {

namespace {

// Red sits in the low byte and blue in the high one. The table is searched by name and by value,
// so neither may occur twice.
const std::array<std::pair<const char *, std::int64_t>, 11> kNomiColori{{
    {"Nero", 0x000000}, {"Rosso", 0x0000FF}, {"Verde", 0x00FF00}, {"Giallo", 0x00FFFF}, {"Grigio1", 0x424242},
    {"Grigio2", 0x808080}, {"Grigio3", 0xC0C0C0}, {"Blu", 0xFF0000}, {"Magenta", 0xFF00FF}, {"Ciano", 0xFFFF00},
    {"Bianco", 0xFFFFFF},
}};

constexpr std::int64_t kBianco = 0xFFFFFF, kRossoCampione = 0x0000FF;

}  // namespace

QString NomeColore(std::int64_t colore)
{
    for (const auto &[nome, valore] : kNomiColori)
        if (valore == colore)
            return QString::fromLatin1(nome);
    // Only the low 32 bits are written, padded to 13 digits: -1 gives "00000FFFFFFFF".
    return QStringLiteral("%1").arg(quint64(std::uint32_t(colore)), 13, 16, QLatin1Char('0')).toUpper();
}

// Names match exactly, including case, once outer blanks are trimmed; other text is read as a
// number after "$".
std::int64_t ColoreDaNome(const QString &testo)
{
    const QString t = testo.trimmed();
    for (const auto &[nome, valore] : kNomiColori)
        if (t == QLatin1String(nome))
            return valore;
    // A row the program did not write could hold anything: white rather than a failure.
    const std::optional<int> v = ConvertiIntero(QStringLiteral("$") + t);
    return v ? std::int64_t(*v) : kBianco;
}

CampioneColore CampioneDaValore(std::int64_t valore, bool conBlocco)
{
    if (valore == kColoreDaLayer)
        return {StileCampione::DaLayer, 0};
    // The red is only for show, as ValoreDaCampione ignores it. Without conBlocco the value passes
    // through as Pieno and still comes back unchanged.
    if (valore == kColoreDaBlocco && conBlocco)
        return {StileCampione::DaBlocco, kRossoCampione};
    return {StileCampione::Pieno, valore};
}

std::int64_t ValoreDaCampione(const CampioneColore &campione)
{
    switch (campione.Stile) {
    case StileCampione::DaLayer: return kColoreDaLayer;
    case StileCampione::DaBlocco: return kColoreDaBlocco;
    default: return campione.Colore;
    }
}

QString TestoCodiceColore(const CampioneColore &campione)
{
    switch (campione.Stile) {
    case StileCampione::DaLayer: return AssegnaTesto(QStringLiteral("Codice colore: DA LAYER"));
    case StileCampione::DaBlocco: return AssegnaTesto(QStringLiteral("Codice colore: DA BLOCCO"));
    default: {
        const QString esadecimale = QStringLiteral("%1").arg(quint64(std::uint32_t(campione.Colore)), 8, 16, QLatin1Char('0'));
        // The number is inserted after AssegnaTesto, so the text passed to it is the same for
        // every colour.
        return AssegnaTesto(QStringLiteral("Codice colore: $%1")).arg(esadecimale.toUpper());
    }
    }
}

}  // namespace cad
