// Writes the parts of the help that come from the table of distributions into a copy of the help
// folder, before qhelpgenerator compiles it, so that the help cannot drift from the table:
//
//   distributions.html  <!-- generated: distribution list -->  the chooser's entries, in its
//                                                             order and groups, with links
//   dist-NAME.html      <!-- generated: facts -->              the row's parameters (with
//                                                             their sheet captions), support,
//                                                             kind and modes
//   messages.html       <!-- generated: parameter messages --> each parameter's refusal text
//   ZEVIRA.qhp          <!-- generated: sections / keywords / files -->  one page per row
//
// Every row must have its page dist-NAME.html (NAME its command-line name) and every such page
// a row; otherwise nothing is written and the build stops with the reason.
//
//   make_help_pages FOLDER

#include "VKMDistributions.h"
#include "VKMSheetQuestion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// Escapes the ampersand, the angle brackets and the double quote, so the result fits both between
// tags and inside a double-quoted attribute, as the title and name attributes of the project file
// need: "a < b" becomes "a &lt; b".
QString Html(const char *text) {
    return QString::fromUtf8(text).toHtmlEscaped();
}

// Links, project entries, file paths and main's search for pages without a row all take the name
// from here, so a page can be renamed only by changing this pattern and the dist-*.html filter in
// main together. The name goes in unescaped because it also serves as a file name.
QString PageOf(const TDistribution &row) {
    return QStringLiteral("dist-%1.html").arg(QString::fromUtf8(row.Name));
}

// A default as the command line's help writes it.
QString NumberText(Extended value) {
    // Fifteen significant digits are what a double carries without showing its binary rounding:
    // 0.05 prints as "0.05", not 0.0500000000000000028. The 'g' format also drops trailing zeros,
    // so 10 stays "10".
    return QString::number(double(value), 'g', 15);
}

// A parameter field's caption as the sheet shows it: its symbols in place of their codes,
// without the colon ("Mean (^m):" is "Mean (μ)").
QString SheetCaption(const TParameter &param) {
    QString caption = QString::fromUtf8(param.Sheet.Caption);
    caption.replace(QLatin1String("^m"), QString(QChar(char16_t(0x03BC))));
    caption.replace(QLatin1String("^s"), QString(QChar(char16_t(0x03C3))));
    // Blanks go first so that the colon really is the last character; the second trim below
    // removes a blank that stood before the colon.
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    // Escaping comes last, so the steps above work on the plain characters of the caption.
    return caption.trimmed().toHtmlEscaped();
}

// "ν (df) 10" rows: the parameters as the sheet and the command line name them.
QString ParameterRows(const TDistribution &row) {
    // Seven values fill six cells, because the remark about whole numbers shares the cell of the
    // allowed values. The cells must keep the order of the headings that Facts writes. Passing all
    // values in one arg call matters: a "%1" inside a value is then left alone instead of being
    // taken for a place to fill.
    QString rows;
    for (const TParameter &param : row.Parameters)
        rows +=
            QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td><code>%4=</code></td>"
                           "<td>%5%6</td><td>%7</td></tr>\n")
                .arg(Html(param.Symbol), Html(param.Caption), SheetCaption(param), Html(param.Name),
                     QString::fromStdString(DomainText(param.Domain)).toHtmlEscaped(),
                     param.Kind == pkWhole ? QStringLiteral(", a whole number") : QString(),
                     NumberText(param.Default));
    return rows;
}

// Three cases: no classic formulas at all, classic formulas for the probabilities only, and
// classic formulas for both. Classic is tested first because its Bound may be read only when
// Classic is set.
QString ModesText(const TDistribution &row) {
    if (!row.Classic)
        return QStringLiteral("always exact values, whichever mode the status bar shows");
    if (!row.Classic->Bound)
        return QStringLiteral("probabilities: classic formulas or exact values, as the status bar "
                              "says; bounds: always exact values");
    return QStringLiteral("classic formulas or exact values, as the status bar says");
}

// The same in a word, for the list.
QString ModesWord(const TDistribution &row) {
    // The cases must stay the same three as in ModesText, or the list and the distribution's own
    // page would contradict each other.
    if (!row.Classic)
        return QStringLiteral("exact");
    return row.Classic->Bound ? QStringLiteral("classic or exact")
                              : QStringLiteral("classic or exact; bounds exact");
}

// Builds two tables in place of the page's marker: one row per parameter, then one row per
// property of the distribution. The texts taken from the table pass through Html; ModesText goes
// in as it is, since its fixed sentences hold no markup characters.
QString Facts(const TDistribution &row) {
    QString text = QStringLiteral("<h2 "
                                  "id=\"parameters\">Parameters</h2>\n<table>\n<tr><th>Symbol</"
                                  "th><th>Parameter</th><th>On the sheet</th><th>zevira-calc"
                                  "</th><th>Values</th><th>Default</th></tr>\n");
    text += ParameterRows(row);
    text += QStringLiteral("</table>\n<table>\n");
    text += QStringLiteral("<tr><td>Kind</td><td>%1</td></tr>\n")
                .arg(row.Discrete ? QStringLiteral("discrete") : QStringLiteral("continuous"));
    text += QStringLiteral("<tr><td>X takes</td><td>%1</td></tr>\n").arg(Html(row.Support));
    // Looks at the first character, so Note must point to a string; an empty one leaves the row
    // out. BoundEntry below follows the same rule.
    if (*row.Note)
        text += QStringLiteral("<tr><td>Note</td><td>%1</td></tr>\n").arg(Html(row.Note));
    // The lambda is called on the spot and joins each parameter with its default, so parameters a
    // and b with defaults 0 and 1 give "a=0 b=1" behind the distribution's name. The example
    // command thus follows any change of a default.
    text += QStringLiteral("<tr><td>On the command line</td><td><code>zevira-calc %1 %2</code>"
                           "</td></tr>\n")
                .arg(Html(row.Name), [&row] {
                    QStringList settings;
                    for (const TParameter &param : row.Parameters)
                        settings << QStringLiteral("%1=%2").arg(Html(param.Name),
                                                                NumberText(param.Default));
                    return settings.join(QLatin1Char(' '));
                }());
    text += QStringLiteral("<tr><td>Answers</td><td>%1</td></tr>\n").arg(ModesText(row));
    if (*row.BoundEntry)
        text += QStringLiteral("<tr><td>Chooser</td><td>two entries: <b>%1</b>, and <b>%2</b> "
                               "for its bounds</td></tr>\n")
                    .arg(Html(row.Caption), Html(row.BoundEntry));
    return text + QStringLiteral("</table>\n");
}

// The switch has no default branch, so a compiler can warn when a new group is not handled; such a
// group would get an empty heading.
QString GroupHeading(TEntryGroup group) {
    switch (group) {
    case egClassic:
        return QStringLiteral("First in the list");
    case egContinuous:
        return QStringLiteral("Continuous");
    case egDiscrete:
        return QStringLiteral("Discrete");
    }
    return QString();
}

// The chooser's entries in its order, under the headings it shows, in one table.
QString DistributionList() {
    QString text = QStringLiteral("<table>\n<tr><th>Entry</th><th>Parameters</th><th>X takes</th>"
                                  "<th>zevira-calc</th><th>Values</th></tr>\n");
    // Stands for "no group yet", so the first entry opens with a heading.
    int group = -1;
    for (const TSheetEntry &entry : SheetEntries()) {
        const TDistribution &row = Distributions()[entry.Row];
        // A heading is written when the group differs from that of the entry before. Entries of
        // one group must therefore follow each other; a group that came back later would get a
        // second heading with the same id.
        if (int(EntryGroup(entry)) != group) {
            group = int(EntryGroup(entry));
            text += QStringLiteral("<tr><td colspan=\"5\" id=\"group-%1\"><b>%2</b></td></tr>\n")
                        .arg(group)
                        .arg(GroupHeading(EntryGroup(entry)));
        }
        QStringList params;
        for (const TParameter &param : row.Parameters)
            params << QStringLiteral("%1 (%2)").arg(Html(param.Symbol), Html(param.Caption));
        const QString caption = entry.Bound ? Html(row.BoundEntry) : Html(row.Caption);
        // Both entries of a distribution lead to the same page, the bound entry to its "bound"
        // anchor. Facts writes no such id, so the page's own text has to carry it.
        const QString link = PageOf(row) + (entry.Bound ? QStringLiteral("#bound") : QString());
        text += QStringLiteral("<tr><td><a href=\"%1\">%2</a></td><td>%3</td><td>%4</td>"
                               "<td><code>%5</code></td><td>%6</td></tr>\n")
                    .arg(link, caption, params.join(QStringLiteral(", ")), Html(row.Support),
                         Html(row.Name), ModesWord(row));
    }
    return text + QStringLiteral("</table>\n");
}

// The texts that refuse a parameter outside its values, each with the parameters it refuses.
QString ParameterMessages() {
    // A list searched from the start, not a map, so the messages keep the order in which the table
    // first uses them.
    std::vector<std::pair<QString, QStringList>> messages;
    for (const TDistribution &row : Distributions())
        for (const TParameter &param : row.Parameters) {
            // A parameter with an empty refusal text has nothing to explain and gets no line.
            if (!*param.DomainError)
                continue;
            const QString text = Html(param.DomainError);
            // This is finished markup with its parts already escaped, so it must not be escaped
            // again when the table is put together.
            const QString who =
                QStringLiteral("%1 of the <a href=\"%2\">%3</a>: %4")
                    .arg(Html(param.Symbol), PageOf(row), Html(row.Caption),
                         QString::fromStdString(DomainText(param.Domain)).toHtmlEscaped());
            // Parameters that share a text share a row: two distributions refusing a parameter in
            // the same words give one message with two lines beside it. The texts must match
            // exactly.
            auto same = std::find_if(messages.begin(), messages.end(),
                                     [&text](const auto &m) { return m.first == text; });
            if (same == messages.end())
                messages.push_back({text, {who}});
            else
                same->second << who;
        }
    QString table = QStringLiteral("<table>\n<tr><th>Message</th><th>The parameter and the values "
                                   "it takes</th></tr>\n");
    for (const auto &message : messages)
        table += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                     .arg(message.first, message.second.join(QStringLiteral("<br>")));
    return table + QStringLiteral("</table>\n");
}

// The contents follow the order of the distribution table, while DistributionList follows the
// chooser's.
QString ContentsSections() {
    QString text;
    for (const TDistribution &row : Distributions())
        text += QStringLiteral("<section title=\"%1\" ref=\"%2\"/>\n")
                    .arg(Html(row.Caption), PageOf(row));
    return text;
}

// Each distribution is found in the index by its caption and by its command-line name, and by its
// bound entry as well where it has one.
QString Keywords() {
    QString text;
    for (const TDistribution &row : Distributions()) {
        text += QStringLiteral("<keyword name=\"%1\" ref=\"%2\"/>\n")
                    .arg(Html(row.Caption), PageOf(row));
        text += QStringLiteral("<keyword name=\"%1 (zevira-calc)\" ref=\"%2\"/>\n")
                    .arg(Html(row.Name), PageOf(row));
        if (*row.BoundEntry)
            text += QStringLiteral("<keyword name=\"%1\" ref=\"%2#bound\"/>\n")
                        .arg(Html(row.BoundEntry), PageOf(row));
    }
    return text;
}

// qhelpgenerator packs only files that the project names, so a page left out here would be a dead
// link in the finished help.
QString Files() {
    QString text;
    for (const TDistribution &row : Distributions())
        text += QStringLiteral("<file>%1</file>\n").arg(PageOf(row));
    return text;
}

// A file's path with its text, held in memory from reading until main's last loop writes it.
struct TFileText {
    QString Path;
    QString Text;
};

// On failure the text is left as it was. The file is opened without line-end translation, and main
// writes it the same way, so its line ends stay as they are.
bool Read(const QString &path, QString &text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

// Puts the generated text in the place of its marker; false when the marker is missing.
bool Replace(QString &text, const QString &marker, const QString &generated) {
    // The marker must match to the letter, blanks included. Replacing it uses it up: a second run
    // over the same folder finds no marker and fails, so every run needs a fresh copy.
    const QString comment = QStringLiteral("<!-- generated: %1 -->").arg(marker);
    if (!text.contains(comment))
        return false;
    text.replace(comment, generated);
    return true;
}

// Returns the exit code, so that main can report and leave in one statement.
int Fail(const QString &why) {
    std::fprintf(stderr, "make_help_pages: %s\n", why.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return Fail(QStringLiteral("usage: make_help_pages FOLDER"));
    // The argument arrives in the system's own encoding, not necessarily UTF-8.
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    // Changed texts only gather here. The writing loop has to stay behind all the checks, so that
    // a failed check leaves the folder untouched.
    std::vector<TFileText> written;
    // Names of the pages that have a row, for the check in the other direction below.
    QSet<QString> pages;
    for (const TDistribution &row : Distributions()) {
        TFileText page{folder.filePath(PageOf(row)), QString()};
        if (!Read(page.Path, page.Text))
            return Fail(QStringLiteral("the row \"%1\" has no help page %2")
                            .arg(QString::fromUtf8(row.Name), PageOf(row)));
        if (!Replace(page.Text, QStringLiteral("facts"), Facts(row)))
            return Fail(PageOf(row) + QStringLiteral(" has no place for the facts"));
        pages.insert(PageOf(row));
        written.push_back(page);
    }
    // The filter ignores case but the set does not, so a page whose name differs from its row's
    // only in case is reported here even where the file system treats both names as one.
    for (const QString &name : folder.entryList({QStringLiteral("dist-*.html")}, QDir::Files))
        if (!pages.contains(name))
            return Fail(QStringLiteral("the help page %1 has no row in the table").arg(name));

    TFileText list{folder.filePath(QStringLiteral("distributions.html")), QString()};
    // An unreadable file and a missing marker end in the same message.
    if (!Read(list.Path, list.Text) ||
        !Replace(list.Text, QStringLiteral("distribution list"), DistributionList()))
        return Fail(QStringLiteral("distributions.html has no place for the list"));
    written.push_back(list);

    TFileText messages{folder.filePath(QStringLiteral("messages.html")), QString()};
    if (!Read(messages.Path, messages.Text) ||
        !Replace(messages.Text, QStringLiteral("parameter messages"), ParameterMessages()))
        return Fail(QStringLiteral("messages.html has no place for the parameters' messages"));
    written.push_back(messages);

    TFileText project{folder.filePath(QStringLiteral("ZEVIRA.qhp")), QString()};
    // The three replacements work on the same text one after the other, and the first marker not
    // found stops the chain.
    if (!Read(project.Path, project.Text) ||
        !Replace(project.Text, QStringLiteral("sections"), ContentsSections()) ||
        !Replace(project.Text, QStringLiteral("keywords"), Keywords()) ||
        !Replace(project.Text, QStringLiteral("files"), Files()))
        return Fail(QStringLiteral("ZEVIRA.qhp has no place for the distribution pages"));
    written.push_back(project);

    // From here on only the writing itself can fail; files written before the failing one keep
    // their new text.
    for (const TFileText &file : written) {
        QFile out(file.Path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(file.Text.toUtf8()) < 0)
            return Fail(QStringLiteral("cannot write %1").arg(file.Path));
    }
    return 0;
}
