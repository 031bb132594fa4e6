// The program itself, run as a user runs it: the example in the README,
// exit statuses, options, the text sheets and the PDF read back with
// poppler. The PDF runs have no display, so the program must start Qt's
// offscreen platform by itself.
#include "cli/jobdefinition.h"
#include "cli/sheetstext.h"
#include "cli/tablerun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace kestrova::cli {
namespace {

namespace fs = std::filesystem;

struct Finished {
    int Status = -1;
    std::string Out;
    std::string Err;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class ProgramRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kestrova-calc-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }

    void TearDown() override { fs::remove_all(m_dir); }

    fs::path file(const std::string& name) const { return m_dir / name; }
    const fs::path& dir() const { return m_dir; }

    // Runs a program with the given standard input; environment changes are
    // NAME=value to set and NAME= to remove.
    // Standard output goes to the file "stdout", or to the path given (a
    // device, say), which is then not read back.
    Finished run(const std::string& program, const std::vector<std::string>& arguments, const std::string& input = {},
                 const std::vector<std::string>& environment = {}, const fs::path& stdoutPath = {}) const
    {
        const fs::path out = stdoutPath.empty() ? file("stdout") : stdoutPath;
        WriteFile(file("stdin"), input);
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<char*> args;
        for (std::string& a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        std::vector<std::string> env = Environment(environment);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, file("stdin").c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, file("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        Finished done;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), envp.data()) != 0) {
            ADD_FAILURE() << "cannot start " << program;
            return done;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        done.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (fs::is_regular_file(out))
            done.Out = ReadFile(out);
        done.Err = ReadFile(file("stderr"));
        return done;
    }

    Finished calc(const std::vector<std::string>& arguments, const std::string& input = {},
                  const std::vector<std::string>& environment = {}, const fs::path& stdoutPath = {}) const
    {
        return run(KESTROVA_CALC, arguments, input, environment, stdoutPath);
    }

    // A character device of the scratch folder, never the system's own.
    fs::path device(const std::string& name, int major, int minor) const
    {
        const fs::path path = file(name);
        if (mknod(path.c_str(), S_IFCHR | 0666, makedev(major, minor)) != 0)
            return {};
        return path;
    }

    // The text of one page of a PDF, or of all of them for page 0.
    std::string pdfText(const fs::path& pdf, int page = 0) const
    {
        std::vector<std::string> arguments{"-enc", "UTF-8"};
        if (page > 0)
            arguments.insert(arguments.end(), {"-f", std::to_string(page), "-l", std::to_string(page)});
        arguments.insert(arguments.end(), {pdf.string(), "-"});
        return run(KESTROVA_PDFTOTEXT, arguments).Out;
    }

    int pdfPages(const fs::path& pdf) const
    {
        const std::string info = run(KESTROVA_PDFINFO, {pdf.string()}).Out;
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
    }

private:
    static std::vector<std::string> Environment(const std::vector<std::string>& changes)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e)
            env.emplace_back(*e);
        for (const std::string& change : changes) {
            const std::string name = change.substr(0, change.find('=') + 1);
            std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
            if (change.size() > name.size())
                env.push_back(change);
        }
        return env;
    }

    fs::path m_dir;
};

const std::string Examples = KESTROVA_EXAMPLES;

// The README shows this run and its output.
TEST_F(ProgramRuns, TheReadmeExampleGivesItsOutput)
{
    const Finished done = calc({"key", Examples + "/keys.csv"});
    EXPECT_EQ(done.Status, 0) << done.Err;
    EXPECT_EQ(done.Out, ReadFile(Examples + "/keys-checked.csv"));
    EXPECT_EQ(done.Err, "kestrova-calc: columns left out take the window's start values: UserAllowables 0\n");
}

TEST_F(ProgramRuns, StandardInputOptionsAnywhereAndTheSameOutput)
{
    const std::string table = ReadFile(Examples + "/keys.csv");
    const std::string expected = ReadFile(Examples + "/keys-checked.csv");
    EXPECT_EQ(calc({"key"}, table).Out, expected);
    EXPECT_EQ(calc({"key", "-"}, table).Out, expected);
    WriteFile(file("keys.csv"), table);
    EXPECT_EQ(calc({"--pdf", file("k.pdf").string(), "key", file("keys.csv").string()}).Out, expected);
}

TEST_F(ProgramRuns, ExitStatusAndMessages)
{
    fs::create_directory(file("folder"));
    struct Case {
        std::vector<std::string> Arguments;
        std::string Input;
        int Status;
        std::string Err;  // a part of standard error; empty: nothing there
    };
    const Case cases[] = {
        {{"spline", "--defaults"}, "Name,Torque\na,446.3\nb,0\n", 0, ""},
        {{"spline", "--defaults"}, "Name,Form,MajorDiameter,MinorDiameter\na,Rectangular,20,20\n", 0, ""},
        {{"spline", "--defaults"}, "Name,Torque\na,446.3\nb,-1\nc,1\n", 1,
         "kestrova-calc: 3 rows read, 2 computed, 1 with Error, the first on line 3\n"},
        {{"shaft", "--defaults"}, "Mode\nCheck\nEstimate\nCheck\nSpline\n", 1,
         "kestrova-calc: 4 rows read, 3 computed, 1 with Error, the first on line 5\n"},
        {{"key", "--defaults"}, "Name,Torque\na,1\nb,2\n\"c,3\n", 2,
         "line 4: a quoted cell that is never closed\nkestrova-calc: 2 rows read, 2 computed, 0 with Error\n"},
        {{"key", "--defaults"}, "Name,Torque\na,1\nb\n", 2, "line 3: 1 cells where the header has 2"},
        {{"key"}, "Name,Position\na,1\n", 2, "line 1: no column of the header is an input of the key job"},
        {{"key"}, "Name,Torque [N.m]\na,1\n", 2, "line 1: column \"Torque [N.m]\" is not an input name; it looks like Torque"},
        {{"bolt"}, "", 2, "unknown job \"bolt\": spline, key or shaft (kestrova-calc --help tells more)\nkestrova-calc: 0 rows read"},
        {{}, "", 2, "no job given"},
        {{"key", "--fast"}, "", 2, "unknown option \"--fast\""},
        {{"key", file("missing.csv").string()}, "", 2, "No such file or directory\nkestrova-calc: 0 rows read"},
        {{"key", file("folder").string()}, "", 2, "cannot open " + file("folder").string() + ": Is a directory\n"},
        {{"spline"}, "", 2, "the table is empty: it needs a header row\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Input.empty() ? (c.Arguments.empty() ? "(none)" : c.Arguments.back()) : c.Input);
        const Finished done = calc(c.Arguments, c.Input);
        EXPECT_EQ(done.Status, c.Status);
        // Choices and flags left out are said once; nothing else is said on a success.
        const std::string said = done.Err.starts_with("kestrova-calc: columns left out")
                                     ? done.Err.substr(done.Err.find('\n') + 1)
                                     : done.Err;
        if (c.Err.empty()) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_NE(said.find(c.Err), std::string::npos) << said;
        }
        // Any run that fails ends with how far it got, and no other message
        // is half in English, half in Chinese.
        if (c.Status != 0) {
            EXPECT_NE(said.find(" read, "), std::string::npos) << said;
            EXPECT_EQ(said.find("tells more", said.find("tells more") + 1), std::string::npos) << said;
        }
        if (c.Status == 2 && c.Input.find("a,1") == std::string::npos) {
            EXPECT_EQ(done.Out, "");
        }
    }
}

TEST_F(ProgramRuns, VersionIsTheProjectsVersion)
{
    const Finished done = calc({"--version"});
    EXPECT_EQ(done.Status, 0);
    EXPECT_EQ(done.Out, std::string("kestrova-calc ") + KESTROVA_PROJECT_VERSION + "\n");
}

TEST_F(ProgramRuns, HelpListsEveryColumnWithItsDefaultAndValues)
{
    const Finished all = calc({"--help"});
    EXPECT_EQ(all.Status, 0);
    for (const JobDefinition* job : {&SplineJob(), &KeyJob(), &ShaftJob()}) {
        const std::string own = calc({std::string(job->Name), "--help"}).Out;
        for (const std::string& help : {all.Out, own}) {
            const std::size_t section = help.find("\nkestrova-calc " + std::string(job->Name) + ": ");
            ASSERT_NE(section, std::string::npos) << job->Name;
            for (const InputColumn& column : job->Inputs) {
                const std::size_t found = help.find("\n  " + std::string(column.Name) + " ", section);
                ASSERT_NE(found, std::string::npos) << job->Name << " " << column.Name;
                const std::size_t line = found + 1;
                const std::string text = help.substr(line, help.find('\n', line) - line);
                EXPECT_NE(text.find("default " + std::string(column.Default)), std::string::npos) << text;
                if (column.Field != nullptr) {
                    EXPECT_NE(text.find(column.Field->Unit), std::string::npos) << text;
                }
                for (const ChoiceOption& value : column.Values)
                    EXPECT_NE(help.find("      " + std::string(value.Value) + " ", line), std::string::npos)
                        << column.Name << " " << value.Value;
            }
            for (const std::string_view result : job->Results)
                EXPECT_NE(help.find(result), std::string::npos) << result;
        }
    }
}

// The manual page's tables of columns, one "Column<TAB>Unit<TAB>Default"
// line each, must follow the job's table when a column changes, and its
// title line the project's version.
TEST(ManualPage, ListsEveryColumnWithItsUnitAndDefault)
{
    const std::string page = ReadFile(KESTROVA_MANUAL_PAGE);
    EXPECT_NE(page.find(std::string("\"Kestrova ") + KESTROVA_PROJECT_VERSION + "\""), std::string::npos)
        << "the .TH line does not name version " << KESTROVA_PROJECT_VERSION;
    for (const JobDefinition* job : {&SplineJob(), &KeyJob(), &ShaftJob()}) {
        const std::size_t section = page.find(".SS " + std::string(job->Name) + "\n");
        ASSERT_NE(section, std::string::npos) << job->Name;
        for (const InputColumn& column : job->Inputs) {
            const std::string unit = column.Field != nullptr ? column.Field->Unit : "";
            const std::string line = "\n" + std::string(column.Name) + "\t" + unit + "\t" + std::string(column.Default) + "\t";
            EXPECT_NE(page.find(line, section), std::string::npos) << job->Name << " " << column.Name;
        }
        for (const std::string_view result : job->Results)
            EXPECT_NE(page.find(std::string(result), section), std::string::npos) << job->Name << " " << result;
    }
}

TEST_F(ProgramRuns, SheetsAsTextInPlaceOfTheTable)
{
    const std::string table = "Name,Form,FaceWidth\nA,Flat,20\nB,Tangential,1\nC,Taper,20\n";
    const Finished done = calc({"key", "--sheet", "--defaults"}, table);
    EXPECT_EQ(done.Status, 0);
    TableOptions options;
    options.WantSheets = true;
    options.Defaults = true;
    const TableRun expected = RunTable(KeyJob(), table, options);
    // The refused row B has its sheet too: its data and the refusal.
    ASSERT_EQ(expected.Sheets.size(), 3U);
    EXPECT_EQ(done.Out, SheetsText(expected.Sheets));
    EXPECT_NE(done.Out.find("Name:  A\n"), std::string::npos) << done.Out;
    EXPECT_NE(done.Out.find("Name:  B\n"), std::string::npos) << done.Out;
    EXPECT_NE(done.Out.find("切向键的工作面宽度不能小于或等于倒角!"), std::string::npos) << done.Out;
    EXPECT_NE(done.Out.find("\f\n"), std::string::npos);
    EXPECT_EQ(done.Err.find("no calculation sheet"), std::string::npos) << done.Err;
}

// Without --pdf the program never starts Qt: a platform that does not exist
// would end it at once.
TEST_F(ProgramRuns, ATableAloneNeedsNoQt)
{
    const Finished done = calc({"shaft", "--defaults"}, "Mode\nCheck\n", {"QT_QPA_PLATFORM=no-such-platform"});
    EXPECT_EQ(done.Status, 0) << done.Err;
    EXPECT_NE(done.Out.find("35.492"), std::string::npos);
}

// The summary's page, then a page a sheet.
TEST_F(ProgramRuns, AThreeRowTableGivesAThreePagePdf)
{
    const fs::path pdf = file("keys.pdf");
    const Finished done = calc({"key", "--defaults", "--pdf", pdf.string()}, "Name,Form\n输入轴键,Flat\nWedge 2,Taper\n切向键 3,Tangential\n",
                               {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
    EXPECT_EQ(done.Status, 0) << done.Err;
    ASSERT_EQ(pdfPages(pdf), 4);
    const char* const labels[] = {"输入轴键", "Wedge 2", "切向键 3"};
    const char* const verdicts[] = {"强度足够!", "强度不够!", "强度足够!"};
    const std::string summary = pdfText(pdf, 1);
    EXPECT_TRUE(summary.starts_with("计算书汇总")) << summary;
    for (int page = 2; page <= 4; ++page) {
        const std::string text = pdfText(pdf, page);
        EXPECT_TRUE(text.starts_with("键联接强度校核计算书")) << text;
        EXPECT_NE(text.find(std::string("Name: ") + labels[page - 2]), std::string::npos) << text;
        EXPECT_NE(text.find(verdicts[page - 2]), std::string::npos) << text;
        EXPECT_NE(summary.find(labels[page - 2]), std::string::npos) << summary;
    }
}

// The summary, painted before the sheets although it needs every row, lists
// every computed row in order over its pages, numbered of its own count,
// and the sheets follow one a row; the same whether the table comes from a
// file, read twice, or through a pipe, which is kept for its second reading.
// The batch is painted as its rows stream, yet its face is cut for every
// row's characters: a traditional name reads back as typed on the summary and
// on its sheet, and a character no face has is the stand-in, named.
TEST_F(ProgramRuns, PdfOfStreamedRowsReadsBackEveryLabel)
{
    const std::string table = "Name,Torque\n齒輪箱 長軸,202\n車床\xee\x80\x80,202\n";  // U+E000: no face has it
    const fs::path pdf = file("labels.pdf");
    const Finished done = calc({"key", "--defaults", "--pdf", pdf.string(), "-o", file("out.csv").string()}, table,
                               {"DISPLAY="});
    ASSERT_EQ(done.Status, 0) << done.Err;
    const std::string summary = pdfText(pdf, 1);
    EXPECT_NE(summary.find("齒輪箱 長軸"), std::string::npos) << summary;
    EXPECT_NE(summary.find("車床□"), std::string::npos) << summary;
    const std::string first = pdfText(pdf, 2);
    EXPECT_NE(first.find("齒輪箱 長軸"), std::string::npos) << first;
    const std::string second = pdfText(pdf, pdfPages(pdf));
    EXPECT_NE(second.find("車床□"), std::string::npos) << second;
    EXPECT_NE(second.find("U+E000"), std::string::npos) << second;
}

TEST_F(ProgramRuns, PdfSummaryListsEveryRowBeforeTheSheets)
{
    constexpr int Rows = 90;
    constexpr int Faulty = 45;  // an Error: no sheet, but a summary line that says why
    std::string table = "Name,Torque\n";
    for (int row = 1; row <= Rows; ++row)
        table += "K" + std::to_string(row) + (row == Faulty ? ",x\n" : ",1\n");
    WriteFile(file("rows.csv"), table);
    // A summary line's cells on one line, as the page reads.
    const auto lines = [&](const fs::path& pdf, int page) {
        const std::string number = std::to_string(page);
        return run(KESTROVA_PDFTOTEXT, {"-raw", "-enc", "UTF-8", "-f", number, "-l", number, pdf.string(), "-"}).Out;
    };
    std::string first;
    for (const bool piped : {false, true}) {
        SCOPED_TRACE(piped ? "piped" : "from a file");
        const fs::path pdf = file(piped ? "piped.pdf" : "file.pdf");
        std::vector<std::string> arguments{"key", "--defaults", "--pdf", pdf.string(), "-o", file("out.csv").string()};
        if (!piped)
            arguments.push_back(file("rows.csv").string());
        const Finished done = calc(arguments, piped ? table : std::string(), {"DISPLAY="});
        EXPECT_EQ(done.Status, 1) << done.Err;
        const int pages = pdfPages(pdf);
        int summaryPages = 0;
        std::string summary;
        while (summaryPages < pages && !lines(pdf, summaryPages + 1).starts_with("键联接强度校核计算书"))
            summary += "\n" + lines(pdf, ++summaryPages);
        ASSERT_GE(summaryPages, 2) << "the summary should take more than a page";
        EXPECT_EQ(pages, summaryPages + Rows - 1);
        // Numbered through the document, the summary's pages as the sheets'.
        for (int page = 1; page <= pages; ++page)
            EXPECT_NE(lines(pdf, page).find("第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页"),
                      std::string::npos)
                << page;
        // Each row by its line in the table (the header is line 1), in order,
        // with the first page of its sheet, or its Error.
        std::size_t at = 0;
        for (int row = 1, sheet = 1; row <= Rows; ++row) {
            const std::string label = "K" + std::to_string(row);
            const std::string start = "\n" + std::to_string(row + 1) + " " + label + " ";
            if (row == Faulty) {
                at = summary.find(start + "Error：Torque: 请输入一个有效数值! 无计算书 —", at);
                ASSERT_NE(at, std::string::npos) << summary;
                continue;
            }
            at = summary.find(start + "σp = ", at);
            ASSERT_NE(at, std::string::npos) << label << " missing or out of order in\n" << summary;
            const std::string line = summary.substr(at + 1, summary.find('\n', at + 1) - at - 1);
            const int page = summaryPages + sheet;
            EXPECT_TRUE(line.ends_with(" " + std::to_string(page))) << line;
            EXPECT_NE(lines(pdf, page).find("Name: " + label + "\n"), std::string::npos) << page;
            ++sheet;
        }
        std::string text;
        for (int page = 1; page <= pages; ++page)
            text += lines(pdf, page);
        if (piped) {
            EXPECT_EQ(text, first);
        }
        first = text;
    }
}

// One sheet a page, in the order of the rows, also for the rectangular
// spline's longer sheet with two label lines.
TEST_F(ProgramRuns, PdfHoldsEverySheetInTheOrderOfTheRows)
{
    const fs::path pdf = file("splines.pdf");
    const std::string table = "Name,Position,Form,Chamfer\n"
                              "输入轴花键,P1,Involute,0.2\n"
                              "\"滑移齿轮, 矩形\",P2,Rectangular,0.2\n"
                              "Output spline,P3,Rectangular,0\n";
    // No display at all, and one that cannot be reached: the PDF needs neither.
    for (const std::string display : {"DISPLAY=", "DISPLAY=:97"}) {
        SCOPED_TRACE(display);
        fs::remove(pdf);
        const Finished done = calc({"spline", "--defaults", "--pdf", pdf.string()}, table,
                                   {display, "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
        EXPECT_EQ(done.Status, 0) << done.Err;
        EXPECT_NE(done.Out.find("Output spline,P3"), std::string::npos);
        ASSERT_TRUE(fs::exists(pdf));
        const int pages = pdfPages(pdf);
        // The summary and three sheets, a long one going on over a second page.
        EXPECT_GE(pages, 4);

        // Each sheet starts a page, with the row's labels under the title.
        struct Row {
            const char* Name;
            const char* Position;
            const char* Stress;
            const char* Verdict;
        };
        const Row rows[] = {{"输入轴花键", "P1", "89.957", "强度足够!"},
                            {"滑移齿轮, 矩形", "P2", "156.880", "强度不够!"},
                            {"Output spline", "P3", "106.679", "强度足够!"}};
        std::vector<std::string> sheets;
        std::vector<int> sheetPages;
        for (int page = 1; page <= pages; ++page) {
            const std::string text = pdfText(pdf, page);
            const std::string raw = run(KESTROVA_PDFTOTEXT, {"-raw", "-enc", "UTF-8", "-f", std::to_string(page), "-l",
                                                             std::to_string(page), pdf.string(), "-"}).Out;
            // Numbered through the document.
            EXPECT_NE(raw.find("第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页"),
                      std::string::npos)
                << raw;
            // A sheet's later page is headed by its title, its labels and 续.
            if (text.starts_with("花键联接强度校核计算书") && !text.starts_with("花键联接强度校核计算书（续）")) {
                sheets.push_back(text);
                sheetPages.push_back(1);
            } else if (!sheets.empty()) {
                sheets.back() += text;
                ++sheetPages.back();
                const Row& row = rows[sheets.size() - 1];
                const std::size_t head = raw.find("花键联接强度校核计算书（续）");
                ASSERT_NE(head, std::string::npos) << raw;
                const std::string line = raw.substr(head, raw.find('\n', head) - head);
                EXPECT_NE(line.find(row.Name), std::string::npos) << line;
                EXPECT_NE(line.find(row.Position), std::string::npos) << line;
            }
        }
        ASSERT_EQ(sheets.size(), std::size(rows));
        // A sheet over two pages says so on each.
        EXPECT_EQ(sheetPages[1], 2);
        for (std::size_t i = 0; i < sheets.size(); ++i)
            for (int page = 1; sheetPages[i] > 1 && page <= sheetPages[i]; ++page)
                EXPECT_NE(sheets[i].find("本计算书 第 " + std::to_string(page) + "/" + std::to_string(sheetPages[i]) + " 页"),
                          std::string::npos)
                    << sheets[i];
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            SCOPED_TRACE(rows[i].Name);
            EXPECT_NE(sheets[i].find(std::string("Name: ") + rows[i].Name), std::string::npos) << sheets[i];
            EXPECT_NE(sheets[i].find(std::string("Position: ") + rows[i].Position), std::string::npos);
            EXPECT_NE(sheets[i].find(rows[i].Stress), std::string::npos);
            EXPECT_NE(sheets[i].find(rows[i].Verdict), std::string::npos);
        }
    }
}

// A row refused for its geometry gets a sheet with its data and the refusal;
// only a row that was not run at all has none.
TEST_F(ProgramRuns, PdfOfComputedAndRefusedRows)
{
    const fs::path pdf = file("keys.pdf");
    const Finished done = calc({"key", Examples + "/keys.csv", "--pdf=" + pdf.string()});
    EXPECT_EQ(done.Status, 0) << done.Err;
    EXPECT_EQ(done.Err.find("no calculation sheet"), std::string::npos) << done.Err;
    const std::string text = pdfText(pdf);
    for (const char* label : {"输入轴 联轴器", "输入轴 小齿轮", "中间轴 大齿轮", "中间轴 滑移齿轮", "输出轴 链轮", "输出轴 联轴器"})
        EXPECT_NE(text.find(std::string("Name: ") + label), std::string::npos) << label;
    EXPECT_NE(text.find("备用轴"), std::string::npos);
    EXPECT_NE(text.find("切向键的工作面宽度不能小于或等于倒角!"), std::string::npos);
}

TEST_F(ProgramRuns, PdfThatCannotBeWritten)
{
    const std::string table = "Name,Torque\nA,446.3\n";
    struct Case {
        fs::path Pdf;
        std::string Input;
        int Status;
        std::string Err;
    };
    fs::create_directory(file("folder"));
    const Case cases[] = {
        {file("no-such-folder") / "x.pdf", table, 2, ": No such file or directory\n"},
        {file("folder"), table, 2, ": Is a directory\n"},
        {file("none.pdf"), "Name,Torque\nA,-1\n", 1, "no row was computed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pdf.string());
        const Finished done = calc({"spline", "--defaults", "--pdf", c.Pdf.string()}, c.Input, {"DISPLAY="});
        EXPECT_EQ(done.Status, c.Status);
        EXPECT_NE(done.Err.find(c.Err), std::string::npos) << done.Err;
        EXPECT_FALSE(fs::is_regular_file(c.Pdf));
    }
    EXPECT_TRUE(fs::is_empty(file("folder")));
}

const std::string KeyTable = "Name,Torque,ShaftDiameter,WorkingHeight,WorkingLength,KeyWidth\nK1,202,30,3,25,6\n";

bool IsLink(const fs::path& path)
{
    return fs::is_symlink(fs::symlink_status(path));
}

// Targets a careless program destroys. Each one is set up, named as the PDF
// or the table's file, and looked at afterwards: only a regular file is
// ever replaced, a link and a special file stay what they are, and the
// input is never written over.
TEST_F(ProgramRuns, HostileTargetsAreWrittenAsTheShellWouldOrRefused)
{
    struct Case {
        const char* Name;
        std::function<fs::path()> Make;  // gives the path to name
        const char* Option;              // --pdf or -o
        int Status;
        std::function<void(const fs::path&, const Finished&)> Check;
    };
    const std::string pdfStart = "%PDF-";
    const Case cases[] = {
        {"DeviceNode", [&] { return device("null", 1, 3); }, "--pdf", 0,
         [](const fs::path& p, const Finished&) { EXPECT_TRUE(fs::is_character_file(p)); }},
        {"DeviceNodeForTheTable", [&] { return device("null2", 1, 3); }, "-o", 0,
         [](const fs::path& p, const Finished& done) {
             EXPECT_TRUE(fs::is_character_file(p));
             EXPECT_EQ(done.Out, "");
         }},
        {"LiveLink",
         [&] {
             WriteFile(file("target.pdf"), "old");
             fs::create_symlink("target.pdf", file("live.pdf"));
             return file("live.pdf");
         },
         "--pdf", 0,
         [&](const fs::path& p, const Finished&) {
             EXPECT_TRUE(IsLink(p));
             EXPECT_TRUE(ReadFile(file("target.pdf")).starts_with(pdfStart));
         }},
        {"DanglingLink",
         [&] {
             fs::create_symlink("made.csv", file("dangling.csv"));
             return file("dangling.csv");
         },
         "-o", 0,
         [&](const fs::path& p, const Finished&) {
             EXPECT_TRUE(IsLink(p));
             EXPECT_TRUE(ReadFile(file("made.csv")).starts_with("Name,Torque"));
         }},
        {"ReadOnlyFileKeepsItsMode",
         [&] {
             WriteFile(file("ro.pdf"), "old");
             fs::permissions(file("ro.pdf"), fs::perms(0444));
             return file("ro.pdf");
         },
         "--pdf", 0,
         [](const fs::path& p, const Finished&) {
             EXPECT_EQ(fs::status(p).permissions(), fs::perms(0444));
             EXPECT_TRUE(ReadFile(p).starts_with("%PDF-"));
         }},
        {"InputAsPdf", [&] { return file("in.csv"); }, "--pdf", 2,
         [&](const fs::path& p, const Finished& done) {
             EXPECT_EQ(ReadFile(p), KeyTable);
             EXPECT_NE(done.Err.find("is the input table: it is not written over"), std::string::npos) << done.Err;
             EXPECT_EQ(done.Out, "");
         }},
        {"InputAsTableThroughALink",
         [&] {
             fs::create_symlink("in.csv", file("in-link.csv"));
             return file("in-link.csv");
         },
         "-o", 2, [&](const fs::path&, const Finished&) { EXPECT_EQ(ReadFile(file("in.csv")), KeyTable); }},
        {"NameThatIsNotUtf8",
         [&] {
             WriteFile(file("caf\xef\xbf\xbd.pdf"), "other");
             return file("caf\xe9.pdf");
         },
         "--pdf", 0,
         [&](const fs::path& p, const Finished&) {
             EXPECT_TRUE(ReadFile(p).starts_with(pdfStart));
             EXPECT_EQ(ReadFile(file("caf\xef\xbf\xbd.pdf")), "other");
         }},
        {"FolderThatIsNotUtf8",
         [&] {
             fs::create_directory(file("d\xff"));
             return file("d\xff") / "x.csv";
         },
         "-o", 0, [](const fs::path& p, const Finished&) { EXPECT_TRUE(ReadFile(p).starts_with("Name,")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFile(file("in.csv"), KeyTable);
        const fs::path target = c.Make();
        if (target.empty()) {
            std::printf("%s: skipped, only root makes device nodes\n", c.Name);
            continue;
        }
        const Finished done = calc({"key", file("in.csv").string(), c.Option, target.string()}, {}, {"DISPLAY="});
        EXPECT_EQ(done.Status, c.Status) << done.Err;
        c.Check(target, done);
        // No temporary file is left beside the target.
        for (const auto& entry : fs::directory_iterator(target.parent_path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
}

// A FIFO is written as a pipe: its reader gets the PDF, and it stays a FIFO.
TEST_F(ProgramRuns, AFifoTargetReachesItsReader)
{
    const fs::path fifo = file("pdf.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = ReadFile(fifo); });
    const Finished done = calc({"key", "--pdf", fifo.string()}, KeyTable, {"DISPLAY="});
    reader.join();
    EXPECT_EQ(done.Status, 0) << done.Err;
    EXPECT_TRUE(received.starts_with("%PDF-"));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// A table rewritten while the PDF reads it again would give a PDF of other
// data than the output table. The PDF goes into a FIFO: its first bytes come
// once the first reading is done, and the PDF cannot get past some sheets
// before its reader goes on, so the table changes between the readings.
TEST_F(ProgramRuns, ATableThatChangesWhileThePdfReadsItStopsTheRun)
{
    std::string table = "Name,Torque\n";
    for (int row = 1; row <= 150; ++row)
        table += "K" + std::to_string(row) + ",179.6\n";
    // Beyond the first part the reading takes, after the rows it paints first.
    table += std::string(70000, '\n') + "Last,179.6\n";
    WriteFile(file("rows.csv"), table);
    const fs::path fifo = file("pdf.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        std::ifstream pdf(fifo, std::ios::binary);
        char start[5] = {};
        pdf.read(start, sizeof start);
        std::fstream rows(file("rows.csv"), std::ios::in | std::ios::out | std::ios::binary);
        rows.seekp(static_cast<std::streamoff>(table.size() - 6));
        rows << "888.0";
        rows.close();
        received = std::string(start, sizeof start) + std::string(std::istreambuf_iterator<char>(pdf), {});
    });
    const Finished done = calc({"key", "--defaults", file("rows.csv").string(), "--pdf", fifo.string(), "-o",
                                file("out.csv").string()},
                               {}, {"DISPLAY="});
    reader.join();
    EXPECT_EQ(done.Status, 2) << done.Err;
    EXPECT_NE(done.Err.find("the table changed while it was read"), std::string::npos) << done.Err;
    EXPECT_TRUE(received.starts_with("%PDF-"));
    EXPECT_FALSE(fs::exists(file("out.csv")));
}

// A link planted in a world-writable sticky folder by another user: the
// kernel, asked to follow it, refuses (when its protection is on), and the
// file it points at is left alone either way; the link itself stays.
TEST_F(ProgramRuns, ALinkInAStickyFolderIsLeftToTheKernel)
{
    const fs::path shared = file("shared");
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    WriteFile(file("victim.txt"), "precious");
    const fs::path link = shared / "report.pdf";
    fs::create_symlink(file("victim.txt"), link);
    if (lchown(link.c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "only root plants a link as another user";
    const Finished done = calc({"key", "--pdf", link.string()}, KeyTable, {"DISPLAY="});
    EXPECT_TRUE(IsLink(link));
    if (ReadFile("/proc/sys/fs/protected_symlinks").starts_with("1")) {
        EXPECT_EQ(done.Status, 2);
        EXPECT_NE(done.Err.find("Permission denied"), std::string::npos) << done.Err;
        EXPECT_EQ(ReadFile(file("victim.txt")), "precious");
    } else {
        // Without the kernel's protection a link is followed as the shell would.
        EXPECT_EQ(done.Status, 0) << done.Err;
    }
}

TEST_F(ProgramRuns, PdfToStandardOutputAndTheTableToItsFile)
{
    const Finished done = calc({"key", "--pdf", "-", "-o", file("t.csv").string()}, KeyTable, {"DISPLAY="});
    EXPECT_EQ(done.Status, 0) << done.Err;
    EXPECT_TRUE(done.Out.starts_with("%PDF-"));
    EXPECT_TRUE(ReadFile(file("t.csv")).starts_with("Name,Torque"));
    EXPECT_FALSE(fs::exists(file("-")));
    // With the PDF on standard output and no -o, there is no table at all.
    const Finished alone = calc({"key", "--pdf", "-"}, KeyTable, {"DISPLAY="});
    EXPECT_TRUE(alone.Out.starts_with("%PDF-"));
    EXPECT_EQ(alone.Out.find("Name,Torque"), std::string::npos);
}

// As a user who may not write in /dev: /dev/stdout is a link the kernel
// follows to the program's own standard output.
TEST_F(ProgramRuns, DevStdoutAsAnOrdinaryUser)
{
    fs::permissions(dir(), fs::perms(0777));
    WriteFile(file("stdout"), "");
    fs::permissions(file("stdout"), fs::perms(0666));
    WriteFile(file("in.csv"), KeyTable);
    fs::permissions(file("in.csv"), fs::perms(0644));
    const std::vector<std::string> arguments{"key", file("in.csv").string(), "--pdf", "/dev/stdout", "-o",
                                             file("t.csv").string()};
    Finished done;
    if (geteuid() != 0) {
        done = calc(arguments, {}, {"DISPLAY="});
    } else {
        const Finished probe = run("/usr/bin/setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "/bin/true"});
        if (probe.Status != 0)
            GTEST_SKIP() << "cannot run as another user here";
        std::vector<std::string> asNobody{"--reuid=65534", "--regid=65534", "--clear-groups", KESTROVA_CALC};
        asNobody.insert(asNobody.end(), arguments.begin(), arguments.end());
        done = run("/usr/bin/setpriv", asNobody, {}, {"DISPLAY=", "HOME=/nonexistent"});
    }
    EXPECT_EQ(done.Status, 0) << done.Err;
    EXPECT_TRUE(done.Out.starts_with("%PDF-"));
}

// Output failures say why, with exit 2; help and version too.
TEST_F(ProgramRuns, AFullDeviceIsAnOutputFailure)
{
    const fs::path full = device("full", 1, 7);
    if (full.empty())
        GTEST_SKIP() << "only root makes device nodes";
    struct Case {
        std::vector<std::string> Arguments;
        bool ToStandardOutput;
    };
    const Case cases[] = {
        {{"--help"}, true},
        {{"--version"}, true},
        {{"key"}, true},
        {{"key", "-o", full.string()}, false},
        {{"key", "--pdf", full.string()}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.back());
        const Finished done = calc(c.Arguments, KeyTable, {"DISPLAY="}, c.ToStandardOutput ? full : fs::path());
        EXPECT_EQ(done.Status, 2) << done.Err;
        EXPECT_NE(done.Err.find("No space left on device"), std::string::npos) << done.Err;
        EXPECT_TRUE(fs::is_character_file(full));
    }
}

// An endless input (a zero device) and memory running out end with a
// message and exit 2, never an abort.
TEST_F(ProgramRuns, EndlessInputAndNoMemoryLeftAreMessagesNotAborts)
{
    const fs::path zero = device("zero", 1, 5);
    if (!zero.empty()) {
        const Finished endless = calc({"key", zero.string()});
        EXPECT_EQ(endless.Status, 2);
        EXPECT_NE(endless.Err.find("line 1: a record longer than"), std::string::npos) << endless.Err;
    }

#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    // However little address space is left (from the least the program's
    // libraries load in), the PDF is written or the run ends in the message,
    // never in an abort or a crash, and leaves no part of a PDF.
    WriteFile(file("few.csv"), "Name,Torque\nK1,100\nK2,x\n");
    bool starvedOnce = false;
    for (int limit = 80000; limit <= 150000; limit += 5000) {
        SCOPED_TRACE(limit);
        fs::remove(file("few.pdf"));
        const Finished done = run("/bin/sh", {"-c", "ulimit -v " + std::to_string(limit)
                                                        + " && exec \"$0\" key \"$1\" --defaults --pdf \"$2\" -o \"$3\"",
                                              KESTROVA_CALC, file("few.csv").string(), file("few.pdf").string(),
                                              file("few-out.csv").string()},
                                  {}, {"DISPLAY="});
        if (done.Status == 2) {
            starvedOnce = true;
            EXPECT_NE(done.Err.find("kestrova-calc: out of memory\n"), std::string::npos) << done.Err;
            EXPECT_FALSE(fs::exists(file("few.pdf")));
        } else {
            EXPECT_EQ(done.Status, 1) << done.Err;
            EXPECT_GT(pdfPages(file("few.pdf")), 0);
        }
    }
    EXPECT_TRUE(starvedOnce);
#endif
}

// With --pdf, memory does not grow with the rows: each sheet is painted and
// dropped, the summary's lines wait in a file and are laid out a page at a
// time. Kept, the sheets of the
// larger table alone would take some 7 MB more (about 13 KB a row).
TEST_F(ProgramRuns, PdfMemoryStaysFlatWithTheRows)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's own memory hides the program's";
#else
    const auto peakKb = [&](int rows) {
        std::string table = "Name,Torque\n";
        for (int row = 1; row <= rows; ++row)
            table += "K" + std::to_string(row) + ",1\n";
        WriteFile(file("rows.csv"), table);
        const Finished done = run("/usr/bin/time", {"-f", "%M", "-o", file("peak").string(), KESTROVA_CALC, "key",
                                                    "--defaults", file("rows.csv").string(), "--pdf",
                                                    file("rows.pdf").string(), "-o", file("rows-out.csv").string()},
                                  {}, {"DISPLAY="});
        EXPECT_EQ(done.Status, 0) << done.Err;
        EXPECT_GT(pdfPages(file("rows.pdf")), rows);
        return std::stol(ReadFile(file("peak")));
    };
    const long few = peakKb(60);
    const long many = peakKb(600);
    EXPECT_LT(many - few, 2500) << few << " KB for 60 rows, " << many << " KB for 600";
#endif
}

// A label longer than a sheet can show (a whole text pasted into a cell) is
// cut on paper, its end a "…", and named in the warnings of its sheet and of
// the summary; the table keeps it whole. Laid out whole, such labels took
// minutes and hundreds of megabytes.
TEST_F(ProgramRuns, PdfCutsALabelTooLongForASheet)
{
    const std::string label = "L" + std::string(200000, 'x');
    std::string table = "Name,Torque\n";
    for (int row = 0; row < 3; ++row)
        table += label + ",100\n";
    WriteFile(file("long.csv"), table);
    const Finished done = run("/usr/bin/time", {"-f", "%M", "-o", file("peak").string(), KESTROVA_CALC, "key",
                                                "--defaults", file("long.csv").string(), "--pdf",
                                                file("long.pdf").string(), "-o", file("long-out.csv").string()},
                              {}, {"DISPLAY="});
    ASSERT_EQ(done.Status, 0) << done.Err;
    EXPECT_NE(ReadFile(file("long-out.csv")).find("\n" + label + ",100,"), std::string::npos);
    const auto squeezed = [](std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    };
    const std::string pdf =
        squeezed(run(KESTROVA_PDFTOTEXT, {"-raw", "-enc", "UTF-8", file("long.pdf").string(), "-"}).Out);
    const std::string shown = "L" + std::string(199, 'x') + "…";
    const std::string warning = "“Name”长200001个字符，本计算书只写出前200个，全文见表格。";
    EXPECT_EQ(pdf.find(label.substr(0, 202)), std::string::npos);
    std::size_t count = 0;
    for (std::size_t at = pdf.find(warning); at != std::string::npos; at = pdf.find(warning, at + 1))
        ++count;
    EXPECT_EQ(count, 6U) << "on each sheet and each summary line";
    EXPECT_NE(pdf.find("Name:" + shown), std::string::npos);
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's own memory would hide the program's.
    EXPECT_LT(std::stol(ReadFile(file("peak"))), 64 * 1024) << "KB at the peak";
#endif
}

// The summary's lines wait in a file of TMPDIR's that no name leads to, and
// a run that cannot make one says so and leaves no PDF.
TEST_F(ProgramRuns, PdfSummaryWaitsInAnUnnamedFileOfTmpdir)
{
    const fs::path spool = file("spool");
    fs::create_directory(spool);
    const fs::path pdf = file("t.pdf");
    const Finished done = calc({"key", "--pdf", pdf.string()}, KeyTable, {"DISPLAY=", "TMPDIR=" + spool.string()});
    EXPECT_EQ(done.Status, 0) << done.Err;
    EXPECT_EQ(pdfPages(pdf), 2);
    for (const auto& entry : fs::recursive_directory_iterator(spool))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
    fs::remove(pdf);
    const Finished none = calc({"key", "--pdf", pdf.string()}, KeyTable,
                               {"DISPLAY=", "TMPDIR=" + (spool / "gone").string()});
    EXPECT_EQ(none.Status, 2);
    EXPECT_NE(none.Err.find("cannot keep the PDF's summary in a temporary file: No such file or directory"),
              std::string::npos)
        << none.Err;
    EXPECT_FALSE(fs::exists(pdf));
}

// A display platform inherited from the desktop, with no display to reach.
TEST_F(ProgramRuns, PdfWhateverPlatformIsInherited)
{
    for (const char* platform : {"QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM=wayland"}) {
        SCOPED_TRACE(platform);
        const fs::path pdf = file("p.pdf");
        const Finished done = calc({"key", "--pdf", pdf.string()}, KeyTable,
                                   {platform, "DISPLAY=", "WAYLAND_DISPLAY="});
        EXPECT_EQ(done.Status, 0) << done.Err;
        EXPECT_EQ(pdfPages(pdf), 2);  // the summary, then the sheet
        EXPECT_NE(done.Out.find("K1,202"), std::string::npos);
    }
}

// What a spreadsheet reads: Python's csv module with the encoding Excel's
// files need gives back the cells, the Chinese verdict included.
TEST_F(ProgramRuns, ExcelOutputReadsBackWithAByteOrderMark)
{
    const Finished done = calc({"key", "--excel", "-o", file("excel.csv").string()}, KeyTable);
    EXPECT_EQ(done.Status, 0) << done.Err;
    const std::string script = "import csv,sys\n"
                               "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline='')))\n"
                               "h=rows[0]\n"
                               "print(h[0], len(rows), rows[1][h.index('VerdictText')], rows[1][h.index('Error')]=='')\n";
    WriteFile(file("read.py"), script);
    const Finished read = run(KESTROVA_PYTHON, {file("read.py").string(), file("excel.csv").string()});
    EXPECT_EQ(read.Status, 0) << read.Err;
    EXPECT_EQ(read.Out, "Name 2 强度足够! True\n");
}

// Rows leave as they are computed: the first row's line is there to read
// while the input is still open.
TEST_F(ProgramRuns, TheFirstRowLeavesBeforeTheInputEnds)
{
    int in[2];
    int out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, file("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = KESTROVA_CALC;
    std::string job = "key";
    char* args[] = {program.data(), job.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    const std::string header = KeyTable.substr(0, KeyTable.find('\n') + 1);
    const std::string row = KeyTable.substr(header.size());
    ASSERT_EQ(write(in[1], KeyTable.data(), KeyTable.size()), static_cast<ssize_t>(KeyTable.size()));

    // Two lines (the header and the row) come back with the input still open.
    std::string got;
    while (std::count(got.begin(), got.end(), '\n') < 2) {
        pollfd ready{out[0], POLLIN, 0};
        ASSERT_EQ(poll(&ready, 1, 60000), 1) << "no output while the input is open; got: " << got;
        char buffer[4096];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        got.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_NE(got.find("\nK1,202,30,3,25,6,Computed,"), std::string::npos) << got;
    ASSERT_EQ(write(in[1], row.data(), row.size()), static_cast<ssize_t>(row.size()));
    close(in[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 3);
}

}  // namespace
}  // namespace kestrova::cli
