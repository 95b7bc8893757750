/*
 * Gathers the rows and titles of the transmittance check sheet into plain text sections, so that
 * print and composed sheet draw the same data. ContenutoVerificaTrasmittanze first works out which
 * of the six tables are switched on, then walks each of them once, turning every field into a
 * finished string through Cella. The tables are the project's live ones, so a TabellaFerma stands
 * over each walk and must outlive it. The table number, 1 to 6, ties everything together: it is
 * the value of TabellaTrasmittanze, the index into the switches and the key to the titles.
 */
#include "documents/datasheets/project_elements/verifica_trasmittanze_scheda.h"

#include "calc/routines/base/determina_regime_legislativo.h"
#include "project/document/pratica.h"

#include <array>

namespace {

// A live table of the project read by the sheet: its row and its controls back on every way out.
class TabellaFerma {
public:
    // A closed table has no row to keep: `fermata_` stays false and the destructor then leaves the
    // table alone.
    explicit TabellaFerma(db::Table &t) : t_(t)
    {
        if (!t_.active())
            return;
        // The bookmark is taken before the controls go off. Should it throw, the destructor of
        // this half-built object would not run, and the controls would otherwise stay disabled.
        riga_ = t_.bookmark();
        t_.disableControls();
        fermata_ = true;
    }
    ~TabellaFerma()
    {
        if (!fermata_)
            return;
        // An exception leaving a destructor ends the program, so a failed return to the row is
        // swallowed here. `t_.enableControls()` stands after the block and is reached in either
        // case.
        try {
            if (riga_ && t_.active())
                t_.gotoBookmark(riga_);
        } catch (...) {
            // the error that ended the sheet, if any, is the one the user sees
        }
        t_.enableControls();
    }
    TabellaFerma(const TabellaFerma &) = delete;
    TabellaFerma &operator=(const TabellaFerma &) = delete;

private:
    db::Table &t_;
    db::Bookmark riga_;
    bool fermata_ = false;
};

db::Table &TabellaDati(Pratica &p, TabellaTrasmittanze t)
{
    switch (t) {
    case TabellaTrasmittanze::Media: return p.DBISAMTableTRASMITTANZAMEDIA;
    case TabellaTrasmittanze::Limite: return p.DBISAMTableTRASMITTANZALIMITE;
    case TabellaTrasmittanze::Media30: return p.DBISAMTableTRASMITTANZAMEDIA30;
    case TabellaTrasmittanze::Limite30: return p.DBISAMTableTRASMITTANZALIMITE30;
    case TabellaTrasmittanze::Divisori: return p.DBISAMTableTRASMITTANZADIVISORI;
    case TabellaTrasmittanze::TrasmissioneSolare: return p.DBISAMTableTRASMISSIONESOLARE;
    }
    // Reached only by a value outside the enumeration; the switch names every table.
    return p.DBISAMTableTRASMITTANZAMEDIA;
}

// The two tables that carry glass columns, and so the only ones whose layout changes with the
// regime.
bool Strutture(TabellaTrasmittanze t)
{
    return t == TabellaTrasmittanze::Limite || t == TabellaTrasmittanze::Limite30;
}

// The widths in 633rds, in the order of the columns shown.
std::vector<int> Larghezze(TabellaTrasmittanze t, bool senzaVetro)
{
    // Each list adds up to 633, the full printable width. Without the glass columns their 50 + 60
    // + 75 = 185 go to the second column, which grows from 200 to 385. A change to one width has
    // to be made up in another of the same list.
    switch (t) {
    case TabellaTrasmittanze::Media:
    case TabellaTrasmittanze::Media30: return {110, 110, 115, 118, 50, 50, 80};
    case TabellaTrasmittanze::Limite:
    case TabellaTrasmittanze::Limite30:
        return senzaVetro ? std::vector<int>{60, 385, 50, 63, 75} : std::vector<int>{60, 200, 50, 63, 75, 50, 60, 75};
    case TabellaTrasmittanze::Divisori: return {60, 393, 50, 50, 80};
    case TabellaTrasmittanze::TrasmissioneSolare: return {60, 383, 55, 55, 80};
    }
    return {};
}

// The text of one cell on the table's current row. The two outcome columns are translated into
// words, decimal fields go through ValoreScheda, and the rest is shown as stored.
QString Cella(db::Table &t, const QString &campo, Supporto supporto)
{
    const QString verificata = QStringLiteral("Verificata");
    const QString nonVerificata = supporto == Supporto::Stampa ? QStringLiteral("NON verificata") : QStringLiteral("NON Verificata");
    const db::Field f = t.field(campo);
    const QString nonVerificabile = QStringLiteral("Non verificabile");  // the archives lack the limit
    // Three states: 1 is passed, -1 could not be checked, and whatever else, 0 included, counts as
    // failed.
    if (campo == QLatin1String("VERIFICATA"))
        return f.asInteger() == 1 ? verificata : f.asInteger() == -1 ? nonVerificabile : nonVerificata;
    if (campo == QLatin1String("VERIFICATAVETRO")) {
        if (f.asInteger() == 1)
            return verificata;
        if (f.asInteger() == -1)
            return nonVerificabile;
        // A glass outcome that is neither 1 nor -1 is a failure only on rows of TIPO 5; on other
        // rows the cell stays empty instead of reporting a failed check.
        return t.field(QStringLiteral("TIPO")).asInteger() == 5 ? nonVerificata : QString();
    }
    if (f.type() == db::FieldType::BCD)
        return ValoreScheda::DiCampo(f).Scritto(Supporto::Stampa);  // a zero, a missing limit, is an empty cell
    return f.asString();
}

} // namespace

QString TitoloVerificaTrasmittanze(TabellaTrasmittanze tabella, int regime, bool limitiFiscali, Supporto supporto)
{
    const int n = int(tabella);
    // Table 6 has one title for every regime and must leave here: the 2015 array below has five
    // entries, and n - 1 = 5 would read past its end.
    if (n == 6)
        return QStringLiteral("Trasmissione solare totale (ggl+sh) chiusure trasparenti verso l'esterno");
    const QString divisori311 = QStringLiteral("Trasmittanza divisori tra unità immobiliari (All. I, c. 7, D.Lgs. 311/2006)");
    // The fiscal titles come before the regime. In a 2015 project with fiscal limits, table 2 is
    // printed under the D.M. 26/01/2010 but composed under the D.M. 26/06/2015.
    if (limitiFiscali && supporto == Supporto::Stampa) {
        if (n == 5)
            return divisori311;
        // Odd numbers (1, 3) are the mean tables, even ones (2, 4) those of structures and
        // windows; 5 has already returned.
        return n % 2 == 1 ? QStringLiteral("Trasmittanza media strutture composte (Tabella 2, D.M. 26/01/2010)")
                          : QStringLiteral("Trasmittanza strutture ed infissi (Tabella 2, D.M. 26/01/2010)");
    }
    if (regime == 2015) {
        static const std::array<const char *, 5> titoli = {
            "Trasmittanza media strutture composte (D.M. 26/06/2015)",
            "Trasmittanza strutture ed infissi (D.M. 26/06/2015)",
            "Trasmittanza media strutture composte +30% (D.M. 26/06/2015)",
            "Trasmittanza strutture ed infissi +30% (D.M. 26/06/2015) ",
            "Trasmittanza divisori tra unità immobiliari (D.M. 26/06/2015)",
        };
        return QString::fromUtf8(titoli[size_t(n - 1)]);
    }
    switch (n) {
    case 1:
    case 3: return QStringLiteral("Trasmittanza media strutture composte (All. C D.Lgs. 311/2006)");
    case 2: return QStringLiteral("Trasmittanza strutture ed infissi (All. C D.Lgs. 311/2006)");
    case 4: return QStringLiteral("Trasmittanza strutture ed infissi (All. C e All. I, c. 1, D.Lgs. 311/2006)");
    default: return divisori311;
    }
}

// Reads the regime and the fiscal flag from the current row of the project's data table, picks the
// tables, then fills one section for each. The result holds only strings and numbers, so it stays
// valid when the tables move on.
std::vector<SezioneVerificaScheda> ContenutoVerificaTrasmittanze(Pratica &p, Supporto supporto, bool soloScheda)
{
    db::Table &dati = p.DBISAMTableDATI;
    QString regione;
    const int regime = DeterminaRegimeLegislativo(dati, regione, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
    const bool fiscali = dati.field(QStringLiteral("USALIMITIFISCALI")).asBool();

    // Seven places so that the table number is the index; place 0 is not used.
    std::array<bool, 7> accese{};
    if (soloScheda && supporto == Supporto::Stampa) {
        for (int n = 1; n <= 5; ++n)
            accese[size_t(n)] = true;
        accese[6] = regime == 2015;
    } else if (db::Table &verifiche = p.DBISAMTableVERIFICHELEGGE; verifiche.active()) {
        const TabellaFerma ferma(verifiche);
        // The switches add up over the rows: one row asking for a check is enough, and no later
        // row turns it off. When the table of legal checks is closed, no switch is set and the
        // result is empty.
        for (verifiche.first(); !verifiche.eof(); verifiche.next()) {
            const auto flag = [&verifiche](const char *campo) {
                // A field the table does not have counts as a check not asked for.
                const int i = verifiche.fieldIndex(QLatin1String(campo));
                return i >= 0 && verifiche.field(i).asBool();
            };
            if (flag("VERIFICAULIM"))
                accese[1] = accese[2] = true;
            if (flag("VERIFICAULIM30"))
                accese[3] = accese[4] = true;
            if (flag("VERIFICAULIMDIVISORI"))
                accese[5] = true;
            if (flag("VERIFICAGGLSH"))
                accese[6] = true;
        }
    }

    std::vector<SezioneVerificaScheda> sezioni;
    for (int n = 1; n <= 6; ++n) {
        const auto tabella = TabellaTrasmittanze(n);
        db::Table &t = TabellaDati(p, tabella);
        if (!accese[size_t(n)] || !t.active())
            continue;
        // Declared inside the loop, so each table gets its row and controls back before the next
        // one is read, also when `continue` skips an empty table.
        const TabellaFerma ferma(t);
        if (t.isEmpty())
            continue;
        const bool senzaVetro = Strutture(tabella) && regime == 2015;
        SezioneVerificaScheda s;
        s.tabella = tabella;
        s.titolo = TitoloVerificaTrasmittanze(tabella, regime, fiscali, supporto);
        s.margine = Strutture(tabella) ? 2 : 5;
        const std::vector<int> larghezze = Larghezze(tabella, senzaVetro);
        for (const ColonnaTrasmittanze &c : ColonneTrasmittanze(tabella)) {
            // TIPO is not shown, but Cella still reads it from the row to judge the glass outcome.
            if (c.campo == QLatin1String("TIPO") || (senzaVetro && ColonnaVetro(c.campo)))
                continue;
            const int i = t.fieldIndex(c.campo);
            const bool numero = i >= 0 && t.field(i).type() == db::FieldType::BCD;
            // The width is taken by the position among the columns kept, not among all those
            // listed, so skipped columns shift nothing. `at` throws if more columns are kept than
            // the list has widths.
            s.colonne.push_back({c.campo, c.didascalia, larghezze.at(s.colonne.size()), numero});
        }
        for (t.first(); !t.eof(); t.next()) {
            QStringList riga;
            for (const ColonnaVerificaScheda &c : s.colonne)
                riga << Cella(t, c.campo, supporto);
            s.righe.push_back(riga);
        }
        sezioni.push_back(std::move(s));
    }
    return sezioni;
}
