/*
 * Answers single questions of the CELESTE export by finding rows in project or archive tables and
 * turning their fields into the format's short codes and texts. Several functions share one helper
 * that opens a table, looks up one field and lets the cursor go; the thermal-bridge category needs
 * two lookups, and the renewable sources a scan of the whole table. A row that is not found is an
 * ordinary outcome, answered with an empty text, false or a default code. The glass code and the
 * daylight index read the row the caller's cursor stands on, so it must be placed beforehand.
 */
#include "certificates/regional/liguria/ricerche_celeste.h"

#include "certificates/regional/liguria/codici_celeste.h"
#include "certificates/regional/liguria/valori_celeste.h"
#include "certificates/xml/codes/codici_archivi.h"
#include "common/numbers.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The value of `risultato` in the first row of `tabella` whose fields equal the values, read
// through a cursor of its own; nothing when no row matches.
std::optional<QVariant> ValoreRiga(const db::DatabasePtr &database, const QString &tabella, const QString &campi,
                              const QVariantList &valori, const QString &risultato)
{
    db::Table t(database, tabella);
    t.open();
    return t.lookup(campi, valori, risultato);
}

QString TestoPresenza(bool vero) { return vero ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

QString CodiceVetroCeleste(const db::DatabasePtr &archivi, db::Table &infisso)
{
    if (infisso.field(QStringLiteral("TIPOCALCOLOVETRO")).asInteger() == 2) {
        // a glazing the archive has lost counts as its first kind, as the calculation takes it
        const auto tipo = ValoreRiga(archivi, QStringLiteral("PROSPETTOC1UG"), QStringLiteral("IDUNICO"),
                                {infisso.field(QStringLiteral("PROSPETTOC1ID")).asInteger()}, QStringLiteral("TIPO"));
        return !tipo || tipo->toLongLong() == 1 ? QStringLiteral("1") : QStringLiteral("2");
    }
    const QString vetro = infisso.field(QStringLiteral("TIPOVETRO")).asString();
    // The test is case-sensitive, and "Doppio" comes first: a text holding both words gives "1".
    if (vetro.contains(QLatin1String("Doppio")))
        return QStringLiteral("1");
    return vetro.contains(QLatin1String("Triplo")) ? QStringLiteral("2") : QStringLiteral("0");
}

QString CodiceAssorbimentoStruttura(const db::DatabasePtr &progetto, const QString &codice,
                                    const QString &tabellaElementi)
{
    const auto coefficiente = ValoreRiga(progetto, tabellaElementi, QStringLiteral("CODICESTRUTTURA"), {codice},
                                    QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE"));
    if (!coefficiente)
        return {};
    // Rounding comes before the equality tests so that a stored 0.301 still counts as 0.3; a bare
    // comparison would send it to "2".
    const double a = ArrotondaDecimali(2, coefficiente->toDouble());
    if (a == 0.3)
        return QStringLiteral("0");
    return a == 0.6 ? QStringLiteral("1") : QStringLiteral("2");
}

QString CategoriaPonteTermico(const db::DatabasePtr &archivi, const QString &codice)
{
    db::Table ponti(archivi, QStringLiteral("PONTITERMICI"));
    ponti.open();
    // Two steps in one table: the row of the code gives PADRE, which is the IDUNICO of the group's
    // row, and that row carries the description to be matched.
    const auto padre = ponti.lookup(QStringLiteral("CODICE"), codice, QStringLiteral("PADRE"));
    if (!padre)
        return QStringLiteral("11");
    const auto gruppo = ponti.lookup(QStringLiteral("IDUNICO"), padre->toLongLong(), QStringLiteral("DESCRIZIONEBREVE"));
    if (!gruppo)
        return QStringLiteral("11");
    const QString descrizione = gruppo->toString();
    static const std::pair<const char *, const char *> parole[] = {
        {"TETTO", "0"},    {"BALCONE", "1"},        {"ANGOLI RIENTRANTI", "2"}, {"ANGOLI SPORGENTI", "3"},
        {"SOLAIO", "4"},   {"PARETE INTERNA", "7"}, {"PILASTRO", "8"},          {"SERRAMENTO", "9"},
    };
    // The first word found in table order decides, so a description with both "BALCONE" and
    // "PILASTRO" gives "1". Reordering the entries can change categories.
    for (const auto &[parola, categoria] : parole)
        if (descrizione.contains(QLatin1String(parola)))
            return QLatin1String(categoria);
    return QStringLiteral("11");
}

QString DescrizioneMateriale(const db::DatabasePtr &progetto, const QString &codice)
{
    return DescrizioneStrato(progetto, codice, 0).descrizione;
}

QString FattoreTendaggiStruttura(const db::DatabasePtr &progetto, const QString &codice, const QString &tabellaElementi)
{
    db::Table elementi(progetto, tabellaElementi);
    elementi.open();
    if (!elementi.locate(QStringLiteral("CODICESTRUTTURA"), codice))
        return {};
    // Reads from the row on which locate has just left the cursor, so nothing may move the cursor
    // in between.
    return FormattaCampoCeleste(elementi.field(QStringLiteral("FATTORETENDAGGI")));
}

QString SuperficiePrincipaleParete(const db::DatabasePtr &progetto, qint64 idParete, qint64 idVano,
                                   const QString &tabellaElementi)
{
    // The values must stand in the order of the field names: room, wall, then the main-element
    // flag.
    const auto chiave = ValoreRiga(progetto, tabellaElementi, QStringLiteral("IDVANO;IDPARETE;ISMAINSTRU"),
                              {idVano, idParete, true}, QStringLiteral("IDUNICO"));
    return chiave ? QString::number(chiave->toLongLong()) : QString();
}

bool StrutturaPorta(const db::DatabasePtr &progetto, const QString &codice, const QString &tabellaStrutture)
{
    const auto tipologia = ValoreRiga(progetto, tabellaStrutture, QStringLiteral("CODICE"), {codice}, QStringLiteral("TIPOLOGIA"));
    return tipologia && tipologia->toString() == QLatin1String("Porta");
}

std::array<QString, 6> LeggiFontiRinnovabili(const db::DatabasePtr &progetto)
{
    static const char *const tipi[] = {"SOLARE TERMICO", "GENERATORE A BIOMASSA", "COGENERATORE", "FOTOVOLTAICO",
                                       "POMPA DI CALORE"};
    bool presenti[5] = {};
    db::Table generatori(progetto, QStringLiteral("GENERATORE"));
    generatori.open();
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const QString tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString();
        // A flag once set stays set, so several generators of one type count once. The comparison
        // is of the whole text: a type not in the list sets no flag.
        for (int i = 0; i < 5; ++i)
            presenti[i] = presenti[i] || tipo == QLatin1String(tipi[i]);
    }
    std::array<QString, 6> fonti;
    // Entry 0 sums up the five flags, which therefore move up by one place. With a heat pump alone
    // the result is 1, 0, 0, 0, 0, 1.
    fonti[0] = TestoPresenza(std::find(std::begin(presenti), std::end(presenti), true) != std::end(presenti));
    for (int i = 0; i < 5; ++i)
        fonti[size_t(i) + 1] = TestoPresenza(presenti[i]);
    return fonti;
}

QString IndiceOstruzioneLuce(db::Table &illuminazione)
{
    const auto numero = [&](const char *campo) { return illuminazione.field(QLatin1String(campo)).asDouble(); };
    OstruzioneLuce d;
    d.ostruzioni = numero("OSTRUZIONI");
    d.sporgenzeH = numero("SPORGENZEH");
    d.sporgenzeV = numero("SPORGENZEV");
    d.cortiliAtri = numero("CORTILIATRI");
    d.tipoCortile = illuminazione.field(QStringLiteral("TIPOCORTILE")).asString();
    d.trasmittanzaLuceAtrio = numero("TRASMITTANZALUCEAT");
    d.kAtrio1 = numero("KAT1");
    d.kAtrio2 = numero("KAT2");
    d.kAtrio3 = numero("KAT3");
    d.doppieFacciate = numero("DOPPIEFACCIATE");
    // Not a recursion: the argument is the gathered OstruzioneLuce, so the overload for that type
    // computes the index, and this function just reads the row and formats the result.
    return FormattaNumeroCeleste(IndiceOstruzioneLuce(d), 2);
}
