#include "shell/project_window/pages/colonne_elementi.h"

#include "calc/routines/envelope/adduttanze_struttura.h"
#include "calc/routines/windows/componenti_infisso.h"
#include "common/number_text.h"
#include "common/physics/elementi.h"
#include "platform/db/database.h"
#include "platform/ui/db_grid.h"

#include <QHeaderView>
#include <map>
#include <optional>
#include <tuple>
#include "project/document/pratica.h"
#include "shell/project_window/pages/regole_pagine.h"

namespace {

enum Tipo { Parete = 3, Solaio = 4, Infisso = 5, Ponte = 6 };

QVariant Valore(db::Table &elementi, int riga, const char *campo)
{
    const int f = elementi.fieldIndex(QLatin1String(campo));
    return f < 0 ? QVariant() : elementi.valueAt(riga, f);
}

int TipoRiga(db::Table &elementi, int riga) { return Valore(elementi, riga, "TIPO").toInt(); }

// A wall of a composite wall (the plan export's walls, parapets, boxes and doors among them)
// keeps its whole area as its measure, with height 1.
bool PareteInArea(db::Table &elementi, int riga)
{
    return TipoRiga(elementi, riga) == Parete && Valore(elementi, riga, "IDPARETE").toLongLong() > 0
           && Valore(elementi, riga, "ALTEZZA").toDouble() == 1.0;
}

// The U of the structure or window named by the element's code: the table of its kind.
QVariant Trasmittanza(Pratica &p, int tipo, const QVariant &codice)
{
    db::Table *t = tipo == Solaio    ? &p.DBISAMTableSTRUTTUREH
                   : tipo == Infisso ? &p.DBISAMTableINFISSI
                   : tipo == Parete  ? &p.DBISAMTableSTRUTTUREV
                                     : nullptr;
    if (!t || !t->active() || codice.toString().isEmpty())
        return {};
    // The window's total transmittance Uw, the structure's U.
    const std::optional<QVariant> u = t->lookup(
        QStringLiteral("CODICE"), codice, tipo == Infisso ? QStringLiteral("CONDUTTIVITATERMICA") : QStringLiteral("TRASMITTANZA"));
    return u && !u->isNull() ? *u : QVariant();
}

QString Numero(const QVariant &v, int decimali)
{
    return v.isNull() || !v.isValid() ? QString() : FormattaNumero(v.toDouble(), decimali);
}

// A window type's Uw depends on its size, and its row holds the one of the size calculated last:
// an element shows its own, at its size (m), as the transmittance check does. Worked out once
// for each type and size until the project's window types change.
std::optional<double> UwAlleMisure(Pratica &p, const QString &codice, double larghezza, double altezza)
{
    if (codice.isEmpty() || !p.DBISAMTableINFISSI.active())
        return std::nullopt;
    const db::DatabasePtr lavoro = p.DBISAMTableINFISSI.database();
    struct Memoria {
        QString cartella;
        quint64 generazione = 0;
        std::map<std::tuple<QString, double, double>, std::optional<double>> valori;
    };
    static Memoria memoria;
    const quint64 generazione = lavoro->tableGeneration(QStringLiteral("INFISSI")) + db::Database::bulkGeneration();
    if (memoria.cartella != lavoro->folder() || memoria.generazione != generazione)
        memoria = {lavoro->folder(), generazione, {}};
    const auto chiave = std::make_tuple(codice, larghezza, altezza);
    if (const auto it = memoria.valori.find(chiave); it != memoria.valori.end())
        return it->second;
    db::Table tipi(lavoro, QStringLiteral("INFISSI"));
    tipi.open();
    std::optional<double> uw;
    if (tipi.locate(QStringLiteral("CODICE"), codice))
        uw = TrasmittanzaInfissoAlleMisure(tipi, larghezza * 1000, altezza * 1000);
    memoria.valori[chiave] = uw;
    return uw;
}

// The category of the element of that row, as the calculation gives it (its boundary read in
// EDIFICIO for an internal element).
int CategoriaRiga(Pratica &p, db::Table &e, int riga)
{
    const bool interno = Valore(e, riga, "PARETEINTERNA").toBool();
    Confine confine = Confine::Mancante;
    if (db::Table &albero = p.DBISAMTableEDIFICIO; interno && albero.active()) {
        const QVariant chiave = Valore(e, riga, "CONFINE");
        if (const auto tipo = albero.lookup(QStringLiteral("IDUNICO"), chiave, QStringLiteral("TIPO"))) {
            const auto nonRiscaldata = albero.lookup(QStringLiteral("IDUNICO"), chiave, QStringLiteral("ZONANONRISCALDATA"));
            confine = tipo->toInt() == 9 && nonRiscaldata && nonRiscaldata->toBool() ? Confine::ZonaNonRiscaldata : Confine::Zona;
        }
    }
    return CategoriaElemento(Valore(e, riga, "CODICESTRUTTURA").toString(), interno,
                             Valore(e, riga, "ORIENTAMENTO").toString(), Valore(e, riga, "TIPOSOLAIO").toString(), confine);
}

// An opaque element's U as the calculation and the transmittance check take it: the
// structure's own resistance between the project's surface conductances of the element's
// category (a roof's upward heat flow, a floor's downward one), not between the pair the
// structure was defined with, which gave a roof 0,256 here and 0,258 in the check. Worked out
// once for each structure and category until the structures or the project's data change.
std::optional<double> UElementoOpaco(Pratica &p, int tipo, const QString &codice, int categoria)
{
    db::Table &dati = p.DBISAMTableDATI;
    db::Table &tabella = tipo == Solaio ? p.DBISAMTableSTRUTTUREH : p.DBISAMTableSTRUTTUREV;
    if (codice.isEmpty() || !tabella.active() || !dati.active() || dati.isEmpty())
        return std::nullopt;
    const db::DatabasePtr lavoro = tabella.database();
    struct Memoria {
        QString cartella;
        quint64 generazione = 0;
        std::map<std::tuple<int, QString, int>, std::optional<double>> valori;
    };
    static Memoria memoria;
    const quint64 generazione = lavoro->tableGeneration(QStringLiteral("STRUTTUREV"))
                                + lavoro->tableGeneration(QStringLiteral("STRUTTUREH"))
                                + lavoro->tableGeneration(QStringLiteral("DATI")) + db::Database::bulkGeneration();
    if (memoria.cartella != lavoro->folder() || memoria.generazione != generazione)
        memoria = {lavoro->folder(), generazione, {}};
    const auto chiave = std::make_tuple(tipo, codice, categoria);
    if (const auto it = memoria.valori.find(chiave); it != memoria.valori.end())
        return it->second;
    db::Table strutture(lavoro, tabella.tableName());
    strutture.open();
    std::optional<double> u;
    if (strutture.locate(QStringLiteral("CODICE"), codice)) {
        RecordAdduttanze record;
        LeggiAdduttanzeStruttura(strutture, dati, categoria, record);
        u = record.U;
    }
    memoria.valori[chiave] = u;
    return u;
}

ui::Column Colonna(const char *campo, const char *titolo, int larghezza)
{
    ui::Column c;
    c.field = QLatin1String(campo);
    c.caption = QString::fromUtf8(titolo);
    c.width = larghezza;
    return c;
}

} // namespace

QVariant TrasmittanzaElemento(Pratica &p, int riga)
{
    db::Table &e = p.DBISAMTableELEMENTI;
    if (!e.active() || riga < 0 || riga >= e.recordCount())
        return {};
    const int tipo = TipoRiga(e, riga);
    const QVariant codice = Valore(e, riga, "CODICESTRUTTURA");
    if (tipo == Infisso)
        if (const std::optional<double> uw = UwAlleMisure(p, codice.toString(), Valore(e, riga, "DIMENSIONE").toDouble(),
                                                          Valore(e, riga, "ALTEZZA").toDouble()))
            return *uw;
    if (tipo == Parete || tipo == Solaio)
        if (const std::optional<double> u = UElementoOpaco(p, tipo, codice.toString(), CategoriaRiga(p, e, riga)))
            return *u;
    return Trasmittanza(p, tipo, codice);
}

QString TestoTrasmittanzaElementoCorrente(Pratica &p)
{
    db::Table &e = p.DBISAMTableELEMENTI;
    if (!e.active() || e.isEmpty())
        return {};
    const QString u = Numero(TrasmittanzaElemento(p, e.recNo() - 1), 3);
    return u.isEmpty() ? QStringLiteral("non calcolata") : u + QStringLiteral(" W/m²K");
}

void AggiungiColonneElementi(ui::DbGrid &g, Pratica &p)
{
    db::Table &e = p.DBISAMTableELEMENTI;
    g.addColumn(Colonna("DESCRIZIONE", "Descrizione", 220));
    g.addColumn(Colonna("CODICESTRUTTURA", "Codice", 75));
    g.addColumn(Colonna("ORIENTAMENTO", "Orientamento", 95));

    // The measure of each kind with its unit: a bridge measures its own length.
    ui::Column misura = Colonna("DIMENSIONE", "Dimensione", 110);
    misura.nonNegative = true;
    misura.text = [&e](const QVariant &v, int riga) -> QString {
        switch (TipoRiga(e, riga)) {
        case Ponte: {
            const QString l = Numero(Valore(e, riga, "LUNGHEZZAPONTE"), 2);
            return l.isEmpty() ? l : l + QStringLiteral(" m");
        }
        case Solaio: return v.isNull() ? QString() : Numero(v, 2) + QStringLiteral(" m²");
        default:
            if (v.isNull())
                return QString();
            return Numero(v, 2) + (PareteInArea(e, riga) ? QStringLiteral(" m²") : QStringLiteral(" m"));
        }
    };
    misura.alignment = Qt::AlignRight | Qt::AlignVCenter;
    g.addColumn(misura);

    ui::Column altezza = Colonna("ALTEZZA", "Altezza [m]", 85);
    altezza.nonNegative = true;
    altezza.text = [&e](const QVariant &v, int riga) {
        const int tipo = TipoRiga(e, riga);
        return (tipo == Parete && !PareteInArea(e, riga)) || tipo == Infisso ? Numero(v, 2) : QString();
    };
    g.addColumn(altezza);

    ui::Column u;
    u.caption = QStringLiteral("U [W/m²K]");
    u.width = 85;
    u.editable = false;
    u.value = [&p](int riga) { return TrasmittanzaElemento(p, riga); };
    u.text = [](const QVariant &v, int) { return Numero(v, 3); };
    u.alignment = Qt::AlignRight | Qt::AlignVCenter;
    g.addColumn(u);

    ui::Column psi = Colonna("TRASMITTANZALINEICA", "ψ [W/mK]", 80);
    psi.editable = false;  // the bridge's own value, from its archive row or its formula
    psi.text = [&e](const QVariant &v, int riga) { return TipoRiga(e, riga) == Ponte ? Numero(v, 3) : QString(); };
    g.addColumn(psi);

    ui::Column dispersione = Colonna("DISPERSIONETOTALE", "Dispersione [W]", 105);
    dispersione.editable = false;  // calculated
    g.addColumn(dispersione);

    // The composite wall or floor an element belongs to: its number on the main structure,
    // its colour on every row of it.
    ui::Column composta = Colonna("IDPARETE", "Composto", 70);
    composta.editable = false;
    composta.alignment = Qt::AlignCenter;
    composta.text = [&e](const QVariant &v, int riga) {
        return TestoIdParete(v.toLongLong(), Valore(e, riga, "ISMAINSTRU").toBool());
    };
    g.addColumn(composta);
    g.horizontalHeader()->setStretchLastSection(false);  // the description takes the room left
    g.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g.gridModel()->setCellStyle([&g](int riga, int colonna, ui::CellStyle &s) {
        if (g.gridModel()->column(colonna).field != QLatin1String("IDPARETE"))
            return;
        const QColor colore = ColoreParetecomposta(g.gridModel()->storedValue(riga, colonna).toLongLong());
        s.background = colore.isValid() ? colore : QColor(Qt::white);
        if (colore.isValid()) {
            s.foreground = Qt::white;
            s.bold = true;
        }
    });

    // The measures that belong to the kind: a bridge's length is on its page, a floor has no height.
    g.gridModel()->setCellEditable([&g, &e](int riga, int colonna) {
        const QString campo = g.gridModel()->column(colonna).field;
        const int tipo = TipoRiga(e, riga);
        if (campo == QLatin1String("DIMENSIONE"))
            return tipo != Ponte;
        if (campo == QLatin1String("ALTEZZA"))
            return tipo == Parete || tipo == Infisso;
        return true;
    });
}
