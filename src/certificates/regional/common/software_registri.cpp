/*
 * Composes the texts with which a registry file names the program, from fixed strings, the version
 * constant and the certificate number, which is read from the settings at each call.
 */
#include "certificates/regional/common/software_registri.h"

#include "platform/os/program_settings.h"
#include "project/document/versioni.h"


QString NomeSoftwareRegistri() { return QStringLiteral("Quovara8 v. ") + QLatin1String(VersioneCorrente); }

QString ProduttoreSoftwareRegistri() { return QStringLiteral("Velmora"); }

QString DichiarazioneConformitaSoftware()
{
    // With no number set, the sentence ends at "n. "; NumeroCertificatoSoftwareImpostato trims the
    // same setting and lets a caller find out beforehand.
    return QStringLiteral("Il software è conforme alle norme UNI/TS 11300-1:2014, UNI/TS 11300-2:2014, "
                          "UNI/TS 11300-3:2010, UNI/TS 11300-4:2012 e alla raccomandazione CTI R14:2013, "
                          "come attesta il certificato del Comitato Termotecnico Italiano (CTI) n. %1")
        .arg(os::programSettings().NumeroCertificatoSoftware.trimmed());
}

bool NumeroCertificatoSoftwareImpostato() { return !os::programSettings().NumeroCertificatoSoftware.trimmed().isEmpty(); }

