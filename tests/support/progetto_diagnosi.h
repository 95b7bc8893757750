/*
 * Builds a throwaway project by copying the databases of the once-per-program model into a
 * temporary folder and pointing the program settings there. The zone and cooling-generation rows
 * go straight into the copied work folder before the document opens its tables. The monthly result
 * tables are created and filled only after that. The settings belong to the whole program, so
 * objects alive together must end in reverse order of creation, each putting back what it found.
 */
#pragma once
// A new project document for the energy diagnosis, open as the program opens it, with two heated
// zones (the first with its own ventilation data for the diagnosis, the second without) and,
// on request, the results that let the diagnosis include cooling (a cooling generation and the
// building's cooling-need row) and hot water (the building's hot-water-need row). The settings
// come back and the results go at the end.

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"
#include "project/schema/memoria.h"
#include "support/progetto_modello.h"
#include "support/righe_prova.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

// Kept outside ProgettoDiagnosi because the constructor's default argument uses these member
// initializers, which a nested struct could not offer before the enclosing class is complete.
struct RisultatiDiagnosiProva {
    bool raffrescamento = false;
    bool acs = false;
};

struct ProgettoDiagnosi {
    using Risultati = RisultatiDiagnosiProva;

    explicit ProgettoDiagnosi(Risultati r = Risultati())
    {
        precedenti = os::programSettings();
        os::ProgramSettings s;
        s.TempPath = dir.filePath(QStringLiteral("temp"));
        s.SystemPath2015 = dir.filePath(QStringLiteral("archivi"));
        QDir().mkpath(s.TempPath);
        // The archives sit below the archive root and have a database file of their own, so both
        // files are copied.
        CopiaDatabaseProva(schema::PercorsoArchivi(ProgettoModelloProva().archivi), schema::PercorsoArchivi(s.SystemPath2015));
        CopiaDatabaseProva(ProgettoModelloProva().archivi, s.SystemPath2015);
        const QString cartella = dir.filePath(QStringLiteral("temp/1"));
        CopiaDatabaseProva(ProgettoModelloProva().progetto, cartella);
        os::setProgramSettings(s);
        static int progressivo = 0;
        // The counter gives each document its own name: PraticaDiagnosi1, then PraticaDiagnosi2.
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaDiagnosi%1").arg(++progressivo));
        pratica->cArchivioPath = cartella;
        // The _DGN values differ from the plain ones (TASSORICAMBIOARIA 0.5 against 0.3), so a
        // result shows which set was read. Two are written as an explicit 0, whereas zona2 leaves
        // its ventilation _DGN fields unwritten.
        zona1 = AggiungiRigaProva(Lavoro(), QStringLiteral("EDIFICIO"),
                                  {{"TIPO", 1}, {"DESCRIZIONEBREVE", QStringLiteral("Zona giorno")},
                                   {"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"MINIMOARIAQOP", 39.6},
                                   {"MINIMOARIAAFFOLLAMENTO", 0.04}, {"VENTILAZIONEFVET", 1},
                                   {"TASSORICAMBIOARIA", 0.5}, {"VENTILAZIONEQOS", 0},
                                   {"MINIMOARIAQOP_DGN", 0}, {"MINIMOARIAAFFOLLAMENTO_DGN", 0.06},
                                   {"VENTILAZIONEFVET_DGN", 0}, {"TASSORICAMBIOARIA_DGN", 0.3},
                                   {"TEMPERATURAINTERNA_DGN", 21}, {"APPORTIINTERNI_DGN", 4.5}});
        zona2 = AggiungiRigaProva(Lavoro(), QStringLiteral("EDIFICIO"),
                                  {{"TIPO", 1}, {"DESCRIZIONEBREVE", QStringLiteral("Zona notte")},
                                   {"CATEGORIAZONA", QStringLiteral("E2")}, {"MINIMOARIAQOP", 25.2},
                                   {"TASSORICAMBIOARIA", 0.8}, {"TEMPERATURAINTERNA_DGN", 19}});
        if (r.raffrescamento)
            AggiungiRigaProva(Lavoro(), QStringLiteral("EDIFICIO"), {{"TIPO", 10}, {"TIPOGENERAZIONERFC", 2}});
        pratica->ApriTabelleArchivio();
        pratica->ApriTutto();
        // Both tables are created and opened whatever was requested; without the flags they just
        // get no row here.
        for (db::Table *t : {&pratica->DBISAMTableVERIFICHEMENSILI, &pratica->DBISAMTableVERIFICHEMENSILIRFC}) {
            schema::CreaMemoriaRisultatiMensili(t->tableName());
            t->open();
        }
        if (r.acs)
            AggiungiRigaProva(pratica->DBISAMTableVERIFICHEMENSILI, {{"IDUNICOEDIFICIO", -1}, {"ORDINE", 9}});
        if (r.raffrescamento)
            AggiungiRigaProva(pratica->DBISAMTableVERIFICHEMENSILIRFC, {{"IDUNICOEDIFICIO", -1}, {"ORDINE", 11}});
    }
    ~ProgettoDiagnosi()
    {
        pratica->Rilascia();
        os::setProgramSettings(precedenti);
    }
    ProgettoDiagnosi(const ProgettoDiagnosi &) = delete;
    ProgettoDiagnosi &operator=(const ProgettoDiagnosi &) = delete;

    // Usable only once cArchivioPath is set, as the constructor does before adding rows.
    db::DatabasePtr Lavoro() const { return db::Database::openFolder(pratica->cArchivioPath); }

    // Declared first so that it is destroyed last: the folder goes after the document that works
    // in it.
    QTemporaryDir dir;
    os::ProgramSettings precedenti;
    std::unique_ptr<Pratica> pratica;
    qint64 zona1 = 0, zona2 = 0;
};
