#pragma once
// What the Veneto registry file works on, without any window: the open project, its one
// QUADROVENET record, the residential flag of its zones and the municipality archive in which
// the owner's province and the ISTAT codes are found. The Veneto export window owns one; the
// gathering and the XML file take it, and the tests make their own.

#include "certificates/regional/common/contesto_regionale.h"

class Pratica;

class ContestoVeneto : public ContestoRegionale {
public:
    explicit ContestoVeneto(Pratica &pratica);

    // True when every thermal zone has the category "E1 (1)", "E1 (2)" or "E1 (3)" (exactly).
    bool lResidenziale = true;

    db::Table &DBISAMTableQUADROVENET = Record;
    db::Table DBISAMTableDATICOMUNI{&Proprietario};

    // The flag from the project's zones.
    void CalcolaResidenziale();
    // The record (appended when missing) and the municipality archive.
    void ApriTabelle();
};
