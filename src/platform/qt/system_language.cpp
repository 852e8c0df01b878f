/*
 * Turns a QLocale into a Windows language identifier and loads Qt's German texts. The identifier
 * is put together from two constant tables: the first gives a language's number and a default
 * sublanguage, the second replaces that default where language and territory both match. The
 * loader is independent of the tables and hands its translator over without installing it.
 */
#include "platform/qt/system_language.h"

#include <QLibraryInfo>

namespace quenda {

namespace {

constexpr int ENGLISH_UNITED_STATES = 0x409;

// Primary language numbers; the sublanguage (the country) stands in the bits above the tenth.
struct PrimaryLanguage {
    QLocale::Language language;
    int primary;
    int defaultSublanguage;
};

// The third number serves a territory that SUBLANGUAGES does not list: Spanish of Argentina gets
// 3, the number of Spain, and so 0xC0A. A language without a row here is never looked up in
// SUBLANGUAGES, so a new language needs its row here first.
constexpr PrimaryLanguage PRIMARY_LANGUAGES[] = {
    {QLocale::Chinese, 0x04, 2},   {QLocale::Czech, 0x05, 1},      {QLocale::Danish, 0x06, 1},
    {QLocale::German, 0x07, 1},    {QLocale::Greek, 0x08, 1},      {QLocale::English, 0x09, 1},
    {QLocale::Spanish, 0x0A, 3},   {QLocale::Finnish, 0x0B, 1},    {QLocale::French, 0x0C, 1},
    {QLocale::Hungarian, 0x0E, 1}, {QLocale::Italian, 0x10, 1},    {QLocale::Japanese, 0x11, 1},
    {QLocale::Korean, 0x12, 1},    {QLocale::Dutch, 0x13, 1},      {QLocale::NorwegianBokmal, 0x14, 1},
    {QLocale::Polish, 0x15, 1},    {QLocale::Portuguese, 0x16, 2}, {QLocale::Russian, 0x19, 1},
    {QLocale::Croatian, 0x1A, 1},  {QLocale::Slovak, 0x1B, 1},     {QLocale::Swedish, 0x1D, 1},
    {QLocale::Turkish, 0x1F, 1},   {QLocale::Slovenian, 0x24, 1},
};

struct Sublanguage {
    QLocale::Language language;
    QLocale::Territory territory;
    int sublanguage;
};

constexpr Sublanguage SUBLANGUAGES[] = {
    {QLocale::German, QLocale::Germany, 1},        {QLocale::German, QLocale::Switzerland, 2},
    {QLocale::German, QLocale::Austria, 3},        {QLocale::German, QLocale::Luxembourg, 4},
    {QLocale::German, QLocale::Liechtenstein, 5},  {QLocale::English, QLocale::UnitedStates, 1},
    {QLocale::English, QLocale::UnitedKingdom, 2}, {QLocale::English, QLocale::Australia, 3},
    {QLocale::English, QLocale::Canada, 4},        {QLocale::English, QLocale::NewZealand, 5},
    {QLocale::English, QLocale::Ireland, 6},       {QLocale::English, QLocale::SouthAfrica, 7},
    {QLocale::French, QLocale::France, 1},         {QLocale::French, QLocale::Belgium, 2},
    {QLocale::French, QLocale::Canada, 3},         {QLocale::French, QLocale::Switzerland, 4},
    {QLocale::French, QLocale::Luxembourg, 5},     {QLocale::Italian, QLocale::Italy, 1},
    {QLocale::Italian, QLocale::Switzerland, 2},   {QLocale::Spanish, QLocale::Spain, 3},
    {QLocale::Spanish, QLocale::Mexico, 2},        {QLocale::Dutch, QLocale::Netherlands, 1},
    {QLocale::Dutch, QLocale::Belgium, 2},         {QLocale::Portuguese, QLocale::Brazil, 1},
    {QLocale::Portuguese, QLocale::Portugal, 2},   {QLocale::Chinese, QLocale::Taiwan, 1},
    {QLocale::Chinese, QLocale::China, 2},         {QLocale::Swedish, QLocale::Finland, 2},
};

}  // namespace

int windowsLanguageId(const QLocale& locale) {
    for (const PrimaryLanguage& primary : PRIMARY_LANGUAGES) {
        if (primary.language != locale.language()) continue;
        int sublanguage = primary.defaultSublanguage;
        for (const Sublanguage& sub : SUBLANGUAGES) {
            if (sub.language == locale.language() && sub.territory == locale.territory()) {
                sublanguage = sub.sublanguage;
                break;
            }
        }
        // The sublanguage goes above the ten bits of the primary number: German of Austria gives 3
        // * 1024 + 7 = 3079, which is 0xC07.
        return (sublanguage << 10) | primary.primary;
    }
    // A language without a row, Norwegian Nynorsk for one, ends here as English.
    return ENGLISH_UNITED_STATES;
}

std::unique_ptr<QTranslator> loadQtGermanTexts() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    // QCoreApplication::installTranslator takes no ownership, so the caller must keep the pointer
    // for as long as the texts are in use.
    return translator;
}

}  // namespace quenda
