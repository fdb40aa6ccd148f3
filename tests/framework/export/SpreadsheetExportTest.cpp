#include "ExportFixture.h"
#include "XlsxReader.h"

#include <QDate>
#include <QDir>
#include <QGuiApplication>

namespace {

using exporttest::Workbook;

// Text codes with leading zeros, every typed kind, and a row of nulls.
const QString kTyped = QStringLiteral(
    "select * from (values"
    " ('00123'::text, 42::integer, 1234.56::numeric(12,2), 2.5::float8, date '2026-03-04',"
    "  timestamp '2026-03-04 05:06:07', 'ABCU1234567'::text),"
    " ('0007', -3, 0.10, null, null, null, null)"
    ") as t(lacre, qtd, valor, peso, data, momento, conteiner)");

double serial(const QDate &date) { return QDate(1899, 12, 30).daysTo(date); }

enum class Routine { Excel, Excel2 };

struct TypedCase
{
    Routine routine;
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
    answerer->answers = {QMessageBox::No}; // do not open it
    if (c.routine == Routine::Excel)
        form->exportar_excel(*q, file, 0);
    else
        form->exportar_excel2(*q, file);

    ASSERT_EQ(answerer->shown.size(), 1u);
    EXPECT_EQ(answerer->shown[0].icon, c.icon);
    const Workbook book = Workbook::read(file);
    EXPECT_EQ(book.sheetNames, QStringList{QString::fromUtf8(c.sheet)});

    // Header: the field names, bold, frozen, filtered over the whole range.
    EXPECT_EQ(book.cells["A1"].value, QStringLiteral("lacre"));
    EXPECT_TRUE(book.cells["G1"].bold);
    EXPECT_EQ(book.cells["G1"].value, QStringLiteral("conteiner"));
    EXPECT_EQ(book.frozenCell, QStringLiteral("A2"));
    EXPECT_EQ(book.autofilter, QStringLiteral("A1:G3"));

    // Codes stay text with their zeros.
    EXPECT_EQ(book.cells["A2"].type, QStringLiteral("inlineStr"));
    EXPECT_EQ(book.cells["A2"].value, QStringLiteral("00123"));
    EXPECT_EQ(book.cells["A3"].value, QStringLiteral("0007"));
    // Numbers are numbers.
    for (const auto &[ref, number] : std::vector<std::pair<QString, double>>{
             {"B2", 42}, {"B3", -3}, {"C2", 1234.56}, {"C3", 0.1}, {"D2", 2.5}}) {
        SCOPED_TRACE(ref.toStdString());
        EXPECT_EQ(book.cells[ref].type, QString());
        EXPECT_DOUBLE_EQ(book.cells[ref].value.toDouble(), number);
    }
    // Dates are serial numbers with a day-first format.
    EXPECT_DOUBLE_EQ(book.cells["E2"].value.toDouble(), serial(QDate(2026, 3, 4)));
    EXPECT_EQ(book.cells["E2"].format, QStringLiteral("dd/mm/yyyy"));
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

INSTANTIATE_TEST_SUITE_P(Export, TypedCells,
                         ::testing::Values(TypedCase{Routine::Excel, "Sheet1", QMessageBox::Information},
                                           TypedCase{Routine::Excel2, "Relatório", QMessageBox::Question}));

using SpreadsheetExport = exporttest::ExportFixture;

TEST_F(SpreadsheetExport, Excel2AsksToOpenAndReplacesWithoutAskingKeepingOneSheet)
{
    auto q = query(kTyped);
    const QString file = path(QStringLiteral("again"));
    write(file, "not a workbook");
    answerer->answers = {QMessageBox::No, QMessageBox::No};
    form->exportar_excel2(*q, file);
    form->exportar_excel2(*q, file); // the same form again
    ASSERT_EQ(answerer->shown.size(), 2u);
    for (const auto &shown : answerer->shown) {
        EXPECT_EQ(shown.title, QStringLiteral(".:: Processo Concluído ::."));
        EXPECT_EQ(shown.text, QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"));
        EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No);
    }
    EXPECT_EQ(Workbook::read(file).sheetNames, QStringList{QStringLiteral("Relatório")});
}

TEST_F(SpreadsheetExport, ExcelWritesTheFirstColumnsOnlyAndRefusesMoreThanTheQueryHas)
{
    auto q = query(QStringLiteral("select 1 as a, 2 as b, 3 as c, 4 as d, 5 as e"));
    const QString file = path(QStringLiteral("three.xlsx"));
    form->exportar_excel(*q, file, 3);
    ASSERT_EQ(answerer->shown.size(), 1u);
    EXPECT_EQ(answerer->shown[0].text, QStringLiteral("Relatório exportado com sucesso"));
    const Workbook book = Workbook::read(file);
    EXPECT_EQ(book.cells["C1"].value, QStringLiteral("c"));
    EXPECT_EQ(book.cells["C2"].value, QStringLiteral("3"));
    EXPECT_FALSE(book.has(QStringLiteral("D1")));
    EXPECT_FALSE(book.has(QStringLiteral("D2")));
    EXPECT_EQ(book.autofilter, QStringLiteral("A1:C2"));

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
    EXPECT_EQ(book.cells.size(), 2);
}

// A value the format cannot hold fails half-way: the old file stays, no temporary is left.
TEST_F(SpreadsheetExport, AFailedWriteLeavesTheTargetUntouched)
{
    auto q = query(QStringLiteral("select g as n, case when g = 500 then repeat('x', 40000) end as texto "
                                  "from generate_series(1, 1000) g"));
    const QString file = path(QStringLiteral("old.xlsx"));
    write(file, "old contents");

    form->exportar_excel2(*q, file);
    ASSERT_EQ(answerer->shown.size(), 1u);
    EXPECT_EQ(answerer->shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(answerer->shown[0].text,
              QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
                             "OpenOffice."));

    answerer->answers = {QMessageBox::Yes}; // replace it
    EXPECT_THROW(form->exportar_excel(*q, file, 0), std::runtime_error);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // the wait cursor went with it
    EXPECT_EQ(contents(file), QByteArray("old contents"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("old.xlsx")});
}

TEST_F(SpreadsheetExport, TargetsThatCannotBeWrittenEndInTheFailureMessage)
{
    auto q = query(QStringLiteral("select 1 as a"));
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    for (const QString &target : {path(QStringLiteral("missing/x.xlsx")), path(QStringLiteral("folder"))}) {
        SCOPED_TRACE(target.toStdString());
        answerer->shown.clear();
        form->exportar_excel2(*q, target);
        ASSERT_EQ(answerer->shown.size(), 1u);
        EXPECT_TRUE(answerer->shown[0].text.startsWith(QStringLiteral("Erro ao Gerar Arquivo!")));
    }
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder"))).isDir());
    EXPECT_TRUE(files().isEmpty());
}

} // namespace
