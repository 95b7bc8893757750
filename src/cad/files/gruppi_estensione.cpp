/*
 * Copies the extension dictionary and reactor groups out of a record's pairs in one pass, with a
 * flag telling whether the current pair lies in a wanted group.
 */
#include "cad/files/gruppi_estensione.h"

namespace cad {

std::vector<CoppiaDXF> GruppiDiEstensione(const std::vector<CoppiaDXF> &coppie)
{
    std::vector<CoppiaDXF> gruppi;
    bool dentro = false;
    for (std::size_t i = 0; i < coppie.size(); ++i) {
        const CoppiaDXF &c = coppie[i];
        // The record's own keyword at index 0 must not end the scan.
        if (c.Codice == 0 && i > 0)
            break;
        if (c.Codice == 102 && c.Valore.startsWith(QLatin1Char('{'))) {
            const QString nome = c.Valore.trimmed();
            dentro = nome == QLatin1String("{ACAD_XDICTIONARY") || nome == QLatin1String("{ACAD_REACTORS");
        } else if (c.Codice == 102) {
            if (dentro)
                gruppi.push_back(c);
            dentro = false;
            continue;
        }
        if (dentro)
            gruppi.push_back(c);
    }
    return gruppi;
}

}  // namespace cad
