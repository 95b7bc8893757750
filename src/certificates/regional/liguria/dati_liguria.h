#pragma once
// The LIGURIA record as the Liguria window finds it at every opening: what the project holds is
// copied in again (municipality, gross volume, S/V ratio, net floor area), the owner and the
// address only where the certifier left them empty, the codes of the registry's lists with
// their defaults where none is chosen; and where the export's save dialog starts.

#include <QString>

class ContestoLiguria;
class Pratica;

// Fills the open record (ContestoLiguria::ApriRecordLiguria) from the project and posts it; a
// record that the project and the defaults leave as it was is not written.
void PreparaDatiLiguria(ContestoLiguria &contesto);

// The folder of the project's document, where the CELESTE file is proposed (it holds the
// owners' personal data, which the temporary folder would leave to anyone); the projects folder
// for a project without a document name.
QString CartellaFileCeleste(const Pratica &pratica);
// The document's name with "XML" in place of its last three characters ("Casa.QVN" gives
// "Casa.XML"); empty for a document never saved (no file of that name yet).
QString NomeFileCelesteProposto(const Pratica &pratica);
