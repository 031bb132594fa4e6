// The program itself, run as a user runs it: the example in the README,
// exit statuses, options, the text sheets and the PDF read back with
// poppler. The PDF runs have no display, so the program must start Qt's
// offscreen platform by itself.
#include "jobs/jobdefinition.h"
#include "jobs/sheetstext.h"
#include "jobs/tablerun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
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

    // Starts a command (a program and its arguments) with its standard
    // streams set up by the caller and every signal at its default; the
    // caller waits for it (Ended).
    pid_t start(std::vector<std::string> argv, const std::function<void(posix_spawn_file_actions_t&)>& streams,
                const std::vector<std::string>& environment = {}) const
    {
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
        streams(actions);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigdefault(&attributes, &all);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0].c_str(), &actions, &attributes, args.data(), envp.data()) != 0)
            pid = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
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

    // The pages a sheet of that title starts on, first to last: a sheet too
    // tall for its page goes on over the next, headed as its continuation.
    std::vector<int> sheetStarts(const fs::path& pdf, const std::string& title) const
    {
        std::vector<int> starts;
        for (int page = 1, pages = pdfPages(pdf); page <= pages; ++page)
            if (const std::string text = pdfText(pdf, page); text.starts_with(title) && !text.starts_with(title + "（续）"))
                starts.push_back(page);
        return starts;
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

// "spline, key, ... or standarddiameter": every job of the list, in its order.
std::string EveryJobByName()
{
    std::string names;
    const auto jobs = Jobs();
    for (std::size_t i = 0; i < jobs.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == jobs.size() ? " or " : ", ") + std::string(jobs[i]->Name);
    return names;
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
        {{"key", "--defaults"}, "Name,Torque\na,1\nb\n", 1,
         "kestrova-calc: 2 rows read, 1 computed, 1 with Error, the first on line 3\n"},
        {{"key"}, "Name,Position\na,1\n", 2, "line 1: no column of the header is an input of the key job"},
        {{"key"}, "Name,Torque [N.m]\na,1\n", 2, "line 1: column \"Torque [N.m]\" is not an input name; it looks like Torque"},
        {{"bolt"}, "", 2,
         "unknown job \"bolt\": " + EveryJobByName() + " (kestrova-calc --help tells more)\nkestrova-calc: 0 rows read"},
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

// An encoding that is not UTF-8 is said once, also when only the table's end
// decides it; the one the user names is read without a word.
TEST_F(ProgramRuns, TheTablesEncodingIsSaidOrNamed)
{
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("Name\tTorque\na\t202\n"))
        utf16 += std::string{c, '\0'};
    // 注 and 前一 in GB18030, bytes that are UTF-8 too.
    const std::string gb18030 = "\xD7\xA2,Torque\n\xC7\xB0\xD2\xBB,202\n";
    struct Case {
        std::vector<std::string> Arguments;
        std::string Input;
        std::string Said;  // empty: no word on the encoding
        std::string Label;
    };
    const Case cases[] = {
        {{"key", "--defaults"}, utf16, Utf16Note, "a"},
        {{"key", "--defaults", "--encoding", "utf-16"}, utf16, "", "a"},
        {{"key", "--defaults"}, gb18030, Gb18030PreferredNote, "前一"},
        {{"key", "--defaults", "--encoding=utf-8"}, gb18030, "", "\xC7\xB0\xD2\xBB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.back());
        const Finished done = calc(c.Arguments, c.Input);
        EXPECT_EQ(done.Status, 0) << done.Err;
        EXPECT_EQ(done.Err.find("kestrova-calc: the table"), c.Said.empty() ? std::string::npos : 0) << done.Err;
        if (!c.Said.empty()) {
            EXPECT_EQ(done.Err.substr(0, done.Err.find('\n')), "kestrova-calc: " + c.Said);
        }
        EXPECT_NE(done.Out.find("\n" + c.Label + (c.Input == utf16 ? "\t202" : ",202")), std::string::npos) << done.Out;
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
                if (column.Choice != nullptr && column.Choice->Caption != nullptr && *column.Choice->Caption != '\0') {
                    EXPECT_NE(text.find(std::string("also \"") + column.Choice->Caption + "\""), std::string::npos)
                        << text;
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

// The summary's page, then the sheets, each from the top of a page.
TEST_F(ProgramRuns, AThreeRowTableGivesTheSummaryAndThreeSheets)
{
    const fs::path pdf = file("keys.pdf");
    const Finished done = calc({"key", "--defaults", "--pdf", pdf.string()}, "Name,Form\n输入轴键,Flat\nWedge 2,Taper\n切向键 3,Tangential\n",
                               {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
    EXPECT_EQ(done.Status, 0) << done.Err;
    std::vector<int> starts = sheetStarts(pdf, "键联接强度校核计算书");
    ASSERT_EQ(starts.size(), 3U);
    EXPECT_EQ(starts.front(), 2);
    starts.push_back(pdfPages(pdf) + 1);
    const char* const labels[] = {"输入轴键", "Wedge 2", "切向键 3"};
    const char* const verdicts[] = {"强度足够!", "强度不够!", "强度足够!"};
    const std::string summary = pdfText(pdf, 1);
    EXPECT_TRUE(summary.starts_with("计算书汇总")) << summary;
    for (std::size_t sheet = 0; sheet < 3; ++sheet) {
        std::string text;
        for (int page = starts[sheet]; page < starts[sheet + 1]; ++page)
            text += pdfText(pdf, page);
        EXPECT_NE(text.find(std::string("Name: ") + labels[sheet]), std::string::npos) << text;
        EXPECT_NE(text.find(verdicts[sheet]), std::string::npos) << text;
        EXPECT_NE(summary.find(labels[sheet]), std::string::npos) << summary;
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
    const std::vector<int> starts = sheetStarts(pdf, "键联接强度校核计算书");
    ASSERT_EQ(starts.size(), 2U);
    std::string second;
    for (int page = starts[1]; page <= pdfPages(pdf); ++page)
        second += pdfText(pdf, page);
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
        std::vector<int> starts;
        for (int page = summaryPages + 1; page <= pages; ++page)
            if (const std::string text = lines(pdf, page);
                text.starts_with("键联接强度校核计算书") && !text.starts_with("键联接强度校核计算书（续）"))
                starts.push_back(page);
        ASSERT_EQ(starts.size(), std::size_t{Rows - 1});
        EXPECT_EQ(starts.front(), summaryPages + 1);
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
            // The row's lines, up to the next row: a long warning may wrap,
            // and the page stands at the end of one of them.
            const std::size_t next = summary.find("\n" + std::to_string(row + 2) + " K", at + 1);
            const std::string rowText = summary.substr(at + 1, next == std::string::npos ? next : next - at - 1);
            const int page = starts[std::size_t(sheet - 1)];
            const std::string pageEnd = std::to_string(page) + "\n";
            const std::string padded = "\n" + rowText + "\n";
            EXPECT_TRUE(padded.find(" " + pageEnd) != std::string::npos || padded.find("\n" + pageEnd) != std::string::npos)
                << rowText;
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

// The whole file's title block is on the summary's page too.
TEST_F(ProgramRuns, PdfSummaryCarriesTheWholeFilesTitleBlock)
{
    const fs::path pdf = file("block.pdf");
    const Finished done = calc({"key", "--pdf", pdf.string(), "--title-block", "Project=KS-7", "--title-block",
                                "设计=张力足", "-o", file("out.csv").string()},
                               "Name,Torque,ShaftDiameter,WorkingHeight,WorkingLength,KeyWidth,Project\n"
                               "K1,202,30,3,25,6,Row-9\n",
                               {"DISPLAY="});
    ASSERT_EQ(done.Status, 0) << done.Err;
    const auto joined = [](std::string text) {
        std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
        return text;
    };
    const std::string summary = joined(pdfText(pdf, 1));
    EXPECT_NE(summary.find("项目KS-7"), std::string::npos) << summary;
    EXPECT_NE(summary.find("设计张力足"), std::string::npos) << summary;
    EXPECT_NE(joined(pdfText(pdf, 2)).find("张力足"), std::string::npos);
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
    EXPECT_EQ(sheetStarts(pdf, "键联接强度校核计算书"), std::vector<int>{2});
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
        // The summary, then the sheet.
        EXPECT_EQ(sheetStarts(pdf, "键联接强度校核计算书"), std::vector<int>{2});
        EXPECT_NE(done.Out.find("K1,202"), std::string::npos);
    }
}

// Run from cron, su or a container there is no XDG_RUNTIME_DIR: Qt says
// nothing of it, and leaves no folder of its own behind in the temporary
// folder; the folder the run gives it instead is gone too.
TEST_F(ProgramRuns, PdfWithoutARuntimeFolderSaysNothingAndLeavesNothing)
{
    const fs::path temporary = file("tmp");
    fs::create_directory(temporary);
    const fs::path pdf = file("k.pdf");
    const Finished done = calc({"key", "--pdf", pdf.string(), "-o", file("t.csv").string()}, KeyTable,
                               {"XDG_RUNTIME_DIR=", "TMPDIR=" + temporary.string(), "DISPLAY="});
    EXPECT_EQ(done.Status, 0) << done.Err;
    EXPECT_EQ(done.Err.find("XDG_RUNTIME_DIR"), std::string::npos) << done.Err;
    EXPECT_EQ(done.Err.find("QStandardPaths"), std::string::npos) << done.Err;
    EXPECT_EQ(sheetStarts(pdf, "键联接强度校核计算书"), std::vector<int>{2});
    EXPECT_TRUE(fs::is_empty(temporary));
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

// A label that a spreadsheet would evaluate (a live link here) reaches it as
// text with --excel, and byte for byte without.
TEST_F(ProgramRuns, ExcelOutputKeepsTheUsersFormulasAsText)
{
    const std::string link = "=HYPERLINK(\"http://example.com\",\"go\")";
    const std::string table = "Name,Torque,ShaftDiameter,WorkingHeight,WorkingLength,KeyWidth\n\"=HYPERLINK(\"\"http://"
                              "example.com\"\",\"\"go\"\")\",202,30,3,25,6\n";
    const std::string script = "import csv,sys\n"
                               "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline='')))\n"
                               "print(rows[1][0])\n";
    WriteFile(file("read.py"), script);
    for (const bool excel : {true, false}) {
        SCOPED_TRACE(excel ? "--excel" : "plain");
        std::vector<std::string> arguments{"key", "-o", file("out.csv").string()};
        if (excel)
            arguments.push_back("--excel");
        const Finished done = calc(arguments, table);
        EXPECT_EQ(done.Status, 0) << done.Err;
        const Finished read = run(KESTROVA_PYTHON, {file("read.py").string(), file("out.csv").string()});
        EXPECT_EQ(read.Out, (excel ? "'" : "") + link + "\n");
    }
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

// How a started program ended: its exit status, or 128 and the signal.
int Ended(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// How many of a process's open files lie in a folder, named or unnamed.
int OpenFilesIn(pid_t pid, const fs::path& folder)
{
    int count = 0;
    std::error_code error;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const fs::path opened = fs::read_symlink(fd.path(), error);
        if (!error && opened.parent_path() == folder)
            ++count;
    }
    return count;
}

// The names in a folder other than the ones expected there.
std::vector<std::string> OtherNames(const fs::path& folder, const std::vector<std::string>& expected)
{
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end())
            others.push_back(name);
    }
    return others;
}

// A link, a FIFO or a device is written in place: a run refused before its
// first output leaves what it leads to as it was, and one that stops after
// writing there says that the file is incomplete.
TEST_F(ProgramRuns, WhatIsWrittenInPlaceIsOpenedOnlyOnceTheRunGoesAhead)
{
    struct Case {
        const char* Name;
        const char* Option;
        std::string Input;
        int Status;
        const char* Err;
    };
    const Case cases[] = {
        {"HeaderRefusedForTheTable", "-o", "x,y\n1,2\n", 2, "no column of the header is an input"},
        {"HeaderRefusedForThePdf", "--pdf", "x,y\n1,2\n", 2, "no column of the header is an input"},
        {"NoRowForThePdf", "--pdf", "Name,Torque\nA,-1\n", 1, "no row was computed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFile(file("real.csv"), "data\n");
        fs::remove(file("link.csv"));
        fs::create_symlink("real.csv", file("link.csv"));
        const Finished done = calc({"key", "--defaults", c.Option, file("link.csv").string()}, c.Input, {"DISPLAY="});
        EXPECT_EQ(done.Status, c.Status);
        EXPECT_NE(done.Err.find(c.Err), std::string::npos) << done.Err;
        EXPECT_EQ(done.Err.find("incomplete"), std::string::npos) << done.Err;
        EXPECT_EQ(ReadFile(file("real.csv")), "data\n");
    }
    // The first row is written through the link before the broken one stops the run.
    const Finished stopped = calc({"key", "-o", file("link.csv").string()}, KeyTable + "\"K2,3\n");
    EXPECT_EQ(stopped.Status, 2);
    EXPECT_TRUE(ReadFile(file("real.csv")).starts_with("Name,Torque"));
    EXPECT_NE(stopped.Err.find(file("link.csv").string() + " is incomplete: it was written in place and the run stopped"),
              std::string::npos)
        << stopped.Err;
}

// The table and the PDF named as one file, by whatever path, are refused
// before anything is written; only a device may take both.
TEST_F(ProgramRuns, OneFileNamedForBothOutputsIsRefused)
{
    fs::create_directory(file("d"));
    struct Case {
        const char* Name;
        std::function<void()> Make;
        std::string Table;
        std::string Pdf;
    };
    const std::string x = file("x").string();
    const Case cases[] = {
        {"SameName", [] {}, x, x},
        {"DotSlash", [] {}, x, (dir() / "." / "x").string()},
        {"ThroughAFolderAndBack", [] {}, (dir() / "d" / ".." / "x").string(), x},
        {"LinkToANameNotThereYet", [&] { fs::create_symlink("x", file("to-x")); }, file("to-x").string(), x},
        {"HardLink",
         [&] {
             WriteFile(file("x"), "old");
             fs::create_hard_link(file("x"), file("hard"));
         },
         x, file("hard").string()},
        {"StandardOutput", [] {}, "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const char* name : {"x", "to-x", "hard"})
            fs::remove(file(name));
        c.Make();
        const bool existed = fs::exists(file("x"));
        const Finished done = calc({"key", "-o", c.Table, "--pdf", c.Pdf}, KeyTable, {"DISPLAY="});
        EXPECT_EQ(done.Status, 2);
        EXPECT_NE(done.Err.find("is named for both the PDF and the table"), std::string::npos) << done.Err;
        EXPECT_EQ(done.Out, "");
        if (existed)
            EXPECT_TRUE(ReadFile(file("x")) == "old");
        else
            EXPECT_FALSE(fs::exists(file("x")));
    }
    // Standard output, a file here, named as a path for the other output.
    for (const std::vector<std::string>& outputs : std::vector<std::vector<std::string>>{
             {"--pdf", "/dev/stdout"}, {"-o", "/dev/stdout", "--pdf", "-"}, {"--pdf", file("stdout").string()}}) {
        SCOPED_TRACE(outputs.back());
        std::vector<std::string> arguments{"key"};
        arguments.insert(arguments.end(), outputs.begin(), outputs.end());
        const Finished done = calc(arguments, KeyTable, {"DISPLAY="});
        EXPECT_EQ(done.Status, 2);
        EXPECT_NE(done.Err.find("is named for both the PDF and the table"), std::string::npos) << done.Err;
        EXPECT_EQ(done.Out, "");
    }
    const fs::path null = device("null", 1, 3);
    if (null.empty())
        return;
    const Finished both = calc({"key", "-o", null.string(), "--pdf", null.string()}, KeyTable, {"DISPLAY="});
    EXPECT_EQ(both.Status, 0) << both.Err;
}

// A run ended by a signal, by a reader of its PDF that went away or by
// SIGKILL leaves its outputs as they were and no temporary file, beside
// them or in TMPDIR, where the copy of standard input for the PDF goes.
TEST_F(ProgramRuns, ARunEndedFromOutsideLeavesNoTemporaryFile)
{
    const fs::path scratch = file("scratch");
    const fs::path runtime = file("runtime");
    fs::create_directory(scratch);
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms(0700));
    const std::vector<std::string> environment{"DISPLAY=", "TMPDIR=" + scratch.string(),
                                               "XDG_RUNTIME_DIR=" + runtime.string()};
    const std::vector<std::string> expected{"in.fifo", "t.csv", "p.pdf", "stderr", "scratch", "runtime"};
    ASSERT_EQ(mkfifo(file("in.fifo").c_str(), 0600), 0);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        WriteFile(file("t.csv"), "old table");
        WriteFile(file("p.pdf"), "old pdf");
        // The input stays open: the program waits for its second row.
        const int feed = open(file("in.fifo").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(feed, 0);
        ASSERT_EQ(write(feed, KeyTable.data(), KeyTable.size()), static_cast<ssize_t>(KeyTable.size()));
        const pid_t pid = start({KESTROVA_CALC, "key", "-o", file("t.csv").string(), "--pdf", file("p.pdf").string()},
                                [&](posix_spawn_file_actions_t& a) {
                                    posix_spawn_file_actions_addopen(&a, 0, file("in.fifo").c_str(), O_RDONLY, 0);
                                    posix_spawn_file_actions_addopen(&a, 2, file("stderr").c_str(),
                                                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
                                },
                                environment);
        ASSERT_GT(pid, 0);
        // Both outputs' files beside them and the copy in TMPDIR are open.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while ((OpenFilesIn(pid, dir()) < 3 || OpenFilesIn(pid, scratch) < 1)
               && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_GE(OpenFilesIn(pid, dir()), 3);
        EXPECT_EQ(OpenFilesIn(pid, scratch), 1);
        kill(pid, signal);
        EXPECT_EQ(Ended(pid), 128 + signal);
        close(feed);
        EXPECT_EQ(ReadFile(file("t.csv")), "old table");
        EXPECT_EQ(ReadFile(file("p.pdf")), "old pdf");
        EXPECT_EQ(OtherNames(dir(), expected), std::vector<std::string>{});
        EXPECT_EQ(OtherNames(scratch, {}), std::vector<std::string>{});
    }

    // The PDF on standard output, whose reader has gone: SIGPIPE.
    WriteFile(file("in.csv"), KeyTable);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]);
    const pid_t pid = start({KESTROVA_CALC, "key", file("in.csv").string(), "-o", file("t.csv").string(), "--pdf", "-"},
                            [&](posix_spawn_file_actions_t& a) {
                                posix_spawn_file_actions_adddup2(&a, pipeEnds[1], 1);
                                posix_spawn_file_actions_addopen(&a, 2, file("stderr").c_str(),
                                                                 O_WRONLY | O_CREAT | O_TRUNC, 0600);
                            },
                            environment);
    ASSERT_GT(pid, 0);
    close(pipeEnds[1]);
    EXPECT_EQ(Ended(pid), 128 + SIGPIPE);
    EXPECT_EQ(ReadFile(file("t.csv")), "old table");
    EXPECT_EQ(OtherNames(dir(), {"in.csv", "in.fifo", "t.csv", "p.pdf", "stderr", "scratch", "runtime", "stdin"}),
              std::vector<std::string>{});
}

// Where an unnamed file cannot be given a name at the end (no /proc, as in
// some containers), the temporaries beside the outputs have names: a signal
// that ends the run, or the reader of its PDF going away, removes them.
TEST_F(ProgramRuns, ASignalRemovesTheTemporariesThatHaveNames)
{
    const std::vector<std::string> withoutProc{"/usr/bin/unshare", "-m", "--propagation", "private", "/bin/sh", "-c",
                                               "mount -t tmpfs none /proc && exec \"$0\" \"$@\""};
    std::vector<std::string> probe(withoutProc.begin() + 1, withoutProc.end());
    probe.push_back("/bin/true");
    if (run(withoutProc[0], probe).Status != 0)
        GTEST_SKIP() << "cannot hide /proc from a program here";
    const auto command = [&](const std::vector<std::string>& arguments) {
        std::vector<std::string> all = withoutProc;
        all.push_back(KESTROVA_CALC);
        all.insert(all.end(), arguments.begin(), arguments.end());
        return all;
    };
    const auto toStderr = [&](posix_spawn_file_actions_t& a) {
        posix_spawn_file_actions_addopen(&a, 2, file("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    };
    const std::vector<std::string> expected{"in.fifo", "in.csv", "t.csv", "p.pdf", "stderr", "stdin", "stdout"};
    const auto temporaries = [&] {
        std::vector<std::string> named = OtherNames(dir(), expected);
        std::erase_if(named, [](const std::string& name) { return !name.starts_with("."); });
        return named.size();
    };
    ASSERT_EQ(mkfifo(file("in.fifo").c_str(), 0600), 0);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        WriteFile(file("t.csv"), "old table");
        WriteFile(file("p.pdf"), "old pdf");
        const int feed = open(file("in.fifo").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(feed, 0);
        ASSERT_EQ(write(feed, KeyTable.data(), KeyTable.size()), static_cast<ssize_t>(KeyTable.size()));
        const pid_t pid = start(command({"key", "-o", file("t.csv").string(), "--pdf", file("p.pdf").string()}),
                                [&](posix_spawn_file_actions_t& a) {
                                    posix_spawn_file_actions_addopen(&a, 0, file("in.fifo").c_str(), O_RDONLY, 0);
                                    toStderr(a);
                                },
                                {"DISPLAY="});
        ASSERT_GT(pid, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (temporaries() < 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(temporaries(), 2u);
        kill(pid, signal);
        EXPECT_EQ(Ended(pid), 128 + signal) << ReadFile(file("stderr"));
        close(feed);
        EXPECT_EQ(ReadFile(file("t.csv")), "old table");
        EXPECT_EQ(ReadFile(file("p.pdf")), "old pdf");
        EXPECT_EQ(OtherNames(dir(), expected), std::vector<std::string>{});
    }

    WriteFile(file("in.csv"), KeyTable);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]);
    const pid_t pid = start(command({"key", file("in.csv").string(), "-o", file("t.csv").string(), "--pdf", "-"}),
                            [&](posix_spawn_file_actions_t& a) {
                                posix_spawn_file_actions_adddup2(&a, pipeEnds[1], 1);
                                toStderr(a);
                            },
                            {"DISPLAY="});
    ASSERT_GT(pid, 0);
    close(pipeEnds[1]);
    EXPECT_EQ(Ended(pid), 128 + SIGPIPE);
    EXPECT_EQ(ReadFile(file("t.csv")), "old table");
    EXPECT_EQ(OtherNames(dir(), expected), std::vector<std::string>{});
}

// Names as long as a folder takes, new or replacing a file, for the table
// and the PDF: no temporary name may be longer than the name itself.
TEST_F(ProgramRuns, TheLongestNamesAreWrittenAndReplaced)
{
    for (const std::size_t length : {std::size_t{248}, std::size_t{255}}) {
        SCOPED_TRACE(length);
        const std::string stem(length - 4, 'n');
        for (const char* option : {"-o", "--pdf"}) {
            const fs::path target = file(stem + (std::string(option) == "-o" ? ".csv" : ".pdf"));
            for (int time = 0; time < 2; ++time) {
                const Finished done = calc({"key", option, target.string()}, KeyTable, {"DISPLAY="});
                EXPECT_EQ(done.Status, 0) << option << " " << done.Err;
                EXPECT_GT(fs::file_size(target), 100u);
            }
        }
    }
}

// As a user who may write a file but not its folder: the file is written in
// place, as the shell's ">" would, with a note that it was not replaced in
// one step; a refused run leaves it alone.
TEST_F(ProgramRuns, AFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to set up a folder of another user";
    const Finished probe = run("/usr/bin/setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "/bin/true"});
    if (probe.Status != 0)
        GTEST_SKIP() << "cannot run as another user here";
    fs::permissions(dir(), fs::perms(0755));
    const fs::path locked = file("locked");
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms(0755));
    const fs::path target = locked / "t.csv";
    WriteFile(target, "old");
    fs::permissions(target, fs::perms(0666));
    const auto inode = [&] {
        struct stat status {};
        stat(target.c_str(), &status);
        return status.st_ino;
    };
    const ino_t before = inode();
    struct Case {
        std::string Input;
        int Status;
        const char* Starts;
    };
    for (const Case& c : {Case{"x,y\n1,2\n", 2, "old"}, Case{KeyTable, 0, "Name,Torque"}}) {
        SCOPED_TRACE(c.Status);
        const Finished done = run("/usr/bin/setpriv",
                                  {"--reuid=65534", "--regid=65534", "--clear-groups", KESTROVA_CALC, "key", "-o",
                                   target.string()},
                                  c.Input, {"HOME=/nonexistent"});
        EXPECT_EQ(done.Status, c.Status) << done.Err;
        EXPECT_TRUE(ReadFile(target).starts_with(c.Starts)) << ReadFile(target);
        EXPECT_EQ(inode(), before);
        EXPECT_NE(done.Err.find(target.string()
                                + " is written in place, its folder taking no new file: it is not replaced in one step"),
                  std::string::npos)
            << done.Err;
    }
    EXPECT_EQ(OtherNames(locked, {"t.csv"}), std::vector<std::string>{});
}

// A standard stream closed by the caller is no number for an output file to
// take: the notes stay out of the table, the PDF out of the table's file.
TEST_F(ProgramRuns, AClosedStandardStreamStaysClosed)
{
    WriteFile(file("in.csv"), KeyTable);
    WriteFile(file("std0"), KeyTable);
    struct Case {
        int Closed;
        std::vector<std::string> Arguments;
        int Status;
    };
    const Case cases[] = {
        {2, {"key", file("in.csv").string(), "-o", file("t.csv").string()}, 0},
        {1, {"key", file("in.csv").string(), "-o", file("t.csv").string(), "--pdf", "-"}, 2},
        {0, {"key", "-o", file("t.csv").string()}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Closed);
        WriteFile(file("t.csv"), "old");
        std::vector<std::string> command{KESTROVA_CALC};
        command.insert(command.end(), c.Arguments.begin(), c.Arguments.end());
        const pid_t pid = start(command,
                                [&](posix_spawn_file_actions_t& a) {
                                    for (int fd = 0; fd < 3; ++fd) {
                                        if (fd == c.Closed)
                                            posix_spawn_file_actions_addclose(&a, fd);
                                        else
                                            posix_spawn_file_actions_addopen(&a, fd, file("std" + std::to_string(fd)).c_str(),
                                                                             fd == 0 ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC,
                                                                             0600);
                                    }
                                },
                                {"DISPLAY="});
        ASSERT_GT(pid, 0);
        EXPECT_EQ(Ended(pid), c.Status);
        const std::string table = ReadFile(file("t.csv"));
        EXPECT_EQ(table.find("kestrova-calc:"), std::string::npos) << table;
        EXPECT_EQ(table.find("%PDF"), std::string::npos);
        EXPECT_TRUE(c.Status == 0 ? table.starts_with("Name,Torque") : table == "old") << table;
        if (c.Closed != 2) {
            EXPECT_NE(ReadFile(file("std2")).find("Bad file descriptor"), std::string::npos) << ReadFile(file("std2"));
        }
    }
}

}  // namespace
}  // namespace kestrova::cli
