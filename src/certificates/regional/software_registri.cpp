/*
 * Supplies the program's identification texts and the conformity statement, and lists the
 * installation settings that a region's file still lacks. All of them read the shared program
 * settings at the moment of the call, so a changed setting takes effect at the next call. The
 * statement inserts the certificate number without testing it, so a caller should first consult
 * the yes/no test or the list.
 */
#include "certificates/regional/software_registri.h"

#include "certificates/regional/lookup_sace.h"
#include "platform/os/program_settings.h"
#include "project/versioni.h"

#include <QDate>
#include <QFileInfo>

QString NomeSoftwareRegistri() { return QStringLiteral("Quovara8 v. ") + QLatin1String(VersioneCorrente); }

QString ProduttoreSoftwareRegistri() { return QStringLiteral("Velmora"); }

QString DichiarazioneConformitaSoftware()
{
    return QStringLiteral("Il software è conforme alle norme UNI/TS 11300-1:2014, UNI/TS 11300-2:2014, "
                          "UNI/TS 11300-3:2010, UNI/TS 11300-4:2012 e alla raccomandazione CTI R14:2013, "
                          "come attesta il certificato del Comitato Termotecnico Italiano (CTI) n. %1")
        .arg(os::programSettings().NumeroCertificatoSoftware.trimmed());
}

// Trimmed as in the statement, so a number made of spaces counts as not set.
bool NumeroCertificatoSoftwareImpostato() { return !os::programSettings().NumeroCertificatoSoftware.trimmed().isEmpty(); }

// Every test runs, so the user sees all the gaps at once. Liguria and Veneto match none of them
// and get an empty list; Abruzzo is checked for the certificate number alone.
QStringList ImpostazioniMancantiRegistro(RegistroRegionale registro)
{
    const os::ProgramSettings &s = os::programSettings();
    const bool piemonte = registro == RegistroRegionale::Piemonte, sace = registro == RegistroRegionale::EmiliaRomagna;
    QStringList mancanti;
    if ((piemonte || sace || registro == RegistroRegionale::Abruzzo) && s.NumeroCertificatoSoftware.trimmed().isEmpty())
        mancanti << QStringLiteral("NumeroCertificatoSoftware: il numero del certificato CTI di conformità del software, "
                                   "che il file dichiara");
    if (piemonte && !s.DataCertificatoSoftware.isValid())
        mancanti << QStringLiteral("DataCertificatoSoftware: la data del certificato CTI di conformità del software "
                                   "(gg/mm/aaaa), che il file SICEE dichiara");
    if (sace && s.NamespaceXMLSACE.trimmed().isEmpty())
        mancanti << QStringLiteral("NamespaceXMLSACE: lo spazio dei nomi del file SACE indicato dalla Regione "
                                   "Emilia-Romagna");
    // The lookup file has two names, one for a null date and one for 3 August 2016. Either file is
    // enough: the line is added when both are absent, and it quotes both names.
    if (sace && !QFileInfo::exists(PercorsoLookupSACE(s.SystemPath2015, QDate()))
        && !QFileInfo::exists(PercorsoLookupSACE(s.SystemPath2015, QDate(2016, 8, 3))))
        mancanti << QStringLiteral("il file delle codifiche SACE (%1 o %2 nella cartella Stampe degli archivi): le "
                                   "codifiche non sono pubbliche, si ottengono dalla Regione Emilia-Romagna")
                        .arg(NomeFileLookupSACE(QDate()), NomeFileLookupSACE(QDate(2016, 8, 3)));
    return mancanti;
}
