#pragma once
// The table's pictures as each language shows them: the glossary's words,
// each picture as wide as the table's layout makes it in that language, and
// the words of a row of buttons at one size. The artwork generator draws the
// embedded pictures from this, and the game the sharp ones, so both put the
// same words in the same room.

#include "art/artwork.h"
#include "art/glossary.h"

namespace zandore {

// How wide the picture `name` is drawn for `language`: the room the table's
// layout gives it there, or its English width where the layout gives that
// language no more. 0 for a picture without words, or (with the reason in
// `problem`) when the layout gives it two different widths.
int pictureWidth(const QString& language, const QString& name, QString* problem = nullptr);

// The picture `name` as `language`'s table shows it, by `glossary`: its words
// in that language, its width there and the share of its row. The English
// picture where the glossary has no words of that language for it, as the
// game shows the English pictures of a language without pictures of its own.
art::Picture tablePicture(const art::Glossary& glossary, const QString& language, const QString& name);

// The glossary the game was built with, read from its resources when first
// asked for (from any thread); empty when the program carries none, and then
// every picture shows its English words, as a language without pictures does.
const art::Glossary& builtGlossary();

} // namespace zandore
