// One variable of a composition: its text, or the field of the table its name chooses.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/testi_campo.h"

#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"

#include <QDir>

namespace {

// One value for each prefix of kPrefissi; TabellaSorgente turns it into the table to read.
enum class Sorgente { Dati, DatiDgn, Generatore, Qualificazione, Edificio, Province, Chiave, Scheda, Autodichiarazione };

// Pairs the start of a variable's name, final dot included, with the source of its value. The dot
// keeps "DATI." from matching "DATI_DGN.".
struct Prefisso {
    const char *testo;
    Sorgente sorgente;
};

// In the order they are tried; a later match takes the place of an earlier one.
constexpr Prefisso kPrefissi[] = {
    {"DATI.", Sorgente::Dati},
    {"DATI_DGN.", Sorgente::DatiDgn},
    {"GENERATORE.", Sorgente::Generatore},
    {"QUALIFICAZIONE.", Sorgente::Qualificazione},
    {"EDIFICIO.", Sorgente::Edificio},
    {"SYS.DATIPROVINCE.", Sorgente::Province},
    {"SYS.CHIAVE.", Sorgente::Chiave},
    {"SCHEDAINFORMATIVA.", Sorgente::Scheda},
    {"AUTODICHIARAZIONEG.", Sorgente::Autodichiarazione},
};

// Database, table name and index are set before the open. An empty index name leaves the table's
// index setting untouched.
void Apri(db::Table &t, const QString &cartella, const QString &nome, const QString &indice = {})
{
    t.setDatabase(db::Database::openFolder(cartella));
    t.setTableName(nome);
    if (!indice.isEmpty())
        t.setIndexName(indice);
    t.open();
}

// The caller's own table, or the project table of that name.
db::Table &Propria(TStampaDocumentiForm &f, const QString &nome)
{
    if (f.DBISAMTableQUALIFICAZIONEtmp)
        return *f.DBISAMTableQUALIFICAZIONEtmp;
    return f.TabellaCampi(nome, [&](db::Table &t) { Apri(t, f.fPraticaForm->cArchivioPath, nome); });
}

// The table a field variable reads, on the row it reads; none when there is no such row.
db::Table *TabellaSorgente(TStampaDocumentiForm &f, Sorgente s, const QString &chiave)
{
    Pratica &p = *f.fPraticaForm;
    switch (s) {
    case Sorgente::Dati: return &p.DBISAMTableDATI;
    case Sorgente::DatiDgn: return &p.DBISAMTableDATI_DGN;
    case Sorgente::Generatore: return &p.DBISAMTableGENERATORE;
    case Sorgente::Edificio: return &p.DBISAMTableEDIFICIO;
    case Sorgente::Qualificazione: return &Propria(f, QStringLiteral("QUALIFICAZIONE"));
    case Sorgente::Scheda: return &Propria(f, QStringLiteral("SCHEDAINFORMATIVA"));
    case Sorgente::Autodichiarazione: return &Propria(f, QStringLiteral("AUTODICHIARAZIONEG"));
    case Sorgente::Chiave: return &TabellaChiave(f);
    case Sorgente::Province: {
        db::Table &t = TabellaProvince(f);
        return t.findKey({chiave}) ? &t : nullptr;
    }
    }
    return nullptr;
}

// Splits the name into prefix and field, then reads that field on the current row of the table
// chosen. An unknown prefix or a missing row gives an empty text, while a field the table lacks
// gives the kCampoMancante text, so the two cases stay distinct in the result.
TestoComposto TestoCampoVariabile(TStampaDocumentiForm &f, const QString &nome, const QString &chiave)
{
    const Prefisso *scelto = nullptr;
    // There is no break, but no prefix here begins with another, so at most one matches. The test
    // is case-sensitive and only at the start: "SYS.DATIPROVINCE." is not taken for "DATI.".
    for (const Prefisso &p : kPrefissi)
        if (nome.startsWith(QLatin1String(p.testo)))
            scelto = &p;
    if (!scelto)
        return {};
    // "DATI.COMUNE" loses the 5 characters of "DATI." and leaves the field "COMUNE"; a field name
    // is cut at 99 characters.
    const QString campo = nome.mid(qsizetype(qstrlen(scelto->testo))).left(99);
    db::Table *t = TabellaSorgente(f, scelto->sorgente, chiave);
    if (!t)
        return {};
    const std::optional<db::Field> c = t->findField(campo);
    if (!c)
        return Dato(QLatin1String(kCampoMancante));
    return Dato(TestoVariabileCampo(*c));
}

} // namespace

// Opened on SiglaIndex because TabellaSorgente looks the province up by key, with the sigla that
// the caller passes as chiave.
db::Table &TabellaProvince(TStampaDocumentiForm &f)
{
    return f.TabellaCampi(QStringLiteral("DATIPROVINCE"), [](db::Table &t) {
        Apri(t, schema::PercorsoArchivi(os::programSettings().SystemPath2015), QStringLiteral("DATIPROVINCE"),
             QStringLiteral("SiglaIndex"));
    });
}

// Unlike the provinces, it is read without a key: TabellaSorgente returns it as it stands, so
// chiave has no effect on these variables.
db::Table &TabellaChiave(TStampaDocumentiForm &f)
{
    return f.TabellaCampi(QStringLiteral("CHIAVE"), [](db::Table &t) {
        Apri(t, os::programSettings().SystemPath2015, QStringLiteral("CHIAVE"));
    });
}

// Adds one row to VARIABILI. A value equal to kAutofill is a request to read the field that the
// name points to; other values are stored as given. Only the province variables make use of
// chiave.
void AggiungiVariabile(TStampaDocumentiForm &f, const QString &nome, const TestoComposto &valore, const QString &chiave)
{
    const TestoComposto testo =
        valore.testo() == QLatin1String(kAutofill) ? TestoCampoVariabile(f, nome, chiave) : valore;
    db::Table &v = f.DBISAMTableVARIABILI;
    v.append();
    v.field(QStringLiteral("NOME")).setString(nome);
    // The row is added even when the text is empty, with just its NOME, so the variable is still
    // listed.
    if (!testo.isEmpty()) {
        v.field(QStringLiteral("TESTO")).setString(testo.testo());
        // The intervals go with the text they were computed for, so both fields are written
        // together.
        v.field(QStringLiteral("PARTIDATI")).setString(testo.intervalliDati());
    }
    v.post();
}
