/*
 * Converts the program's filter text into entries of the form "title (patterns)", as Qt's file
 * dialog expects. The text is first split into pairs of name and patterns, in whichever of the two
 * forms it has; then each pair's patterns are expanded and its title is stripped of patterns.
 * Pairs that yield no pattern are dropped, yet the list is never empty.
 */
#include "platform/qt/file_filter.h"

#include <QRegularExpression>

#include <utility>
#include <vector>

namespace quenda {

namespace {

// Gives each pattern as written, in lower case and in upper case, without repeats: "*.scm" becomes
// "*.scm *.SCM", and "*.Scm" gives three patterns.
QString patternsFor(const QString& patterns) {
    QStringList out;
    for (const QString& raw : patterns.split(QRegularExpression(QStringLiteral("[; ]")), Qt::SkipEmptyParts)) {
        const QString pattern = raw.trimmed();
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) {
            out << QStringLiteral("*");
            continue;
        }
        for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()}) {
            if (!out.contains(variant)) out << variant;
        }
    }
    return out.join(QLatin1Char(' '));
}

// "Scasm files (*.scm)" -> "Scasm files"
QString nameWithoutPatterns(const QString& name) {
    QString trimmed = name.trimmed();
    if (trimmed.endsWith(QLatin1Char(')'))) {
        const qsizetype open = trimmed.lastIndexOf(QLatin1Char('('));
        // A name that is nothing but a parenthesis is kept whole, so the title does not become
        // empty.
        if (open > 0) trimmed = trimmed.left(open).trimmed();
    }
    return trimmed;
}

QString patternsInside(const QString& entry) {
    const QString trimmed = entry.trimmed();
    const qsizetype open = trimmed.lastIndexOf(QLatin1Char('('));
    // For "Scasm files (*.scm)" the parenthesis opens at 12 of 19 characters, so 19 - 12 - 2 = 5
    // characters are taken: "*.scm". An entry without a closing parenthesis is itself the pattern.
    if (trimmed.endsWith(QLatin1Char(')')) && open >= 0) {
        return trimmed.mid(open + 1, trimmed.size() - open - 2);
    }
    return trimmed;
}

}  // namespace

QStringList qtFileFilters(const std::string& filter) {
    const QString text = QString::fromLatin1(filter.data(), static_cast<qsizetype>(filter.size()));
    std::vector<std::pair<QString, QString>> entries;   // name, patterns
    if (text.contains(QLatin1Char('|')) || text.contains(QChar(0))) {
        const QStringList parts = text.split(QRegularExpression(QStringLiteral("[|\\x{0}]")));
        // Stepping by two drops a last name that has no pattern after it.
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
            if (parts[i].trimmed().isEmpty() && parts[i + 1].trimmed().isEmpty()) continue;
            entries.emplace_back(parts[i], parts[i + 1]);
        }
    } else {
        for (const QString& entry : text.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
            entries.emplace_back(entry, patternsInside(entry));
        }
    }
    QStringList filters;
    for (const auto& [name, patterns] : entries) {
        const QString shown = patternsFor(patterns);
        if (shown.isEmpty()) continue;
        QString title = nameWithoutPatterns(name);
        if (title.isEmpty()) title = patterns.trimmed();
        filters << title + QStringLiteral(" (") + shown + QLatin1Char(')');
    }
    if (filters.isEmpty()) filters << QStringLiteral("* (*)");
    return filters;
}

}  // namespace quenda
