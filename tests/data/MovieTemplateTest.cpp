// Lesson movies from table rows: values reach the movie as text and never as
// code, the output names stay under Data/, and the build is incremental.
#include "tools/content/MovieTemplate.h"
#include "ToolTestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <memory>

namespace ludora::content {
namespace {

using ::testing::HasSubstr;
using testing::WriteAll;

// Every value a lesson table could hold that would break a careless
// substitution into QML or JavaScript.
const QStringList kTrickyValues = {
    QStringLiteral("床前明月光"),
    QString(),
    QStringLiteral("say \"hi\""),
    QStringLiteral("it's"),
    QStringLiteral("back\\slash\\"),
    QStringLiteral("\\\""),
    QStringLiteral("two\r\nlines\nand\rmore"),
    QStringLiteral("tab\there"),
    QStringLiteral("}"),
    QStringLiteral("}}"),
    QStringLiteral("${movie.command(\"btnexit\")}"),
    QStringLiteral("`template` ${x}"),
    QStringLiteral("{{Other}}"),
    QStringLiteral("\"; property string marker: \"hacked"),
    QStringLiteral("\" + Qt.quit() + \""),
    QStringLiteral("*/ // <!-- -->"),
    QStringLiteral("line\u2028separator\u2029paragraph"),
    QStringLiteral("bell\u0007 nul-free \u007f"),
    QStringLiteral("😀 ü ǚ"),
};

// Builds a lookup over a fixed map, captured by value so the returned function outlives the
// argument. An unknown name fails with "unknown <name>" in why, which the refusal test looks for.
PlaceholderLookup Values(const QMap<QString, QString>& values) {
    return [values](const QString& name, QString* why) -> std::optional<QString> {
        if (values.contains(name))
            return values.value(name);
        *why = QStringLiteral("unknown ") + name;
        return std::nullopt;
    };
}

TEST(MovieTemplate, EveryValueReadsBackExactlyAndChangesNoCode) {
    // Placeholders stand bare where a JavaScript expression belongs, so filling one must produce a
    // whole string literal. {{Value}} is also used inside an expression joined with +.
    const QString templ =
        QStringLiteral("import QtQml\n"
                       "QtObject {\n"
                       "    property string marker: \"kept\"\n"
                       "    property string value: {{Value}}\n"
                       "    property string joined: {{Value}} + \"|\" + {{Other}}\n"
                       "}\n");
    // One engine serves every value. Each value gets its own component and object, and unique_ptr
    // deletes the object at the end of the iteration.
    QQmlEngine engine;
    for (const QString& value : kTrickyValues) {
        SCOPED_TRACE(value.toStdString());
        QString why;
        const std::optional<QString> qml = FillMovieTemplate(
            templ, Values({{"Value", value}, {"Other", QStringLiteral("o")}}), &why);
        ASSERT_TRUE(qml) << why.toStdString();
        QQmlComponent component(&engine);
        component.setData(qml->toUtf8(), QUrl(QStringLiteral("file:///movie.qml")));
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        // The value must read back unchanged, and the joined expression must evaluate to value +
        // "|o". marker must still be "kept", which catches a value that tries to redefine it.
        EXPECT_EQ(object->property("value").toString(), value);
        EXPECT_EQ(object->property("joined").toString(), value + QStringLiteral("|o"));
        EXPECT_EQ(object->property("marker").toString(), QStringLiteral("kept"));
    }
}

TEST(MovieTemplate, LiteralsStayOnOneLine) {
    for (const QString& value : kTrickyValues) {
        const QString literal = QmlStringLiteral(value);
        // CR, LF and U+2028 and U+2029, which JavaScript also treats as line terminators, must all
        // appear escaped in the literal, never raw.
        for (const char16_t end : {u'\n', u'\r', u'\u2028', u'\u2029'})
            EXPECT_FALSE(literal.contains(QChar(end))) << value.toStdString();
    }
}

TEST(MovieTemplate, BadPlaceholdersAreRefused) {
    struct Case {
        const char* templ;
        const char* why;
    };
    // A name the lookup does not know passes its reason through. A {{ whose }} only follows a line
    // break is refused like one that is never closed, so a placeholder cannot span lines.
    const Case cases[] = {
        {"a: {{Missing}}", "unknown Missing"},
        {"a: {{Value}\n}}", "without its"},
        {"a: {{Value", "without its"},
    };
    for (const Case& c : cases) {
        QString why;
        EXPECT_FALSE(FillMovieTemplate(QString::fromUtf8(c.templ), Values({{"Value", "v"}}), &why))
            << c.templ;
        EXPECT_THAT(why.toStdString(), HasSubstr(c.why)) << c.templ;
    }
}

TEST(MovieTemplate, OutputPatternsStayUnderData) {
    struct Case {
        const char* pattern;
        const char* value;
        const char* output; // nullptr: refused
    };
    // Output patterns use single braces. Accepted are a pattern using only {n} and one with a
    // plain folder name. Refused are a value with .., a backslash or nothing at all, an absolute
    // pattern, an unclosed brace and an unknown name.
    const Case cases[] = {
        {"RES/xpy/{n}.dat", "x", "RES/xpy/7.dat"},
        {"RES/{Value}/{n}.dat", "gushi", "RES/gushi/7.dat"},
        {"RES/{Value}.dat", "../../etc/x", nullptr},
        {"RES/{Value}.dat", "a\\b", nullptr},
        {"RES/{Value}/1.dat", "..", nullptr},
        {"RES/{Value}/1.dat", "", nullptr},
        {"/abs/{n}.dat", "x", nullptr},
        {"RES/{n.dat", "x", nullptr},
        {"RES/{Nope}.dat", "x", nullptr},
    };
    for (const Case& c : cases) {
        QString why;
        const auto output =
            ExpandOutputPattern(QString::fromUtf8(c.pattern),
                                Values({{"n", "7"}, {"Value", QString::fromUtf8(c.value)}}), &why);
        // value_or(why) puts the refusal reason into the failure message when an accepted case is
        // refused.
        if (c.output)
            EXPECT_EQ(output.value_or(why), QString::fromUtf8(c.output)) << c.pattern;
        else
            EXPECT_FALSE(output) << c.pattern << " " << c.value;
    }
}

// A repo of one lesson table and its template.
class MovieTable : public ::testing::Test {
protected:
    // The table's !movie directive names the template and the output pattern. {n} is the row
    // number counted from 1, and the @lines value holds a \n escape.
    void SetUp() override {
        Write("lessons/poems.tsv", "!list 诗\n"
                                   "!movie tpl/poem.qml RES/gushi/{n}.dat\n"
                                   "ChineseName\t@lines\n"
                                   "静夜思\t床前明月光\\n疑是地上霜\n"
                                   "春晓\t春眠不觉晓\n");
        Write("lessons/tpl/poem.qml", "import QtQml\nQtObject {\n"
                                      "    property string title: {{ChineseName}}\n"
                                      "    property string lines: {{@lines}}\n"
                                      "    property string number: {{n}}\n}\n");
    }
    void Write(const QString& file, const QByteArray& text) {
        WriteAll(Repo() + u'/' + file, text);
    }
    // Repo and Data sit side by side in the temporary folder, which removes both when the test
    // ends.
    QString Repo() const { return dir_.path() + QStringLiteral("/repo"); }
    QString Out(const QString& file) const { return dir_.path() + QStringLiteral("/Data/") + file; }
    // What the build made or removed under RES/ (the list file is not of interest here).
    QStringList Build(BuildReport* report = nullptr, QString* errors = nullptr) const {
        // Only lines for built or removed RES/ files are kept, so a build that changes nothing
        // yields an empty list.
        return testing::BuildChanges(Repo(), dir_.path() + QStringLiteral("/Data"), report, errors)
            .filter(QRegularExpression(QStringLiteral("^(built|removed) RES/")));
    }
    // Loads a built .dat as QML and reads one property. On a load error it returns the error text,
    // so a failed comparison shows why.
    QString Property(const QString& file, const char* name) const {
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl::fromLocalFile(Out(file)));
        std::unique_ptr<QObject> object(component.create());
        return object ? object->property(name).toString() : component.errorString();
    }

    QTemporaryDir dir_;
};

TEST_F(MovieTable, EachRowBecomesItsMovieAndOnlyChangesAreRebuilt) {
    EXPECT_EQ(Build(), QStringList({"built RES/gushi/1.dat", "built RES/gushi/2.dat"}));
    EXPECT_EQ(Property("RES/gushi/1.dat", "title"), QStringLiteral("静夜思"));
    // The \n escape in the table arrives in the movie as CR LF.
    EXPECT_EQ(Property("RES/gushi/1.dat", "lines"), QStringLiteral("床前明月光\r\n疑是地上霜"));
    EXPECT_EQ(Property("RES/gushi/2.dat", "number"), QStringLiteral("2"));
    // Nothing has changed since the last build, so nothing is rebuilt.
    EXPECT_EQ(Build(), QStringList());

    Write("lessons/poems.tsv", "!list 诗\n"
                               "!movie tpl/poem.qml RES/gushi/{n}.dat\n"
                               "ChineseName\t@lines\n"
                               "静夜思\t床前明月光\\n疑是地上霜\n"
                               "春晓\t春眠不觉晓，处处闻啼鸟。\n");
    // Only the row whose value changed is rebuilt.
    EXPECT_EQ(Build(), QStringList({"built RES/gushi/2.dat"}));

    Write("lessons/tpl/poem.qml",
          "import QtQml\nQtObject { property string title: {{ChineseName}} }\n");
    // A template change rebuilds every row that uses it.
    EXPECT_EQ(Build(), QStringList({"built RES/gushi/1.dat", "built RES/gushi/2.dat"}));

    Write("lessons/poems.tsv", "!list 诗\n"
                               "!movie tpl/poem.qml RES/gushi/{n}.dat\n"
                               "ChineseName\t@lines\n"
                               "静夜思\t床前明月光\n");
    // Dropping a row removes its movie, while the unchanged first row is left alone.
    EXPECT_EQ(Build(), QStringList({"removed RES/gushi/2.dat"}));
}

TEST_F(MovieTable, MistakesNameTheirLineAndFailTheBuild) {
    struct Case {
        const char* table;
        const char* message;
    };
    const Case cases[] = {
        {"!list 诗\n!movie tpl/poem.qml\nChineseName\t@lines\na\tb\n", "poems.tsv:2:"},
        {"!list 诗\n!movie ../poem.qml RES/{n}.dat\nChineseName\t@lines\na\tb\n",
         "bad template path"},
        {"!list 诗\n!movie tpl/none.qml RES/{n}.dat\nChineseName\t@lines\na\tb\n", "none.qml"},
        {"!list 诗\n!movie tpl/poem.qml RES/{ChineseName}.dat\nChineseName\t@lines\n"
         "a/b\tb\n",
         "poems.tsv:4: \"a/b\" cannot be a file name"},
        {"!list 诗\n!movie tpl/poem.qml RES/{n}.dat\nChineseName\n诗\n",
         "poems.tsv:4: no column \"@lines\""},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same table, and the fixture's Data folder carries over between
        // cases; only the report and the error text are checked.
        Write("lessons/poems.tsv", c.table);
        BuildReport report;
        QString errors;
        Build(&report, &errors);
        EXPECT_FALSE(report.Ok()) << c.table;
        EXPECT_THAT(errors.toStdString(), HasSubstr(c.message)) << c.table;
    }
}

TEST_F(MovieTable, StrokeDataComesFromTheDataSetAndAMissingCharacterIsAnError) {
    // Stroke data is one JSON file per character, in the folder StrokeDataFolder gives for the
    // repo.
    const QString folder = StrokeDataFolder(Repo());
    WriteAll(folder + QStringLiteral("/人.json"), "{\"strokes\": [\"M 1 2 Z\"]}\n");
    Write("lessons/poems.tsv", "!list 字\n"
                               "!movie tpl/char.qml RES/xhz/1/{n}.dat\n"
                               "HanZi\n人\n");
    // {{strokes:HanZi}} is replaced by the stroke file of the character in the row's HanZi column.
    Write("lessons/tpl/char.qml",
          "import QtQml\nQtObject { property string strokes: {{strokes:HanZi}} }\n");
    BuildReport report;
    EXPECT_EQ(Build(&report), QStringList({"built RES/xhz/1/1.dat"}));
    EXPECT_TRUE(report.Ok());
    // The file's text arrives as the property value, without its trailing newline.
    EXPECT_EQ(Property("RES/xhz/1/1.dat", "strokes"),
              QStringLiteral("{\"strokes\": [\"M 1 2 Z\"]}"));

    Write("lessons/poems.tsv", "!list 字\n"
                               "!movie tpl/char.qml RES/xhz/1/{n}.dat\n"
                               "HanZi\n人\n大\n");
    QString errors;
    Build(&report, &errors);
    EXPECT_FALSE(report.Ok());
    // A second row whose character has no stroke file fails the build at that row's line, 5.
    EXPECT_THAT(errors.toStdString(), HasSubstr("poems.tsv:5: no stroke data for \"大\""));
}

} // namespace
} // namespace ludora::content
