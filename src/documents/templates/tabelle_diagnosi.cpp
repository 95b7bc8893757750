// The tables and charts of the energy diagnosis report: its block diagram, the charts the
// diagnosis window leaves in the temporary folder, the real consumption, its comparison with
// the model and the model's validation, and the congruity classes.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/tabelle_documento.h"
#include "documents/templates/testi_campo.h"
#include "documents/templates/testo_letterale.h"

#include "common/number_text.h"
#include "platform/os/program_settings.h"
#include "platform/richtext/document.h"
#include "project/document/pratica.h"

#include <QDir>

namespace {

// Fills the diagnosis report's placeholders with tables and charts. Each public pass hands its
// placeholder to EspandiSegnaposto, and the block it gives removes the placeholder and writes in
// its place. Most tables go through TabellaSorgente, which turns a list of column descriptions and
// an open source table into a grid with a header; the charts are picture files already on disk.
// The sources are the project's archive, its DATI_DGN table and tables that must already stand in
// MEMORY.
struct Colonna {
    const char *intestazione;
    int larghezza;
    const char *campo;
    int allineamento;
    const char *prima = "";  // before the number
    const char *dopo = "";   // after it
    QString (*testo)(const QString &) = nullptr;  // the text shown for the value
};

// A boxed table with a grey header, one row per row of the source in its order.
void TabellaSorgente(richtext::Document &TX, int posizione, int lunghezza, db::Table &sorgente,
                     const std::vector<Colonna> &colonne)
{
    // An empty text only removes the placeholder and leaves the caret there for the table; the
    // size it had is kept for the next step.
    const double punti = SostituisciConTesto(TX, posizione, lunghezza, {});
    std::vector<int> larghezze;
    for (const Colonna &c : colonne)
        larghezze.push_back(c.larghezza);
    // Set before the table is made, because the table takes the typing size at the caret: a
    // placeholder of 12 points gives cells of 10.
    TX.setPointSize(punti - 2);
    // One row more than the source for the header, so an empty source gives a table with the
    // header alone.
    TabellaComposta t(TX, sorgente.recordCount() + 1, larghezze, StileTabella::Riquadrata, true);
    for (size_t c = 0; c < colonne.size(); ++c)
        t.Scrivi(1, int(c) + 1, kCentro, QString::fromUtf8(colonne[c].intestazione));
    // Row 1 is the header; `r` moves on together with the source's row.
    int r = 2;
    for (sorgente.first(); !sorgente.eof(); sorgente.next(), ++r)
        for (size_t c = 0; c < colonne.size(); ++c) {
            const Colonna &col = colonne[c];
            const db::Field campo = sorgente.field(QLatin1String(col.campo));
            // The alignment also chooses the formatting: a right-aligned column is written as a
            // number, any other as plain field text. Changing a column's alignment therefore
            // changes how its value reads.
            QString valore = col.allineamento == kDestra ? NumeroTabella(campo) : TestoCampo(campo);
            // Works on the bare value, before the texts around it are added: the code "1" becomes
            // "ALTA" here.
            if (col.testo)
                valore = col.testo(valore);
            // The literals are UTF-8, and read as Latin-1 a "€" would come out as three
            // characters.
            t.Scrivi(r, int(c) + 1, col.allineamento,
                     QString::fromUtf8(col.prima) + valore + QString::fromUtf8(col.dopo));
        }
    t.Chiudi();
}

// A missing file still costs the placeholder: the centred line stays empty and the composition
// goes on.
void GraficoCentrato(richtext::Document &TX, int posizione, int lunghezza, const QString &file)
{
    SostituisciConTesto(TX, posizione, lunghezza, {});
    TX.setAlignment(richtext::Alignment::Center);
    ScriviAlCursore(TX, kAcapo);
    InserisciImmagine(TX, file, 100, 2);
}

} // namespace

// The comparison is exact, so an empty code falls under NON CONFORME too.
QString TestoCongruita(const QString &codice)
{
    if (codice == QLatin1String("1"))
        return QStringLiteral("ALTA");
    if (codice == QLatin1String("2"))
        return QStringLiteral("MEDIA");
    if (codice == QLatin1String("3"))
        return QStringLiteral("BASSA");
    return QStringLiteral("NON CONFORME");
}

// With 3 years, 1 not conforming and 1 allowed the model conforms. With 1 year, 1 not conforming
// and 1 allowed it does not, since 1 < 1 fails. No years at all is never conforming, because 0 < 0
// fails as well.
bool ModelloConforme(int anni, int nonConformi, int ammessi)
{
    return nonConformi <= ammessi && nonConformi < anni;
}

// For 3 years, 1 not conforming and 1 allowed: "CONFORME (1 anno non conforme su 3; ne è ammesso
// al massimo 1, purché almeno un anno risulti conforme)". Singular and plural are separate texts,
// and a limit of zero or less reads as none allowed.
QString TestoConformitaModello(int anni, int nonConformi, int ammessi)
{
    const QString esito = ModelloConforme(anni, nonConformi, ammessi) ? QStringLiteral("CONFORME")
                                                                      : QStringLiteral("NON CONFORME");
    const QString contati = nonConformi == 0   ? QStringLiteral("nessun anno non conforme")
                            : nonConformi == 1 ? QStringLiteral("1 anno non conforme")
                                               : QStringLiteral("%1 anni non conformi").arg(nonConformi);
    const QString regola = ammessi <= 0 ? QStringLiteral("non ne è ammesso nessuno")
                           : ammessi == 1
                               ? QStringLiteral("ne è ammesso al massimo 1, purché almeno un anno risulti conforme")
                               : QStringLiteral("ne sono ammessi al massimo %1, purché almeno un anno risulti conforme")
                                     .arg(ammessi);
    // Each arg call fills the lowest marker left, those in inserted text included; the two phrases
    // have had their own numbers filled in, so none of theirs remains to be taken by mistake.
    return esito + QStringLiteral(" (%1 su %2; %3)").arg(contati).arg(anni).arg(regola);
}

void SchemaBlocchiDiagnosi(TStampaDocumentiForm &f)
{
    richtext::Document &TX = f.TX;
    const QString segnaposto = QStringLiteral("$SCHEMABLOCCHIDIAGNOSI$");
    EspandiSegnaposto(TX, segnaposto, [&](int pos) {
        SostituisciConTesto(TX, pos, int(segnaposto.size()), {});
        TX.setAlignment(richtext::Alignment::Center);
        ScriviAlCursore(TX, kAcapo);
        // The picture comes from the program's own folder, at half size and with no line break
        // after it.
        InserisciImmagine(TX,
                          QDir(os::programSettings().SystemPath2015).filePath(QStringLiteral("stampe/schemablocchidiagnosi.bmp")),
                          50, 0);
        TX.setSelStart(0);
        TX.setAlignment(richtext::Alignment::Justify);
    });
}

void GraficiDiagnosi(TStampaDocumentiForm &f)
{
    const QDir temp(os::programSettings().TempPath);
    // Each name serves twice: "EPREN" stands for the placeholder "$GRAFICOEPREN$" and the file
    // "DGN_EPREN.bmp". A new chart needs both to follow this pattern.
    for (const char *nome : {"DISPERSIONI", "FABBISOGNI", "EPREN", "EPNREN", "EPTOT"}) {
        const QString segnaposto = QStringLiteral("$GRAFICO%1$").arg(QLatin1String(nome));
        EspandiSegnaposto(f.TX, segnaposto, [&](int pos) {
            GraficoCentrato(f.TX, pos, int(segnaposto.size()), temp.filePath(QStringLiteral("DGN_%1.bmp").arg(QLatin1String(nome))));
        });
    }
}

void TabellaConsumiReali(TStampaDocumentiForm &f)
{
    const QString segnaposto = QStringLiteral("$TABELLA.CONSUMIREALI$");
    EspandiSegnaposto(f.TX, segnaposto, [&](int pos) {
        // Opened inside the block, so a template without this placeholder never touches the
        // consumption table.
        db::Table consumi(db::Database::openFolder(f.fPraticaForm->cArchivioPath), QStringLiteral("CONSUMI_DGN"));
        consumi.open();
        TabellaSorgente(f.TX, pos, int(segnaposto.size()), consumi,
                        {{"Anno", 700, "ANNO", kSinistra},
                         {"Descrizione", 2150, "DESCRIZIONE", kSinistra},
                         {"Dal", 1060, "DAL", kSinistra},
                         {"Al", 1060, "AL", kSinistra},
                         {"Combustibile", 1405, "COMBUSTIBILE", kSinistra},
                         {"U.M.", 700, "UM", kSinistra},
                         {"Consumo", 1100, "CONSUMO", kDestra},
                         {"Costo", 1100, "COSTOTOTALE", kDestra, "€ "}});
    });
}

void TabelleRaffronto(TStampaDocumentiForm &f)
{
    // Only the diagnosis report: its window made these tables just before it composed.
    if (!f.cTestoBase.contains(QLatin1String("RelazioneDiagnosi")))
        return;
    // The component's name is part of the table's name, so it must match the one used when the
    // table was made in MEMORY.
    const QString raffronto = QStringLiteral("RAFFRONTO") + f.fPraticaForm->NomeComponente();
    // Consumption and costs are two views of the same source, each with its own columns; the
    // source is opened anew for each placeholder found.
    const auto tabella = [&](const char *segnaposto, const QString &nome, const std::vector<Colonna> &colonne) {
        const QString s = QLatin1String(segnaposto);
        EspandiSegnaposto(f.TX, s, [&](int pos) {
            db::Table sorgente(db::Database::memory(), nome);
            sorgente.open();
            TabellaSorgente(f.TX, pos, int(s.size()), sorgente, colonne);
        });
    };
    // The widths add up to 9500 twips, as in the cost and validation tables below: a column made
    // wider needs another made narrower to keep them equal.
    tabella("$TABELLA.CONFRONTOCONSUMI$", raffronto,
            {{"Anno", 700, "ANNO", kSinistra},
             {"Combustibile", 2025, "COMBUSTIBILE", kSinistra},
             {"U.M.", 700, "UMCONSUMO", kSinistra},
             {"Consumo diagnosi", 2025, "TOTALECONSUMO_DGN", kDestra},
             {"Consumo reale", 2025, "TOTALECONSUMO_REA", kDestra},
             {"Differenza", 2025, "DIFFERENZACONSUMO", kDestra}});
    tabella("$TABELLA.CONFRONTOCOSTI$", raffronto,
            {{"Anno", 700, "ANNO", kSinistra},
             {"Combustibile", 2200, "COMBUSTIBILE", kSinistra},
             {"Consumo diagnosi", 2200, "COSTO_DGN", kDestra, "€ "},
             {"Consumo reale", 2200, "COSTO_REA", kDestra, "€ "},
             {"Differenza", 2200, "DIFFERENZACOSTO", kDestra, "€ "}});
    const QString validazione = QStringLiteral("$TABELLA.VALIDAZIONEMODELLO$");
    EspandiSegnaposto(f.TX, validazione, [&](int pos) {
        db::Table sorgente(db::Database::memory(), QStringLiteral("VALIDAZIONEMODELLO"));
        sorgente.open();
        // The congruity column is left-aligned, so its code reaches TestoCongruita as plain field
        // text and not as a formatted number.
        TabellaSorgente(f.TX, pos, int(validazione.size()), sorgente,
                        {{"Anno", 700, "ANNO", kSinistra},
                         {"Consumo diagnosi", 2000, "CONSUMODGN", kDestra, "", " kWh"},
                         {"Consumo reale", 2000, "CONSUMOREALE", kDestra, "", " kWh"},
                         {"Differenza", 2000, "DIFFERENZA", kDestra, "", " kWh"},
                         {"Variazione", 1000, "VARIAZIONE", kDestra, "", "%"},
                         {"Congruità", 1800, "CONGRUITA", kSinistra, "", "", TestoCongruita}});
    });
}

// Shows the limits of the classes, not the class of any year. They are read from the current row
// of DATI_DGN, a table that belongs to the project and is used here as it stands.
void TabellaCongruita(TStampaDocumentiForm &f)
{
    const QString segnaposto = QStringLiteral("$TABELLA.CONGRUITA$");
    EspandiSegnaposto(f.TX, segnaposto, [&](int pos) {
        const double punti = SostituisciConTesto(f.TX, pos, int(segnaposto.size()), {});
        db::Table &dgn = f.fPraticaForm->DBISAMTableDATI_DGN;
        const auto soglia = [&](const char *campo) {
            return FormattaNumero(dgn.field(QLatin1String(campo)).asDouble(), 2) + QStringLiteral("%");
        };
        f.TX.setPointSize(punti - 2);
        // There is no header row and so no grey background: the four classes fill rows 1 to 4.
        TabellaComposta t(f.TX, 4, {2700, 2700}, StileTabella::Riquadrata, false);
        // The last two rows share one limit, so no value falls between them. With limits of 5, 10
        // and 20 a variation of 12 reads as BASSA and one of 25 as NON CONFORME.
        const std::pair<QString, QString> righe[] = {
            {QStringLiteral("<=") + soglia("CONGRUITAALTA"), QStringLiteral("ALTA")},
            {QStringLiteral("<=") + soglia("CONGRUITAMEDIA"), QStringLiteral("MEDIA")},
            {QStringLiteral("<=") + soglia("CONGRUITABASSA"), QStringLiteral("BASSA")},
            {QStringLiteral(">") + soglia("CONGRUITABASSA"), QStringLiteral("NON CONFORME")},
        };
        for (int r = 0; r < 4; ++r) {
            t.Scrivi(r + 1, 1, kCentro, righe[r].first);
            t.Scrivi(r + 1, 2, kCentro, righe[r].second);
        }
        // Closing comes last, so that the cells are marked with their final text and the next
        // search from the start passes over them.
        t.Chiudi();
    });
}
