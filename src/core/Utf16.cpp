/*
 * Converts between UTF-8 and UTF-16 through ICU strings and counts characters as a reader sees
 * them. The conversions return copies that own their text; the count reuses one break iterator per
 * thread and points it at the new text on each call.
 */
#include "core/Utf16.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace corvella::utf16 {

std::u16string fromUtf8(std::string_view text)
{
    const icu::UnicodeString unicode
        = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    return { unicode.getBuffer(), static_cast<std::size_t>(unicode.length()) };
}

std::string toUtf8(std::u16string_view text)
{
    const icu::UnicodeString unicode(text.data(), static_cast<int32_t>(text.size()));
    std::string result;
    unicode.toUTF8String(result);
    return result;
}

std::size_t graphemeCount(std::u16string_view text)
{
    if (text.empty())
        return 0;
    // Creating a break iterator loads rules; one per thread is reused.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(created) : nullptr;
    }();
    // Without an iterator the count falls back to UTF-16 units, which is never less than the
    // number of clusters.
    if (!iterator)
        return text.size();
    UErrorCode status = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    utext_openUChars(&utext, text.data(), static_cast<int64_t>(text.size()), &status);
    iterator->setText(&utext, status);
    std::size_t count = 0;
    if (U_SUCCESS(status)) {
        iterator->first();
        // Each boundary after the first ends one cluster, so an "e" followed by a combining accent
        // counts once.
        while (iterator->next() != icu::BreakIterator::DONE)
            ++count;
    } else {
        count = text.size();
    }
    utext_close(&utext);
    return count;
}

} // namespace corvella::utf16
