#pragma once

// Marks a word of the Qt-free layers for the translation catalogues: the
// catalogue tool reads it as QT_TRANSLATE_NOOP, the compiler sees the word
// unchanged. The screen that shows the word translates it in `context`.
#define CORVELLA_TRANSLATE_NOOP(context, text) text
