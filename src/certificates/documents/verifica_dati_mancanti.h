#pragma once
// The check of a 2015 certificate before its national XML file is written: the values of the
// certificate data record and, for the complete file, of the project's elements, materials,
// windows and transport services that the registries reject. One line per finding, under a
// category letter; what is found goes to the missing-data report.

#include <QStringList>

class ContestoCertificato;

struct DatiMancanti {
    QStringList categorie;  // one heading per finding, duplicates kept ("C-Dati generali | ...")
    QStringList voci;       // one line per finding ("C-il cap")
    bool bloccanti = false; // a finding that stops the export (transport lines alone never do)
};

// Every rule in its order, lists unsorted. `completo` adds the rules on elements, materials,
// windows, transport and those of Liguria. The region is the project's DATI REGIONE. `formato`
// is the file's format version (3, 4 or 5; 0: the one the region gives, as the window writes
// it): thermal bridges whose linear transmittance is not above 0 stop only the formats whose
// schema refuses them (format 5 takes any value).
DatiMancanti RaccogliDatiMancanti(ContestoCertificato &contesto, bool completo, int formato = 0);

// True when nothing that stops the export was found. Otherwise sorts both lists (without
// regard to case), tells the user, prints the missing-data report and answers false.
bool VerificaDatiMancanti(ContestoCertificato &contesto, bool completo);

// The check before the energy performance certificate is printed: the export's rules with the
// file the project's region gets (the complete one for Piemonte and Liguria), and the
// certificate's identification code, which the print's heading carries.
DatiMancanti RaccogliDatiMancantiStampa(ContestoCertificato &contesto);

// True when nothing stops the print. Otherwise sorts both lists, says that the certificate
// was not printed, prints the missing-data report and answers false.
bool VerificaDatiMancantiStampa(ContestoCertificato &contesto);
