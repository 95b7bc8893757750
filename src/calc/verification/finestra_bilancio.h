#pragma once
// What the energy performance summary asks of the window that shows the energy balance: the
// columns of the services that the project lacks are hidden. FinestraBilancioSenzaVideo keeps
// the flags for runs without a window.

class FinestraBilancio {
public:
    virtual ~FinestraBilancio() = default;
    // The cooling, lighting, ventilation and transport columns of the balance, consumption
    // and cost grids.
    virtual void MostraColonneServiziBilancio(bool raffrescamento, bool illuminazione, bool ventilazione,
                                              bool trasporto) = 0;
};

class FinestraBilancioSenzaVideo : public FinestraBilancio {
public:
    void MostraColonneServiziBilancio(bool c, bool l, bool v, bool t) override
    {
        raffrescamento = c;
        illuminazione = l;
        ventilazione = v;
        trasporto = t;
        ++chiamate;
    }
    bool raffrescamento = false, illuminazione = false, ventilazione = false, trasporto = false;
    int chiamate = 0;
};
