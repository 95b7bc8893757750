/*
 * Writes the elements of an unheated zone and brings the structures, windows and bridges they name
 * into the project's separate NON_RISC tables. ScriviZonaNonRiscaldata replaces the zone's rows
 * inside one transaction; for each grid row ScritturaZona::Prepara first makes the item present
 * and returns the code to use, then AppendiElementoZona posts the element under it. That order
 * matters for bridges, whose records depend on the row's variables: the same bridge with other
 * values becomes a record of its own with a suffixed code.
 */
#include "archives/envelope/structures/scrivi_zona_non_riscaldata.h"

#include "archives/envelope/common/copia_in_progetto.h"
#include "archives/envelope/structures/elemento_composto.h"
#include "calc/routines/base/contesto_calcolo.h"
#include "calc/routines/thermal_bridges/elemento_ponte_termico.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <array>
#include <cmath>

namespace {

using Variabili = std::array<double, 3>;

// Serves both the grid row and the project's bridge records, which carry the same three fields, so
// the two can be compared.
Variabili VariabiliPonte(db::Table &t)
{
    Variabili v{};
    for (int i = 0; i < 3; ++i)
        v[size_t(i)] = t.field(QStringLiteral("FORMULAPTVAR%1").arg(i + 1)).asDouble();
    return v;
}

// The tolerance absorbs rounding: 0.1 + 0.2 and 0.3 count as the same variable.
bool StesseVariabili(const Variabili &a, const Variabili &b)
{
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 1e-9)
            return false;
    return true;
}

// "PTR.105" → "PTR.105.A" ... "PTR.105.Z", then "PTR.105.A.A".
QString CodiceSorella(const QString &base, int n)
{
    QString codice = base;
    do {
        // The remainder picks the letter and the quotient less one goes on to the next: 0 gives
        // ".A" and 25 ".Z"; 26 gives ".A", then 26 / 26 - 1 = 0 gives another ".A"; 27 gives
        // ".B.A". Different numbers therefore give different codes.
        codice += u'.' + QChar(u'A' + n % 26);
        n = n / 26 - 1;
    } while (n >= 0);
    return codice;
}

// Makes the items of one zone present, keeping the four NON_RISC tables open for all its rows. It
// must be built after the transaction starts, so that its copies are undone with the rest, and
// `esito` must outlive it because the copies are counted there.
class ScritturaZona {
public:
    ScritturaZona(Pratica &pratica, const db::DatabasePtr &progetto, const db::DatabasePtr &archivio, EsitoZonaNonRiscaldata &esito)
        : pratica_(pratica), progetto_(progetto), archivio_(archivio), esito_(esito)
    {
        for (const auto &[t, nome] : {std::pair{&strutV_, "STRUTTUREVNON_RISC"}, std::pair{&strutH_, "STRUTTUREHNON_RISC"},
                                std::pair{&infissi_, "INFISSINON_RISC"}, std::pair{&ponti_, "PONTITERMICINON_RISC"}}) {
            t->setDatabase(progetto_);
            t->setTableName(QLatin1String(nome));
            t->open();
        }
        // Without an open DATI row the outer temperature stays 0.
        db::Table &dati = pratica_.DBISAMTableDATI;
        if (dati.active() && !dati.isEmpty())
            temperaturaEsterna_ = dati.field(QStringLiteral("TEMPERATURA")).asDouble();
    }

    // The code the element goes by, the item made present first.
    QString Prepara(db::Table &riga)
    {
        const QString codice = riga.field(QStringLiteral("CODICE")).asString();
        // The first three letters, in either case, choose the table. A code of another class
        // passes through with nothing copied, and a bridge alone can come back under a different
        // code.
        const QString classe = codice.left(3).toUpper();
        if (classe == QLatin1String("STR"))
            Struttura(QStringLiteral("STRUTTUREV"), strutV_, codice);
        else if (classe == QLatin1String("SOL"))
            Struttura(QStringLiteral("STRUTTUREH"), strutH_, codice);
        else if (classe == QLatin1String("INF"))
            Infisso(codice);
        else if (classe == QLatin1String("PTR"))
            return Ponte(codice, VariabiliPonte(riga));
        return codice;
    }

private:
    bool Presente(db::Table &t, const QString &codice) { return t.lookup(QStringLiteral("CODICE"), codice, QStringLiteral("IDUNICO")).has_value(); }

    // The archive's record of that code, positioned in `t`; false when the archives lack it.
    bool DaArchivio(db::Table &t, const QString &tabella, const QString &codice)
    {
        // The caller owns the table, which stays open on the archive's record so that it can be
        // copied from.
        if (!archivio_ || !archivio_->tableExists(tabella))
            return false;
        t.setDatabase(archivio_);
        t.setTableName(tabella);
        t.open();
        return t.locate(QStringLiteral("CODICE"), codice);
    }

    void Struttura(const QString &tabella, db::Table &zona, const QString &codice)
    {
        // An item already in the zone tables is kept as it is, even if the archive's differs.
        if (Presente(zona, codice))
            return;
        db::Table a;
        if (!DaArchivio(a, tabella, codice))
            return;
        // An unheated zone uses fixed inner conditions, 20 for the temperature and 7.7 for the
        // conductance, with the project's outer ones. The suffix sends the copy to the NON_RISC
        // tables.
        CondizioniStrutturaProgetto c;
        c.adduttanzaEsterna = pratica_.nAdduttanzaExtStrutture;
        c.adduttanzaInterna = 7.7;
        c.temperaturaInterna = 20;
        c.temperaturaEsterna = temperaturaEsterna_;
        c.suffissoTabelle = QStringLiteral("NON_RISC");
        if (CopiaStrutturaInProgetto(a, progetto_, c)) {
            ++esito_.copiati;
            // The copy did not go through this cursor; without the refresh a later row with the
            // same code might not find it.
            zona.refresh();
        }
    }

    void Infisso(const QString &codice)
    {
        if (Presente(infissi_, codice))
            return;
        db::Table a;
        if (!DaArchivio(a, QStringLiteral("INFISSI"), codice))
            return;
        CopiaRecordArchivioInProgetto(a, infissi_);
        ++esito_.copiati;
    }

    // A new bridge record is computed on its own with the row's variables.
    void CalcolaPonte(const Variabili &v)
    {
        // Expects `ponti_` to be on the record just added. The variables are posted before the
        // computation, which reads them from that record and may leave it in edit, hence the
        // second post.
        ponti_.edit();
        for (int i = 0; i < 3; ++i)
            ponti_.field(QStringLiteral("FORMULAPTVAR%1").arg(i + 1)).setDouble(v[size_t(i)]);
        ponti_.post();
        db::Table edificio(progetto_, QStringLiteral("EDIFICIO"));
        edificio.open();
        CalcolaElementoPonteTermico(ContestoDaPratica(pratica_), ponti_, nullptr, edificio, temperaturaEsterna_,
                                    pratica_.DBISAMTableDATI);
        if (ponti_.editing())
            ponti_.post();
        ++esito_.copiati;
    }

    // Returns the code of a record with exactly these variables: one already there, the bridge
    // fetched from the archives, or a new sister of the base record. If the archives lack the
    // bridge too, the code comes back with no record behind it.
    QString Ponte(const QString &codice, const Variabili &v)
    {
        // the zone's records of this bridge: its own code and its sisters
        std::optional<qint64> base;
        QStringList sorelle;
        for (ponti_.first(); !ponti_.eof(); ponti_.next()) {
            const QString c = ponti_.field(QStringLiteral("CODICE")).asString();
            const bool proprio = c.compare(codice, Qt::CaseInsensitive) == 0;
            // The dot keeps other bridges out: for PTR.105, PTR.105.A is a sister and PTR.1050 is
            // not.
            if (!proprio && !c.startsWith(codice + u'.', Qt::CaseInsensitive))
                continue;
            if (StesseVariabili(VariabiliPonte(ponti_), v))
                return c;  // a record with these variables: the element uses it
            if (proprio && !base)
                base = ponti_.field(QStringLiteral("IDUNICO")).asInteger();
            sorelle << c.toUpper();
        }
        if (!base) {
            db::Table a;
            if (!DaArchivio(a, QStringLiteral("PONTITERMICI"), codice))
                return codice;
            CopiaRecordArchivioInProgetto(a, ponti_);
            CalcolaPonte(v);
            return codice;
        }
        // Takes the first free suffix: with PTR.105 and PTR.105.A present under other variables,
        // the new record is PTR.105.B. Capitals on both sides make the comparison ignore case.
        int n = 0;
        while (sorelle.contains(CodiceSorella(codice, n).toUpper()))
            ++n;
        const QString sorella = CodiceSorella(codice, n);
        // The source needs a cursor of its own, since `ponti_` receives the copy. The results
        // copied along belong to the base's variables, so the sister is computed again below.
        db::Table originale(progetto_, QStringLiteral("PONTITERMICINON_RISC"));
        originale.open();
        originale.locate(QStringLiteral("IDUNICO"), *base);
        CopiaRecordArchivioInProgetto(originale, ponti_, [&sorella](db::Table &copia) {
            copia.field(QStringLiteral("CODICE")).setString(sorella);
        });
        CalcolaPonte(v);
        return sorella;
    }

    Pratica &pratica_;
    db::DatabasePtr progetto_, archivio_;
    EsitoZonaNonRiscaldata &esito_;
    db::Table strutV_, strutH_, infissi_, ponti_;
    double temperaturaEsterna_ = 0;
};

void AppendiElementoZona(db::Table &elementi, db::Table &riga, qint64 zona, const QString &codice)
{
    const auto da = [&riga](const char *campo) { return riga.field(QLatin1String(campo)).value(); };
    const auto a = [&elementi](const char *campo) { return elementi.field(QLatin1String(campo)); };
    const int tipo = TipoDaCodiceComposto(codice);
    elementi.append();
    a("ORDINE").setValue(da("ORDINE"));
    a("IDVANO").setInteger(zona);
    // Elements of an unheated zone stand alone: -1 ties them to no composite, and none is a main
    // structure.
    a("IDPARETE").setInteger(-1);
    a("ISMAINSTRU").setBool(false);
    a("CODICESTRUTTURA").setString(codice);
    a("DESCRIZIONE").setValue(da("TIPOLOGIA"));
    a("DIMENSIONE").setValue(da("LUNGHEZZA"));
    a("ALTEZZA").setValue(da("ALTEZZA"));
    // Grid and element use different names here: the row's TEMPERATURA is stored as the exposure
    // coefficient, and ESTERNO is inverted into PARETEINTERNA.
    a("COEFFICIENTEESPOSIZIONE").setValue(da("TEMPERATURA"));
    a("PARETEINTERNA").setBool(!riga.field(QStringLiteral("ESTERNO")).asBool());
    a("TRASMITTANZALINEICA").setValue(da("TRASMITTANZA"));
    for (const char *campo : {"ORIENTAMENTO", "TIPOSOLAIO", "DIVISORIOSERRA", "OSTRUZIONIESTERNE", "AGGETTIORIZZONTALI",
                              "AGGETTIVERTICALI", "TILT"})
        a(campo).setValue(da(campo));
    // A shading factor of 0 is taken as not given and becomes 1.
    const double ombra = riga.field(QStringLiteral("FATTOREOMBREGGIATURA")).asDouble();
    a("FATTOREOMBREGGIATURA").setDouble(ombra == 0 ? 1.0 : ombra);
    a("TIPO").setInteger(tipo);
    if (tipo == 3 || tipo == 4) {
        a("DIMENSIONEFORMULA").setString(QString());
        for (const char *campo : {"CENED_FT", "CENED_FPT", "CENED_TIPO_ELEMENTO"})
            a(campo).setString(QStringLiteral("1"));
        a("COEFFICIENTEASSORBIMENTOSOLARE").setValue(da("COEFFICIENTEASSORBIMENTOSOLARE"));
    } else if (tipo == 5) {
        a("EMISSIVITARADIAZIONIVETRI").setValue(da("EMISSIVITARADIAZIONIVETRI"));
    } else if (tipo == 6) {
        for (const char *campo : {"TRASMITTANZAU1", "TRASMITTANZAU2", "FORMULAPT", "DESCPTVAR1", "DESCPTVAR2", "DESCPTVAR3",
                                  "VALIDITAPTDESC", "VALIDITAPT1", "VALIDITAPT2", "VALIDITAPT3", "FORMULAPTVAR1",
                                  "FORMULAPTVAR2", "FORMULAPTVAR3", "UMPTVAR1", "UMPTVAR2", "UMPTVAR3",
                                  "TIPOBTNCLICKPTVAR1", "TIPOBTNCLICKPTVAR2", "TIPOBTNCLICKPTVAR3", "PTVALIDO"})
            a(campo).setValue(da(campo));
        // A bridge's length is thus stored twice, here and in DIMENSIONE above.
        a("LUNGHEZZAPONTE").setValue(da("LUNGHEZZA"));
    }
    elementi.post();
}

} // namespace

EsitoZonaNonRiscaldata ScriviZonaNonRiscaldata(Pratica &pratica, qint64 zona, db::Table &altre,
                                               const db::DatabasePtr &archivio)
{
    EsitoZonaNonRiscaldata esito;
    // The last edit in the grid is posted first, before the loop moves the cursor away from it.
    if (altre.editing())
        altre.post();
    const db::DatabasePtr progetto = db::Database::openFolder(pratica.cArchivioPath);
    db::Database::Transaction transazione(*progetto);
    if (zona > 0) {
        db::Query q(progetto, QStringLiteral("DELETE FROM ELEMENTINON_RISC WHERE IDVANO = ?"));
        q.bind(1, zona);
        q.exec();
    }
    db::Table elementi(progetto, QStringLiteral("ELEMENTINON_RISC"));
    elementi.open();
    ScritturaZona scrittura(pratica, progetto, archivio, esito);
    // The loop moves the editor's own cursor, so the controls are detached meanwhile and attached
    // again on both ways out.
    altre.disableControls();
    try {
        for (altre.first(); !altre.eof(); altre.next()) {
            // Prepara, being an argument, has finished before the element is appended, so the item
            // exists when its element is written.
            AppendiElementoZona(elementi, altre, zona, scrittura.Prepara(altre));
            ++esito.elementi;
        }
    } catch (...) {
        altre.enableControls();
        throw;
    }
    altre.enableControls();
    // Reached only when every row has been written; an exception leaves before it, with nothing
    // committed.
    transazione.commit();
    return esito;
}
