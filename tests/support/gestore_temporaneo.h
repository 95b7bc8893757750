#pragma once
// A handler a test installs for one scope: the one it replaced comes back when the scope ends,
// so that a handler never outlives the locals it captures (the fixture's tear-down still moves
// the cursors).

#include <functional>
#include <utility>

template <typename Evento>
class GestoreTemporaneo {
public:
    template <typename Gestore>
    GestoreTemporaneo(Evento &evento, Gestore &&gestore)
        : evento_(evento), prima_(std::exchange(evento, Evento(std::forward<Gestore>(gestore))))
    {
    }
    ~GestoreTemporaneo() { evento_ = std::move(prima_); }
    GestoreTemporaneo(const GestoreTemporaneo &) = delete;
    GestoreTemporaneo &operator=(const GestoreTemporaneo &) = delete;

private:
    Evento &evento_;
    Evento prima_;
};

template <typename Evento, typename Gestore>
GestoreTemporaneo(Evento &, Gestore &&) -> GestoreTemporaneo<Evento>;
