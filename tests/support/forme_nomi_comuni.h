#pragma once
// Municipalities written as people write them, with what the archive of the ISTAT list holds for
// them: the accent typed as an apostrophe or left out, the apostrophe pasted (’), typed as a blank
// or left out, the names of the other language of the bilingual areas, a name merged away since
// 2014; a form that fits two municipalities, a merger into one of several municipalities made the
// same day, and names the archive lacks, which get the nearest names.

struct FormaNomeComune {
    const char *scritto, *sigla;  // as typed
    const char *comune, *provincia;  // the row taken (the archive's spelling), or nullptr
    // a part of the note of a former name (nullptr for none), or of the refusal
    const char *messaggio;
    const char *candidato = nullptr;  // another part of the refusal: a municipality it names
};

inline constexpr FormaNomeComune kFormeNomiComuni[] = {
    {"forli'", "", "FORLÌ", "FC", nullptr},
    {"Forli", "", "FORLÌ", "FC", nullptr},
    {"NARDO'", "", "NARDÒ", "LE", nullptr},
    {"SANT\u2019ANTIOCO", "", "SANT'ANTIOCO", "SU", nullptr},
    {"SANT ANTIOCO", "", "SANT'ANTIOCO", "SU", nullptr},
    {"CORTINA D AMPEZZO", "", "CORTINA D'AMPEZZO", "BL", nullptr},
    {" gressoney-la-trinite ", "", "GRESSONEY-LA-TRINITÉ", "AO", nullptr},
    {"MERAN", "", "MERANO", "BZ", nullptr},
    {"Bolzano/Bozen", "", "BOLZANO", "BZ", nullptr},
    {"AOSTE", "", "AOSTA", "AO", nullptr},
    {"DEVIN NABREZINA", "", "DUINO AURISINA-DEVIN NABREŽINA", "TS", nullptr},
    {"TAVARNELLE VAL DI PESA", "", "BARBERINO TAVARNELLE", "FI",
     "Il comune \"TAVARNELLE VAL DI PESA\" (FI), soppresso il 31/12/2018, è confluito per fusione nel comune "
     "BARBERINO TAVARNELLE (FI)"},
    {"PATERNO'", "CT", "PATERNÒ", "CT", nullptr},
    {"PATERNO'", "", nullptr, nullptr,
     "Il nome \"PATERNO'\" può essere più comuni dell'archivio dei comuni (PATERNÒ (CT) e PATERNO (PZ)): indicare il "
     "comune"},
    {"NANNO", "", nullptr, nullptr,
     "Il comune \"NANNO\" (TN), soppresso il 31/12/2015, è confluito per fusione in uno dei comuni istituiti il "
     "01/01/2016 nella sua provincia (",
     "VILLE D'ANAUNIA (TN)"},
    {"FORLU", "", nullptr, nullptr,
     "Il comune \"FORLU\" non è presente nell'archivio dei comuni (nomi più vicini: FORLÌ (FC)"},
    {"CORTINA", "", nullptr, nullptr,
     "Il comune \"CORTINA\" non è presente nell'archivio dei comuni (nomi più vicini: CORTINA D'AMPEZZO (BL), "
     "CORTINA SULLA STRADA DEL VINO (BZ)"},
};
