#include "OffscreenApp.h"
#include "app/DesktopApp.h"
#include "app/Translations.h"
#include "common/QtTestSupport.h"
#include "common/QuickTestSupport.h"
#include "common/ScopedEnv.h"
#include "core/SettingsKeys.h"
#include "platform/SideMenuContainer.h"
#include "platform/qt/JsonSettingsBackend.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace corvella::testing {
namespace {

// What a person reads in each language, written out from the catalogues by
// hand: the menu button's name, the tip label at the default 15 % (its
// percentage as the money locale writes it: a no-break space U+00A0 before
// "%" in de_DE, fr_FR and es_ES, Arabic-Indic digits, the Arabic percent sign
// and an Arabic letter mark U+061C in ar_EG), the name of the "+" that rounds
// the total, the direction the window reads in, the money locale and its
// digits for one and two persons.
struct LanguageCase
{
    const char *name;
    const char *language;
    const char *menuButton;
    const char *tipLabel;
    const char *roundTotalUp;
    bool rightToLeft;
    const char *moneyLocale;
    const char *onePerson;
    const char *twoPersons;
};

const LanguageCase languageCases[] = {
    { "English", "en", "Menu", "Tip - 15%", "Round total up", false, "en_US.UTF-8", "1", "2" },
    { "German", "de", "Menü", "Trinkgeld – 15\u00a0%", "Gesamtbetrag aufrunden", false, "de_DE.UTF-8", "1", "2" },
    { "French", "fr", "Menu", "Pourboire – 15\u00a0%", "Arrondir le total à l’unité supérieure", false, "fr_FR.UTF-8",
        "1", "2" },
    { "Spanish", "es", "Menú", "Propina – 15\u00a0%", "Redondear el total hacia arriba", false, "es_ES.UTF-8", "1",
        "2" },
    { "Arabic", "ar", "القائمة", "الإكرامية – ١٥٪\u061C", "تقريب الإجمالي للأعلى", true, "ar_EG.UTF-8", "١", "٢" },
};
const LanguageCase &arabic = languageCases[4];

QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}

// Types `text` a character at a time, as a keyboard of any script sends it.
void typeText(QWindow *window, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Every text shown under `root` that does not fit its box: cut off with an
// ellipsis, or wider than the room it was given.
void collectOverflows(QQuickItem *root, QStringList &overflows)
{
    if (!root || !root->isVisible() || root->opacity() == 0)
        return;
    if (root->inherits("QQuickText") && root->objectName() != QLatin1String("textHalo")) {
        const QString text = root->property("text").toString();
        const double width = root->width();
        const double used = root->property("contentWidth").toDouble();
        // The room the text's parent gives it (a column's width in a row of two).
        const QQuickItem *box = root->parentItem();
        const double room = box ? box->width() : 0;
        const bool spills = room > 0 && (root->x() < -1 || root->x() + std::max(width, used) > room + 1);
        if (!text.isEmpty() && (root->property("truncated").toBool() || (width > 0 && used > width + 1) || spills))
            overflows.append(
                QStringLiteral("%1 (%2 px of %3 at %4 in %5)").arg(text).arg(used).arg(width).arg(root->x()).arg(room));
    }
    const auto children = root->childItems();
    for (QQuickItem *child : children)
        collectOverflows(child, overflows);
}

// The real app on a returning profile, in the language of the case.
class LanguagesTest : public OffscreenApp, public ::testing::WithParamInterface<LanguageCase>
{
protected:
    void SetUp() override
    {
        OffscreenApp::SetUp();
        JsonSettingsBackend stored(JsonSettingsBackend::defaultFilePath());
        stored.setValue(keys::isWelcom, true);
        moneyLocale.emplace("LC_ALL", GetParam().moneyLocale);
        translations.emplace(QLocale(QString::fromLatin1(GetParam().language)));
        app.emplace(LaunchOptions {});
        ASSERT_TRUE(app->start());
        window = app->quickWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(spinUntil([this] { return item("menuButton") != nullptr; }, launchTimeoutMs));
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void TearDown() override
    {
        app.reset();
        translations.reset();
        moneyLocale.reset();
        QGuiApplication::setPalette(QPalette());
    }

    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        return findItem(window->contentItem(), QString::fromLatin1(name), true);
    }

    [[nodiscard]] QString shown(const char *name) const
    {
        QQuickItem *found = item(name);
        return found ? found->property("text").toString() : QString();
    }

    // Where the item's middle stands across the window, from 0 to 1.
    [[nodiscard]] double across(const char *name) const
    {
        QQuickItem *found = item(name);
        const QPointF middle = found->mapToScene(QPointF(found->width() / 2, 0));
        return middle.x() / window->width();
    }

    [[nodiscard]] QStringList overflows() const
    {
        QStringList found;
        collectOverflows(window->contentItem(), found);
        return found;
    }

    std::optional<ScopedEnv> moneyLocale;
    std::optional<Translations> translations;
    std::optional<DesktopApp> app;
    QQuickWindow *window = nullptr;
};

TEST_P(LanguagesTest, TheCalculatorSpeaksTheLanguageAndReadsInItsDirection)
{
    const LanguageCase &c = GetParam();
    EXPECT_EQ(accessibleName(item("menuButton")), QString::fromUtf8(c.menuButton));
    EXPECT_EQ(accessibleName(item("lblTotalBillUp")), QString::fromUtf8(c.roundTotalUp));
    EXPECT_TRUE(spinUntil([&] { return shown("lblTip") == QString::fromUtf8(c.tipLabel); }))
        << shown("lblTip").toStdString();

    // The menu button leads: on the left, on the right when the language
    // reads from the right; the share button stands opposite.
    EXPECT_EQ(QGuiApplication::layoutDirection() == Qt::RightToLeft, c.rightToLeft);
    EXPECT_EQ(across("menuButton") > 0.5, c.rightToLeft);
    EXPECT_EQ(across("shareButton") < 0.5, c.rightToLeft);

    // The person strip counts from the leading edge too, and the arrow that
    // points that way goes to more persons.
    QQuickItem *strip = item("personCarousel");
    ASSERT_NE(strip, nullptr);
    const auto numberAt = [strip](const char *number) -> std::optional<double> {
        const auto cells = strip->childItems();
        for (QQuickItem *cell : cells)
            if (cell->property("number").toString() == QString::fromUtf8(number))
                return cell->mapToScene(QPointF(cell->width() / 2, 0)).x();
        return std::nullopt;
    };
    ASSERT_TRUE(spinUntil([&] { return numberAt(c.onePerson) && numberAt(c.twoPersons); }));
    EXPECT_EQ(*numberAt(c.twoPersons) < *numberAt(c.onePerson), c.rightToLeft);
    strip->forceActiveFocus();
    QTest::keyClick(window, c.rightToLeft ? Qt::Key_Left : Qt::Key_Right);
    EXPECT_TRUE(spinUntil([strip] { return strip->property("value").toInt() == 2; }))
        << strip->property("value").toInt();
}

TEST_P(LanguagesTest, EveryWordFitsItsPlaceOnThePhoneAndOnANarrowWindow)
{
    EXPECT_TRUE(spinUntil([&] { return overflows().isEmpty(); })) << overflows().join(u'\n').toStdString();
    window->resize(320, window->height());
    EXPECT_TRUE(spinUntil([&] { return overflows().isEmpty(); })) << overflows().join(u'\n').toStdString();

    // The side menu's rows, with their limits beside them.
    auto *container = qobject_cast<SideMenuContainer *>(app->window().rootViewController());
    ASSERT_NE(container, nullptr);
    container->showLeftView(true);
    ASSERT_TRUE(spinUntil([&] { return container->isLeftPanelShown() && item("menuTable") != nullptr; }));
    EXPECT_TRUE(spinUntil([&] { return overflows().isEmpty(); })) << overflows().join(u'\n').toStdString();
}

// The pad's layout, in the dark palette: its two columns give the words as
// little room as the phone's one.
TEST_P(LanguagesTest, EveryWordFitsItsPlaceOnAPadInTheDark)
{
    app.reset();
    QGuiApplication::setPalette(darkPalette());
    LaunchOptions pad;
    pad.pad = true;
    app.emplace(pad);
    ASSERT_TRUE(app->start());
    window = app->quickWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(spinUntil([this] { return item("menuButton") != nullptr; }, launchTimeoutMs));
    EXPECT_TRUE(spinUntil([&] { return overflows().isEmpty(); })) << overflows().join(u'\n').toStdString();
}

// Digits typed from an Arabic keyboard count as the digits they are.
// The same app in the Arabic window alone.
class ArabicWindowTest : public LanguagesTest
{
};

TEST_P(ArabicWindowTest, ArabicIndicDigitsTypeTheSameBillAsAsciiOnes)
{
    QQuickItem *field = item("amountField");
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    typeText(window, QStringLiteral("42"));
    // 42 and 15 %: 48.30, in ar_EG's Arabic-Indic digits.
    ASSERT_TRUE(spinUntil([&] { return shown("lblTotalBill").contains(QString::fromUtf8("٤٨")); }))
        << shown("lblTotalBill").toStdString();
    const QString fromAscii = shown("lblTotalBill");

    QQuickItem *clear = item("clearButton");
    ASSERT_NE(clear, nullptr);
    QMetaObject::invokeMethod(clear, "clicked");
    ASSERT_TRUE(spinUntil([&] { return shown("lblTotalBill") != fromAscii; }));
    field->forceActiveFocus();
    typeText(window, QString::fromUtf8("٤٢"));
    EXPECT_TRUE(spinUntil([&] { return shown("lblTotalBill") == fromAscii; })) << shown("lblTotalBill").toStdString();
}

// The cases' names in the tests' names: .../German.
std::string caseName(const ::testing::TestParamInfo<LanguageCase> &row)
{
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagesTest, ::testing::ValuesIn(languageCases), caseName);
INSTANTIATE_TEST_SUITE_P(Arabic, ArabicWindowTest, ::testing::Values(arabic), caseName);

} // namespace
} // namespace corvella::testing
