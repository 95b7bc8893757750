/*
 * Writes the grid blocks by walking the context's rows of text cells, where a cell's meaning
 * depends on its fixed column number. Each block is appended to the certificate element as it is
 * met, so the caller's order of calls decides the order of the blocks in the file. Short rows read
 * as empty cells, and an empty optional cell gives no element. Codes go through the writer, which
 * notes the texts its lists lack.
 */
#include "certificates/regional/emilia_romagna/xml_sace_sezioni.h"

#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "certificates/regional/emilia_romagna/griglia_sace.h"
#include "certificates/regional/emilia_romagna/lookup_sace.h"
#include "certificates/regional/emilia_romagna/xml_sace_scrittura.h"

#include <cmath>

namespace {

// A column past the end of the row reads as empty: column 5 of a three-cell row gives an empty
// text. The column must not be negative.
QString CellaSACE(const QStringList &riga, int colonna)
{
    return colonna < riga.size() ? riga[colonna] : QString();
}

void CellaSePiena(xml::Element padre, const char *nome, const QStringList &riga, int colonna)
{
    if (const QString testo = CellaSACE(riga, colonna); !testo.isEmpty())
        ScritturaSACE::aggiungi(padre, QLatin1String(nome), testo);
}

} // namespace

void ScriviDatiCatastaliSACE(ScritturaSACE &s, xml::Element certificato)
{
    int numero = 0;
    for (const QStringList &riga : s.contesto.righeDatiCatastali) {
        xml::Element dato = certificato.appendChild(QStringLiteral("DatoCatastale"));
        // The number is raised before use, so the first row gets 1. A row with empty cells still
        // takes a number and leaves an element.
        ScritturaSACE::aggiungi(dato, QStringLiteral("IDDatiCatastali"), QString::number(++numero));
        CellaSePiena(dato, "Foglio", riga, 0);
        CellaSePiena(dato, "Mappatura", riga, 1);
        CellaSePiena(dato, "SubMappatura", riga, 2);
        CellaSePiena(dato, "Identificativo", riga, 3);
    }
}

void ScriviProprietariSACE(ScritturaSACE &s, xml::Element certificato)
{
    int numero = 0;
    for (const QStringList &riga : s.contesto.righeProprietari) {
        xml::Element proprietario = certificato.appendChild(QStringLiteral("Proprietari"));
        ScritturaSACE::aggiungi(proprietario, QStringLiteral("IDProprietario"), QString::number(++numero));
        const QString tipo = CellaSACE(riga, 0);
        // An owner without a kind keeps just its number; the next row goes on counting from it.
        if (tipo.isEmpty())
            continue;
        // The kind decides what the shared columns mean: column 1 is a surname or a company name,
        // column 3 a tax code or a VAT number. Any filled kind other than "PF" is written as a
        // company.
        if (tipo == QLatin1String("PF")) {
            ScritturaSACE::aggiungi(proprietario, QStringLiteral("IDTipoProprietario"), QStringLiteral("1"));
            CellaSePiena(proprietario, "Nome", riga, 2);
            CellaSePiena(proprietario, "Cognome", riga, 1);
            CellaSePiena(proprietario, "CodiceFiscale", riga, 3);
        } else {
            ScritturaSACE::aggiungi(proprietario, QStringLiteral("IDTipoProprietario"), QStringLiteral("2"));
            CellaSePiena(proprietario, "NomeAzienda", riga, 1);
            CellaSePiena(proprietario, "PartitaIva", riga, 3);
        }
    }
}

void ScriviInterventoTotaleSACE(ScritturaSACE &s, xml::Element certificato)
{
    // The index and the class go together: if either is missing, the whole block is left out.
    if (s.numero("EPGLNRENRAGG") <= 0 || !s.pieno("CLASSERAGG"))
        return;
    xml::Element totale = certificato.appendChild(QStringLiteral("InterventoMigliorativoTotale"));
    s.campoNumero(totale, QStringLiteral("IndiceEpRaggiungibileTotale"), "EPGLNRENRAGG");
    ScritturaSACE::aggiungi(totale, QStringLiteral("IDClasseEnergeticaRaggiungibileTotale"),
                            s.codice(QStringLiteral("ClasseEnergetica"), s.testo("CLASSERAGG")));
}

QString AnniStimaRitornoSACE(const QString &cella)
{
    double anni = 0;
    if (!NumeroCellaSACE(cella, anni))
        return {};
    // llround takes halves away from zero, so "6.5" gives "7", where rounding halves to even would
    // give "6". A value such as "0.4" gives "0", which is not empty and is therefore written.
    return QString::number(std::llround(anni));
}

void ScriviInterventiMigliorativiSACE(ScritturaSACE &s, xml::Element certificato)
{
    const QString lista = QStringLiteral("TipoInterventoMigliorativo");
    int numero = 0;
    for (const QStringList &riga : s.contesto.righeRaccomandazioni) {
        xml::Element intervento = certificato.appendChild(QStringLiteral("InterventoMigliorativo"));
        ScritturaSACE::aggiungi(intervento, QStringLiteral("IDInterventoMigliorativo"), QString::number(++numero));
        // a measure without its kind is "no recommendation"; a kind the list lacks is noted
        const QString categoria = CellaSACE(riga, 0);
        // The default text goes through the same search as a chosen kind, so it too is noted if
        // the list lacks it.
        const QString tipo = s.codice(lista, categoria.isEmpty() ? QStringLiteral("REN 0 Nessuna raccomandazione") : categoria);
        ScritturaSACE::aggiungi(intervento, QStringLiteral("IDTipoInterventoMigliorativo"), tipo);
        // The elements follow the order of the file, not that of the grid: the columns are read as
        // 0, 3, 2, 4, 5, 1. Keep this sequence when adding a column.
        if (const QString anni = AnniStimaRitornoSACE(CellaSACE(riga, 3)); !anni.isEmpty())
            ScritturaSACE::aggiungi(intervento, QStringLiteral("AnniStimaRitorno"), anni);
        CellaSePiena(intervento, "fRistrutturazioneImportante", riga, 2);
        // A cell that does not parse as a number gives no element, and nothing is noted as
        // missing.
        if (double indice = 0; NumeroCellaSACE(CellaSACE(riga, 4), indice))
            ScritturaSACE::aggiungiNumero(intervento, QStringLiteral("IndiceEpRaggiungibile"), indice);
        // An empty class is skipped before the search, so it leaves no missing-data line; a filled
        // class the list lacks does.
        if (const QString classe = CellaSACE(riga, 5); !classe.isEmpty())
            ScritturaSACE::aggiungi(intervento, QStringLiteral("IDClasseEnergeticaRaggiungibile"),
                                    s.codice(QStringLiteral("ClasseEnergetica"), classe));
        CellaSePiena(intervento, "DescrizioneInterventoMigliorativo", riga, 1);
    }
}
