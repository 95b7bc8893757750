#pragma once
// The shared archive of subjects and certifiers (SOGGETTI in the shared archives): a new
// subject or certifier, and what "Appendi" / "OK" copies out of it into a project or into the
// record of a certificate window.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QList>
#include <QString>

enum TipoSoggettoArchivio { kSoggettiProgetto = 1, kCertificatori = 2 };

// The statement of independence that a new certifier starts with.
QString DichiarazioneIndipendenzaPredefinita();

// Opens the archive table in the folder of the shared archives (SystemPath2015), filtered to the
// subject kind (the value is bound).
void ApriArchivioSoggettiTabella(db::Table &archivio, int tipoSoggetto);

// "Nuovo Soggetto" at the end or before the current row; a subject takes the role
// "Committente", a certifier the default statement of independence.
void NuovoSoggettoArchivio(db::Table &archivio, int tipoSoggetto, bool appendi);

// The picked subjects (archive keys, in the archive's order) appended to the project's subject
// table, each with its ORDINE its own key.
void AppendiSoggettiAPratica(db::Table &archivio, const QList<qint64> &scelti, db::Table &soggetti);

// The archive's current certifier into a certificate record, posted: the 2015 record keeps
// the names apart, the pre-2015 and the Liguria records join name and surname, telephone and
// e-mail ("TEL / EMAIL").
void CopiaCertificatoreAttestato2015(db::Table &archivio, db::Table &qualificazione);
void CopiaCertificatoreAttestatoPre2015(db::Table &archivio, db::Table &qualificazione);
void CopiaCertificatoreLiguria(db::Table &archivio, db::Table &liguria);
