#pragma once
// While one lives, what the program writes into a project that it derives from the project's
// own data (a calculation's results, the figures a page shows) is no change to save: a document
// that had nothing to save before has nothing after, and closing it asks nothing. Any later
// run writes the same again.

class Pratica;

class ScrittureDerivate {
public:
    explicit ScrittureDerivate(Pratica &pratica);  // after the user's own edits are posted
    ~ScrittureDerivate();
    ScrittureDerivate(const ScrittureDerivate &) = delete;
    ScrittureDerivate &operator=(const ScrittureDerivate &) = delete;

private:
    Pratica &pratica_;
    bool senzaModifiche_;
};
