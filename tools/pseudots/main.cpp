// Turns a Qt Linguist source of every text into a pseudo-language for the
// tests: each text is wrapped in ⟦ ⟧ and lengthened by about 40 %, its vowels
// accented, while what the program fills in or reads (placeholders, HTML
// tags and entities, mnemonics, line breaks) stays as it is. A text that
// escaped translation shows at once without its brackets, and a control too
// small for a longer language shows as a text that does not fit.
//
// Usage: pseudots IN.ts OUT.ts

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

const QString kOpen = QStringLiteral("\u27E6");
const QString kClose = QStringLiteral("\u27E7");

// What the program reads inside a text and must find again as it was.
const QRegularExpression kKept(QStringLiteral(R"(%L?\d+|%n|<[^>]*>|&[A-Za-z]+;|&#\d+;|&&|&(?=\S)|\\.|\n|\r)"));

QChar accented(QChar c)
{
    static const QString plain = QStringLiteral("aeiouAEIOUnNcC");
    static const QString marked = QStringLiteral("àéîõüÀÉÎÕÜñÑçÇ");
    const int at = int(plain.indexOf(c));
    return at < 0 ? c : marked.at(at);
}

QString pseudo(const QString& text)
{
    if (text.trimmed().isEmpty())
        return text;
    QString out;
    qsizetype letters = 0;
    qsizetype from = 0;
    for (auto it = kKept.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (qsizetype i = from; i < m.capturedStart(); ++i) {
            out += accented(text.at(i));
            letters += text.at(i).isLetterOrNumber() || text.at(i).isSpace() ? 1 : 0;
        }
        out += m.captured();
        from = m.capturedEnd();
    }
    for (qsizetype i = from; i < text.size(); ++i) {
        out += accented(text.at(i));
        letters += text.at(i).isLetterOrNumber() || text.at(i).isSpace() ? 1 : 0;
    }
    // About 40 % more of what is read, the brackets included.
    const qsizetype pad = std::max<qsizetype>(0, (letters * 4 + 9) / 10 - 2);
    // In words of a few letters, so a text that wraps can still wrap.
    QString tail;
    for (qsizetype i = 0; i < pad; ++i)
        tail += (i % 6 == 5 && i + 1 < pad) ? QLatin1Char(' ') : QLatin1Char('~');
    // Rich text keeps its first tag first, so it is still taken for rich text.
    if (out.startsWith(QLatin1Char('<'))) {
        const qsizetype firstEnd = out.indexOf(QLatin1Char('>')) + 1;
        const qsizetype lastStart = out.lastIndexOf(QLatin1Char('<'));
        if (firstEnd > 0 && lastStart >= firstEnd)
            return out.left(firstEnd) + kOpen + out.mid(firstEnd, lastStart - firstEnd) + tail + kClose + out.mid(lastStart);
    }
    return kOpen + out + tail + kClose;
}

// A text element's text: Linguist writes the control characters XML cannot
// carry (a carriage return) as <byte value="xd"/>.
QString readText(QXmlStreamReader& r)
{
    QString text;
    while (r.readNext() != QXmlStreamReader::EndElement && !r.atEnd()) {
        if (r.isCharacters())
            text += r.text();
        else if (r.isStartElement() && r.name() == QLatin1String("byte")) {
            const QString value = r.attributes().value(QLatin1String("value")).toString();
            text += QChar(value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(nullptr, 16) : value.toUInt());
            r.skipCurrentElement();
        }
    }
    return text;
}

void writeText(QXmlStreamWriter& w, const QString& text)
{
    QString run;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) {
            w.writeCharacters(run);
            run.clear();
            w.writeEmptyElement(QStringLiteral("byte"));
            w.writeAttribute(QStringLiteral("value"), QStringLiteral("x%1").arg(c.unicode(), 0, 16));
        } else {
            run += c;
        }
    }
    w.writeCharacters(run);
}

void writeTextElement(QXmlStreamWriter& w, const QString& name, const QString& text)
{
    w.writeStartElement(name);
    writeText(w, text);
    w.writeEndElement();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: pseudots IN.ts OUT.ts\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudots: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader r(&in);
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    QString source;
    bool numerus = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto name = r.name();
            if (name == QLatin1String("TS")) {
                w.writeStartElement(QStringLiteral("TS"));
                w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
                // English plural rules: two forms.
                w.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
            } else if (name == QLatin1String("message")) {
                numerus = r.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                w.writeStartElement(QStringLiteral("message"));
                w.writeAttributes(r.attributes());
            } else if (name == QLatin1String("source")) {
                source = readText(r);
                writeTextElement(w, QStringLiteral("source"), source);
            } else if (name == QLatin1String("translation")) {
                r.skipCurrentElement();
                w.writeStartElement(QStringLiteral("translation"));
                if (numerus) {
                    writeTextElement(w, QStringLiteral("numerusform"), pseudo(source));
                    writeTextElement(w, QStringLiteral("numerusform"), pseudo(source));
                } else {
                    writeText(w, pseudo(source));
                }
                w.writeEndElement();
            } else if (name == QLatin1String("context") || name == QLatin1String("name")
                       || name == QLatin1String("comment") || name == QLatin1String("extracomment")) {
                if (name == QLatin1String("context")) {
                    w.writeStartElement(QStringLiteral("context"));
                } else {
                    const QString element = name.toString();
                    writeTextElement(w, element, readText(r));
                }
            } else {
                r.skipCurrentElement();
            }
        } else if (r.isEndElement()) {
            const auto name = r.name();
            if (name == QLatin1String("TS") || name == QLatin1String("context") || name == QLatin1String("message"))
                w.writeEndElement();
        }
    }
    w.writeEndDocument();
    if (r.hasError()) {
        std::fprintf(stderr, "pseudots: %s: %s\n", argv[1], qPrintable(r.errorString()));
        return 1;
    }
    return out.flush() ? 0 : 1;
}
