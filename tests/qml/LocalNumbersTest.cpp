#include "OffscreenApp.h"
#include "app/App.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "common/RowName.h"
#include "common/ScopedEnv.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/qt/JsonSettingsBackend.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace corvella::testing {
namespace {

// Every number the calculator, the menu and the pickers show, as a person in
// each place reads it: in the digits of the locale that formats the money,
// and a percentage in its percent form, beside words in the language. Written
// out by hand; U+066A is the Arabic percent sign, U+061C the Arabic letter
// mark ICU writes after it, U+00A0 the no-break space before "%" in German.
struct NumbersCase
{
    const char *name;
    const char *language;
    const char *locale;
    const char *tipLabel; // at the default 15 %
    const char *sliderMaximum; // the default 30 %
    const char *secondPerson;
    const char *tipLimit;
    const char *splitLimit;
    const char *pickerTitle;
    const char *pickerRow; // the row the split picker opens on (30)
    const char *chosenSplit; // the split limit after typing 1, 2 and choosing
};

const NumbersCase numbersCases[] = {
    { "Arabic", "ar", "ar_EG.UTF-8", "الإكرامية – ١٥٪\u061C", "حتى ٣٠٪\u061C", "٢", "٣٠٪\u061C", "٣٠",
        "اختر الحد الأقصى لعدد الأشخاص", "٣٠", "١٢" },
    { "German", "de", "de_DE.UTF-8", "Trinkgeld – 15\u00a0%", "max.\u00a030\u00a0%", "2", "30\u00a0%", "30",
        "Maximale Personenzahl wählen", "30", "12" },
};

class LocalNumbersTest : public OffscreenApp, public ::testing::WithParamInterface<NumbersCase>
{
protected:
    void SetUp() override
    {
        OffscreenApp::SetUp();
        JsonSettingsBackend(JsonSettingsBackend::defaultFilePath()).setValue(keys::isWelcom, true);
        locale.emplace("LC_ALL", GetParam().locale);
        app.emplace(LaunchOptions {}, QLocale(QString::fromLatin1(GetParam().language)));
        ASSERT_TRUE(app->start());
        window = app->quickWindow();
        ASSERT_NE(window, nullptr);
        window->requestActivate();
        ASSERT_TRUE(spinUntil([this] { return item("personCarousel") != nullptr; }, launchTimeoutMs));
    }

    void TearDown() override
    {
        app.reset();
        locale.reset();
    }

    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        return findItem(window->contentItem(), QString::fromLatin1(name), true);
    }

    [[nodiscard]] QString shown(const char *name) const
    {
        return shownText(window->contentItem(), QString::fromLatin1(name));
    }

    [[nodiscard]] QString limitShown(const char *row) const
    {
        QQuickItem *cell = item(row);
        auto *label = cell ? cell->findChild<QQuickItem *>(QStringLiteral("rowLimit")) : nullptr;
        return label ? label->property("text").toString() : QString();
    }

    [[nodiscard]] bool stripShows(const QString &number) const
    {
        const auto cells = item("personCarousel")->childItems();
        return std::any_of(
            cells.cbegin(), cells.cend(), [&number](QQuickItem *cell) { return cell->property("number") == number; });
    }

    [[nodiscard]] QString pickerTitleShown() const
    {
        QQuickItem *box = item("titleLabel");
        const auto texts = box ? box->findChildren<QQuickItem *>() : QList<QQuickItem *>();
        for (const QQuickItem *text : texts)
            if (text->inherits("QQuickText"))
                return text->property("text").toString();
        return {};
    }

    [[nodiscard]] QString pickerRowShown() const
    {
        QQuickItem *wheel = item("pickerView");
        auto *row = wheel ? wheel->property("currentItem").value<QQuickItem *>() : nullptr;
        return row ? row->property("text").toString() : QString();
    }

    void click(const char *name)
    {
        QQuickItem *target = item(name);
        ASSERT_NE(target, nullptr) << name;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    std::optional<ScopedEnv> locale;
    std::optional<App> app;
    QQuickWindow *window = nullptr;
};

TEST_P(LocalNumbersTest, TheCalculatorTheMenuAndThePickerWriteNumbersAlike)
{
    const NumbersCase &c = GetParam();
    const auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };

    // The calculator: the tip label, the slider's maximum beside it, the strip.
    EXPECT_TRUE(spinUntil([&] { return shown("tipLabel") == text(c.tipLabel); })) << shown("tipLabel").toStdString();
    EXPECT_EQ(shown("tipMaximumLabel"), text(c.sliderMaximum));
    EXPECT_TRUE(spinUntil([&] { return stripShows(text(c.secondPerson)); }));

    // The menu's limit rows.
    app->shell().openSideMenu();
    ASSERT_TRUE(spinUntil([&] { return app->shell().sideMenu()->isOpen() && item("menuRow0-1") != nullptr; }));
    EXPECT_TRUE(spinUntil([&] { return limitShown("menuRow0-1") == text(c.tipLimit); }))
        << limitShown("menuRow0-1").toStdString();
    EXPECT_EQ(limitShown("menuRow0-2"), text(c.splitLimit));

    // The split picker: its title and rows; digits typed on the keyboard
    // still find their row, and the chosen row is stored as its number.
    click("menuRow0-2");
    ASSERT_TRUE(spinUntil([&] { return item("pickerView") != nullptr && !pickerRowShown().isEmpty(); }));
    EXPECT_EQ(pickerTitleShown(), text(c.pickerTitle));
    EXPECT_EQ(pickerRowShown(), text(c.pickerRow));
    item("pickerView")->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_1);
    QTest::keyClick(window, Qt::Key_2);
    EXPECT_TRUE(spinUntil([&] { return item("pickerView")->property("currentIndex").toInt() == 11; }));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(spinUntil([&] { return item("pickerView") == nullptr; }));
    EXPECT_EQ(app->services().settings.integerForKey(keys::maxPerson), 12);
    EXPECT_EQ(limitShown("menuRow0-2"), text(c.chosenSplit));
}

INSTANTIATE_TEST_SUITE_P(Locales, LocalNumbersTest, ::testing::ValuesIn(numbersCases), RowName {});

} // namespace
} // namespace corvella::testing
