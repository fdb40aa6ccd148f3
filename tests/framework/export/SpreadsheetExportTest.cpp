/*
 * Tests the print form's two spreadsheet routines, exportar_excel and exportar_excel2, by reading
 * each xlsx back with the Workbook reader. The checks cover cell types and formats for each
 * database kind, headers, column counts and widths, texts cut to the cell limit, the closing
 * messages, and what failures leave behind. exportar_excel reports success in a plain message and
 * throws when a write fails. exportar_excel2 asks whether to open the sheet and reports failures
 * in a message. The two also differ in sheet name and column widths.
 */
#include "ExportFixture.h"
#include "XlsxReader.h"
#include "support/SmallFileSystem.h"

#include <QDate>
#include <QDir>
#include <QGuiApplication>

#include <cerrno>
#include <cstring>

namespace {

using exporttest::Workbook;

// Text codes with leading zeros, every typed kind, and a row of nulls.
const QString kTyped = QStringLiteral(
    "select * from (values"
    " ('00123'::text, 42::integer, 1234.56::numeric(12,2), 2.5::float8, date '2026-03-04',"
    "  timestamp '2026-03-04 05:06:07', 'ABCU1234567'::text),"
    " ('0007', -3, 0.10, null, null, null, null)"
    ") as t(lacre, qtd, valor, peso, data, momento, conteiner)");

// Days since 1899-12-30, which is serial 0 in spreadsheets; e.g. 1900-03-01 gives 61.
double serial(const QDate &date) { return QDate(1899, 12, 30).daysTo(date); }

// Selects which of the two routines a case calls.
enum class Routine { Excel, Excel2 };

struct TypedCase
{
    Routine routine;
    // The single sheet name that routine writes.
    const char *sheet;
    QMessageBox::Icon icon; // of the message closing the export
};

class TypedCells : public exporttest::ExportFixture, public ::testing::WithParamInterface<TypedCase>
{
};

TEST_P(TypedCells, KeepTextAsTextAndNullsEmptyInOneSheet)
{
    const TypedCase c = GetParam();
    auto q = query(kTyped);
    const QString file = path(QStringLiteral("typed.xlsx"));
    // No declines exportar_excel2's offer to open the file; in a box that offers no No button, the
    // answerer rejects the box instead.
    answerer->answers = {QMessageBox::No}; // do not open it
    if (c.routine == Routine::Excel)
        form->exportar_excel(*q, file, 0);
    else
        form->exportar_excel2(*q, file);

    // Only the closing message appears, with no overwrite question, since the file is new.
    ASSERT_EQ(answerer->shown.size(), 1u);
    EXPECT_EQ(answerer->shown[0].icon, c.icon);
    const Workbook book = Workbook::read(file);
    EXPECT_EQ(book.sheetNames, QStringList{QString::fromUtf8(c.sheet)});

    // Header: the field names, bold, frozen, filtered over the whole range.
    EXPECT_EQ(book.cells["A1"].value, QStringLiteral("lacre"));
    EXPECT_TRUE(book.cells["G1"].bold);
    EXPECT_EQ(book.cells["G1"].value, QStringLiteral("conteiner"));
    EXPECT_EQ(book.frozenCell, QStringLiteral("A2"));
    // Seven columns, A to G, over the header and two rows, gives A1:G3.
    EXPECT_EQ(book.autofilter, QStringLiteral("A1:G3"));

    // Codes stay text with their zeros.
    EXPECT_EQ(book.cells["A2"].type, QStringLiteral("inlineStr"));
    EXPECT_EQ(book.cells["A2"].value, QStringLiteral("00123"));
    EXPECT_EQ(book.cells["A3"].value, QStringLiteral("0007"));
    // Numbers are numbers.
    for (const auto &[ref, number] : std::vector<std::pair<QString, double>>{
             {"B2", 42}, {"B3", -3}, {"C2", 1234.56}, {"C3", 0.1}, {"D2", 2.5}}) {
        SCOPED_TRACE(ref.toStdString());
        // A cell with no type attribute is numeric.
        EXPECT_EQ(book.cells[ref].type, QString());
        EXPECT_DOUBLE_EQ(book.cells[ref].value.toDouble(), number);
    }
    // Dates are serial numbers with a day-first format.
    EXPECT_DOUBLE_EQ(book.cells["E2"].value.toDouble(), serial(QDate(2026, 3, 4)));
    EXPECT_EQ(book.cells["E2"].format, QStringLiteral("dd/mm/yyyy"));
    // 05:06:07 adds (5*3600 + 6*60 + 7) / 86400 = 18367/86400 of a day to the date's serial.
    EXPECT_NEAR(book.cells["F2"].value.toDouble(), serial(QDate(2026, 3, 4)) + (5 * 3600 + 6 * 60 + 7) / 86400.0,
                1e-9);
    EXPECT_EQ(book.cells["F2"].format, QStringLiteral("dd/mm/yyyy hh:mm:ss"));
    // Nulls are empty cells, not 0 nor the date-time 0.
    for (const char *ref : {"D3", "E3", "F3", "G3"})
        EXPECT_FALSE(book.has(QString::fromLatin1(ref))) << ref;
    // The widest value fits its column.
    EXPECT_GE(book.widths.value(QStringLiteral("G")), 11.0);
    EXPECT_EQ(files(), QStringList{QStringLiteral("typed.xlsx")}); // no temporary left
}

// One instance per routine, each with its own sheet name and closing icon.
INSTANTIATE_TEST_SUITE_P(Export, TypedCells,
                         ::testing::Values(TypedCase{Routine::Excel, "Sheet1", QMessageBox::Information},
                                           TypedCase{Routine::Excel2, "Relatório", QMessageBox::Question}));

using SpreadsheetExport = exporttest::ExportFixture;

TEST_F(SpreadsheetExport, Excel2AsksToOpenAndReplacesWithoutAskingKeepingOneSheet)
{
    auto q = query(kTyped);
    // A name without an extension, holding bytes that are not a workbook.
    const QString file = path(QStringLiteral("again"));
    write(file, "not a workbook");
    // One No for each export's question whether to view the sheet.
    answerer->answers = {QMessageBox::No, QMessageBox::No};
    form->exportar_excel2(*q, file);
    form->exportar_excel2(*q, file); // the same form again
    // Only two messages, so neither call asked about overwriting.
    ASSERT_EQ(answerer->shown.size(), 2u);
    for (const auto &shown : answerer->shown) {
        EXPECT_EQ(shown.title, QStringLiteral(".:: Processo Concluído ::."));
        EXPECT_EQ(shown.text, QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"));
        EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No);
    }
    // The file was replaced, not added to, and holds only the routine's one sheet.
    EXPECT_EQ(Workbook::read(file).sheetNames, QStringList{QStringLiteral("Relatório")});
}

TEST_F(SpreadsheetExport, ExcelWritesTheFirstColumnsOnlyAndRefusesMoreThanTheQueryHas)
{
    auto q = query(QStringLiteral("select 1 as a, 2 as b, 3 as c, 4 as d, 5 as e"));
    const QString file = path(QStringLiteral("three.xlsx"));
    // 3 keeps columns a to c; 0, as used in the other tests, writes every column.
    form->exportar_excel(*q, file, 3);
    ASSERT_EQ(answerer->shown.size(), 1u);
    EXPECT_EQ(answerer->shown[0].text, QStringLiteral("Relatório exportado com sucesso"));
    const Workbook book = Workbook::read(file);
    EXPECT_EQ(book.cells["C1"].value, QStringLiteral("c"));
    EXPECT_EQ(book.cells["C2"].value, QStringLiteral("3"));
    EXPECT_FALSE(book.has(QStringLiteral("D1")));
    EXPECT_FALSE(book.has(QStringLiteral("D2")));
    // Three columns over the header and one row.
    EXPECT_EQ(book.autofilter, QStringLiteral("A1:C2"));

    // The query has five columns, so six is refused with invalid_argument before any file is
    // created.
    EXPECT_THROW(form->exportar_excel(*q, path(QStringLiteral("six.xlsx")), 6), std::invalid_argument);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("six.xlsx"))));
}

TEST_F(SpreadsheetExport, AnEmptyQueryKeepsItsHeader)
{
    auto q = query(QStringLiteral("select 1 as a, 'x'::text as b where false"));
    const QString file = path(QStringLiteral("empty.xlsx"));
    form->exportar_excel(*q, file, 0);
    const Workbook book = Workbook::read(file);
    EXPECT_EQ(book.cells["B1"].value, QStringLiteral("b"));
    // Only the two header cells, A1 and B1.
    EXPECT_EQ(book.cells.size(), 2);
}

// Values a spreadsheet cannot hold as they are come back exactly as the database has
// them: as numbers only where the cell keeps every digit, else as their text.
TEST_F(SpreadsheetExport, AwkwardValuesReadBackAsTheDatabaseHasThem)
{
    enum Kind { Number, Text, DateSerial };
    struct Case
    {
        const char *sql;
        Kind kind;
        QString expected; // the number at 15 digits, the text, or the date's serial
    };
    // Longer than the 32767-character cell limit, so only its first 32767 characters are expected
    // back.
    const QString longText = QString(40000, QChar(0x00E9));
    // Numbers with more than 15 significant digits (e.g. 16 for the int8), NaN, infinities, and
    // dates outside 1900-03-01 to 9999-12-31 are expected as text. 1e+21 stays a number because it
    // has one digit. Texts shaped like the xlsx format's _xHHHH_ escapes must come back literally.
    const Case cases[] = {
        {"12345678901234567890::numeric(20,0)", Text, QStringLiteral("12345678901234567890")},
        {"-0.1234567890123456::numeric", Text, QStringLiteral("-0.1234567890123456")},
        {"123456789012345::numeric", Number, QStringLiteral("123456789012345")},
        {"1234567890.12345::numeric(15,5)", Number, QStringLiteral("1234567890.12345")},
        {"1234.5000::numeric(10,4)", Number, QStringLiteral("1234.5")},
        {"1000000000000000000000::numeric", Number, QStringLiteral("1e+21")},
        {"'NaN'::numeric", Text, QStringLiteral("NaN")},
        {"'-Infinity'::numeric", Text, QStringLiteral("-Infinity")},
        {"'NaN'::float8", Text, QStringLiteral("NaN")},
        {"'Infinity'::float8", Text, QStringLiteral("Infinity")},
        {"9007199254740993::int8", Text, QStringLiteral("9007199254740993")},
        {"date 'infinity'", Text, QStringLiteral("infinity")},
        {"timestamp '-infinity'", Text, QStringLiteral("-infinity")},
        {"date '1899-12-30'", Text, QStringLiteral("30/12/1899")},
        {"date '1900-02-28'", Text, QStringLiteral("28/02/1900")},
        {"date '1900-03-01'", DateSerial, QStringLiteral("61")},
        {"date '0001-01-01'", Text, QStringLiteral("01/01/0001")},
        {"date '0044-03-15 BC'", Text, QStringLiteral("15/03/-0044")},
        {"date '9999-12-31'", DateSerial, QStringLiteral("2958465")},
        {"date '10000-01-01'", Text, QStringLiteral("01/01/10000")},
        {"timestamp '1899-12-31 12:00:01'", Text, QStringLiteral("31/12/1899 12:00:01")},
        {"'a_x0041_b'::text", Text, QStringLiteral("a_x0041_b")},
        {"'_x00e9__X0041_x_x12_'::text", Text, QStringLiteral("_x00e9__X0041_x_x12_")},
        {"repeat(chr(233), 40000)", Text, longText.left(32767)},
    };
    QStringList columns;
    for (const Case &c : cases)
        columns << QString::fromLatin1(c.sql) + QStringLiteral(" as c") + QString::number(columns.size());
    auto q = query(QStringLiteral("select ") + columns.join(QStringLiteral(", ")));
    const QString file = path(QStringLiteral("awkward.xlsx"));
    answerer->answers = {QMessageBox::No};
    // One row and no existing file, so only the view question appears, and it is answered No.
    form->exportar_excel2(*q, file);

    ASSERT_EQ(answerer->shown.size(), 1u);
    EXPECT_EQ(answerer->shown[0].text,
              QStringLiteral("Exportação concluída! \r\n1 texto com mais de 32.767 caracteres foi cortado, na "
                             "célula X2.\r\nDeseja visualizar a planilha?"));
    const Workbook book = Workbook::read(file);
    int column = 0;
    for (const Case &c : cases) {
        // 'A' + column builds one-letter references, which covers these 24 cases (A to X).
        const QString ref = QChar(u'A' + column++) + QStringLiteral("2");
        SCOPED_TRACE(std::string(c.sql) + " in " + ref.toStdString());
        const exporttest::Cell cell = book.cells.value(ref);
        switch (c.kind) {
        case Number:
            EXPECT_EQ(cell.type, QString());
            // Compared at 15 significant digits, so 1234.5000 must read back as "1234.5" and 10^21
            // as "1e+21".
            EXPECT_EQ(QString::number(cell.value.toDouble(), 'g', 15), c.expected);
            break;
        case DateSerial:
            EXPECT_EQ(cell.type, QString());
            // The serial is compared as stored text, e.g. "61" for 1900-03-01.
            EXPECT_EQ(cell.value, c.expected);
            EXPECT_EQ(cell.format, QStringLiteral("dd/mm/yyyy"));
            break;
        case Text:
            EXPECT_EQ(cell.type, QStringLiteral("inlineStr"));
            EXPECT_EQ(cell.value, c.expected);
            break;
        }
    }
}

TEST_F(SpreadsheetExport, CutTextsAreCountedInTheDoneMessage)
{
    // Rows 3, 5 and 9 hold one character over the limit; the others are exactly at it and must not
    // be counted.
    auto q = query(QStringLiteral("select g as n, case when g in (3, 5, 9) then repeat('x', 32768) "
                                  "else repeat('y', 32767) end as texto from generate_series(1, 10) g"));
    const QString file = path(QStringLiteral("cut.xlsx"));
    form->exportar_excel(*q, file, 0);
    ASSERT_EQ(answerer->shown.size(), 1u);
    // The header in row 1 puts g = 3 in row 4, so B4 is the first cut cell.
    EXPECT_EQ(answerer->shown[0].text,
              QStringLiteral("Relatório exportado com sucesso\r\n3 textos com mais de 32.767 caracteres foram "
                             "cortados, o primeiro na célula B4."));
    const Workbook book = Workbook::read(file);
    EXPECT_EQ(book.cells["B4"].value, QString(32767, u'x'));
    EXPECT_EQ(book.cells["B3"].value, QString(32767, u'y'));
    // Ten rows after the header end in row 11.
    EXPECT_EQ(book.cells["A11"].value, QStringLiteral("10"));
}

// Widths come from every row, also the far ones.
TEST_F(SpreadsheetExport, ColumnWidthsFitEveryRow)
{
    // The one long value sits in row 1500 of 2000, so a width taken from the early rows alone
    // would be too narrow.
    auto q = query(QStringLiteral("select g as n, case when g = 1500 then repeat('w', 60) else 'short' end as texto "
                                  "from generate_series(1, 2000) g"));
    // Only the second routine asks to open the sheet; no answer may start an opener.
    const struct
    {
        Routine routine;
        double width;
        std::deque<QMessageBox::StandardButton> answers;
    } cases[] = {{Routine::Excel, 70, {QMessageBox::Ok}}, {Routine::Excel2, 62, {QMessageBox::No}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.routine));
        const QString file = path(QStringLiteral("wide.xlsx"));
        // Removed so no overwrite question is asked.
        QFile::remove(file);
        answerer->answers = c.answers;
        if (c.routine == Routine::Excel)
            form->exportar_excel(*q, file, 0);
        else
            form->exportar_excel2(*q, file);
        const double width = Workbook::read(file).widths.value(QStringLiteral("B"));
        EXPECT_GE(width, c.width); // the writer rounds up to whole pixels
        // The width may be at most one unit over the expected value.
        EXPECT_LT(width, c.width + 1);
    }
}

// A full disk fails the export: the old file stays, no temporary is left, and the
// message names the file and the cause.
TEST_F(SpreadsheetExport, AFailedWriteLeavesTheTargetUntouched)
{
    testsupport::SmallFileSystem disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    // 20000 rows of 32-character hashes cannot fit on the 64 KiB disk.
    auto q = query(QStringLiteral("select g as n, md5(g::text) as texto from generate_series(1, 20000) g"));
    const QString file = disk.filePath(QStringLiteral("old.xlsx"));
    write(file, "old contents");
    const QString cause =
        QStringLiteral("Não foi possível gravar o arquivo \"%1\".\n%2").arg(file, QString::fromLocal8Bit(std::strerror(ENOSPC)));

    // exportar_excel2 replaces the existing file without asking and ends the failure in the
    // message checked below, not in an exception.
    form->exportar_excel2(*q, file);
    ASSERT_EQ(answerer->shown.size(), 1u);
    EXPECT_EQ(answerer->shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(answerer->shown[0].text,
              QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
                             "OpenOffice.\r\n") + cause);

    answerer->answers = {QMessageBox::Yes}; // replace it
    try {
        // exportar_excel asks first, the queue answers Yes, and then it throws the cause itself.
        form->exportar_excel(*q, file, 0);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), cause);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // the wait cursor went with it
    // Neither failure touched the old bytes.
    EXPECT_EQ(contents(file), QByteArray("old contents"));
    // Only the target remains, so neither run left a temporary file.
    EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.xlsx")});
}

TEST_F(SpreadsheetExport, ALinkStaysALinkAndLongNamesWork)
{
    auto q = query(QStringLiteral("select 1 as a"));
    write(path(QStringLiteral("real.xlsx")), "old");
    // A relative link to real.xlsx in the same folder.
    QFile::link(QStringLiteral("real.xlsx"), path(QStringLiteral("link.xlsx")));
    const QString longName = QString(240, u'n') + QStringLiteral(".xlsx");
    for (const QString &name : {QStringLiteral("link.xlsx"), longName}) {
        SCOPED_TRACE(name.toStdString());
        answerer->shown.clear();
        // No declines opening the sheet; exportar_excel2 asks nothing about the link's existing
        // target.
        answerer->answers = {QMessageBox::No};
        form->exportar_excel2(*q, path(name));
        ASSERT_EQ(answerer->shown.size(), 1u);
        EXPECT_EQ(answerer->shown[0].title, QStringLiteral(".:: Processo Concluído ::."));
        EXPECT_EQ(Workbook::read(path(name)).cells["A2"].value, QStringLiteral("1"));
    }
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.xlsx"))).isSymLink());
    // The workbook was written into the link's target.
    EXPECT_EQ(contents(path(QStringLiteral("real.xlsx"))).left(2), QByteArray("PK"));
    // Sorted by name; the 245-character name worked too.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("link.xlsx"), longName, QStringLiteral("real.xlsx")}));
}

TEST_F(SpreadsheetExport, TargetsThatCannotBeWrittenEndInTheFailureMessage)
{
    auto q = query(QStringLiteral("select 1 as a"));
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    // A path inside a folder that does not exist, and a path that is itself a folder.
    for (const QString &target : {path(QStringLiteral("missing/x.xlsx")), path(QStringLiteral("folder"))}) {
        SCOPED_TRACE(target.toStdString());
        answerer->shown.clear();
        form->exportar_excel2(*q, target);
        ASSERT_EQ(answerer->shown.size(), 1u);
        // Neither case throws; both end in exportar_excel2's failure message.
        EXPECT_TRUE(answerer->shown[0].text.startsWith(QStringLiteral("Erro ao Gerar Arquivo!")));
        EXPECT_TRUE(answerer->shown[0].text.contains(QStringLiteral("\"%1\"").arg(target)));
        // The message names only the target, never a temporary ".part" file.
        EXPECT_FALSE(answerer->shown[0].text.contains(QStringLiteral(".part")));
    }
    // The folder was not replaced by a file.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder"))).isDir());
    // files() lists files only, so the folder is not counted; nothing else was created.
    EXPECT_TRUE(files().isEmpty());
}

} // namespace
