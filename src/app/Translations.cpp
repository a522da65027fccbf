#include "app/Translations.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcLanguages, "corvella.languages")

namespace corvella {
namespace {

// The layout direction of a language, read by Qt from the catalogue.
//: "RTL" for a language written from right to left, "LTR" otherwise.
[[maybe_unused]] const char *const layoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

Translations::Translations(const QLocale &locale)
    : m_translator(new QTranslator)
{
    const QString folder = QString::fromLatin1(resourceFolder);
    const QString name = QString::fromLatin1(catalogueName);
    if (!m_translator->load(locale, name, QStringLiteral("_"), folder)
        && !m_translator->load(name + QStringLiteral("_en"), folder)) {
        qCWarning(lcLanguages) << "no catalogue for" << locale.uiLanguages();
        return;
    }
    qCInfo(lcLanguages) << "speaking" << language() << "for" << locale.uiLanguages();
    QCoreApplication::installTranslator(m_translator);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

QString Translations::language() const
{
    return m_translator->language();
}

} // namespace corvella
