#pragma once
// The certificate body of the national certificate XML (`ape2015`): what the printed
// certificate shows, from the certificate data record, the project's plants and the setting of
// the software's conformity number, in the order of the format.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/xml/element.h"

#include <QString>

class ContestoCertificato;
class Pratica;

// The independence statement of the certifier, by the complete schema's code list: "0" in
// UMBRIA; a public body (kind "0") "3"; otherwise by the reason of the certificate: 6 (a new
// building) "0", any other (an existing building, renovated or not) "1".
QString CodiceDichiarazioneIndipendenza(const QString &regioneEdificio, const QString &tipoSoggetto,
                                        qint64 tipoCertificato);

// proprietaEdificio: "1" a public building, "2" a private one of public use, "0" any other.
QString CodiceProprietaEdificio(bool pubblico, bool usoPubblico);

// Appends the sections of the body to `ape2015`, `info` to `datiExtra`. `regione` is the
// writer's region argument; `destinazioneUso` the building's use category.
void ScriviCorpoAttestato(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                          xml::Element ape2015, const QString &regione, const QString &destinazioneUso);
