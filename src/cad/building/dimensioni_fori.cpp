/*
 * Moves the openings of one measure between the drawing's openings table, an editable working copy
 * in the in-memory database and the totals stored with the measure. PreparaForiTemp fills the
 * working copy, an editor reads or rewrites it through LeggiForiTemp and ScriviForiTemp, and
 * SalvaDimensioniFori puts it back and recomputes the totals. The working copy is shared state
 * under one fixed table name, so preparing another list replaces it, and it has to exist when the
 * save runs. An ElencoFori, derived from the window title's tag, decides which optional fields the
 * copy has. The remaining functions keep the text file of predefined sizes and check newly typed
 * ones.
 */
#include "cad/building/dimensioni_fori.h"

#include "cad/base/cartella_utente.h"
#include "cad/base/numeri.h"
#include "common/number_text.h"
#include "platform/db/table.h"
#include "platform/os/output_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace cad {

namespace {

using db::FieldType;

QString NumeroFormulaForo(double v)
{
    return FormattaNumeroPunto(v, 3);
}

// Empty text stays empty, so a measure without such openings stores no "()" as its formula.
QString TraParentesiForo(const QString &testo)
{
    return testo.isEmpty() ? testo : QStringLiteral("(") + testo + QStringLiteral(")");
}

// The separator goes in only when there is already a term: "0.800" followed by "1.200" becomes
// "0.800 + 1.200", with no plus sign at the start.
void AccodaTermineForo(QString &testo, const QString &termine)
{
    testo += (testo.isEmpty() ? QString() : QStringLiteral(" + ")) + termine;
}

// The openings of a table standing on its rows: the fields it has, by name.
std::vector<ForoMisura> ForiDellaTabella(db::Table &t)
{
    // fieldIndex is below zero for a field the table lacks. FORITEMP has LETTERA or SPESSORE only
    // for some lists, so the same reader serves it and the drawing's table, with 0 or an empty
    // text for what is absent.
    const int larghezza = t.fieldIndex(QStringLiteral("LARGHEZZA")), altezza = t.fieldIndex(QStringLiteral("ALTEZZA")),
              spessore = t.fieldIndex(QStringLiteral("SPESSORE")), lettera = t.fieldIndex(QStringLiteral("LETTERA"));
    std::vector<ForoMisura> fori;
    for (t.first(); !t.eof(); t.next()) {
        ForoMisura f;
        f.Larghezza = larghezza >= 0 ? t.field(larghezza).asDouble() : 0;
        f.Altezza = altezza >= 0 ? t.field(altezza).asDouble() : 0;
        f.Spessore = spessore >= 0 ? t.field(spessore).asDouble() : 0;
        f.Lettera = lettera >= 0 ? t.field(lettera).asString() : QString();
        fori.push_back(f);
    }
    return fori;
}

// The openings table of the drawing, restricted to the measure's rows.
void ApriForiMisura(db::Table &t, qint64 chiave)
{
    t.open();
    // Equal lower and upper bounds leave just the rows whose key is this measure. The range is set
    // after the open, and callers that append afterwards must cancel it.
    t.setRange({chiave}, {chiave});
}

}  // namespace

int TagTitoloFori(const QString &titolo)
{
    // The comparison is exact, including case and spaces, so a retouched window title silently
    // falls back to the room list with tag 0.
    if (titolo == QLatin1String("Dimensioni fori struttura"))
        return 1;
    if (titolo == QLatin1String("Dimensioni fori prospetto"))
        return 2;
    if (titolo == QLatin1String("Dimensioni fori muro"))
        return 4;
    if (titolo == QLatin1String("Dimensioni fori parete"))
        return 5;
    return 0;
}

ElencoFori ElencoForiTag(int tag)
{
    ElencoFori e;
    // Tags outside the known set, such as 3, become 0 and get the room's fields. Tag 2 gets
    // neither side nor thickness, tag 4 gets the thickness.
    e.Tag = tag == 1 || tag == 2 || tag == 4 || tag == 5 ? tag : 0;
    e.Lettera = e.Tag == 0;
    e.Spessore = e.Tag == 1 || e.Tag == 4;
    return e;
}

TotaliFori CalcolaTotaliFori(const std::vector<ForoMisura> &fori)
{
    // Two internal openings of 0.8 x 2.1 and 1.2 x 1.5 give surface 1.68 + 1.80 = 3.48, widths 2.0
    // and height 2.1, with the texts "((0.800 * 2.100) + (1.200 * 1.500))" and "(0.800 + 1.200)".
    TotaliFori t;
    for (const ForoMisura &f : fori) {
        const QString l = NumeroFormulaForo(f.Larghezza), h = NumeroFormulaForo(f.Altezza);
        const bool esterno = f.Esterno();
        // The references choose the side once, so the sums below are written a single time. The
        // texts further down must follow the same `esterno` choice, or a formula would no longer
        // match its number.
        double &superficie = esterno ? t.SupEsterni : t.SupInterni;
        double &larghezze = esterno ? t.LarghezzeEsterni : t.LarghezzeInterni;
        double &altezza = esterno ? t.AltezzaEsterni : t.AltezzaInterni;
        superficie += f.Larghezza * f.Altezza;
        larghezze += f.Larghezza;
        // Zero doubles as "not yet set": blank openings with height 0 are passed over until a real
        // height turns up, and later heights do not replace it.
        if (altezza == 0)
            altezza = f.Altezza;
        AccodaTermineForo(esterno ? t.FSupEsterni : t.FSupInterni, QStringLiteral("(%1 * %2)").arg(l, h));
        AccodaTermineForo(esterno ? t.FLarghezzeEsterni : t.FLarghezzeInterni, l);
        // Volumes are not split by side. Openings without a thickness are left out so that the
        // text gets no "* 0.000" terms.
        if (f.Spessore != 0) {
            t.Volumi += f.Larghezza * f.Altezza * f.Spessore;
            AccodaTermineForo(t.FVolumi, QStringLiteral("(%1 * %2 * %3)").arg(l, h, NumeroFormulaForo(f.Spessore)));
        }
    }
    // The brackets are added after the loop because AccodaTermineForo needs the bare text to
    // extend it.
    for (QString *testo : {&t.FSupInterni, &t.FLarghezzeInterni, &t.FSupEsterni, &t.FLarghezzeEsterni, &t.FVolumi})
        *testo = TraParentesiForo(*testo);
    return t;
}

std::vector<ForoMisura> PreparaForiTemp(const LuogoMisure &luogo, const ElencoFori &elenco, int numeroFori,
                                        qint64 chiave)
{
    std::vector<ForoMisura> fori;
    {
        // The inner block ends the use of the drawing's table before the working copy is written.
        // A drawing that has no openings table yet simply starts from an empty list.
        db::Table t(DatabaseMisure(luogo), luogo.TabellaFori());
        if (t.database()->tableExists(luogo.TabellaFori())) {
            ApriForiMisura(t, chiave);
            fori = ForiDellaTabella(t);
        }
    }
    // A negative count becomes 0 before it is cast to size_t, where it would turn into a huge
    // size.
    numeroFori = std::max(numeroFori, 0);
    if (int(fori.size()) > numeroFori)
        fori.resize(std::size_t(numeroFori));
    // With 3 stored openings, a count of 5 adds two blank ones and a count of 2 drops the third.
    // The drawing's table itself changes only at the save.
    while (int(fori.size()) < numeroFori) {
        ForoMisura nuovo;
        // Room openings get an explicit "I". Lists without a side leave the letter empty, which
        // Esterno() also counts as internal.
        if (elenco.Lettera)
            nuovo.Lettera = QStringLiteral("I");
        fori.push_back(nuovo);
    }
    // The working copy keeps only the fields of the list.
    for (ForoMisura &f : fori) {
        // Clearing the unused fields makes the returned vector equal to what LeggiForiTemp will
        // read back, since FORITEMP has no column for them.
        if (!elenco.Lettera)
            f.Lettera.clear();
        if (!elenco.Spessore)
            f.Spessore = 0;
    }
    ScriviForiTemp(elenco, fori);
    return fori;
}

void ScriviForiTemp(const ElencoFori &elenco, const std::vector<ForoMisura> &fori)
{
    const db::DatabasePtr m = db::Database::memory();
    // The table is dropped, not emptied, because the previous list may have had other columns.
    m->dropTableIfExists(kTabellaForiTemp);
    std::vector<db::FieldDef> campi{db::fField(QStringLiteral("LARGHEZZA"), FieldType::Float),
                                    db::fField(QStringLiteral("ALTEZZA"), FieldType::Float)};
    if (elenco.Lettera)
        campi.push_back(db::fString(QStringLiteral("LETTERA"), 5));
    if (elenco.Spessore)
        campi.push_back(db::fField(QStringLiteral("SPESSORE"), FieldType::Float));
    m->createTable(kTabellaForiTemp, campi, {});
    db::Table t(m, kTabellaForiTemp);
    t.open();
    for (const ForoMisura &f : fori) {
        // The values are matched to the columns by position, so the order here must stay that of
        // `campi`: width, height, then side, then thickness.
        QVariantList valori{f.Larghezza, f.Altezza};
        if (elenco.Lettera)
            valori << f.Lettera;
        if (elenco.Spessore)
            valori << f.Spessore;
        t.appendRecord(valori);
    }
}

std::vector<ForoMisura> LeggiForiTemp()
{
    const db::DatabasePtr m = db::Database::memory();
    // No working copy reads as an empty list, the same answer as a copy with no rows.
    if (!m->tableExists(kTabellaForiTemp))
        return {};
    db::Table t(m, kTabellaForiTemp);
    t.open();
    return ForiDellaTabella(t);
}

void EliminaForiTemp()
{
    db::Database::memory()->dropTableIfExists(kTabellaForiTemp);
}

std::vector<ForoMisura> ForiMisura(const LuogoMisure &luogo, qint64 chiave)
{
    const db::DatabasePtr d = DatabaseMisure(luogo);
    if (!d->tableExists(luogo.TabellaFori()))
        return {};
    db::Table t(d, luogo.TabellaFori());
    ApriForiMisura(t, chiave);
    return ForiDellaTabella(t);
}

TotaliFori SalvaDimensioniFori(const LuogoMisure &luogo, qint64 chiave)
{
    // An absent working copy gives an empty list here, and the rows of the measure are still
    // removed below. PreparaForiTemp or ScriviForiTemp must therefore have run before, and
    // EliminaForiTemp may come only after.
    const std::vector<ForoMisura> copia = LeggiForiTemp();
    AssicuraTabelleMisure(luogo);
    const db::DatabasePtr d = DatabaseMisure(luogo);
    // Removal, new rows and totals share one transaction, so the commit at the end covers the
    // openings and the figures derived from them together.
    db::Database::Transaction transazione(*d);
    {
        db::Table t(d, luogo.TabellaFori());
        ApriForiMisura(t, chiave);
        // Each removal shrinks the range, so the loop returns to the first row until none is left
        // instead of stepping with next().
        while (!t.isEmpty()) {
            t.first();
            t.remove();
        }
        // The range is lifted before appending, so the new rows are not written through a
        // restricted view.
        t.cancelRange();
        for (const ForoMisura &f : copia) {
            t.append();
            t.field(QStringLiteral("ID_MISURA")).setInteger(chiave);
            t.field(QStringLiteral("LARGHEZZA")).setDouble(f.Larghezza);
            t.field(QStringLiteral("ALTEZZA")).setDouble(f.Altezza);
            // For a list without thickness this stores 0, which later keeps the opening out of the
            // volume.
            t.field(QStringLiteral("SPESSORE")).setDouble(f.Spessore);
            t.field(QStringLiteral("LETTERA")).setString(f.Lettera.toUpper());
            t.post();
        }
    }
    // The totals are taken from the rows just written, not from `copia`, so they rest on what the
    // table holds and in its order. The block above has ended, so its table object is gone before
    // this second reading.
    const TotaliFori totali = CalcolaTotaliFori(ForiMisura(luogo, chiave));
    db::Table misure(d, luogo.TabellaMisure());
    // The index is chosen before the open, as findKey below looks the measure up by its key.
    misure.setIndexName(QStringLiteral("CodIndex"));
    misure.open();
    if (misure.findKey({chiave})) {
        misure.edit();
        const auto scrivi = [&misure](const char *campo, const QVariant &v) { misure.field(QString::fromLatin1(campo)).setValue(v); };
        scrivi("SUPFORIINTERNI", totali.SupInterni);
        scrivi("SOMMALARGHEZZEFORIINTERNI", totali.LarghezzeInterni);
        scrivi("ALTEZZAFORIINTERNI", totali.AltezzaInterni);
        scrivi("SUPFORIESTERNI", totali.SupEsterni);
        scrivi("SOMMALARGHEZZEFORIESTERNI", totali.LarghezzeEsterni);
        scrivi("ALTEZZAFORIESTERNI", totali.AltezzaEsterni);
        scrivi("SOMMAVOLUMIFORI", totali.Volumi);
        scrivi("FSUPFORIINTERNI", totali.FSupInterni);
        scrivi("FSOMMALARGHEZZEFORIINTERNI", totali.FLarghezzeInterni);
        scrivi("FSUPFORIESTERNI", totali.FSupEsterni);
        scrivi("FSOMMALARGHEZZEFORIESTERNI", totali.FLarghezzeEsterni);
        scrivi("FSOMMAVOLUMIFORI", totali.FVolumi);
        misure.post();
    }
    transazione.commit();
    return totali;
}

QString FileDimensioniUtente(const CartelleCAD &cartelle, const ElencoFori &elenco)
{
    const QString file = FileUtente(cartelle, elenco.FileDimensioni());
    // An empty file is created so that a later reading finds no sizes instead of failing. If it
    // cannot be created the path is returned all the same, and LeggiDimensioniPredefinite then
    // answers nothing.
    if (!QFileInfo::exists(file)) {
        QFile vuoto(file);
        if (vuoto.open(QIODevice::WriteOnly))
            vuoto.close();
    }
    return file;
}

std::optional<QStringList> LeggiDimensioniPredefinite(const QString &file)
{
    // An unreadable file gives nullopt while a readable one without entries gives an empty list,
    // so callers can tell the two apart.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QStringList voci;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString riga = in.readLine().trimmed();
        if (!riga.isEmpty())
            voci << riga;
    }
    return voci;
}

bool ScriviDimensioniPredefinite(const QString &file, const QStringList &dimensioni, QString *errore)
{
    // Every entry ends with a newline, the last one too. An empty list writes an empty file, which
    // reads back as an empty list.
    QString testo;
    for (const QString &d : dimensioni)
        testo += d + QLatin1Char('\n');
    const QString fallito = os::writeWholeFileError(file, testo.toUtf8());
    // `errore` is also set on success, to an empty text, so an older message does not linger in
    // the caller's variable.
    if (errore)
        *errore = fallito;
    return fallito.isEmpty();
}

// The checks run in order and stop at the first text that fails. Voce and Testi are then still
// empty, and Campo tells the dialog which input to return to.
DimensioneInserita ValidaDimensione(const QStringList &testi, bool spessore)
{
    static const char *const messaggi[] = {"Il valore dell'altezza non è un numero!", "Il valore della lunghezza non è un numero!",
                                           "Il valore dello spessore non è un numero!"};
    DimensioneInserita d;
    const int campi = spessore ? 3 : 2;
    QStringList numeri;
    for (int i = 0; i < campi; ++i) {
        // A list shorter than expected is treated as if the text were empty, which avoids reading
        // past its end.
        const std::optional<double> v = ConvertiReale(i < testi.size() ? QStringView(testi[i]) : QStringView());
        if (!v) {
            d.Errore = QString::fromUtf8(messaggi[i]);
            d.Campo = i;
            return d;
        }
        numeri << FormattaNumeroPunto(*v, 2, 10);
    }
    d.Testi = numeri;
    // "0.8" and "2.1" become "0.80 X 2.10". Voce is one line of the size file, so its form must
    // stay the one that readers of those files expect.
    d.Voce = numeri.join(QStringLiteral(" X "));
    return d;
}

}  // namespace cad
