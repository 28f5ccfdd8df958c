#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The faces measure and draw text, which needs a GUI application (never
// widgets). It is made before any test, so that no store or thread a test
// starts exists before it.
class PaintingApplication : public ::testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[10] = "zeb_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PaintingApplication);
} // namespace
