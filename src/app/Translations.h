#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

namespace corvella {

// The app's words in the user's language: the catalogue of the first of the
// desktop's languages that Corvella speaks (QLocale::system().uiLanguages():
// LANGUAGE, LC_MESSAGES, LANG), else the English one, whose plural forms the
// source texts leave open. A right-to-left language turns the layout round:
// its catalogue says so under QT_LAYOUT_DIRECTION.
class Translations
{
public:
    // Where the catalogues are: compiled into the app, one per language.
    static constexpr auto resourceFolder = ":/i18n";
    static constexpr auto catalogueName = "corvella";

    // Loads the catalogue for `locale` (the system's by default) and installs
    // it on the application, which must exist and outlive this object.
    explicit Translations(const QLocale &locale = QLocale::system());
    ~Translations();

    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language of the catalogue in use ("de", "ar", "en").
    [[nodiscard]] QString language() const;

private:
    QTranslator *m_translator;
};

} // namespace corvella
