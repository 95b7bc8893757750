// The content of the ground heat-exchange sheet.

#include "documents/datasheets/archive_items/terreno_scheda.h"

#include "calc/routines/envelope/isolamento_perimetrale.h"
#include "common/physics/elementi_progetto.h"

namespace {

// The structure kinds passed to DescrizioneStruttura; CampoArchivioDiElemento uses the same
// numbers for STRUTTUREV and STRUTTUREH.
constexpr int kTipoParete = 3, kTipoSolaio = 4;

// Appends rows to the caller's list in the order of the calls, which is therefore the order of the
// printed and composed table. It holds references only, so the table and the list must outlive it,
// and the table must stay on its row while values are being added.
class RigheTerreno {
public:
    RigheTerreno(db::Table &t, RigheScheda &righe) : t_(t), righe_(righe) {}

    // A stored value, written with its field's declared decimals (a zero as such).
    void Valore(const char *simbolo, const QString &descrizione, const char *campo, const QString &unita)
    {
        // A fixed-point field declared with 3 decimals is written with 3; a field that holds no
        // number falls back to 2. DiNumero is used rather than DiCampo because the latter leaves a
        // zero blank in print.
        const db::Field f = t_.field(QLatin1String(campo));
        righe_.push_back({descrizione, ValoreScheda::DiNumero(f.asDouble(), DecimaliCampoNumerico(f).value_or(2)), unita,
                          QLatin1String(simbolo)});
    }
    // The structure line: its code, " - " and its description; none when it has no description.
    void Struttura(const QString &codice, const QString &descrizione)
    {
        // Leaving the line out changes the number of rows, so the layouts must size their tables
        // from the list and not from the kind of calculation.
        if (!descrizione.isEmpty())
            righe_.push_back({codice + QStringLiteral(" - ") + descrizione, ValoreScheda::DiTesto(QString()), QString()});
    }
    // A row with every cell empty still counts as a row, so it gets its ruled space in both media.
    void Vuota() { righe_.push_back({QString(), ValoreScheda::DiTesto(QString()), QString()}); }

private:
    db::Table &t_;
    RigheScheda &righe_;
};

} // namespace

QString TipoCalcoloTerreno(int tipo)
{
    // Zero, negative and unknown numbers share the default with the basement. The switch in
    // ContenutoSchedaTerreno divides the kinds in the same way, so a new kind must be added to
    // both or its title and rows will disagree.
    switch (tipo) {
    case 1: return QStringLiteral("PAVIMENTO CONTROTERRA NON ISOLATO");
    case 2: return QStringLiteral("PAVIMENTO CONTROTERRA CON ISOLAMENTO PERIMETRALE");
    case 3: return QStringLiteral("PAVIMENTO SU INTERCAPEDINE");
    default: return QStringLiteral("PIANO INTERRATO");
    }
}

// The rows are three common inputs, a group that depends on TIPO, and two common results. Kind 1
// with a described floor gives 3 + 4 + 2 = 9 rows; kind 2 gives 3 + 7 + 2 = 12, its blank row
// included.
ContenutoTerreno ContenutoSchedaTerreno(db::Table &terreno, const QString &cartella, Supporto supporto)
{
    const bool stampa = supporto == Supporto::Stampa;
    ContenutoTerreno c;
    const int tipo = int(terreno.field(QStringLiteral("TIPO")).asInteger());
    c.tipoCalcolo = TipoCalcoloTerreno(tipo);
    c.codiceSolaio = terreno.field(QStringLiteral("CODICESOLAIO")).asString();
    c.codiceParete = terreno.field(QStringLiteral("CODICEPARETE")).asString();
    const QString solaio = c.codiceSolaio.isEmpty() ? QString() : DescrizioneStruttura(cartella, c.codiceSolaio, kTipoSolaio);
    // Kinds 1 and 2 have no wall line, so the description is not looked up for them. The wall's
    // code is still returned in the content, and ComponiScambioTerreno uses it whatever the kind.
    const QString parete = tipo == 1 || tipo == 2 || c.codiceParete.isEmpty()
                               ? QString()
                               : DescrizioneStruttura(cartella, c.codiceParete, kTipoParete);

    const QString m = QStringLiteral("m"), m2KW = QStringLiteral("m² K/W"), wmK = QStringLiteral("W/m K"),
                  lambda = QStringLiteral("Conduttività termica del terreno");
    RigheTerreno r(terreno, c.righe);
    r.Valore("A", stampa ? QStringLiteral("Area complessiva del pavimento ") : QStringLiteral("Area complessiva del pavimento"),
             "AREA", QStringLiteral("m²"));
    r.Valore("P", stampa ? QStringLiteral("Perimetro esposto del pavimento ") : QStringLiteral("Perimetro esposto del pavimento"),
             "PERIMETRO", m);
    r.Valore("w", QStringLiteral("Spessore pareti esterne "), "SPESSOREPARETI", m);
    switch (tipo) {
    case 1:
    case 2:
        r.Valore("Rf", QStringLiteral("Resistenza verso il terreno"), "RESISTENZAVERSOTERRENO", m2KW);
        r.Struttura(c.codiceSolaio, solaio);
        r.Valore("lambda", lambda, "CONDUTTIVITATERRENO", wmK);
        if (tipo == 1) {
            QString ponte = QStringLiteral("Ponte termico perimetrale");
            // Only the print completes the label with a description derived from the stored value;
            // the number itself appears in the value column in both media.
            if (stampa) {
                QString isolamento;
                DescriviIsolamentoPerimetrale(terreno.field(QStringLiteral("PONTEPERIMETRALE")).asDouble(), isolamento);
                ponte += QStringLiteral(": ") + isolamento;
            }
            r.Valore("Pt", ponte, "PONTEPERIMETRALE", wmK);
        } else {
            r.Valore("Dn", QStringLiteral("Spessore isolamento perimetrale"), "SPESSOREISOLAMENTOPERIM", m);
            r.Vuota();  // the table keeps a ruled row after the thickness
            r.Valore("D",
                     terreno.field(QStringLiteral("ISOLAMENTOVERTICALE")).asBool()
                         ? QStringLiteral("Larghezza isolamento perimetrale (verticale)")
                         : QStringLiteral("Altezza isolamento perimetrale (orizzontale)"),
                     "LARGHEZZAISOLAMENTOPERIM", m);
            r.Valore("Rn", QStringLiteral("Resistenza termica isolamento perimetrale"), "RESISTENZAISOLAMENTOPERIM", m2KW);
        }
        break;
    case 3:
        r.Valore("lambda", lambda, "CONDUTTIVITATERRENO", stampa ? QStringLiteral(" W/m K") : wmK);
        // The same stored field is shown as Rf for the other kinds: its meaning follows TIPO, so
        // it cannot be read without it.
        r.Valore("Rg", QStringLiteral("Resistenza isolamenti sul fondo intercapedine"), "RESISTENZAVERSOTERRENO",
                 stampa ? QStringLiteral(" m² K/W") : m2KW);
        r.Valore("Uw", QStringLiteral("Trasmittanza pareti intercapedine"), "TRASMITTANZAPARETIINTERCAP",
                 QStringLiteral("W/m ² K"));
        r.Struttura(c.codiceParete, parete);
        r.Valore("v", QStringLiteral("Velocità media del vento a 10m di altezza"), "VELOCITAVENTO", QStringLiteral("m/s"));
        // The coefficient has no unit, so its cell stays empty.
        r.Valore("Fw", QStringLiteral("Coefficiente protezione dal vento"), "COEFFICIENTEVENTO", QString());
        r.Valore("h", QStringLiteral("Altezza del pavimento dal livello del terreno"), "ALTEZZAPAVIMENTO", m);
        r.Valore("e", QStringLiteral("Area aperture per unità di perimetro"), "AREAAPERTURE", QStringLiteral("m²/m"));
        r.Valore("Uf", QStringLiteral("Trasmittanza pavimento sospeso"), "TRASMITTANZAPAVIMENTO",
                 stampa ? QStringLiteral("W/m ² K") : QStringLiteral("W/m² K"));
        r.Struttura(c.codiceSolaio, solaio);
        break;
    default:
        r.Valore("Rf", QStringLiteral("Resistenza termica pavimento"), "RESISTENZAVERSOTERRENO", m2KW);
        r.Struttura(c.codiceSolaio, solaio);
        r.Valore("Rw", QStringLiteral("Resistenza termica pareti interrate"), "RESISTENZAPARETI", m2KW);
        r.Struttura(c.codiceParete, parete);
        r.Valore("lambda", lambda, "CONDUTTIVITATERRENO", wmK);
        // ALTEZZAPAVIMENTO is shared too: here it is a depth below the ground, in kind 3 a height
        // from it.
        r.Valore("z", QStringLiteral("Profondità del pavimento dal livello del terreno"), "ALTEZZAPAVIMENTO", m);
        r.Valore("Ubf", QStringLiteral("Trasmittanza termica pavimento interrato"), "TRASMITTANZAPAVIMENTOINTERRATO",
                 QStringLiteral("W/m²K"));
        r.Valore("Ubw",
                 stampa ? QStringLiteral(" Trasmittanza termica pareti interrate:")
                        : QStringLiteral("Trasmittanza termica pareti interrate"),
                 "TRASMITTANZAPARETIINTERRATE", QStringLiteral("W/m²K"));
        break;
    }
    // Placed after the switch so that the two results close the table for every kind.
    r.Valore("Ls", QStringLiteral("Coefficiente di accoppiamento termico"), "COEFFACCOPPIAMENTO", wmK);
    r.Valore("U", QStringLiteral("Trasmittanza termica"), "TRASMITTANZAGLOBALE",
             stampa ? QStringLiteral("W/m ² K") : QStringLiteral("W/m² K"));
    return c;
}
