#include "analysis/exports/export_xls.h"

#include "calc/engine/results/totali_rendimenti.h"
#include "common/messages.h"
#include "common/months.h"
#include "common/physics/cursori.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/sheet/workbook.h"
#include "project/document/pratica.h"
#include "project/document/visualizza_stampa.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <span>
#include <vector>

namespace {

using sheet::Align;
using sheet::Style;

constexpr quint32 kBianco = 0xFFFFFF, kNero = 0x000000, kGrigio = 0x808080;
constexpr quint32 kAzzurro = 0xD9E1F2, kRosso = 0xC10000, kVerde = 0x008000, kGiallo = 0xFFE97F;

const Style kIntestazione{.bold = true, .fontColour = kBianco, .fill = kGrigio, .horizontal = Align::Centre,
                          .verticalCentre = true, .borders = true};
const Style kTesto{.horizontal = Align::Left, .verticalCentre = true, .borders = true};
const Style kNumero{.horizontal = Align::Right, .verticalCentre = true, .borders = true,
                    .numberFormat = sheet::kFormatoDueDecimali};

// A number with its unit in the cell's format, so that the cell keeps its value.
Style NumeroConUnita(const QString &formato)
{
    Style s = kNumero;
    s.numberFormatText = formato;
    return s;
}

// The unit as a literal of a number format.
QString LetteraleFormato(const QString &unita)
{
    return u'"' + QString(unita).remove(u'"') + u'"';
}

const Style kPercento = NumeroConUnita(QStringLiteral("0.00%"));
const Style kEuro = NumeroConUnita(QStringLiteral("\"€ \"#,##0.00"));

// A figure without a unit of its own is a pure number.
const QString kAdimensionale = QStringLiteral("-");

// One sheet written row by row: the title in row 1, the headers in row 2, then the data.
class FoglioXLS {
public:
    FoglioXLS(sheet::Workbook &cartella, const QString &didascalia) : s_(cartella.addSheet(didascalia)) {}

    // The title over the first `colonne` columns, then the headers below it.
    void Titolo(const QString &testo, int colonne, quint32 sfondo, quint32 carattere, const QStringList &intestazioni)
    {
        s_.writeMerged(0, 0, std::max(colonne, 1) - 1, testo,
                       Style{.bold = true, .fontColour = carattere, .fill = sfondo, .horizontal = Align::Centre,
                             .verticalCentre = true});
        s_.setRowHeight(0, 25);
        s_.setRowHeight(1, 37);
        for (int c = 0; c < intestazioni.size(); ++c)
            s_.writeText(1, c, intestazioni[c], kIntestazione);
    }

    void NuovaRiga()
    {
        ++riga_;
        colonna_ = 0;
    }

    // A text cell: always the text itself, never a formula.
    void ScriviCellaXLS(const QString &testo) { s_.writeText(riga_, colonna_++, testo, kTesto); }

    // A number cell; an empty field (and with `zeroVuoto` a 0, as the checks show it) is a blank.
    void ScriviCellaXLS(const db::Field &campo, bool zeroVuoto = false, const Style &stile = kNumero)
    {
        if (campo.isNull() || (zeroVuoto && campo.asDouble() == 0))
            ScriviNumero(std::nullopt, stile);
        else
            ScriviNumero(campo.asDouble(), stile);
    }

    void ScriviNumero(std::optional<double> valore, const Style &stile = kNumero)
    {
        if (valore)
            s_.writeNumber(riga_, colonna_++, *valore, stile);
        else
            s_.writeBlank(riga_, colonna_++, stile);
    }

    // A note on the cell written last.
    void Nota(const QString &testo) { s_.writeNote(riga_, colonna_ - 1, testo); }

    // The outcome mark of a check: green when passed, red when failed, plain without an outcome.
    void Marca(int immagine)
    {
        Style marca{.bold = true, .fontColour = kBianco, .horizontal = Align::Centre, .verticalCentre = true,
                    .borders = true};
        if (immagine == 1)
            marca.fill = kVerde;
        else if (immagine == 0)
            marca.fill = kRosso;
        s_.writeText(riga_, colonna_++, QStringLiteral(" "), marca);
    }

    // Widths from column A on; the last one also for the columns up to `ultima`.
    void Larghezze(std::initializer_list<int> pixel, int ultima = -1)
    {
        int c = 0;
        for (int p : pixel)
            s_.setColumnWidth(c, c, p), ++c;
        if (ultima >= c)
            s_.setColumnWidth(c, ultima, *(pixel.end() - 1));
    }

    sheet::Sheet &Foglio() { return s_; }

private:
    sheet::Sheet &s_;
    int riga_ = 1;
    int colonna_ = 0;
};

// A result table of the project, which the calculation opens.
db::Table &Risultati(Pratica &p, db::Table Pratica::*tabella)
{
    db::Table &t = p.*tabella;
    if (!t.active())
        throw db::Error(QStringLiteral("I risultati del calcolo non sono disponibili: eseguire il calcolo"),
                        db::Error::Kind::NotFound);
    return t;
}

// How the numbers of an energy-balance sheet carry their unit.
enum class UnitaRiepilogo {
    Colonna,  // in the unit column B
    Quota,    // the energies in column B, the last column a share in per cent
    Costi,    // euro; column B the unit cost, per unit of the carrier's consumption
};

// The sheets of the energy balance: two text columns, then numbers.
struct FoglioRiepilogo {
    const char *titolo;
    db::Table Pratica::*tabella;
    std::vector<const char *> intestazioni;
    std::vector<const char *> campi;
    size_t testi;       // the first fields that are texts
    int larghezza;      // of the columns after B
    UnitaRiepilogo unita = UnitaRiepilogo::Colonna;
};

const char *const kServizi[] = {"Riscaldamento", "ACS", "Raffrescamento", "Ventilazione", "Illuminazione", "Totale"};

std::vector<const char *> ConServizi(std::initializer_list<const char *> primi)
{
    std::vector<const char *> v(primi);
    v.insert(v.end(), std::begin(kServizi), std::end(kServizi));
    return v;
}

const std::vector<FoglioRiepilogo> &FogliBilancio()
{
    static const std::vector<FoglioRiepilogo> fogli = {
        {"RIPARTIZIONE DELL'ENERGIA PRIMARIA", &Pratica::DBISAMTableENERGIAPRIMARIA,
         {"Servizio", "Unità di misura", "Ep rinnovabile", "Ep non rinnovabile", "Ep totale", "Quota da rinnovabili"},
         {"SERVIZIO", "UM", "EPREN", "EPNREN", "EPTOT", "QR"}, 2, 150, UnitaRiepilogo::Quota},
        {"BILANCIO ENERGETICO DELL'EDIFICIO", &Pratica::DBISAMTableBILANCIOENERGETICO,
         ConServizi({"Descrizione", "Unità di misura"}), {"DESCRIZIONE", "UM", "RSC", "ACS", "RFC", "VEN", "ILL", "TOTALE"},
         2, 125},
        {"RIPARTIZIONE DEL FABBISOGNO DI COMBUSTIBILE TRA I SERVIZI", &Pratica::DBISAMTableRIEPILOGOCOMBUSTIBILI,
         ConServizi({"Combustibile", "Unità di misura"}),
         {"COMBUSTIBILE", "UMCONSUMO", "RSCCONSUMO", "ACSCONSUMO", "RFCCONSUMO", "VENCONSUMO", "ILLCONSUMO",
          "TOTALECONSUMO"},
         2, 125},
        {"RIPARTIZIONE DEI COSTI TRA I SERVIZI", &Pratica::DBISAMTableRIEPILOGOCOMBUSTIBILI,
         ConServizi({"Combustibile", "Costo unitario"}),
         {"COMBUSTIBILE", "COSTOUNITARIO", "RSCCOSTO", "ACSCOSTO", "RFCCOSTO", "VENCOSTO", "ILLCOSTO", "TOTALECOSTO"}, 1,
         125, UnitaRiepilogo::Costi},
    };
    return fogli;
}

QStringList Testi(const std::vector<const char *> &testi)
{
    QStringList l;
    for (const char *t : testi)
        l << QString::fromUtf8(t);
    return l;
}

// The efficiency rows of a monthly table: those of heating, those of cooling, or none.
enum class Rendimenti { Nessuno, Riscaldamento, Raffrescamento };

// The monthly sheets of kinds 2 and 3, in their order.
struct FoglioMensile {
    const char *didascalia;
    db::Table Pratica::*tabella;
    const char *servizio;
    quint32 sfondo, carattere;
    int larghezzaMese;
    Rendimenti rendimenti;  // whose efficiency rows the table holds
};

constexpr FoglioMensile kFogliMensili[] = {
    {"RISCALDAMENTO", &Pratica::DBISAMTableVERIFICHEMENSILI, "RISCALDAMENTO", kRosso, kBianco, 75,
     Rendimenti::Riscaldamento},
    {"RAFFRESCAMENTO", &Pratica::DBISAMTableVERIFICHEMENSILIRFC, "RAFFRESCAMENTO", kAzzurro, kNero, 75,
     Rendimenti::Raffrescamento},
    {"ILLUMINAZIONE", &Pratica::DBISAMTableVERIFICHEMENSILIILL, "ILLUMINAZIONE", kGiallo, kNero, 50, Rendimenti::Nessuno},
};

// One row of a monthly sheet as read.
struct RigaMensile {
    int ordine = 0;
    QString tipo, descrizione, unita;
    std::vector<std::optional<double>> mesi;
    std::optional<double> totale;
    bool oltreStagione = false;  // values in the months after those shown (hot water: the year)
};

// The quantities whose months add up to the season's: energies and days.
bool SiSomma(const QString &unita)
{
    static const QStringList sommabili = {QStringLiteral("kWh"), QStringLiteral("kWh,el"), QStringLiteral("MJ"),
                                          QStringLiteral("Wh"), QStringLiteral("GJ"), QStringLiteral("gg")};
    return sommabili.contains(unita.trimmed(), Qt::CaseInsensitive);
}

// The total of the season and the note that says what it is, or why there is none.
struct TotaleStagione {
    std::optional<double> valore;
    QString nota;
};

TotaleStagione Totale(const FoglioMensile &m, const RigaMensile &riga)
{
    // an efficiency's total is the calculation's: the ratio of the season's totals of its energies
    if (m.rendimenti != Rendimenti::Nessuno
        && RendimentoRisultatiDi(riga.ordine, m.rendimenti == Rendimenti::Raffrescamento)) {
        if (!(riga.totale.value_or(0) > 0))
            return {std::nullopt, QStringLiteral("Rendimento senza energia nella stagione: il totale non è calcolabile")};
        return {riga.totale, QStringLiteral("Rendimento della stagione: rapporto tra i totali delle energie di cui è il "
                                            "rapporto mese per mese")};
    }
    if (SiSomma(riga.unita))
        return {riga.totale, riga.oltreStagione ? QStringLiteral("Totale dell'anno: comprende anche i mesi fuori dalla "
                                                                 "stagione mostrata")
                                                : QString()};
    return {std::nullopt, QStringLiteral("Valore mensile in %1: la somma dei mesi non ha significato, il totale non è "
                                         "indicato")
                              .arg(riga.unita.isEmpty() ? kAdimensionale : riga.unita)};
}

void ScriviFoglioMensile(sheet::Workbook &cartella, Pratica &p, const FoglioMensile &m, const QString &suffisso)
{
    db::Table &t = Risultati(p, m.tabella);
    ControlliSospesi controlli(t);
    PosizioneRipristinata posizione(t);
    const int mesi = t.isEmpty() ? 0 : std::clamp(int(t.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger()), 0, 12);
    QStringList intestazioni{QString(), QStringLiteral("Descrizione"), QStringLiteral("Unità di misura")};
    for (int j = 1; j <= mesi; ++j)
        intestazioni << t.field(ColonnaNomeMese(j)).asString();
    intestazioni << QStringLiteral("Totale");
    std::vector<RigaMensile> righe;
    const auto valore = [](const db::Field &f) { return f.isNull() ? std::nullopt : std::optional(f.asDouble()); };
    for (t.first(); !t.eof(); t.next()) {
        RigaMensile r;
        r.ordine = int(t.field(QStringLiteral("ORDINE")).asInteger());
        r.tipo = t.field(QStringLiteral("TIPOCALCOLO")).asString();
        r.descrizione = t.field(QStringLiteral("DESCRIZIONE")).asString();
        r.unita = t.field(QStringLiteral("UNITAMISURA")).asString();
        for (int j = 1; j <= mesi; ++j)
            r.mesi.push_back(valore(t.field(ColonnaMese(j, suffisso))));
        for (int j = mesi + 1; j <= 12; ++j)
            r.oltreStagione = r.oltreStagione || t.field(ColonnaMese(j, suffisso)).asDouble() != 0;
        r.totale = valore(t.field(ColonnaTotale(suffisso)));
        righe.push_back(std::move(r));
    }
    FoglioXLS f(cartella, QLatin1String(m.didascalia));
    f.Titolo(QStringLiteral("Dispersioni, apporti e fabbisogni mensili UNI/TS 11300 - ") + QLatin1String(m.servizio),
             mesi + 4, m.sfondo, m.carattere, intestazioni);
    for (const RigaMensile &r : righe) {
        f.NuovaRiga();
        f.ScriviCellaXLS(r.tipo);
        f.ScriviCellaXLS(r.descrizione);
        f.ScriviCellaXLS(r.unita.isEmpty() ? kAdimensionale : r.unita);
        for (const std::optional<double> &v : r.mesi)
            f.ScriviNumero(v);
        const TotaleStagione totale = Totale(m, r);
        f.ScriviNumero(totale.valore);
        if (!totale.nota.isEmpty())
            f.Nota(totale.nota);
    }
    f.Larghezze({75, 350, 100});
    if (mesi > 0)
        f.Foglio().setColumnWidth(3, 2 + mesi, m.larghezzaMese);
    f.Foglio().setColumnWidth(3 + mesi, 3 + mesi, 100);
}

// The time the workbook records as its creation: that of the document it reports on, so that
// the same project gives the same file; a document never saved gives the present time.
QDateTime DataDocumento(const Pratica &p)
{
    const QFileInfo documento(p.cNomeFileQuovara);
    return documento.exists() ? documento.lastModified() : QDateTime::currentDateTime();
}

} // namespace

QString NomeFileExportXLS(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("bilancio energetico edificio");
    case 3: return QStringLiteral("verifiche complete ed EPI Edificio riferimento");
    default: return QStringLiteral("verifiche complete ed EPI");
    }
}

TExportXLSForm::TExportXLSForm(Pratica &pratica, int tipo, int tipoStampa)
    : fPraticaForm(pratica), nTipo(tipo), nTipoStampa(tipoStampa), cNome(NomeFileExportXLS(tipo))
{
}

void TExportXLSForm::CompilaExportXLS(const QString &file)
{
    sheet::saveWorkbook(file, [this](sheet::Workbook &cartella) {
        cartella.setFont(QStringLiteral("Arial"), 8);
        cartella.setCreated(DataDocumento(fPraticaForm));
        if (nTipo == 1)
            EsportaBilancioEnergeticoXLS(cartella);
        else
            EsportaVerificheXLS(cartella, nTipo == 3 ? QStringLiteral("_2021") : QString());
    });
}

void TExportXLSForm::EsportaBilancioEnergeticoXLS(sheet::Workbook &cartella)
{
    for (const FoglioRiepilogo &r : FogliBilancio()) {
        db::Table &t = Risultati(fPraticaForm, r.tabella);
        ControlliSospesi controlli(t);
        PosizioneRipristinata posizione(t);
        FoglioXLS f(cartella, QString::fromUtf8(r.titolo));
        f.Titolo(QString::fromUtf8(r.titolo), int(r.intestazioni.size()), kAzzurro, kNero, Testi(r.intestazioni));
        for (t.first(); !t.eof(); t.next()) {
            f.NuovaRiga();
            for (size_t c = 0; c < r.campi.size(); ++c) {
                const db::Field campo = t.field(QLatin1String(r.campi[c]));
                if (c < r.testi) {
                    f.ScriviCellaXLS(campo.asString());
                } else if (r.unita == UnitaRiepilogo::Quota && c + 1 == r.campi.size()) {
                    // the share is kept in per cent: the cell holds the fraction, shown with "%"
                    f.ScriviNumero(campo.isNull() ? std::nullopt : std::optional(campo.asDouble() / 100), kPercento);
                } else if (r.unita == UnitaRiepilogo::Costi) {
                    const QString unita = t.field(QStringLiteral("UMCONSUMO")).asString().trimmed();
                    f.ScriviCellaXLS(campo, false,
                                     c == 1 && !unita.isEmpty()
                                         ? NumeroConUnita(QStringLiteral("\"€ \"#,##0.00") + LetteraleFormato(u'/' + unita))
                                         : kEuro);
                } else {
                    f.ScriviCellaXLS(campo);
                }
            }
        }
        f.Larghezze({300, 100, r.larghezza}, int(r.intestazioni.size()) - 1);
    }
}

void TExportXLSForm::EsportaVerificheXLS(sheet::Workbook &cartella, const QString &suffisso)
{
    FoglioVerificheLegge(cartella);
    for (size_t i = 0; i < std::size(kFogliMensili) && int(i) < std::max(nTipoStampa, 2); ++i)
        ScriviFoglioMensile(cartella, fPraticaForm, kFogliMensili[i], suffisso);
}

// The checks as the prints read them: the visible rows, in their order.
void TExportXLSForm::FoglioVerificheLegge(sheet::Workbook &cartella)
{
    const QString nome = fPraticaForm.DBISAMTableVERIFICHELEGGE.tableName();
    if (nome.isEmpty() || !db::Database::memory()->tableExists(nome))
        throw db::Error(QStringLiteral("Le verifiche di legge non sono disponibili: eseguire il calcolo"),
                        db::Error::Kind::NotFound);
    db::Table t(db::Database::memory(), nome);
    t.setFilter(QStringLiteral("VISIBILE"));
    t.setFiltered(true);
    t.open();
    FoglioXLS f(cartella, QStringLiteral("VERIFICHE DI LEGGE"));
    f.Titolo(QStringLiteral("Verifiche di legge"), 7, kGrigio, kBianco,
             {QString(), QStringLiteral("Descrizione"), QString(), QStringLiteral("Valore effettivo"),
              QStringLiteral("Valore limite"), QStringLiteral("Unità di misura"), QStringLiteral("ESITO")});
    for (t.first(); !t.eof(); t.next()) {
        f.NuovaRiga();
        f.ScriviCellaXLS(t.field(QStringLiteral("TIPOCALCOLO")).asString());
        f.ScriviCellaXLS(t.field(QStringLiteral("DESCRIZIONE")).asString());
        const int immagine = t.field(QStringLiteral("IMMAGINE")).isNull() ? -1 : int(t.field(QStringLiteral("IMMAGINE")).asInteger());
        f.Marca(immagine);
        // the value as the check row holds it, as the window shows it: a row keeps a computed 0
        // only where the check worked it out (a renewable share of 0 %)
        const db::Field calcolato = t.field(QStringLiteral("CALCOLATO"));
        const double limite = t.field(QStringLiteral("LIMITE")).asDouble();
        f.ScriviCellaXLS(calcolato);
        f.ScriviCellaXLS(t.field(QStringLiteral("LIMITE")), true);
        const bool conNumeri = !calcolato.isNull() || limite != 0;
        const QString unita = t.field(QStringLiteral("UNITA")).asString();
        f.ScriviCellaXLS(unita.trimmed().isEmpty() && conNumeri ? kAdimensionale : unita);
        f.ScriviCellaXLS(t.field(QStringLiteral("ESITO")).asString());
    }
    f.Larghezze({75, 550, 17, 100, 100, 100, 200});
}

void VistaRisultatiEdificio(Pratica &p)
{
    const std::pair<db::Table *, const char *> viste[] = {
        {&p.DBISAMTableVERIFICHEMENSILI, "IDUNICOEDIFICIO=-1 AND ORDINE>0"},
        {&p.DBISAMTableVERIFICHEMENSILIRFC, "IDUNICOEDIFICIO=-1 AND ORDINE>0"},
        {&p.DBISAMTableVERIFICHEMENSILIILL, "IDUNICOEDIFICIO=-1"},
        {&p.DBISAMTableVERIFICHEMENSILITRA, "IDUNICOEDIFICIO=-1"},
    };
    for (const auto &[t, filtro] : viste) {
        if (!t->active())
            continue;
        t->setIndexName(QStringLiteral("IndiceIndex"));
        t->setFilter(QLatin1String(filtro));
        t->setFiltered(true);
        t->first();
    }
}

QString EseguiExportXLS(Pratica &pratica, int tipo, int tipoStampa)
{
    const QString cartella = os::programSettings().StampePath;
    if (cartella.isEmpty()) {
        MostraMessaggioErrore(QStringLiteral("Il foglio di calcolo non è stato creato: la cartella delle stampe non è "
                                             "impostata"));
        return {};
    }
    TExportXLSForm esportazione(pratica, tipo, tipoStampa);
    const QString file = QDir(cartella).filePath(esportazione.cNome + QStringLiteral(".xlsx"));
    QString errore;
    try {
        esportazione.CompilaExportXLS(file);
    } catch (const db::Error &e) {
        errore = e.message();
    } catch (const sheet::Error &e) {
        errore = e.message();
    }
    if (!errore.isEmpty()) {
        MostraMessaggioErrore(QStringLiteral("Il foglio di calcolo non è stato creato: ") + errore);
        return {};
    }
    VisualizzaStampa(file);
    return file;
}
