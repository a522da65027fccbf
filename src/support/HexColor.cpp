#include "support/HexColor.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace corvella {
namespace {

constexpr int colorTextLength = 6;

// White space and line breaks as the trimming rule counts them: the space
// separators, tab to carriage return, next line, line and paragraph separator.
bool isSpaceOrLineBreak(UChar32 c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029 || u_charType(c) == U_SPACE_SEPARATOR;
}

icu::UnicodeString trimmed(const icu::UnicodeString &text)
{
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end && isSpaceOrLineBreak(text.char32At(start)))
        start = text.moveIndex32(start, 1);
    while (end > start) {
        const int32_t previous = text.moveIndex32(end, -1);
        if (!isSpaceOrLineBreak(text.char32At(previous)))
            break;
        end = previous;
    }
    return { text, start, end - start };
}

// Length in user-perceived characters, so "é" written with a combining accent
// counts once, like the precomposed letter.
int32_t characterCount(const icu::UnicodeString &text)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !characters)
        return text.countChar32();
    characters->setText(text);
    int32_t count = 0;
    while (characters->next() != icu::BreakIterator::DONE)
        ++count;
    return count;
}

int hexDigitValue(UChar32 c)
{
    if (c >= u'0' && c <= u'9')
        return static_cast<int>(c - u'0');
    if (c >= u'A' && c <= u'F')
        return static_cast<int>(c - u'A') + 10;
    if (c >= u'a' && c <= u'f')
        return static_cast<int>(c - u'a') + 10;
    return -1;
}

// A hexadecimal scan: skips leading white space, takes an optional "0X", then
// digits up to the first character that is not one. No digit leaves 0.
std::uint64_t scanHex(const icu::UnicodeString &text)
{
    int32_t at = 0;
    const int32_t length = text.length();
    while (at < length && isSpaceOrLineBreak(text.char32At(at)))
        at = text.moveIndex32(at, 1);
    if (at + 1 < length && text.charAt(at) == u'0' && (text.charAt(at + 1) == u'X' || text.charAt(at + 1) == u'x')
        && at + 2 < length && hexDigitValue(text.charAt(at + 2)) >= 0)
        at += 2;
    std::uint64_t value = 0;
    for (; at < length; ++at) {
        const int digit = hexDigitValue(text.charAt(at));
        if (digit < 0)
            break;
        value = (value << 4U) | static_cast<std::uint64_t>(digit);
    }
    return value;
}

double channel(std::uint64_t value, unsigned shift)
{
    return static_cast<double>((value >> shift) & 0xFFU) / 255.0;
}

} // namespace

Rgba colorFromHex(std::string_view text)
{
    // Six characters never need more than a few hundred bytes; anything far
    // longer is not colour text and must not wrap ICU's 32-bit lengths.
    constexpr std::size_t longestReadableText = 1U << 20U;
    if (text.size() > longestReadableText)
        return grayColor;
    const auto utf8 = icu::StringPiece(text.data(), static_cast<int32_t>(text.size()));
    icu::UnicodeString colorText = trimmed(icu::UnicodeString::fromUTF8(utf8));
    colorText.toUpper(icu::Locale::getRoot());
    if (colorText.length() > 0 && colorText.charAt(0) == u'#')
        colorText.remove(0, 1);
    if (characterCount(colorText) != colorTextLength)
        return grayColor;

    const std::uint64_t value = scanHex(colorText);
    return Rgba { channel(value, 16), channel(value, 8), channel(value, 0), 1.0 };
}

} // namespace corvella
