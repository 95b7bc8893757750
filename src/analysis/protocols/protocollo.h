#pragma once
// A scoring protocol of the project (ITACA, VEA ITACA 2011): its one-row project table, its
// criteria with the rows that the window's pages and the summary print show, and the
// indicators that a change of their inputs recomputes. The windows build their pages, their
// change handlers and the print from this description.

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

namespace db {
class Table;
}

// One row of a criterion: symbol, description, the record's field and unit, on the page as
// labels around the field's editor and in the print as four boxed cells.
struct RigaProtocollo {
    enum class Tipo {
        Campo,   // a number or text of the record
        Spunta,  // a check box on the page; the print describes the state
    };
    QString simbolo;
    QString descrizione;           // as printed; the page adds ":" unless it ends with one
    QString campo;
    QString unita;                 // "{u}" stands for the reference unit ("m²" or "m³")
    bool evidenziata = false;      // the indicator's row, shaded in the print
    QString descrizioneFinestra;   // the page's own, when it is not the printed one
    std::optional<QString> unitaFinestra;  // the page's own, when it is not the printed one
    Tipo tipo = Tipo::Campo;
    QString descrizioneFalso;      // Spunta: printed when the box is not ticked

    QString DescrizioneFinestra() const;
    QString UnitaFinestra() const { return unitaFinestra.value_or(unita); }
};

struct SezioneProtocollo {
    QString pagina;  // the tab's caption
    QString titolo;  // of the page's title panel and of the printed section
    std::vector<RigaProtocollo> righe;
    bool nascosta = false;  // a page kept hidden and not printed
};

// An indicator (or a value) that the record's other fields give: rewritten on the record when
// one of its inputs changes; emptied (not assessed) when they do not give it.
struct CriterioProtocollo {
    QString campo;
    QStringList ingressi;
    std::optional<double> (*calcola)(db::Table &record);
};

struct Protocollo {
    QString tabella;             // the project table of the record
    QString titoloFinestra;
    QString nomeStampa;          // the PDF's name in the print folder
    QString intestazioneStampa;  // the running header of its pages
    std::vector<SezioneProtocollo> sezioni;
    std::vector<CriterioProtocollo> criteri;

    const CriterioProtocollo &Criterio(const QString &campo) const;
    // The field is one of the criteria's results.
    bool ECriterio(const QString &campo) const;
};

const Protocollo &ProtocolloITACA();
const Protocollo &ProtocolloVEAITACA();

// The descriptions' building blocks: a row of a field (texts in UTF-8), a section on the page
// "Criterio " + number with its title, a list of field names.
RigaProtocollo RigaCampo(const char *simbolo, const char *descrizione, const char *campo, const char *unita,
                         bool evidenziata = false);
SezioneProtocollo SezioneCriterio(const char *numero, const char *titolo, std::vector<RigaProtocollo> righe);
QStringList ElencoCampi(std::initializer_list<const char *> campi);

// The unit with the reference unit in place of "{u}".
QString UnitaProtocollo(const QString &unita, const QString &uMis);

// Rewrites the criterion's field from the record in edit (an unchanged value is not written),
// or empties it when its data are missing.
void RicalcolaCriterio(db::Table &record, const CriterioProtocollo &criterio);

// What the window and the print show for a criterion whose data are missing.
inline const QString kCriterioNonValutato = QStringLiteral("non valutato");
