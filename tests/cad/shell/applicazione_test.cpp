// One QApplication on the offscreen platform for every widget test of this folder.

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class ApplicazioneQt : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "cad_shell_tests";
        static char *argv[] = {nome, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

[[maybe_unused]] ::testing::Environment *const ambiente = ::testing::AddGlobalTestEnvironment(new ApplicazioneQt);

}  // namespace
