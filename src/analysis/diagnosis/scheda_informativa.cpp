/*
 * Fills the information sheet from the project's data, keeping what was already written unless the
 * caller forces it. PrelevaDatiScheda copies the general data and the paragraph flags, composes
 * the texts that depend on those flags, then hands over to PreparaSegnapostoDetrazioni, which adds
 * the placeholders of the element tables and posts the record. ComponiElencoCommi reads the flags
 * back into one line of text and leaves the record in edit, so posting is up to its caller.
 */
#include "analysis/diagnosis/scheda_informativa.h"

#include "common/number_text.h"
#include "platform/db/table.h"
#include "project/items/committente.h"
#include "project/document/pratica.h"

namespace {

// A field holding just spaces counts as empty and may be filled.
bool Vuoto(db::Field campo) { return campo.asString().trimmed().isEmpty(); }

QString Numero(db::Field campo) { return FormattaNumero(campo.asDouble(), 2); }

// Ties a TIPO of the DETRAZIONI table to the sheet's memo and to the placeholder written in it.
struct Elementi {
    int tipo;
    const char *memo, *segnaposto;
};

constexpr Elementi kElementi[] = {
    {3, "MEMOSTRVERTICALI", "$TABELLA.SCHEDAINFORMATIVA.STRUTTUREV$"},
    {4, "MEMOSTRORIZZONTALI", "$TABELLA.SCHEDAINFORMATIVA.STRUTTUREH$"},
    {5, "MEMOINFISSI", "$TABELLA.SCHEDAINFORMATIVA.INFISSI$"},
};

// The area line appears just when above 0, and a type other than "1" or "2" adds nothing, so the
// text can be empty.
QString TestoSolare(db::Table &dati)
{
    QString testo;
    if (dati.field(QStringLiteral("SUPERFICIECOLLETTORI")).asDouble() > 0)
        testo = QStringLiteral("Superficie Netta: ") + Numero(dati.field(QStringLiteral("SUPERFICIECOLLETTORI")))
                + QStringLiteral(" m²\r\n");
    const QString tipo = dati.field(QStringLiteral("TIPOCOLLETTORI")).asString().trimmed();
    if (tipo == QLatin1String("1"))
        testo += QStringLiteral("Tipo Collettore: Piano");
    else if (tipo == QLatin1String("2"))
        testo += QStringLiteral("Tipo Collettore: Sottovuoto");
    return testo;
}

QString TestoClimatizzatore(db::Table &generatore)
{
    if (!generatore.active() || generatore.isEmpty())
        return {};
    QString testo;
    const QString tipo = generatore.field(QStringLiteral("TIPOGENERATORE")).asString();
    if (!tipo.isEmpty())
        testo = QStringLiteral("Tipo generatore: ") + tipo + QStringLiteral("\r\n");
    if (generatore.field(QStringLiteral("POTENZANOMINALE")).asDouble() > 0)
        testo += QStringLiteral("Potenza nominale al focolare del nuovo generatore: ")
                 + Numero(generatore.field(QStringLiteral("POTENZANOMINALE"))) + QStringLiteral(" kW");
    return testo;
}

} // namespace

void PrelevaDatiScheda(Pratica &pratica, db::Table &scheda, bool forza)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    scheda.edit();
    // When forced, even an empty value replaces the old text; otherwise a filled field is left
    // alone.
    const auto riempi = [&](const char *nome, const QString &valore) {
        db::Field campo = scheda.field(QLatin1String(nome));
        if (forza || Vuoto(campo))
            campo.setString(valore);
    };
    // Not done through riempi, because an empty address must not erase the one on the sheet, even
    // when forced.
    if (db::Field anagrafici = scheda.field(QStringLiteral("DATIANAGRAFICI")); forza || Vuoto(anagrafici)) {
        const QString indirizzo = ComponiIndirizzoCommittente(pratica.DBISAMTableSOGGETTI);
        if (!indirizzo.isEmpty())
            anagrafici.setString(indirizzo);
    }
    QString ubicazione = dati.field(QStringLiteral("COMUNE")).asString();
    if (const QString sigla = dati.field(QStringLiteral("SIGLA")).asString(); !sigla.isEmpty())
        ubicazione += QStringLiteral(" (") + sigla + QLatin1Char(')');
    riempi("UBICAZIONE", ubicazione);
    // For a number, 0 plays the part of the empty field.
    if (db::Field risparmio = scheda.field(QStringLiteral("RISPARMIOENERGIA")); forza || risparmio.asDouble() == 0)
        risparmio.setDouble(dati.field(QStringLiteral("RISPARMIOTOTALE")).asDouble());
    // The flags are copied whatever forza says, and before the memos, which read them from the
    // sheet.
    for (int comma = 344; comma <= 347; ++comma)
        scheda.field(QStringLiteral("COMMA%1").arg(comma))
            .setBool(dati.field(QStringLiteral("DETRAZIONECOMMA%1").arg(comma)).asBool());
    // With the paragraph off the value is empty: forced, it clears a former text; otherwise a text
    // already there stays.
    riempi("MEMOSOLARE", scheda.field(QStringLiteral("COMMA346")).asBool() ? TestoSolare(dati) : QString());
    riempi("MEMOCLIMATIZZATORE",
           scheda.field(QStringLiteral("COMMA347")).asBool() ? TestoClimatizzatore(pratica.DBISAMTableGENERATORE) : QString());
    PreparaSegnapostoDetrazioni(pratica, scheda);
}

void PreparaSegnapostoDetrazioni(Pratica &pratica, db::Table &scheda)
{
    // Repeated here because the function can also be called by itself, with the sheet not yet in
    // edit.
    scheda.edit();
    if (scheda.field(QStringLiteral("COMMA345")).asBool()) {
        // A cursor of its own, so the filters below do not touch the project's DETRAZIONI table.
        db::Table detrazioni(pratica.DBISAMTableDETRAZIONI.database(), QStringLiteral("DETRAZIONI"));
        detrazioni.open();
        for (const Elementi &e : kElementi) {
            detrazioni.setFilter(QStringLiteral("TIPO=%1 AND SUPERFICIESOSTITUITA>0").arg(e.tipo));
            detrazioni.setFiltered(true);
            db::Field memo = scheda.field(QLatin1String(e.memo));
            // There is no forcing here: a memo that already holds text keeps it, and a placeholder
            // is set just when at least one replaced element of that type has an area.
            if (!detrazioni.isEmpty() && Vuoto(memo))
                memo.setString(QLatin1String(e.segnaposto));
        }
    }
    // Outside the condition, so the changes made by PrelevaDatiScheda are posted even when
    // paragraph 345 is off.
    scheda.post();
}

void ComponiElencoCommi(db::Table &scheda)
{
    QString commi;
    // Flags 344 and 347 give "COMMA 344; COMMA 347;"; with none set the text is empty and clears
    // the field.
    for (int comma = 344; comma <= 347; ++comma)
        if (scheda.field(QStringLiteral("COMMA%1").arg(comma)).asBool())
            commi += comma == 347 ? QStringLiteral("COMMA 347;") : QStringLiteral("COMMA %1; ").arg(comma);
    scheda.edit();
    scheda.field(QStringLiteral("COMMA")).setString(commi);
}
