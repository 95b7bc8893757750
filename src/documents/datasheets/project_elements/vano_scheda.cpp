/*
 * Gathers the figures, legend and element rows of one room into a ContenutoVano that the composed
 * and printed sheets lay out. ContenutoSchedaVano reads the room, then its zone, and walks the
 * room's rows in ELEMENTI, turning each into fifteen cells through CelleElemento; windows go
 * through CelleInfisso first, which recalculates them when their type is found. The helpers share
 * one cursor on EDIFICIO through Ambito and move it, so each looks up its key just before reading,
 * and no caller may count on the position afterwards. Supporto selects the differences between the
 * two media in rounding, blanks and temperature differences.
 */
#include "documents/datasheets/project_elements/vano_scheda.h"

#include "calc/routines/envelope/adduttanze_struttura.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/numbers.h"
#include "common/physics/elementi_progetto.h"
#include "documents/datasheets/common/archivio_elemento.h"
#include "documents/datasheets/archive_items/infisso_in_memoria.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <optional>

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");
const QString kCodice = QStringLiteral("CODICE");
const QString kCodiceStruttura = QStringLiteral("CODICESTRUTTURA");
const QString kTemperatura = QStringLiteral("TEMPERATURAINTERNA");

// Where the sheet reads an element's surroundings.
struct Ambito {
    // The two references must outlive the Ambito, which ContenutoSchedaVano builds for the length
    // of one call.
    Pratica &pratica;
    db::DatabasePtr cartella;
    db::Table &edificio;  // on "CodIndex"
    Supporto supporto;
};

// Leaves the shared cursor on the row it finds. A missing key reads as 0 degrees, so an internal
// wall whose neighbour is not found shows its own zone's temperature as the difference.
double TemperaturaDi(db::Table &edificio, qint64 chiave)
{
    return edificio.findKey({chiave}) ? edificio.field(kTemperatura).asDouble() : 0;
}

// Tz of the element's zone: its room by IDVANO, then the room's zone; 0 when either is missing.
double TemperaturaZonaElemento(db::Table &edificio, db::Table &elemento)
{
    if (!edificio.findKey({elemento.field(QStringLiteral("IDVANO")).value()}))
        return 0;
    // PADRE is read from the room's row before TemperaturaDi moves the same cursor to the zone.
    return TemperaturaDi(edificio, edificio.field(QStringLiteral("PADRE")).asInteger());
}

// Zone temperature minus the temperature on the other side: the neighbour named by CONFINE for
// internal elements, the project's TEMPERATURA for the others. With a zone at 20 and -5 outside,
// the cell shows 25 with two decimals. In print, a "Parete Interna" or a floor of type "5" takes
// the zone's own temperature as the other side, so its difference is 0.
QString DeltaT(const Ambito &a, db::Table &e)
{
    const double tz = TemperaturaZonaElemento(a.edificio, e);
    const bool interna = e.field(QStringLiteral("PARETEINTERNA")).asBool();
    const double esterna = a.pratica.DBISAMTableDATI.field(QStringLiteral("TEMPERATURA")).asDouble();
    double tb = 0;
    if (a.supporto == Supporto::Stampa && (e.field(QStringLiteral("ORIENTAMENTO")).asString() == QLatin1String("Parete Interna")
                                           || e.field(QStringLiteral("TIPOSOLAIO")).asString() == QLatin1String("5")))
        tb = tz;
    else if (!interna)
        tb = esterna;
    else
        tb = TemperaturaDi(a.edificio, e.field(QStringLiteral("CONFINE")).asInteger());
    return FormattaNumero(tz - tb, 2);
}

QString Confine(const Ambito &a, db::Table &e, TipoElementoVano tipo)
{
    // The internal flag wins over the kind of element: the cell then names the neighbouring room,
    // or stays empty when CONFINE matches no row. Orientation and floor type count only for the
    // others.
    if (e.field(QStringLiteral("PARETEINTERNA")).asBool())
        return a.edificio.findKey({e.field(QStringLiteral("CONFINE")).value()})
                   ? a.edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString()
                   : QString();
    switch (tipo) {
    case TipoElementoVano::Parete:
    case TipoElementoVano::Infisso: return e.field(QStringLiteral("ORIENTAMENTO")).asString();
    case TipoElementoVano::Solaio: {
        const QString testo = TestoTipoSolaio(e.field(QStringLiteral("TIPOSOLAIO")).asString());
        // The composed sheet gets a single space for a floor type without a text, the printed one
        // an empty string.
        return testo.isEmpty() && a.supporto == Supporto::Composizione ? QStringLiteral(" ") : testo;
    }
    default: return {};
    }
}

// The transmittance of a wall or floor restated with the project's surface conductances of the
// element's use; the archive row's own when no structure of the code is found.
QString TrasmittanzaStruttura(const Ambito &a, db::Table &e)
{
    // The category decides which structure table is searched: below 10 STRUTTUREV, from 10 up
    // STRUTTUREH. It is also handed to LeggiAdduttanzeStruttura, so both steps must use the same
    // value.
    const int categoria = CategoriaElemento(e, &a.edificio);
    db::Table struttura(a.cartella, categoria < 10 ? QStringLiteral("STRUTTUREV") : QStringLiteral("STRUTTUREH"));
    struttura.setIndexName(QStringLiteral("CodiceIndex"));
    struttura.open();
    if (struttura.findKey({e.field(kCodiceStruttura).value()})) {
        RecordAdduttanze r;
        LeggiAdduttanzeStruttura(struttura, a.pratica.DBISAMTableDATI, categoria, r);
        // A structure that is found but gives no positive U leaves the cell empty; the archive
        // value below is used only when the code is not found.
        return r.U > 0 ? FormattaNumero(r.U, 3) : QString();
    }
    // The table is declared outside the call so that it is still alive when the field taken from
    // it is read.
    db::Table archivio;
    const std::optional<db::Field> u = CampoArchivioDiElemento(archivio, e, QStringLiteral("TRASMITTANZA"));
    return u ? ValoreScheda::DiCampo(*u).Scritto(a.supporto) : QString();
}

QString Ombra(const Ambito &a, db::Table &e, TipoElementoVano tipo)
{
    // A factor that rounds to 1 or more means no shading, and the media round differently. A
    // factor of 0.996 stays below 1 at three decimals, so print shows "Si", while two decimals
    // make it 1.00 and the composed sheet shows "No". Only print replaces the answer with a dash
    // for thermal bridges.
    const double f = e.field(QStringLiteral("FATTOREOMBREGGIATURA")).asDouble();
    if (a.supporto == Supporto::Stampa) {
        if (tipo == TipoElementoVano::PonteTermico)
            return QStringLiteral("-");
        return ArrotondaDecimali(3, f) >= 1 ? QStringLiteral("No") : QStringLiteral("Si");
    }
    return ArrotondaDecimali(2, f) >= 1 ? QStringLiteral("No") : QStringLiteral("Si");
}

// The fifteen cells of the element on which `e` stands; `infisso` the window type of a window
// element, when there is one.
QStringList CelleElemento(const Ambito &a, db::Table &e, db::Table *infisso)
{
    const bool stampa = a.supporto == Supporto::Stampa;
    const TipoElementoVano tipo = TipoElementoDaCodice(e.field(kCodiceStruttura).asString());
    const bool strutturale = tipo == TipoElementoVano::Parete || tipo == TipoElementoVano::Solaio;
    const bool finestra = tipo == TipoElementoVano::Infisso;
    const auto campo = [&](const char *nome) { return ValoreScheda::DiCampo(e.field(QLatin1String(nome))).Scritto(a.supporto); };
    const auto tipoInfisso = [&](const char *nome, int decimali) {
        return finestra && infisso ? FormattaNumero(infisso->field(QLatin1String(nome)).asDouble(), decimali) : QString();
    };

    // Cells are appended by position, in the order of IntestazioniElementiVano. Every branch must
    // therefore add exactly one cell per column, an empty one where the figure does not apply, or
    // all later cells slide under the wrong heading.
    QStringList c;
    c << e.field(kCodiceStruttura).asString() << e.field(QStringLiteral("DESCRIZIONE")).asString();
    if (tipo == TipoElementoVano::Parete || finestra) {
        // Walls and windows show an area, DIMENSIONE times ALTEZZA: 4 by 2.7 gives 10.8. The
        // product is written with the decimals of the DIMENSIONE field, or two when that field
        // gives none. Other kinds show one stored field as it is.
        const db::Field dimensione = e.field(QStringLiteral("DIMENSIONE"));
        c << FormattaNumero(dimensione.asDouble() * e.field(QStringLiteral("ALTEZZA")).asDouble(),
                            DecimaliCampoNumerico(dimensione).value_or(2));
    } else {
        c << campo(tipo == TipoElementoVano::PonteTermico ? "LUNGHEZZAPONTE" : "DIMENSIONE");
    }
    c << Confine(a, e, tipo) << campo("COEFFICIENTEESPOSIZIONE") << Ombra(a, e, tipo);
    c << (strutturale ? campo("COEFFICIENTEASSORBIMENTOSOLARE") : QString());
    c << (finestra ? campo("FATTORETENDAGGI") : QString());
    c << tipoInfisso("FATTORETELAIO", 2) << tipoInfisso("TRASMISSIONESOLARETOTALE", 2);
    switch (tipo) {
    case TipoElementoVano::PonteTermico: c << campo("TRASMITTANZALINEICA"); break;
    case TipoElementoVano::Parete:
    case TipoElementoVano::Solaio: c << TrasmittanzaStruttura(a, e); break;
    case TipoElementoVano::Infisso: c << tipoInfisso("CONDUTTIVITATERMICA", 3); break;
    default: c << QString(); break;
    }
    c << DeltaT(a, e) << campo("DISPERSIONEUNITARIA") << campo("DISPERSIONETOTALE");
    // Print leaves the cell empty for a coefficient of 0 or less and uses two decimals; the
    // composed sheet writes every value, 0 included, with four.
    const double htr = e.field(QStringLiteral("DISPERSIONE_PER_K")).asDouble();
    c << (stampa ? (htr > 0 ? FormattaNumero(htr, 2) : QString()) : FormattaNumero(htr, 4));
    return c;
}

// The cells of a window element, computed first on copies of its row and of its window type.
QStringList CelleInfisso(const Ambito &a, qint64 elemento)
{
    // A second table on ELEMENTI is opened because the recalculation works on the table it is
    // given; the caller's loop keeps its own cursor and range on the room's elements.
    db::Table e(a.cartella, QStringLiteral("ELEMENTI"));
    e.open();
    e.locate(kIdUnico, elemento);
    db::Table infisso(a.cartella, QStringLiteral("INFISSI"));
    infisso.setIndexName(QStringLiteral("CodiceIndex"));
    infisso.open();
    if (!infisso.findKey({e.field(kCodiceStruttura).value()}))
        return CelleElemento(a, e, nullptr);  // no type: nothing to recalculate
    // The copies must stay alive until the cells have been read, so the object is local to this
    // function and the cells are built before it returns. After Ricalcola both tables are read
    // from their first row, no longer from the position found by key.
    InfissoInMemoria copie;
    copie.Ricalcola(a.pratica, infisso, e, a.edificio);
    e.first();
    infisso.first();
    return CelleElemento(a, e, &infisso);
}

RigheScheda Legenda()
{
    const auto riga = [](const char *simbolo, const char *descrizione, const char *unita) {
        return RigaScheda{QString::fromUtf8(descrizione), ValoreScheda::DiTesto(QString()), QString::fromUtf8(unita),
                          QString::fromUtf8(simbolo)};
    };
    RigheScheda l{
        riga("A", "Superficie disperdente", "m²"),
        riga("L", "Lunghezza del Ponte Termico", "m"),
        riga("Confine/Orientam.", "Nome dell'ambiente confinante/Orientamento della superficie", ""),
        riga("CE", "Coefficiente di esposizione", ""),
        riga("ombra", "Presenza di ombreggiatura dovuta ad ostruzioni esterne (Si/No)", ""),
        riga("a", "Coefficiente di assorbimento della radiazione solare", ""),
        riga("FC", "Coefficiente di riduzione relativo alla presenza di schermi (solo superfici finestrate)", ""),
        riga("FF", "Coefficiente di riduzione dovuto al telaio (Rapporto fra area vetro/telaio)", ""),
        riga("g", "Trasmittanza di energia solare totale (comprensiva di fattore correttivo Fw)", ""),
        riga("U", "Trasmittanza convenzionale", "W/m²k"),
        riga("Ul", "Trasmittanza lineare del Ponte Termico", "W/mk"),
        riga("", "Differenza di temperatura", "°C"),
        riga("Qu", "Dispersione unitaria del componente edilizio", "W/m²"),
        riga("Q", "Dispersione totale del componente edilizio", "W"),
        riga("Htr", "Coefficiente di scambio termico per trasmissione", "W/K"),
    };
    // Index 11 is the temperature difference row, left without a symbol above. A row inserted
    // before it shifts the index. The composed sheet reads fifteen rows and the printed grid is
    // drawn for fifteen, so the number of rows must not change alone.
    l[11].simbolo = kSimboloDeltaT;
    return l;
}

} // namespace

// The match is case-sensitive and includes the dot: a code starting with "INF." is a window, while
// "INF" alone falls to Altro, as does an empty code.
TipoElementoVano TipoElementoDaCodice(const QString &codice)
{
    const QString prefisso = codice.left(4);
    if (prefisso == QLatin1String("STR."))
        return TipoElementoVano::Parete;
    if (prefisso == QLatin1String("SOL."))
        return TipoElementoVano::Solaio;
    if (prefisso == QLatin1String("INF."))
        return TipoElementoVano::Infisso;
    if (prefisso == QLatin1String("PTR."))
        return TipoElementoVano::PonteTermico;
    return TipoElementoVano::Altro;
}

QString TestoTipoSolaio(const QString &codice)
{
    static const char *const testi[] = {"Solaio inferiore", "Solaio superiore", "Esterno orizzontale", "Esterno inclinato",
                                        "Interno alla zona"};
    // Only a single character can give a valid number: "3" becomes 3 and picks testi[2], "Esterno
    // orizzontale", while "12" becomes 0 and gives an empty text. The range check also rejects
    // letters and signs.
    const int n = codice.size() == 1 ? codice[0].unicode() - '0' : 0;
    return n >= 1 && n <= 5 ? QString::fromUtf8(testi[n - 1]) : QString();
}

QStringList IntestazioniElementiVano()
{
    return {QStringLiteral("CODICE"), QStringLiteral("STRUTTURA"), QStringLiteral("A o L"),
            QStringLiteral("CONFINE o\nORIENTAMENTO"), QStringLiteral("CE"), QStringLiteral("ombra"),
            QStringLiteral("a"), QStringLiteral("FC"), QStringLiteral("FF"), QStringLiteral("g"),
            QStringLiteral("U o Ul"), kSimboloDeltaT, QStringLiteral("Qu"), QStringLiteral("Q"), QStringLiteral("Htr")};
}

ContenutoVano ContenutoSchedaVano(Pratica &p, qint64 vano, Supporto supporto)
{
    const db::DatabasePtr cartella = db::Database::openFolder(p.cArchivioPath);
    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    edificio.setIndexName(QStringLiteral("CodIndex"));
    edificio.open();
    ContenutoVano c;
    const bool trovato = edificio.findKey({vano});
    // Gives 0 for each figure when the room is not found, so the summary still has its full set of
    // rows.
    const auto numero = [&](const char *campo) { return trovato ? edificio.field(QLatin1String(campo)).asDouble() : 0.0; };
    // All the room's figures are read here because the search for the zone below moves the cursor
    // off the room's row.
    const double s = numero("SUPERFICIENETTA"), v = numero("VOLUMENETTO"), qt = numero("DISPERSIONETRASMISSIONE"),
                 qu = numero("DISPERSIONEVENTILAZIONE"), qg = numero("DISPERSIONETERRENO"), q = numero("DISPERSIONETOTALE");
    double temperatura = 0;
    if (trovato) {
        c.titolo = edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString().toUpper();
        if (edificio.findKey({edificio.field(QStringLiteral("PADRE")).value()})) {
            c.zona = edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
            temperatura = edificio.field(kTemperatura).asDouble();
        }
    }
    const auto riga = [&c](const char *simbolo, const char *etichetta, double valore, const char *unita) {
        c.riepilogo.push_back({QString::fromUtf8(etichetta), ValoreScheda::DiNumero(valore, 2), QString::fromUtf8(unita),
                               QString::fromUtf8(simbolo)});
    };
    // The order of these rows is relied on by both sheets: they take the first three as the upper
    // block, the rest as losses, and treat the last one as the total.
    riga("S", "Superficie netta calpestabile", s, "m²");
    riga("V", "Volume netto", v, "m³");
    riga("T", "Temperatura interna", temperatura, "°C");
    riga("Qt", "Dispersione MASSIMA per trasmissione", qt, "W");
    riga("Qu", "Dispersione MASSIMA per ventilazione", qu, "W");
    c.terreno = qg > 0;
    if (c.terreno)
        riga("Qg", "Dispersione MASSIMA per scambio con terreno", qg, "W");
    riga("Q", "Dispersione TOTALE", q, "W");
    c.legenda = Legenda();

    const Ambito ambito{p, cartella, edificio, supporto};
    db::Table elementi(cartella, QStringLiteral("ELEMENTI"));
    elementi.open();  // the primary index: IDVANO, ORDINE, IDUNICO
    elementi.setRange({vano}, {vano});
    for (elementi.first(); !elementi.eof(); elementi.next()) {
        // A window passes only its key, since CelleInfisso finds the row again on a table of its
        // own. Other kinds are read straight from the loop's current row.
        if (TipoElementoDaCodice(elementi.field(kCodiceStruttura).asString()) == TipoElementoVano::Infisso)
            c.elementi.push_back(CelleInfisso(ambito, elementi.field(kIdUnico).asInteger()));
        else
            c.elementi.push_back(CelleElemento(ambito, elementi, nullptr));
    }
    return c;
}
