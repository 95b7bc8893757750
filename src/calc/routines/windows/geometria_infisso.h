#pragma once
// Areas and perimeters of glass, frame and opaque panel of one window from its dimensions.

// Dimensions in millimetres.
struct DimensioniInfisso {
    double altezza = 0, larghezza = 0;     // overall
    double altezzaOpaco = 0;               // opaque panel
    double sopraluceAltezza = 0;           // transom light
    double telaioSuperiore = 0, telaioInferiore = 0, telaioLaterale = 0, telaioCentrale = 0;
    int numeroAnte = 1;
    double dimTraverse = 0;
    int numTraverse = 0;
    double telaioSopraOpaco = 0;
    double sopraluceTelaioLaterale = 0, sopraluceTelaioInferiore = 0, sopraluceTelaioSuperiore = 0;
};

// mm² and mm.
struct GeometriaInfisso {
    double areaTelaio = 0, areaVetro = 0, areaOpaco = 0;
    double perimetroVetro = 0, perimetroOpaco = 0;
};

GeometriaInfisso CalcolaGeometria(const DimensioniInfisso &d);
