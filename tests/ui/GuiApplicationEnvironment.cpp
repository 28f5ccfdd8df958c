#include <QFont>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The grid measures and paints text, which needs a GUI application (never
// widgets here). A fixed font makes text extents predictable.
class GuiApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(12);
        QGuiApplication::setFont(font);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[9] = "ui_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

} // namespace
