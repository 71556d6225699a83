#pragma once
// Styled norm text as a Qt text document: each run becomes text with its character format.
// Styles the run leaves open (size, weight, family, colour) come from the document's default
// font and the painting palette, i.e. from the view that shows the text.

#include <QColor>
#include <QTextCharFormat>

#include "normtext/stiltext.h"
#include "palette/erscheinung.h"

class QTextDocument;

namespace normtext::views {

QTextCharFormat zeichenformat(const Stil& stil, palette::Erscheinung erscheinung, const QColor& linkfarbe);

// Replaces the document's content by the styled text.
void dokumentFuellen(QTextDocument& dokument, const StilText& text, palette::Erscheinung erscheinung,
                     const QColor& linkfarbe);

}  // namespace normtext::views
