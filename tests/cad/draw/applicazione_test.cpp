// One QGuiApplication on the offscreen platform, for the fonts of the image canvas.

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class ApplicazioneQt : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "cad_draw_tests";
        static char *argv[] = {nome, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
};

[[maybe_unused]] ::testing::Environment *const ambiente = ::testing::AddGlobalTestEnvironment(new ApplicazioneQt);

}  // namespace
