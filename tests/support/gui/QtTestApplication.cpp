#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Widget tests need one application object for the whole run, created on
// the main thread before the first test.
class QtApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // A suite may ask for the offscreen platform with its own screens.
        if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QApplication>(argc_, argv_);
        QApplication::setApplicationDisplayName(QStringLiteral("VarcV4"));
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[11] = "varc_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
