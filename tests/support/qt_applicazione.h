#pragma once
// The one Qt application of a test program, on the offscreen platform, ended before the
// program ends: so what Qt holds of the system libraries (the fonts) is given back, and a leak
// checker finds nothing left behind.

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <string>

template <class Applicazione>
class ApplicazioneDiTest : public testing::Environment {
public:
    explicit ApplicazioneDiTest(const char *nome) : nome_(nome) {}
    void SetUp() override { avvia(); }
    void TearDown() override { app_.reset(); }

    void avvia()
    {
        if (QCoreApplication::instance())
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<Applicazione>(argc_, argv_);
    }

private:
    std::string nome_;  // the application keeps argc and argv: they live as long as it
    int argc_ = 1;
    char *argv_[2] = {nome_.data(), nullptr};
    std::unique_ptr<Applicazione> app_;
};

// Starts the application from within a test, the first that needs it, unless there is one.
template <class Applicazione>
void AvviaApplicazioneDiTest(const char *nome)
{
    if (QCoreApplication::instance())
        return;
    auto *ambiente = new ApplicazioneDiTest<Applicazione>(nome);
    ambiente->avvia();
    testing::AddGlobalTestEnvironment(ambiente);
}
