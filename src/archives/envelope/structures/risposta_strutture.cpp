/*
 * Turns the choices made in the structure picker into text, and that text back into records, for
 * one choice or for several. RigheSceltaStrutture gathers the ticked rows of a folder into
 * RigaSceltaStrutture records, the Scrivi functions turn records into text, and the Leggi
 * functions split the text at the same separators, so a change to a separator must be made on both
 * sides. Sizes and transmittances travel as text and become numbers only in Lunghezza, Altezza and
 * Trasmittanza. The ticks live in the folder's SELEZIONATO column and stay there until
 * AzzeraSceltaStrutture resets them.
 */
#include "archives/envelope/structures/risposta_strutture.h"

#include "common/number_text.h"
#include "common/numbers.h"
#include "platform/db/query.h"

namespace {

const QString kFineRigaScelta = QStringLiteral("\r\n");

// The name is put in upper case before the lookup, so the caller's case does not matter; a table
// without a known shape counts as lacking the field.
bool HaCampoScelta(const db::Database &cartella, const QString &tabella, const QString &campo)
{
    const auto forma = cartella.tableShape(tabella);
    return forma && forma->index.contains(campo.toUpper());
}

// At most four decimals survive here, so the reader gets back a rounded value and not the stored
// one.
QString TestoTrasmittanzaScelta(double valore) { return TogliZeriDecimali(FormattaNumero(valore, 4)); }

// One row of the folder's table by CODICE: its description and transmittance; nothing when the
// code is empty or missing.
struct ParteScelta {
    QString descrizione;
    // Stays 0 also when the table has no such column, so a caller cannot tell that case from a
    // stored zero.
    double trasmittanza = 0;
};
std::optional<ParteScelta> TrovaParteScelta(const db::DatabasePtr &cartella, const QString &tabella, const QString &codice,
                                const QString &campoTrasmittanza)
{
    if (codice.isEmpty() || !cartella->tableExists(tabella))
        return std::nullopt;
    // The transmittance column enters the SELECT only when the table has it: naming a missing
    // column would make the whole query fail and lose the description too.
    const bool conU = HaCampoScelta(*cartella, tabella, campoTrasmittanza);
    db::Query q(cartella, QStringLiteral("SELECT DESCRIZIONEBREVE%1 FROM %2 WHERE CODICE = ? ORDER BY IDUNICO")
                              .arg(conU ? QStringLiteral(", ") + db::quoteName(campoTrasmittanza) : QString(),
                                   cartella->sqlName(tabella)));
    q.bind(1, codice);
    // With duplicate codes the row with the lowest IDUNICO wins, as the query sorts by it and only
    // the first row is read.
    db::Table &r = q.open();
    if (r.eof())
        return std::nullopt;
    ParteScelta p;
    p.descrizione = r.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    if (conU)
        p.trasmittanza = r.field(campoTrasmittanza).asDouble();
    return p;
}

// Without a request for transmittances the text stays empty and the flag false, which makes
// ScriviRigaSceltaStrutture leave out the "%" part.
void TrasmittanzaScelta(RigaSceltaStrutture &riga, bool conTrasmittanza, double valore)
{
    riga.conTrasmittanza = conTrasmittanza;
    if (conTrasmittanza)
        riga.trasmittanza = TestoTrasmittanzaScelta(valore);
}

// The ticked rows of a table, in the order of their keys.
template <class F>
void PerOgniSpuntata(const db::DatabasePtr &cartella, const QString &tabella, F &&azione)
{
    if (!cartella->tableExists(tabella) || !HaCampoScelta(*cartella, tabella, QStringLiteral("SELEZIONATO")))
        return;
    // TIPO > 0 keeps category rows (TIPO 0) out. The query stays open while `azione` runs on its
    // current row, so the callback reads the row but must not move it.
    db::Query q(cartella, QStringLiteral("SELECT * FROM %1 WHERE SELEZIONATO = ? AND TIPO > 0 ORDER BY IDUNICO").arg(cartella->sqlName(tabella)));
    q.bind(1, 1);
    for (db::Table &r = q.open(); !r.eof(); r.next())
        azione(r);
}

} // namespace

// The null origin and the layer -1 add nothing. A layer 0 is still written, since only negative
// values mean that none was asked for.
QString ScriviSceltaStruttura(const SceltaStruttura &s)
{
    QString t;
    if (!s.origine.isNull())
        t += s.origine;
    t += QString::number(s.tipo) + s.codice + u'\t' + s.descrizione;
    if (s.strato >= 0)
        t += u'\t' + QString::number(s.strato);
    return t;
}

std::optional<SceltaStruttura> LeggiSceltaStruttura(const QString &risposta, bool conOrigine)
{
    const qsizetype tab = risposta.indexOf(u'\t');
    // The number of characters before the code: the kind digit, plus the origin letter when there
    // is one. The test below thus rejects a missing tab (-1) as well as a text too short for
    // `at()`, but accepts an empty code.
    const qsizetype inizio = conOrigine ? 2 : 1;
    if (tab < inizio)
        return std::nullopt;
    SceltaStruttura s;
    if (conOrigine)
        s.origine = risposta.at(0);
    // For "A6PTR.012", a tab and a description, `inizio` is 2: the origin is 'A', the kind is the
    // digit at 1, and the code runs from 2 up to the tab. A character that is no digit gives kind
    // -1.
    s.tipo = risposta.at(inizio - 1).digitValue();
    s.codice = risposta.mid(inizio, tab - inizio);
    s.descrizione = risposta.mid(tab + 1);
    // A second tab separates the layer: a description field of "Muro", tab, "42" gives layer 42
    // and the description "Muro". The number is read before truncate() cuts it off; text that is
    // no number gives -1, yet is still removed from the description.
    const qsizetype tab2 = s.descrizione.indexOf(u'\t');
    if (tab2 >= 0) {
        bool ok = false;
        const qint64 strato = s.descrizione.mid(tab2 + 1).trimmed().toLongLong(&ok);
        s.strato = ok ? strato : -1;
        s.descrizione.truncate(tab2);
    }
    return s;
}

std::optional<double> RigaSceltaStrutture::Lunghezza() const
{
    if (!conMisure)
        return std::nullopt;
    const auto v = TestoInNumero(misura1, true);
    if (!v)
        return std::nullopt;
    // Kind 6 is already in metres ("5,20" gives 5.2), while the other kinds hold millimetres
    // ("1200" gives 1.2).
    return tipo == 6 ? *v : *v / 1000.0;
}

std::optional<double> RigaSceltaStrutture::Altezza() const
{
    // A bridge has only a length, so its second size is never read as a height.
    if (!conMisure || tipo == 6)
        return std::nullopt;
    const auto v = TestoInNumero(misura2, true);
    return v ? std::optional<double>(*v / 1000.0) : std::nullopt;
}

std::optional<double> RigaSceltaStrutture::Trasmittanza() const
{
    return conTrasmittanza ? TestoInNumero(trasmittanza) : std::nullopt;
}

QString ScriviRigaSceltaStrutture(const RigaSceltaStrutture &r)
{
    // Both "$" are written even when the kind text is empty, so the reader can tell where the code
    // ends.
    QString t = QString::number(r.tipo) + r.codice + u'$' + r.tipologia + u'$' + u'\t' + r.descrizione;
    if (r.conMisure)
        t += u'|' + r.misura1 + u'|' + r.misura2;
    if (r.conTrasmittanza)
        t += u'%' + r.trasmittanza;
    return t + kFineRigaScelta;
}

QString ScriviSceltaStrutture(const QList<RigaSceltaStrutture> &righe)
{
    QString t;
    for (const RigaSceltaStrutture &r : righe)
        t += ScriviRigaSceltaStrutture(r);
    return t;
}

QList<RigaSceltaStrutture> LeggiSceltaStrutture(const QString &risposta)
{
    QList<RigaSceltaStrutture> righe;
    if (!risposta.contains(u'\t'))
        return righe;
    // Each line is taken by value because the "%" part is cut off it below. The CR LF that ends
    // the last line would leave an empty part, which is skipped.
    for (QString linea : risposta.split(kFineRigaScelta, Qt::SkipEmptyParts)) {
        const qsizetype tab = linea.indexOf(u'\t');
        if (linea.isEmpty() || tab < 1)
            continue;
        RigaSceltaStrutture r;
        // The transmittance is removed first, so that it does not end up in the last size or in
        // the description. The search starts at the tab, so the cut leaves the position in `tab`
        // valid.
        const qsizetype percento = linea.indexOf(u'%', tab);
        if (percento >= 0) {
            r.conTrasmittanza = true;
            r.trasmittanza = linea.mid(percento + 1);
            linea.truncate(percento);
        }
        r.tipo = linea.at(0).digitValue();
        const qsizetype dollaro = linea.indexOf(u'$');
        // A "$" after the tab belongs to the description. Without one before the tab, everything
        // between the digit and the tab is the code.
        if (dollaro >= 0 && dollaro < tab) {
            r.codice = linea.mid(1, dollaro - 1);
            const qsizetype secondo = linea.indexOf(u'$', dollaro + 1);
            // When the second "$" is missing or lies beyond the tab, the kind text runs up to the
            // tab.
            r.tipologia = linea.mid(dollaro + 1, (secondo < 0 || secondo > tab ? tab : secondo) - dollaro - 1);
        } else {
            r.codice = linea.mid(1, tab - 1);
        }
        const QString resto = linea.mid(tab + 1);
        const qsizetype barra = resto.indexOf(u'|');
        if (barra >= 0) {
            r.conMisure = true;
            r.descrizione = resto.left(barra);
            const qsizetype barra2 = resto.indexOf(u'|', barra + 1);
            // With a single "|" the length -1 takes the rest of the line as the first size.
            // "|1200|1400" gives 1200 and 1400; a bridge's "|5,20|" gives 5,20 and an empty second
            // size.
            r.misura1 = resto.mid(barra + 1, barra2 < 0 ? -1 : barra2 - barra - 1);
            if (barra2 >= 0)
                r.misura2 = resto.mid(barra2 + 1);
        } else {
            r.descrizione = resto;
        }
        righe << r;
    }
    return righe;
}

QString TestoMisuraScelta(qint64 millimetri) { return QString::number(millimetri); }

QString TestoPerimetroScelta(qint64 larghezza, qint64 altezza)
{
    // The sum is made in whole millimetres and divided once: a window of 1200 by 1400 gives 5200
    // mm, that is 5,20 m.
    return FormattaNumero(double(2 * larghezza + 2 * altezza) / 1000.0, 2);
}

QList<RigaSceltaStrutture> RigheSceltaStrutture(const db::DatabasePtr &cartella, const OpzioniSceltaStrutture &o)
{
    QList<RigaSceltaStrutture> righe;
    const auto strutture = [&](const QString &tabella, int tipo) {
        PerOgniSpuntata(cartella, tabella, [&](db::Table &r) {
            RigaSceltaStrutture riga;
            riga.tipo = tipo;
            riga.codice = r.field(QStringLiteral("CODICE")).asString();
            riga.tipologia = r.field(QStringLiteral("TIPOLOGIA")).asString();
            riga.descrizione = r.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
            TrasmittanzaScelta(riga, o.trasmittanze, r.field(QStringLiteral("TRASMITTANZA")).asDouble());
            righe << riga;
        });
    };
    // The lines follow this order (vertical, horizontal, windows, bridges), which differs from
    // that of kTabelleSceltaStrutture.
    strutture(QStringLiteral("STRUTTUREV"), 3);
    if (o.tuttiTipi)
        strutture(QStringLiteral("STRUTTUREH"), 4);

    PerOgniSpuntata(cartella, QStringLiteral("INFISSI"), [&](db::Table &r) {
        const qint64 larghezza = r.field(QStringLiteral("LARGHEZZAINFISSO")).asInteger();
        const qint64 altezza = r.field(QStringLiteral("ALTEZZAINFISSO")).asInteger();
        RigaSceltaStrutture finestra;
        finestra.tipo = 5;
        finestra.codice = r.field(QStringLiteral("CODICE")).asString();
        finestra.tipologia = QStringLiteral("Componente finestrato");
        finestra.descrizione = r.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        finestra.conMisure = true;
        finestra.misura1 = TestoMisuraScelta(larghezza);
        finestra.misura2 = TestoMisuraScelta(altezza);
        TrasmittanzaScelta(finestra, o.trasmittanze, r.field(QStringLiteral("CONDUTTIVITATERMICA")).asDouble());
        // The window goes in before its parts, so they follow it directly in the answer.
        righe << finestra;

        struct Allegato {
            const char *considera, *codice, *altezza, *tipologia;
        };
        for (const Allegato &a : {Allegato{"CONSIDERAMURETTO", "CODICEMURETTO", "MURETTOALTEZZA", "Parapetto"},
                                  Allegato{"CONSIDERACASSONETTO", "CODICECASSONETTO", "CASSONETTOALTEZZA", "Cassonetto"}}) {
            if (!r.field(QLatin1String(a.considera)).asBool())
                continue;
            const QString codice = r.field(QLatin1String(a.codice)).asString();
            // The part is looked up by code whether or not it is ticked itself. Nothing is merged:
            // a parapet shared by two ticked windows gives two lines, each with its own window's
            // width. A code not found drops only the part, not the window.
            const auto parte = TrovaParteScelta(cartella, QStringLiteral("STRUTTUREV"), codice, QStringLiteral("TRASMITTANZA"));
            if (!parte)
                continue;
            RigaSceltaStrutture riga;
            riga.tipo = 3;
            riga.codice = codice;
            riga.tipologia = QLatin1String(a.tipologia);
            riga.descrizione = parte->descrizione;
            riga.conMisure = true;
            riga.misura1 = TestoMisuraScelta(larghezza);
            riga.misura2 = TestoMisuraScelta(r.field(QLatin1String(a.altezza)).asInteger());
            TrasmittanzaScelta(riga, o.trasmittanze, parte->trasmittanza);
            righe << riga;
        }
        if (r.field(QStringLiteral("CONSIDERAPONTETERMICO")).asBool()) {
            const QString codice = r.field(QStringLiteral("CODICEPONTETERMICO")).asString();
            // the window types keep no linear transmittance of their own: the bridge's is given
            if (const auto ponte = TrovaParteScelta(cartella, QStringLiteral("PONTITERMICI"), codice, QStringLiteral("TRASMITTANZALINEICA"))) {
                RigaSceltaStrutture riga;
                riga.tipo = 6;
                riga.codice = codice;
                riga.tipologia = QStringLiteral("Ponte Termico");
                riga.descrizione = ponte->descrizione;
                riga.conMisure = true;
                // Only the first size is set; the empty second one still gets its "|" when the
                // line is written.
                riga.misura1 = TestoPerimetroScelta(larghezza, altezza);
                TrasmittanzaScelta(riga, o.trasmittanze, ponte->trasmittanza);
                righe << riga;
            }
        }
    });

    // Bridges ticked on their own carry no sizes, so Lunghezza gives nothing for them, unlike the
    // perimeter bridges above.
    PerOgniSpuntata(cartella, QStringLiteral("PONTITERMICI"), [&](db::Table &r) {
        RigaSceltaStrutture riga;
        riga.tipo = 6;
        riga.codice = r.field(QStringLiteral("CODICE")).asString();
        riga.tipologia = QStringLiteral("Ponte Termico");
        riga.descrizione = r.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        TrasmittanzaScelta(riga, o.trasmittanze, r.field(QStringLiteral("TRASMITTANZALINEICA")).asDouble());
        righe << riga;
    });
    return righe;
}

int AzzeraSceltaStrutture(const db::DatabasePtr &cartella)
{
    int spuntate = 0;
    for (const char *nome : kTabelleSceltaStrutture) {
        const QString tabella = QLatin1String(nome);
        if (!cartella->tableExists(tabella) || !HaCampoScelta(*cartella, tabella, QStringLiteral("SELEZIONATO")))
            continue;
        const QString sql = cartella->sqlName(tabella);
        // Counted before the update, which wipes the ticks. Categories are left out, as they are
        // not items.
        db::Query conta(cartella, QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE TIPO > 0 AND SELEZIONATO = 1").arg(sql));
        conta.open();
        spuntate += int(conta.field(QStringLiteral("N")).asInteger());
        conta.close();
        // IS NOT also treats a null as different, so a null SELEZIONATO is set as well, whereas a
        // plain <> would pass over it. An item at 1 goes to 0, and a category already at -1 is not
        // written.
        db::Query q(cartella, QStringLiteral("UPDATE %1 SET SELEZIONATO = CASE WHEN TIPO = 0 THEN -1 ELSE 0 END "
                                             "WHERE SELEZIONATO IS NOT (CASE WHEN TIPO = 0 THEN -1 ELSE 0 END)").arg(sql));
        q.exec();
    }
    return spuntate;
}
